// The sponsor perks of the week close: a small gain to a condition or gear bar for each sponsor with a perk.
#pragma once

#include "season/sponsorBrands_table.h"

#include <array>
#include <string_view>

namespace season {

// What one round's perks add to each bar of the career screen.
struct PerkGains {
    int fitness = 0;
    int health = 0;
    int stamina = 0;
    int boots = 0;
    int jumper = 0;
    int shorts = 0;
    int other = 0;
    friend bool operator==(const PerkGains&, const PerkGains&) = default;
};

// The gain of a brand of this tier (1 to 4) for a roll of 1 to 10.
int perkGain(int tier, int roll);

// The gains for the current sponsors' texts by place (Major, Jumper, Shorts, Boots, Socks), all with
// the same roll; gains on one bar add up.
PerkGains sponsorPerks(const std::array<std::string_view, kSponsorSlots>& sponsors, int roll);

// The week close's step: one roll for the round, then the career screen's bars raised with no cap.
// The captions are left to the week close, which writes them from the values afterwards.
void SponsorPerk();

}  // namespace season
