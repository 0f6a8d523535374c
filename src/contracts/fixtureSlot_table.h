// The home-and-away draw: for each of the 22 rounds the eight matches as pairs of slots, the same for every league.
#pragma once

#include "contracts/constants.h"

#include <array>

namespace contracts {

// A match as the slots of its first-named and second-named clubs, 1 to 16.
struct SlotPair {
    int first;
    int second;
};

using FixtureRound = std::array<SlotPair, kMatchesPerRound>;

// Saved games and their fixture files follow this table: never reorder it.
inline constexpr auto kFixtureSlotTable = std::to_array<FixtureRound>({
    {{{ 1,  2}, { 3,  4}, { 5,  6}, { 7,  8}, { 9, 10}, {11, 12}, {13, 14}, {15, 16}}},  // round 1
    {{{ 4,  8}, { 3,  9}, {16,  7}, {12, 14}, { 6,  1}, { 2,  5}, {15, 11}, {10, 13}}},  // round 2
    {{{ 7, 14}, { 4, 15}, { 2,  3}, { 5, 12}, { 1,  9}, {11,  6}, { 8, 10}, {16, 13}}},  // round 3
    {{{ 3, 15}, {10,  1}, {12, 16}, {14,  8}, { 6,  4}, { 9, 11}, {13,  5}, { 2,  7}}},  // round 4
    {{{ 6, 14}, { 5,  4}, { 3, 10}, { 9,  7}, {16, 11}, { 1, 12}, { 2, 13}, { 8, 15}}},  // round 5
    {{{ 4, 10}, {11,  3}, { 7,  5}, {12,  9}, { 8,  1}, {14, 16}, {15,  2}, {13,  6}}},  // round 6
    {{{ 7, 11}, {14,  2}, {13,  4}, { 1, 16}, { 9,  8}, {10, 12}, { 6,  3}, { 5, 15}}},  // round 7
    {{{ 4, 14}, {10,  7}, {12,  2}, {11,  1}, { 3, 16}, { 9,  6}, {15, 13}, { 8,  5}}},  // round 8
    {{{ 2, 11}, { 4,  7}, {15, 12}, { 1, 13}, { 6,  8}, {16,  9}, {14,  3}, { 5, 10}}},  // round 9
    {{{ 7, 13}, {14,  5}, {10, 15}, { 1,  3}, { 2,  9}, {11,  4}, { 8, 16}, {12,  6}}},  // round 10
    {{{15, 14}, { 4,  9}, {13, 12}, { 5,  1}, {11,  8}, { 3,  7}, { 2,  6}, {16, 10}}},  // round 11
    {{{12,  8}, {10,  2}, { 4,  1}, { 6, 16}, { 9,  5}, {14, 11}, { 3, 13}, { 7, 15}}},  // round 12
    {{{ 6, 10}, { 7, 12}, {13, 11}, {16,  4}, { 1, 14}, { 5,  3}, { 8,  2}, { 9, 15}}},  // round 13
    {{{15,  6}, {13,  9}, {12,  4}, { 8,  3}, { 7,  1}, {11,  5}, {14, 10}, {16,  2}}},  // round 14
    {{{ 3, 12}, { 6,  7}, {13,  8}, { 1, 15}, { 9, 14}, {10, 11}, { 2,  4}, { 5, 16}}},  // round 15
    {{{15,  8}, {14,  6}, {13,  2}, {12,  1}, { 7,  9}, {11, 16}, { 4,  5}, {10,  3}}},  // round 16
    {{{ 2, 15}, {10,  4}, {16, 14}, { 1,  8}, { 6, 13}, { 9, 12}, { 3, 11}, { 5,  7}}},  // round 17
    {{{ 8, 14}, { 7,  2}, {12, 10}, {11,  9}, {16,  1}, { 3,  6}, { 4, 13}, {15,  5}}},  // round 18
    {{{ 2, 14}, {11,  7}, {16, 12}, { 5, 13}, { 8,  9}, { 1, 10}, { 4,  6}, {15,  3}}},  // round 19
    {{{12,  5}, { 3,  2}, {14,  7}, {15,  4}, { 6, 11}, { 9,  1}, {10,  8}, {13, 16}}},  // round 20
    {{{ 5,  2}, {11, 15}, {14, 12}, { 1,  6}, { 7, 16}, { 9,  3}, { 8,  4}, {13, 10}}},  // round 21
    {{{16, 15}, {10,  9}, {12, 11}, { 6,  5}, { 2,  1}, {14, 13}, { 4,  3}, { 8,  7}}},  // round 22
});
static_assert(kFixtureSlotTable.size() == kFixtureRounds);


// A slot missing from a round, or named twice in it, would leave a club idle or double-booked.
constexpr bool everySlotPlaysOnceEachRound() {
    for (const FixtureRound& round : kFixtureSlotTable) {
        std::array<int, kClubsPerLeague + 1> seen{};
        for (const SlotPair& match : round) {
            if (match.first < 1 || match.first > kClubsPerLeague || match.second < 1 || match.second > kClubsPerLeague) {
                return false;
            }
            ++seen[match.first];
            ++seen[match.second];
        }
        for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
            if (seen[slot] != 1) {
                return false;
            }
        }
    }
    return true;
}
static_assert(everySlotPlaysOnceEachRound());

// Home matches are shared evenly: every slot is first-named in half of the rounds.
constexpr bool everySlotIsFirstNamedInHalfTheRounds() {
    std::array<int, kClubsPerLeague + 1> firsts{};
    for (const FixtureRound& round : kFixtureSlotTable) {
        for (const SlotPair& match : round) {
            ++firsts[match.first];
        }
    }
    for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
        if (firsts[slot] != kFixtureRounds / 2) {
            return false;
        }
    }
    return true;
}
static_assert(everySlotIsFirstNamedInHalfTheRounds());

}  // namespace contracts
