// The about box of the career screen.
#pragma once

#include "career/aboutBox.h"

namespace career {

class FrmAbout : public AboutBox {
public:
    FrmAbout() : AboutBox("frmAbout", "frmMain") {}
};

FrmAbout& frmAbout();

}  // namespace career
