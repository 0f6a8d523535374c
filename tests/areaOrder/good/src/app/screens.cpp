// The screens table may include every area.
#include "app/screens.h"
#include "season/weekClose.h"
