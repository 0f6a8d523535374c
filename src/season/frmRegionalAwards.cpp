// The award counters of the Local Firsts league.
#include "season/frmRegionalAwards.h"

#include "forms/registry.h"

namespace season {

FrmRegionalAwards& frmRegionalAwards() {
    return forms::screen<FrmRegionalAwards>("frmRegionalAwards");
}

}  // namespace season
