// The change-of-position dialog the season end offers at 20 and at 30.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace career {

class FrmPosition : public forms::Form {
public:
    FrmPosition();

    forms::Label lblPrompt;
    forms::ChoiceList lstPosition;
    forms::Button cmdOK;
    forms::Button cmdCancel;

private:
    void cmdOK_Click();
    void cmdCancel_Click();
};

FrmPosition& frmPosition();

}  // namespace career
