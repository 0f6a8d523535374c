// The career screen's ways into the training, gear store and health care dialogs.
#pragma once

namespace career {

void openTraining();
void openStore();
void openHealth();

}  // namespace career
