// Telling a story on the newspaper page.
#include "season/newspaperStory.h"

#include "forms/controls.h"
#include "forms/registry.h"

#include <string>

namespace season {

void showStory(std::string_view headline, std::string_view text, std::string_view masthead) {
    forms::fieldAs<forms::Label>("frmNewspaper.lblHeadline").setCaption(std::string(headline));
    forms::fieldAs<forms::Label>("frmNewspaper.lblText").setCaption(std::string(text));
    if (!masthead.empty()) {
        forms::fieldAs<forms::Label>("frmNewspaper.lblNewspaperName").setCaption(std::string(masthead));
    }
    forms::registry().show("frmNewspaper");
}

}  // namespace season
