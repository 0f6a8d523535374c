// The progress bar of the designs, showing its caption as given.
#pragma once

#include <QProgressBar>
#include <QString>

namespace gui {

// A progress bar showing its caption as given: none of Qt's % placeholders, which a caption may contain.
// The style draws it; a caption on one line is drawn from a kept layout, the same pixels.
class CaptionBar : public QProgressBar {
public:
    explicit CaptionBar(QWidget* parent) : QProgressBar(parent) {}
    // Sets the value, drawn with the rest of the window: QProgressBar repaints at once on a new value,
    // before the caption and colours that come with it, and the window behind it with it.
    void setReached(int value);
    QString text() const override { return m_caption; }
    void setCaption(const QString& caption) {
        if (m_caption != caption) {
            m_caption = caption;
            update();
        }
    }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

}  // namespace gui
