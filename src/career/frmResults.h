// The fixture and results viewer: the player, his club and the round chosen, opened from the club screen.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace career {

class FrmResults : public forms::Form {
public:
    FrmResults();

    forms::Label lblName;
    forms::Label lblTeam;
    forms::Label lblRoundCaption;
    forms::ScrollBar hsbRound;
    forms::Label lblRound;
    forms::Button cmdOK;

private:
    void hsbRound_Change();
    void cmdOK_Click();
};

FrmResults& frmResults();

}  // namespace career
