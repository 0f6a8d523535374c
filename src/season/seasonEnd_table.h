// The season end's texts.
#pragma once

#include <array>
#include <string_view>

namespace season {

// The name in braces must match the key GrandFinalStory passes to fillIn; renaming one means
// renaming the other.
inline constexpr std::string_view kGrandFinalHeadline = "{winner} Wins Grand Final!";
// {one} and {two} follow the order of the match row, not the result, so either may be the club
// that {winner} names, twice, in the same story.
inline constexpr std::string_view kGrandFinalStory =
    "{winner} today won the {league} Grand Final, capping off a stellar season in the best possible fashion. It was "
    "a good game between two teams deserved of their place in the Grand Final, {one} and {two}, however, {winner} "
    "were deserved winners on the day.";

// Adjacent literals join with nothing between them, so each piece but the last must end in its own
// space.
inline constexpr std::string_view kMaturePositionQuestion =
    "You have reached a stage in your career where your body and mind are fully matured. If you wish, you can now "
    "make a change to your preferred position. Starting next season, this new position will be the one in which "
    "you play week in week out. If you do make the change, however, you may find it takes some time to get used to "
    "the new position. Do you want to make the change? (You will get to decide your new position if you choose yes)";
// The closing promise holds because PositionOffer opens frmPosition on a Yes; the wording and that
// step belong together.
inline constexpr std::string_view kTwilightPositionQuestion =
    "You are now entering the twilight years of your career, and your body is beginning to slow down. If you wish, "
    "you can now re-invent yourself as a player in a new position, in order to possibly lengthen your career. If you "
    "do this, however, you may find it tough getting used to the position after so many years in a different one. "
    "Do you wish to make the change? (You will get to decide your new position if you choose yes)";

}  // namespace season
