// The award counters of the State league.
#include "season/frmStateAwards.h"

#include "forms/registry.h"

namespace season {

FrmStateAwards& frmStateAwards() {
    return forms::screen<FrmStateAwards>("frmStateAwards");
}

}  // namespace season
