// The offer engine's data: the performance bands with their multipliers and messages, and the price factors.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace season {

enum class SponsorBand { A, B, C, D };

struct SponsorBandRow {
    SponsorBand band;
    // The binary64 value nearest the decimal: the brand offers are scaled by it and cut to whole dollars.
    double multiplier;
    // The same multiplier in hundredths, for the default payments, which are exact decimal products.
    int multiplierHundredths;
    // Added to four times the league's level, it gives how many brands of the offer rank make an offer.
    int level;
    // One message per message choice 1 to 3, exactly as the player reads them.
    std::array<std::string_view, 3> messages;
};

// One row per band, in band order.
inline constexpr auto kSponsorBands = std::to_array<SponsorBandRow>({
    {SponsorBand::A, 1.1, 110, 4, {
        "It is time to choose new sponsors. Due to your outstanding performances so far this season, you are receiving many offers of good quality. It's up to you to choose the one you believe will benefit you the most",
        "It is time to choose a new sponsor. Due to your fantastic performances for this season, you are receiving many offers of excellent quality. You can now choose which one will benefit you the most",
        "It is time to choose a new sponsor. Due to your brilliant performances during the season, you are receiving many good quality offers. You can only choose one though, so choose wisely",
    }},
    {SponsorBand::B, 1.05, 105, 3, {
        "It is time to choose a new sponsor. Due to your solid performances so far this season, you are receiving a few offers of good quality. It's up to you to choose the one you believe will benefit you the most",
        "It is time to choose a new sponsor. Due to your good performances for this season, you are receiving a couple of offers of good quality. You can now choose which one will benefit you the most",
        "It is time to choose a new sponsor. Due to your impressive performances during the season, you are receiving some offers you may find interesting. You can only choose one though, so choose wisely",
    }},
    {SponsorBand::C, 0.95, 95, 2, {
        "It is time to choose a new sponsor. Due to your inadequate performances so far this season, you are only receiving a couple of offers. It's up to you to choose the one you believe will benefit you the most",
        "It is time to choose a new sponsor. Due to your poor performances for this season, you are only receiving a few standard offers. You can now choose which one will benefit you the most",
        "It is time to choose a new sponsor. Due to your weak performances during the season, you are receiving only a small amount of offers. You can only choose one, so choose wisely",
    }},
    {SponsorBand::D, 0.9, 90, 1, {
        "It is time to choose a new sponsor. Due to your disastrous performances so far this season, your choices are extremely limited. It's up to you to choose the one you believe will benefit you the most",
        "It is time to choose a new sponsor. Due to your terrible performances for this season, you have a very small amount of sponsors to choose from. You can now choose which one will benefit you the most",
        "It is time to choose a new sponsor. Due to your pathetic performances during the season, you have received only a small amount of mediocre offers. Try and choose one that will offer some benefit to you",
    }},
});
static_assert(kSponsorBands.size() == 4);

inline constexpr bool bandsFollowTheirOrder() {
    for (std::size_t i = 0; i < kSponsorBands.size(); ++i) {
        if (static_cast<std::size_t>(kSponsorBands[i].band) != i) {
            return false;
        }
    }
    return true;
}
static_assert(bandsFollowTheirOrder());

struct AverageBandRow {
    double upTo;  // the highest average of the band (inclusive)
    SponsorBand band;
};

// The bands B to D by the season's average match rating alone, lowest first; above the last row the
// average falls in none of them (band A's own test takes it).
inline constexpr auto kAverageBands = std::to_array<AverageBandRow>({
    {2.5, SponsorBand::D},
    {5.0, SponsorBand::C},
    {7.5, SponsorBand::B},
});

// By price factor code 1 to 7; each the binary64 value nearest the decimal, code 4 exactly 1. The
// factor keeps its fraction: it is never rounded to a whole percentage.
inline constexpr auto kOfferPriceFactors = std::to_array<double>({0.85, 0.9, 0.95, 1.0, 1.05, 1.1, 1.15});

}  // namespace season
