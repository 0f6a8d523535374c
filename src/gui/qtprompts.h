// The game's prompts as real dialogs: message boxes and the open-file dialog.
#pragma once

#include "forms/prompts.h"

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace gui {

class QtPrompts : public forms::Prompts {
public:
    // Run before a box or dialog opens, so the windows behind it show the screens as they stand.
    std::function<void()> beforeOpening;

    void message(const std::string& text, const std::string& title) override;
    forms::Answer question(const std::string& text, const std::string& title, forms::Icon icon,
                           forms::Answer defaultButton) override;
    std::optional<std::string> openFile(const std::string& filter) override;

    // The window a prompt belongs to (the view's promptOwner); unset, the active window.
    std::function<QWidget*()> owner;

private:
    QWidget* parent() const;
    void opening() const {
        if (beforeOpening) {
            beforeOpening();
        }
    }
};

// Makes the box at least wide enough for the window manager to show its whole title beside its frame's
// icon and boxes.
void fitTitle(QMessageBox& box);

// The platform's filter, "Description|pattern" pairs joined by "|", as Qt writes it:
// "Description (pattern)" entries joined by ";;".
QString qtFileFilter(const std::string& filter);

}  // namespace gui
