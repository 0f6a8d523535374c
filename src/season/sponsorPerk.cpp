// The sponsor perks: a roll, the perk table over the five current sponsors, and the bars raised.
#include "season/sponsorPerk.h"

#include "career/frmMain.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/sponsorOfferScreen.h"
#include "season/sponsorPerk_table.h"

namespace season {

namespace {

// Major and Jumper share the jumper bar, so a gear brand held in both places raises it twice;
// Socks feeds `other`. The result refers into `gains`, so the caller adds straight to it.
int& gearBar(PerkGains& gains, SponsorSlot slot) {
    switch (slot) {
    case SponsorSlot::Boots:
        return gains.boots;
    case SponsorSlot::Jumper:
    case SponsorSlot::Major:
        return gains.jumper;
    case SponsorSlot::Shorts:
        return gains.shorts;
    case SponsorSlot::Socks:
        return gains.other;
    }
    VELTRICK_ASSERT(false);
}

// `slot` matters only for SlotGear; the other targets name one bar whatever the place.
int& targetBar(PerkGains& gains, PerkTarget target, SponsorSlot slot) {
    switch (target) {
    case PerkTarget::Fitness:
        return gains.fitness;
    case PerkTarget::Health:
        return gains.health;
    case PerkTarget::Stamina:
        return gains.stamina;
    case PerkTarget::SlotGear:
        return gearBar(gains, slot);
    }
    VELTRICK_ASSERT(false);
}

void raise(forms::ProgressBar& bar, int gain) {
    bar.setValue(bar.value() + gain);
}

}  // namespace

// Tier and roll count from 1, the table from 0: tier 4 with roll 6 reads row 3, column 5, a gain
// of 0.
int perkGain(int tier, int roll) {
    VELTRICK_ASSERT(tier >= 1 && tier <= static_cast<int>(kPerkGains.size()));
    VELTRICK_ASSERT(roll >= 1 && roll <= kPerkRolls);
    return kPerkGains[static_cast<std::size_t>(tier - 1)][static_cast<std::size_t>(roll - 1)];
}

// A brand counts once for each place it holds: Nike as Major and Jumper with roll 1 gives 3 + 3 =
// 6 on the jumper bar. A text in no perk row adds nothing.
PerkGains sponsorPerks(const std::array<std::string_view, kSponsorSlots>& sponsors, int roll) {
    PerkGains gains;
    for (const PerkRow& perk : kSponsorPerks) {
        for (SponsorSlot slot : kSweepOrder) {
            if (sponsors[slotIndex(slot)] == perk.text) {
                targetBar(gains, perk.target, slot) += perkGain(perk.tier, roll);
            }
        }
    }
    return gains;
}

// Must run before Sponsors(), whose league offers overwrite the lblSponsor captions read here.
void SponsorPerk() {
    forms::random().reseed();
    const int roll = forms::random().draw(kPerkRolls);
    // Views hold no text of their own, so the captions must stay unchanged until sponsorPerks has
    // compared them.
    std::array<std::string_view, kSponsorSlots> sponsors;
    for (const SponsorPlace& place : kSponsorPlaces) {
        sponsors[slotIndex(place.slot)] = sponsorOfferScreen(place.slot).lblSponsor.caption();
    }
    const PerkGains gains = sponsorPerks(sponsors, roll);
    career::FrmMain& main = career::frmMain();
    raise(main.pbFitness, gains.fitness);
    raise(main.pbHealth, gains.health);
    raise(main.pbStamina, gains.stamina);
    raise(main.pbBoots, gains.boots);
    raise(main.pbJumper, gains.jumper);
    raise(main.pbShorts, gains.shorts);
    raise(main.pbOther, gains.other);
}

}  // namespace season
