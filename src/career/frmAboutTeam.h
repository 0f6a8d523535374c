// The about box of the club screen.
#pragma once

#include "career/aboutBox.h"

namespace career {

class FrmAboutTeam : public AboutBox {
public:
    FrmAboutTeam() : AboutBox("frmAboutTeam", "frmTeam") {}
};

FrmAboutTeam& frmAboutTeam();

}  // namespace career
