// The one table of upward calls.
#include "app/upcalls.h"

namespace app {

Upcalls& upcalls() {
    // Constant-initialised: every member is null until the screens table fills it in.
    static Upcalls table;
    return table;
}

}  // namespace app
