// The about box of the career screen.
#include "career/frmAbout.h"

#include "forms/registry.h"

namespace career {

FrmAbout& frmAbout() {
    return forms::screen<FrmAbout>("frmAbout");
}

}  // namespace career
