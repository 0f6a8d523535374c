// The award counters of the Local Reserves league.
#include "season/frmLocalAwards.h"

#include "forms/registry.h"

namespace season {

FrmLocalAwards& frmLocalAwards() {
    return forms::screen<FrmLocalAwards>("frmLocalAwards");
}

}  // namespace season
