// The newspaper page: one story at a time over whatever screen is up, closed by a click or a key.
#pragma once

#include "career/story.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <string>

namespace career {

class FrmNewspaper : public forms::Form {
public:
    FrmNewspaper();
    void Form_KeyPress(int& keyAscii) override;

    // The page itself: a click on it outside the labels is a click on the form.
    forms::Frame fraPage;
    forms::Shape shpBorder;
    forms::Label lblNewspaperName;
    forms::Line linMasthead;
    forms::Label lblHeadline;
    forms::Label lblText;
    forms::Label Label1;

private:
    void Form_Click();
    void Label1_Click();
    void lblHeadline_Click();
    void lblNewspaperName_Click();
    void lblText_Click();

    // The one body of all six handlers.
    void closePage();
};

FrmNewspaper& frmNewspaper();

// What becomes of the career screen under the page: disabled, for the page's close to give back, or
// left as it is (the grand final's story and a league move's). Brownlow night's story is told in the
// week close too but disables the screen as any other story does; the close gives it back at its end.
enum class UnderThePage { LockCareerScreen, LeaveCareerScreen };

// The one way to tell a story: its message in a box first, when it has one; then the page shown with
// the headline and text whole, and the masthead when one is named.
void showStory(const Story& story, UnderThePage under = UnderThePage::LockCareerScreen);

}  // namespace career
