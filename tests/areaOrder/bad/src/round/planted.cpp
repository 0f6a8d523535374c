// A round file that reaches up into the season and out into the view.
#include "app/shape.h"
#include "season/weekClose.h"
#include "gui/look.h"
