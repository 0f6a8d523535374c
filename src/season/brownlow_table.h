// The Brownlow night's outcomes by the winner's margin over the player, most beaten first.
#pragma once

#include <array>
#include <limits>
#include <string_view>

namespace season {

// {votes}, {place} and {total} stand for the player's votes, his drawn place and the winner's total.
struct BrownlowCase {
    // The case holds for a margin (winner's total less the player's votes) of at least this much,
    // and less than the row above's.
    int marginAtLeast;
    // True from margin 0 downwards, so a tie on votes wins the medal. A false row makes
    // BrownlowNight() return true, which adds one to the night's missed awards. A true row raises
    // the award counter, sets the flag and runs the newspaper story. The flag alone decides this
    // and the message is only shown, so the two must be changed together.
    bool won;
    std::string_view message;
};

// Rows must stay in descending order, because brownlowCase() takes the first one whose figure the
// margin reaches: 12 stops at 10, 4 stops at 4, and -6 passes -5 and lands on the last row. That
// row's limit is the smallest int, so it must stay last and must not be removed. Rows from 9 to -5
// cover a single margin each, which lets their texts spell out the votes. In row -3 the player is
// 4 ahead and the rival gets 1, leaving 3; in row -4 it is 6 less 2, leaving 4.
inline constexpr auto kBrownlowCases = std::to_array<BrownlowCase>({
    {10, false,
     "BROWNLOW NIGHT: You manage to poll {votes} votes for the season, and finish well behind the winner who managed "
     "to collect {total} votes."},
    {9, false,
     "BROWNLOW NIGHT: You do reasonably well during the night and finish on {votes} votes for the season, 9 votes "
     "behind the eventual winner who managed {total} votes."},
    {8, false,
     "BROWNLOW NIGHT: You do reasonably well during the night and finish on {votes} votes for the season, 8 votes "
     "behind the eventual winner who managed {total} votes."},
    {7, false,
     "BROWNLOW NIGHT: You do reasonably well during the night and finish on {votes} votes for the season, 7 votes "
     "behind the eventual winner who managed {total} votes."},
    {6, false,
     "BROWNLOW NIGHT: You do very well during the night and manage to poll {votes} votes for the season, and finish "
     "in {place}th place, 6 votes off the leader. The winner finished on {total} votes."},
    {5, false,
     "BROWNLOW NIGHT: You do very well during the night and manage to poll {votes} votes for the season, and finish "
     "in {place}th place, 5 votes off the leader. The winner finished on {total} votes."},
    {4, false,
     "BROWNLOW NIGHT: You do extremely well with a steady run of votes throughout the night, and finish on {votes} "
     "votes for the season, which puts you in {place}th place, only 4 votes off the leader. The winner finished on "
     "{total} votes."},
    {3, false,
     "BROWNLOW NIGHT: You are one of the favourites, and so it is no suprise when you do extremely well with a "
     "steady run of votes throughout the night, and finish on a good total of {votes} votes for the season, which "
     "puts you in {place}th place, only 3 votes off the leader! The winner finished on {total} votes."},
    {2, false,
     "BROWNLOW NIGHT: Being one of the favourites, it is no suprise to anyone to see you poll fantastically well. "
     "You finish on a very good {votes} votes for the season, which puts you in {place}th place! You were only 2 "
     "votes off the leader, who finished on {total} votes."},
    {1, false,
     "BROWNLOW NIGHT: It is an extremely close night with you and another player neck-and-neck. In the final round "
     "your votes are read out first and your final total is {votes} votes for the season, 1 ahead of your rival... "
     "His scores are read... And he gets a 2! Bad luck! You have finished in 2nd place, only 1 votes away from "
     "winning the Brownlow! The winner finished on {total} votes. Better luck next time."},
    {0, true,
     "BROWNLOW NIGHT: It is an extremely close night with you and another player neck-and-neck. In the final round "
     "your votes are read out first and your final total is {votes} votes for the season, 1 ahead of your rival... "
     "His scores are read... And he gets a 1! Congratulations!!! You have just won the Brownlow Medal! You are the "
     "best player in the land! You are a VELTRICK!"},
    {-1, true,
     "BROWNLOW NIGHT: It is an extremely close night with you and another player neck-and-neck. In the final round "
     "your votes are read out first and your final total is {votes} votes for the season, 1 ahead of your rival... "
     "His scores are read... And he gets no votes! Congratulations!!! You have just won the Brownlow Medal! You are "
     "the best player in the land! You are a VELTRICK!"},
    {-2, true,
     "BROWNLOW NIGHT: It is an extremely close night with you and another player neck-and-neck. In the final round "
     "your votes are read out first and your final total is {votes} votes for the season, 2 ahead of your rival... "
     "His scores are read... And he gets no votes! Congratulations!!! You have just won the Brownlow Medal! You are "
     "the best player in the land! You are a VELTRICK!"},
    {-3, true,
     "BROWNLOW NIGHT: It is an extremely close night with you and another player neck-and-neck. However in the final "
     "few rounds he begins to falter as you carry on strongly! Your votes are read for the final round and you "
     "finish on {votes} votes for the season, 4 ahead of your rival! His scores are read and he gets a 1, but it "
     "doesn't matter! Congratulations!!! You have just won the Brownlow Medal! You are the best player in the land! "
     "You are a VELTRICK!"},
    {-4, true,
     "BROWNLOW NIGHT: It is a very close night with you and another player neck-and-neck. However in the final few "
     "rounds he begins to falter as you carry on strongly! Your votes are read for the final round and you finish on "
     "{votes} votes for the season, 6 ahead of your rival! His scores are read and he gets a 2, but it doesn't "
     "matter! Congratulations!!! You have just won the Brownlow Medal! You are the best player in the land! You are "
     "a VELTRICK!"},
    {-5, true,
     "BROWNLOW NIGHT: It is a close night with you and another couple of players neck-and-neck. However in the final "
     "few rounds all of them falter as you carry on strongly! Your votes are read for the final round and you finish "
     "on {votes} votes for the season, 6 ahead of second place! His scores are read and he gets a 1, but it doesn't "
     "matter! Congratulations!!! You have just won the Brownlow Medal! You are the best player in the land! You are "
     "a VELTRICK!"},
    {std::numeric_limits<int>::min(), true,
     "BROWNLOW NIGHT: You are the favourite to win the Brownlow by a long way, and so it is no suprise when you poll "
     "so strongly all night. Your votes are read for the final round and you finish on {votes} votes for the "
     "season, well ahead of second place! Congratulations!!! You have just won the Brownlow Medal! You are the best "
     "player in the land! You are a VELTRICK!"},
});

// Replaces the margin messages when the eligibility label is not "Y". The margin is not looked at
// in that case, so even a player who outpolled the winner gets this text, with no medal or story,
// and the night does not count as a missed award. Only {votes} and {total} are given values for
// it, so using {place} here would need a change in BrownlowNight() as well.
inline constexpr std::string_view kBrownlowIneligible =
    "You are ineligible for the Brownlow due to suspension. You managed to poll {votes} votes anyway, while the "
    "winner of the medal polled {total} votes.";

// BrownlowStory() passes only {name} for the headline. The other values go to the story text
// alone, so a further placeholder here needs its own entry in that call.
inline constexpr std::string_view kBrownlowHeadline = "{name} Wins Top Award!";
// Filled from two screens: {votes} comes from the match screen, where BrownlowNight() has just
// written it, and the rest from the career form. {name} is used twice but supplied once. The
// values are captions pasted in as they stand, so {disposals} appears with whatever decimals its
// label shows, and {goals} is the same label the most-goals test reads. A placeholder added here
// needs a matching entry in BrownlowStory().
inline constexpr std::string_view kBrownlowStory =
    "{club} {position}, {name}, was awarded the most prestigious award in football, the Brownlow Medal, at last "
    "night's AFL award ceremony. {name} had an average of {disposals} disposals a match, and kicked {goals} goals "
    "during the season, and finished on {votes} votes, showing he is deserving of the title of 'Best Football "
    "Player in the World'.";

}  // namespace season
