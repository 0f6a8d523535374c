// Numbers of the season's close and of sponsorship.
#pragma once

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
inline constexpr forms::Colour kSponsorBackground = forms::Colour::rgb(0, 0, 128);
inline constexpr forms::Colour kSponsorCaptionText = forms::Colour::rgb(192, 192, 192);
inline constexpr forms::Colour kSponsorValueText = forms::Colour::rgb(255, 255, 192);
inline constexpr forms::Colour kSponsorMarker = forms::Colour::rgb(255, 255, 192);

}  // namespace season
