// The start screen: New Career, Load Career, Exit Game.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace app {

class FrmStart : public forms::Form {
public:
    FrmStart();

    forms::Picture Picture1;
    forms::Frame Frame1;
    forms::Label lblTitle;
    forms::Label lblCredit;
    forms::Button cmdNew;
    forms::Button cmdLoad;
    forms::Button cmdExit;


private:
    void cmdNew_Click();
    void cmdLoad_Click();
    void cmdExit_Click();
};

}  // namespace app
