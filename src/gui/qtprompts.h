// The game's prompts as real dialogs: message boxes and the open-file dialog.
#pragma once

#include "forms/prompts.h"

#include <QString>

namespace gui {

class QtPrompts : public forms::Prompts {
public:
    void message(const std::string& text, const std::string& title) override;
    forms::Answer question(const std::string& text, const std::string& title, forms::Icon icon,
                           forms::Answer defaultButton) override;
    std::optional<std::string> openFile(const std::string& filter) override;
};

// The platform's filter, "Description|pattern" pairs joined by "|", as Qt writes it:
// "Description (pattern)" entries joined by ";;".
QString qtFileFilter(const std::string& filter);

}  // namespace gui
