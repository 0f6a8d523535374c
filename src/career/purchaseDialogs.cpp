// The career screen's ways into the purchase dialogs: a reference creates the dialog, then it fills and shows.
#include "career/purchaseDialogs.h"

#include "career/frmHealth.h"
#include "career/frmStore.h"
#include "career/frmTraining.h"

namespace career {

void openTraining() {
    frmTraining().open();
}

void openStore() {
    frmStore().open();
}

void openHealth() {
    frmHealth().open();
}

}  // namespace career
