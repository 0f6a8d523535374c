// The contract offers screen: the season's sixteen offers, the offer picked, Sign, and the running contract.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace contracts {

class FrmContracts : public forms::Form {
public:
    FrmContracts();
    bool hasLoadHandler() const override { return true; }
    // A new career's first season is formed here, when the screen is created.
    void Form_Load() override;

    forms::Label lblTitle;
    forms::Grid grdContracts;
    forms::Label lblTeamContract;
    forms::Label lblOfferContract;
    forms::Label lblLengthContract;
    forms::Button cmdSign;
    forms::Frame Frame1;
    forms::Label Label1;
    forms::Label lblTeam;
    forms::Label Label2;
    forms::Label lblCurrent;
    forms::Label Label3;
    forms::Label lblLength;
    forms::Label Label4;
    forms::Label lblMatches;
    forms::Button cmdOK;

private:
    // Whether an offer can be picked now: not while a contract runs, nor for a retired player.
    bool offersOpen() const;
    void grdContracts_Click();
    void cmdSign_Click();
    void cmdOK_Click();
};

FrmContracts& frmContracts();

}  // namespace contracts
