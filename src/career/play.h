// PLAY on the career screen: opens the week's round, with the gear question, the season rollover and the out counters.
#pragma once

#include "app/gameFiles.h"
#include "app/shape.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace career {

// The career screen's PLAY command.
void Play();

// PLAY asks before a match played in gear whose overall is below this.
inline constexpr int kGearQuestionBelow = 50;
// The captaincy needs an overall above 180, an age above 23 and at least 50 AFL matches.
inline constexpr double kCaptainOverallAbove = 180;
inline constexpr double kCaptainAgeAbove = 23;
inline constexpr double kCaptainAflMatchesAtLeast = 50;

inline constexpr std::string_view kGearQuestion =
    "Your football gear is not up to scratch for this match, you will have to purchase some new gear. If you "
    "choose to play anyway, your performance will be hindered. Do you wish to play this match ?";
inline constexpr std::string_view kCaptainMessage =
    "Congratulations! You have been selected as captain of your club for this season!";

bool gearQuestionNeeded(int gearOverall);

// Whether PLAY at this round counter starts a new season: after the grand final's close.
bool playStartsSeason(double roundsCompleted);
// The steps of the career's files that PLAY takes at this round counter, in order: the new season's
// files where playStartsSeason says so, then the round's pairings. PLAY asks them before it changes
// anything.
std::vector<app::FileStep> playSteps(double roundsCompleted);

// CaptaincySelection's test, on the age after the rollover's birthday. The league plays no part.
bool captaincySelected(double overall, double age, double aflMatches);

// The award screen's counter ("frmStateAwards.lblCaptain") that a captaincy raises in the player's
// league; none for an unknown text.
std::optional<std::string_view> captainCounterOf(std::string_view league);

enum class OutKind { Injury, Suspension };

// The message for an out counter after the count-down: the short one at 0, the long one naming the
// counter's text above 0, none below 0 (the player plays).
std::optional<std::string> outMessage(OutKind kind, double counter, std::string_view counterText);

}  // namespace career
