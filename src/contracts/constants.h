// The contracts area's numbers: the offers grid, the league's slots, the fixture and the contract's count-down.
#pragma once

#include "app/league.h"
#include "app/shape.h"
#include "career/constants.h"

namespace contracts {

// Every league has sixteen clubs, so sixteen offers, sixteen slots and sixteen ladder rows.
inline constexpr int kClubsPerLeague = app::kClubs;
// Offer codes are drawn from 1 to 6; each picks one amount of the league's offer scale.
inline constexpr int kOfferCodes = app::kOfferCodes;

// A new career's first offers run for one or two seasons.
inline constexpr int kNewCareerSeasonsRange = 2;

// The offers grid: a heading row and sixteen offers, a label column and offer, seasons and club.
inline constexpr int kOfferGridRows = kClubsPerLeague + 1;
inline constexpr int kOfferGridCols = 4;
inline constexpr int kOfferColumn = 1;
inline constexpr int kSeasonsColumn = 2;
inline constexpr int kClubColumn = 3;
inline constexpr int kClubColumnWidth = 1680;

// The ladder: a heading row and sixteen clubs; place, team and eight figures.
inline constexpr int kLadderRows = kClubsPerLeague + 1;
inline constexpr int kLadderCols = 10;
using career::kLadderTeamColumn;
// The figures begin with Played; each figure's column is as wide as the place's.
inline constexpr int kLadderPlayedColumn = 2;
inline constexpr int kLadderPlaceWidth = 680;
inline constexpr int kLadderTeamWidth = 1680;
inline constexpr int kLadderFigureWidth = 680;

// A contract counts rounds: every season has 26, the four finals weeks included.
inline constexpr int kRoundsPerSeason = app::kRounds;

// The home-and-away fixture: 22 rounds of 8 matches, two club names a match.
inline constexpr int kFixtureRounds = app::kHomeAndAwayRounds;
inline constexpr int kMatchesPerRound = app::kMatchesPerRound;
inline constexpr int kFixtureValues = kFixtureRounds * kMatchesPerRound * 2;
static_assert(kFixtureValues == 352);

}  // namespace contracts
