// The award counters of the Local Firsts league.
#pragma once

#include "season/awardScreen.h"

namespace season {

class FrmRegionalAwards : public AwardScreen {
public:
    FrmRegionalAwards() : AwardScreen("frmRegionalAwards", "Local Firsts Awards", "Local Firsts League Awards", kRegionalAwardRows) {}
};

FrmRegionalAwards& frmRegionalAwards();

}  // namespace season
