// A round file that reaches up into the season, out into the view (in quotes and in angle brackets, as
// src/ holds a gui folder) and into a loose header of src/.
#include "app/shape.h"
#include "season/weekClose.h"
#include "gui/look.h"
#include <gui/view.h>
#include <loose.h>
