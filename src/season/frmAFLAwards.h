// The award counters of the AFL league.
#pragma once

#include "season/awardScreen.h"

namespace season {

class FrmAFLAwards : public AwardScreen {
public:
    FrmAFLAwards() : AwardScreen("frmAFLAwards", "AFL Awards", "AFL League Awards", kAFLAwardRows) {}
};

FrmAFLAwards& frmAFLAwards();

}  // namespace season
