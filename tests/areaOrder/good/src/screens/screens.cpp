// The screens table may include every area.
#include "screens/screens.h"
#include "season/weekClose.h"
