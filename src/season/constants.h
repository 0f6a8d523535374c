// Numbers of the season's close and of sponsorship.
#pragma once

#include "app/palette.h"
#include "app/shape.h"
#include "forms/geometry.h"

namespace season {

// Sponsor offers are made at the close of these rounds; closing the sponsorship screen then gives PLAY back.
inline constexpr int kFirstSponsorshipWindow = 12;
inline constexpr int kSecondSponsorshipWindow = 24;

// Band A: a season this good brings the best offers, by its average match rating or its goals a match.
inline constexpr double kBandAAverage = 7.5;
inline constexpr double kBandAAverageGoals = 4;

// Each league up offers four brands more in every band.
inline constexpr int kBrandsPerLeague = 4;

// The offer engine draws one of three messages and one of seven price factors per procedure.
inline constexpr int kMessageChoices = 3;
inline constexpr int kPriceFactorCodes = 7;

// The sponsor perks draw one roll from 1 to 10 per round for every place.
inline constexpr int kPerkRolls = 10;

// The sponsorship screen's look: light text on the dark blue of the offer screens.
inline constexpr forms::Colour kSponsorBackground = app::palette::kNavy;
inline constexpr forms::Colour kSponsorCaptionText = app::palette::kSilver;
inline constexpr forms::Colour kSponsorValueText = app::palette::kCream;
inline constexpr forms::Colour kSponsorMarker = app::palette::kCream;

// The season's rounds: 22 home-and-away rounds feed the ladder, the grand final closes round 26.
inline constexpr int kLastLadderRound = app::kHomeAndAwayRounds;

// The contract review's judgement of a finished season, every comparison strict. A good season is a
// solid average with sixty goals, an outstanding average alone, or ninety goals alone.
inline constexpr double kGoodAverageWithGoals = 5.7;
inline constexpr double kGoodGoalsWithAverage = 59;
inline constexpr double kGoodAverageAlone = 6.2;
inline constexpr double kGoodGoalsAlone = 89;
// Below a good season the review keeps the player where he is, down to this average; an average of
// exactly this much counts as poor, so every season falls in one band and the career goes on.
inline constexpr double kPoorAverageAtMost = 2.5;
// A poor Local Reserves season from this age on ends the career.
inline constexpr double kRetirementAge = 30;

// Growth at the season end: ages 14 and 15 grow by 1 to 3, ages 16 and 17 by 1 or 2.
inline constexpr int kEarlyGrowthFirstAge = 14;
inline constexpr int kEarlyGrowthLastAge = 15;
inline constexpr int kEarlyGrowthMost = 3;
inline constexpr int kLateGrowthFirstAge = 16;
inline constexpr int kLateGrowthLastAge = 17;
inline constexpr int kLateGrowthMost = 2;
// The body is grown at 20, and slowing at 30: the ages of the position offers.
inline constexpr double kMaturePositionOfferAge = 20;
inline constexpr double kTwilightPositionOfferAge = 30;

// The history files count seasons from the first, played at 14.
inline constexpr int kAgeBeforeFirstSeason = 13;
// A club captain in the season history: overall above this and age above the next, both strict.
inline constexpr double kHistoryCaptainOverallAbove = 180;
inline constexpr double kHistoryCaptainAgeAbove = 23;

// Every award test missed: the consolation message.
inline constexpr int kAwardTests = 6;

// The Brownlow night: the winner polls 20 plus 1 to 16 votes; the player's place is drawn from 1 to 5,
// and places 1 and 2 read as 3 (second place is the near miss's own message).
inline constexpr int kBrownlowWinnerBase = 20;
inline constexpr int kBrownlowWinnerSpread = 16;
inline constexpr int kBrownlowPlaceDraw = 5;
inline constexpr int kBrownlowLowestDrawnPlace = 3;

// The Coleman Medal: certain above this many goals, a draw of 1 or 2 in 3 from 80 up to it.
inline constexpr double kColemanCertainAbove = 109;
inline constexpr int kColemanDraw = 3;
inline constexpr int kColemanLosingDraw = 3;

}  // namespace season
