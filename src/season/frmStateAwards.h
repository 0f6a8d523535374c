// The award counters of the State league.
#pragma once

#include "season/awardScreen.h"

namespace season {

class FrmStateAwards : public AwardScreen {
public:
    FrmStateAwards() : AwardScreen("frmStateAwards", "State Awards", "State League Awards", kStateAwardRows) {}
};

FrmStateAwards& frmStateAwards();

}  // namespace season
