// The splash screen: shown at start; a click goes on to the start screen, a key press ends the program.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

namespace app {

class FrmSplash : public forms::Form {
public:
    FrmSplash();
    void Form_KeyPress(int& keyAscii) override;

    forms::Frame Frame1;
    forms::Picture Picture1;
    forms::Picture Picture2;
    forms::Label lblCompanyProduct;
    forms::Label Label1;
    forms::Label lblVersion;
    forms::Label Label2;

private:
    void goOn();
};

}  // namespace app
