// The award counters of the Local Reserves league.
#pragma once

#include "season/awardScreen.h"

namespace season {

class FrmLocalAwards : public AwardScreen {
public:
    FrmLocalAwards() : AwardScreen("frmLocalAwards", "Local Reserves Awards", "Local Reserves League Awards", kLocalAwardRows) {}
};

FrmLocalAwards& frmLocalAwards();

}  // namespace season
