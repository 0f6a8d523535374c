// The ladder screen: the league's ladder and its title, opened from the club screen.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace rounds {

class FrmLadder : public forms::Form {
public:
    FrmLadder();

    forms::Label lblTitle;
    forms::Grid grdLadder;
    forms::Button cmdOK;

private:
    void cmdOK_Click();
};

FrmLadder& frmLadder();

}  // namespace rounds
