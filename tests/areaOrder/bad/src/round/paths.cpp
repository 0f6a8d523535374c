// A round file that reaches the season by every path the compiler would follow there.
#include <season/weekClose.h>
#include "../season/weekClose.h"
#include <forms/../season/weekClose.h>
#include "/usr/include/stdio.h"
#include "weekClose.h"
#define WEEK_CLOSE "season/weekClose.h"
#include WEEK_CLOSE
