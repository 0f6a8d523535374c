// The about box of the club screen.
#include "career/frmAboutTeam.h"

#include "forms/registry.h"

namespace career {

FrmAboutTeam& frmAboutTeam() {
    return forms::screen<FrmAboutTeam>("frmAboutTeam");
}

}  // namespace career
