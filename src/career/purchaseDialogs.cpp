// The purchase dialogs' openings; the dialogs themselves are still to come, so for now nothing opens.
#include "career/purchaseDialogs.h"

namespace career {

void openTraining() {}

void openStore() {}

void openHealth() {}

}  // namespace career
