// The condition scaling's bands: health overall and age against the factor on disposals and goals.
#pragma once

#include <array>

namespace match {

// lowest <= value < below: the factor. Full health (100 or more) and any value below 0 cost nothing,
// while 99 already costs a tenth; the last band is one hundredth, not a tenth.
struct HealthBand {
    int lowest;
    int below;
    double factor;
};

inline constexpr auto kHealthBands = std::to_array<HealthBand>({
    { 90, 100, 0.9  },
    { 80,  90, 0.8  },
    { 70,  80, 0.7  },
    { 60,  70, 0.6  },
    { 50,  60, 0.5  },
    { 40,  50, 0.4  },
    { 30,  40, 0.3  },
    { 20,  30, 0.2  },
    { 10,  20, 0.1  },
    {  0,  10, 0.01 },
});
static_assert(kHealthBands.size() == 10);

// above < age < below, both strict: ages 36 to 39, 40 to 44, 45 and over. 35 and under play unscaled.
struct AgeBand {
    double above;
    double below;
    double factor;
};

inline constexpr double kNoUpperAge = 1e300;

inline constexpr auto kAgeBands = std::to_array<AgeBand>({
    { 35, 40,          0.8 },
    { 39, 45,          0.5 },
    { 44, kNoUpperAge, 0.2 },
});
static_assert(kAgeBands.size() == 3);

}  // namespace match
