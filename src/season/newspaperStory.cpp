// Telling a story on the newspaper page.
#include "season/newspaperStory.h"

#include "career/frmNewspaper.h"
#include "forms/registry.h"

#include <string>

namespace season {

// Each view is copied into its own string, so the caller's text need only live for the call. The
// labels are filled before the page is shown.
void showStory(std::string_view headline, std::string_view text, std::string_view masthead) {
    career::FrmNewspaper& paper = career::frmNewspaper();
    paper.lblHeadline.setCaption(std::string(headline));
    paper.lblText.setCaption(std::string(text));
    if (!masthead.empty()) {
        paper.lblNewspaperName.setCaption(std::string(masthead));
    }
    forms::registry().show("frmNewspaper");
}

}  // namespace season
