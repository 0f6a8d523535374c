// The overall rating of the five skills, the one formula the whole game uses.
#pragma once

#include <string>

namespace career {

struct Skills {
    double kicking = 0;
    double handballing = 0;
    double tackling = 0;
    double marking = 0;
    double running = 0;
};

// (1.25 K + 1.25 H + 0.833 T + 0.833 M + 0.833 R) / 5, in double precision.
double overallRating(const Skills& skills);
// The rating as the screens show it: a whole number, halves away from zero.
std::string overallRatingText(const Skills& skills);

}  // namespace career
