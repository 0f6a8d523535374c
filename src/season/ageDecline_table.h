// What a veteran loses every round, by age: condition bars and skills, steeper with each year.
#pragma once

#include <array>

namespace season {

struct AgeLosses {
    int fromAge;
    int fitness;
    int health;
    int stamina;
    // Kicking, handballing, marking and tackling each lose this much.
    int skill;
    int running;
};

// Sorted by age; a row holds from its age up to the next row's. The last row holds for every older age.
inline constexpr auto kAgeDecline = std::to_array<AgeLosses>({
    //age fitness health stamina skill running
    {28,    3,     4,     5,     2,     4},
    {29,    4,     5,     6,     3,     6},
    {30,    5,     6,     7,     4,     8},
    {31,    7,     8,     9,     5,    10},
    // Fitness falls by 2 at 32, not by the 8 its neighbours suggest; the game has always done so.
    {32,    2,     9,    10,     7,    14},
    {33,   10,    11,    12,    10,    20},
    {34,   15,    16,    17,    13,    26},
    {35,   20,    21,    22,    17,    34},
    {36,   25,    26,    27,    21,    42},
    {37,   35,    36,    37,    25,    50},
    {38,   40,    41,    42,    30,    60},
    {39,   45,    46,    47,    40,    80},
    {40,   50,    51,    52,    50,   100},
    {41,   55,    56,    57,    60,   120},
    {42,   65,    66,    67,    80,   150},
    {43,   85,    86,    87,   100,   180},
    {44,  100,   100,   100,   150,   200},
    {45,  100,   100,   100,   200,   200},
});

}  // namespace season
