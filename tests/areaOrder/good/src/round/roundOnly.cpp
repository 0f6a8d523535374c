// An area includes its own area and the areas below it; system headers are not areas.
#include "round/roundOnly.h"

#include "app/shape.h"
#include "forms/registry.h"
#include "roundOnly.h"

#include <string>
