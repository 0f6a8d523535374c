// The list a screen's design draws: Qt's combo box under a class of its own, so that a screen reader reads
// the game's lists as the game names them (accessibility.cpp) and leaves every other combo box to Qt.
#pragma once

#include <QComboBox>

namespace gui {

class ChoiceBox final : public QComboBox {
public:
    using QComboBox::QComboBox;
};

}  // namespace gui
