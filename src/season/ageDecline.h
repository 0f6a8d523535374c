// The age decline: from 28 on, condition and skills fall every round.
#pragma once

#include "season/ageDecline_table.h"

namespace season {

// The row for an age, or none below 28.
const AgeLosses* ageLosses(double age);

// Step seven of the week close: lowers the three condition bars and the five skills, with no floor.
// Neither the overall bar nor the overall rating is recomputed here.
void AgeDecline();

}  // namespace season
