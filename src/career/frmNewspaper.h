// The newspaper page: one story at a time over whatever screen is up, closed by a click or a key.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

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

}  // namespace career
