// Numbers of the season's close and of sponsorship.
#pragma once

#include "forms/geometry.h"

namespace season {

// Sponsor offers are made at the close of these rounds; closing the sponsorship screen then gives PLAY back.
inline constexpr int kFirstSponsorshipWindow = 12;
inline constexpr int kSecondSponsorshipWindow = 24;

// The sponsorship screen's look: light text on the dark blue of the offer screens.
inline constexpr forms::Colour kSponsorBackground = forms::Colour::rgb(0, 0, 128);
inline constexpr forms::Colour kSponsorCaptionText = forms::Colour::rgb(192, 192, 192);
inline constexpr forms::Colour kSponsorValueText = forms::Colour::rgb(255, 255, 192);
inline constexpr forms::Colour kSponsorMarker = forms::Colour::rgb(255, 255, 192);

}  // namespace season
