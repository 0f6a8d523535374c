// The sponsorship screen's opening: the count of matches to the next offers, and the offers opened or shut.
#include "season/sponsorshipCommand.h"

#include "app/lifecycle.h"
#include "career/careerFields.h"
#include "forms/controls.h"
#include "forms/registry.h"
#include "season/frmSponsorship.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace season {

namespace {

struct CountdownRow {
    int roundsCompleted;
    int alsoRoundsCompleted;  // the same round of the season's second half, or the first again
    int remaining;
    bool offersOpen;
};

// The offers come at the close of rounds 12 and 24; one row a test, tried in this order. After the
// second window the count shows 13 and then 12, and the rows past 25 never match.
inline constexpr auto kCountdown = std::to_array<CountdownRow>({
    {24, 24, 13, true},
    {25, 25, 12, false},
    { 1, 13, 11, false},
    { 2, 14, 10, false},
    { 3, 15,  9, false},
    { 4, 16,  8, false},
    { 5, 17,  7, false},
    { 6, 18,  6, false},
    { 7, 19,  5, false},
    { 8, 20,  4, false},
    { 9, 21,  3, false},
    {10, 22,  2, false},
    {11, 23,  1, false},
    {12, 12, 12, true},
});
static_assert(kCountdown.size() == 14);

}  // namespace

std::optional<SponsorshipCountdown> sponsorshipCountdown(double roundsCompleted) {
    // The count is compared exactly, fraction and all: a count between rounds matches no row.
    for (const CountdownRow& row : kCountdown) {
        if (roundsCompleted == row.roundsCompleted || roundsCompleted == row.alsoRoundsCompleted) {
            return SponsorshipCountdown{.remaining = row.remaining, .offersOpen = row.offersOpen};
        }
    }
    return std::nullopt;
}

void openSponsorship() {
    // Every opening runs in full, even over a screen already shown: the lock and the count apply again.
    app::CareerScreenLock::open("frmSponsorship");
    const std::optional<SponsorshipCountdown> countdown = sponsorshipCountdown(career::roundsCompleted());
    if (!countdown) {
        return;
    }
    FrmSponsorship& screen = frmSponsorship();
    screen.lblRemaining.setCaption(std::to_string(countdown->remaining));
    // The ways into the five offer screens, opened and shut together.
    for (forms::Control* way :
         std::initializer_list<forms::Control*>{&screen.shpJumper, &screen.shpShorts, &screen.shpSocks, &screen.shpBoots,
                                                &screen.cmdNegotiate}) {
        way->setEnabled(countdown->offersOpen);
    }
}

}  // namespace season
