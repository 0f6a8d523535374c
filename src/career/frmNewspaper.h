// The newspaper page: one story at a time over whatever screen is up, closed by a click or a key.
#pragma once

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

// A milestone told: the message in a box the player closes, then the page shown over the disabled
// career screen with the new headline and text. The masthead stays as it was.
void MilestoneStory(const std::string& message, const std::string& headline, const std::string& text);

}  // namespace career
