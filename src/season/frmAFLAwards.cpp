// The award counters of the AFL league.
#include "season/frmAFLAwards.h"

#include "forms/registry.h"

namespace season {

FrmAFLAwards& frmAFLAwards() {
    return forms::screen<FrmAFLAwards>("frmAFLAwards");
}

}  // namespace season
