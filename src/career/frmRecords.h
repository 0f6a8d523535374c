// The career records screen: the player's name and his matches per league, opened from the career screen.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace career {

class FrmRecords : public forms::Form {
public:
    FrmRecords();

    forms::Label lblHeading;
    forms::Label lblNameCaption;
    forms::Label lblName;
    forms::Label lblLocalMatchesCaption;
    forms::Label lblLocalMatches;
    forms::Label lblAFLMatchesCaption;
    forms::Label lblAFLMatches;
    forms::Button cmdOK;

private:
    void cmdOK_Click();
};

FrmRecords& frmRecords();

}  // namespace career
