// The career screen's way into the sponsorship screen (its Sponsorship button and key O).
#pragma once

#include <optional>

namespace season {

// What an opening of the sponsorship screen shows: the matches until the next sponsor offers, and
// whether the ways into the offer screens are open.
struct SponsorshipCountdown {
    int remaining = 0;
    bool offersOpen = false;
};

// None at 0, at 26 and at any count that is not a round of the season: the screen keeps what it shows.
std::optional<SponsorshipCountdown> sponsorshipCountdown(double roundsCompleted);

// Shows the sponsorship screen over a locked career screen with the count for the rounds completed.
void openSponsorship();

}  // namespace season
