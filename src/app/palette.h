// The game's colours, each named once; a screen names a colour for its use beside its design
// (kPanel = palette::kNight) rather than writing the figures again.
#pragma once

#include "forms/geometry.h"

namespace app::palette {

using forms::Colour;

// Backgrounds and headings.
inline constexpr Colour kNavy = Colour::rgb(0, 0, 128);
inline constexpr Colour kNight = Colour::rgb(0, 0, 64);
inline constexpr Colour kPlum = Colour::rgb(64, 0, 64);
inline constexpr Colour kPaper = Colour::rgb(250, 248, 236);
inline constexpr Colour kBlack = forms::colours::kBlack;
inline constexpr Colour kWhite = forms::colours::kWhite;
inline constexpr Colour kGrey = Colour::rgb(128, 128, 128);
inline constexpr Colour kSilver = Colour::rgb(192, 192, 192);
inline constexpr Colour kPaleGrey = Colour::rgb(224, 224, 224);

// Figures and captions on the dark screens.
inline constexpr Colour kYellow = Colour::rgb(255, 255, 0);
inline constexpr Colour kButter = Colour::rgb(255, 255, 128);
inline constexpr Colour kCream = Colour::rgb(255, 255, 192);
inline constexpr Colour kLavender = Colour::rgb(192, 192, 255);
inline constexpr Colour kPeriwinkle = Colour::rgb(128, 128, 255);
inline constexpr Colour kPaleBlue = Colour::rgb(190, 190, 255);
inline constexpr Colour kSkyBlue = Colour::rgb(160, 208, 255);
inline constexpr Colour kSalmon = Colour::rgb(225, 128, 128);
inline constexpr Colour kPink = Colour::rgb(255, 128, 128);

// Warnings and bars.
inline constexpr Colour kRed = Colour::rgb(255, 0, 0);
inline constexpr Colour kDarkRed = Colour::rgb(175, 0, 0);
// The career screen's design draws the overall bars a shade lighter than every later write does.
inline constexpr Colour kBarBlue = Colour::rgb(0, 0, 198);
inline constexpr Colour kDesignBarBlue = Colour::rgb(0, 0, 192);

// The player in kit on the sponsorship screen.
inline constexpr Colour kSkin = Colour::rgb(236, 196, 160);
inline constexpr Colour kClubRed = Colour::rgb(190, 30, 45);
inline constexpr Colour kKitWhite = Colour::rgb(250, 250, 250);
inline constexpr Colour kBootBlack = Colour::rgb(20, 20, 20);
inline constexpr Colour kPitch = Colour::rgb(52, 142, 60);

}  // namespace app::palette
