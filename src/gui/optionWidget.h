// The option button of the designs: one of a group, picked by a click or by the keys.
#pragma once

#include <QPointer>
#include <QRadioButton>

#include <functional>

namespace gui {

class CaptionLabel;

// An option button whose group is one Tab stop: the arrow keys hand the pick on through onArrow (Down and
// Right to the next option, Up and Left to the one before), and Space picks the focused option as a click
// does. The focus mark is drawn in a colour that stands out from the button's back colour.
class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) {}
    std::function<void(bool forward)> onArrow;
    // The figure beside it on its row (an offer's sum): a screen reader reads the option with it.
    QPointer<CaptionLabel> figure;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gui
