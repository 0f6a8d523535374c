// The texts of the match's stories: best on ground, the Norm Smith Medal, season goals and career milestones.
#pragma once

#include <array>
#include <string_view>

namespace match {

inline constexpr std::string_view kBestOnGroundMessage =
    "You have been awarded BOG by the media for your performance in the last match and received a small amount of prize money. Congratulations.";
inline constexpr std::string_view kBestOnGroundHeadline = " Best On Ground";
// The comma comes first because the piece follows the player's name, and the blank at the end
// parts this sentence from the name that opens the next.
inline constexpr std::string_view kBestOnGroundLead = ", was best on ground in his club's match yesterday. ";
// The game milestone stories use this piece and the next one too, so a change of wording here
// shows in both kinds of story.
inline constexpr std::string_view kBestOnGroundHad = " had ";
inline constexpr std::string_view kBestOnGroundDisposals = " disposals, and kicked ";
// The league's name goes between this piece and the close: "take out a few State League awards
// this season."
inline constexpr std::string_view kBestOnGroundGoals =
    " goals in the match, dominating and showing form that could see him take out a few ";
inline constexpr std::string_view kBestOnGroundClose = " awards this season.";

inline constexpr std::string_view kNormSmithMessage =
    "Congratulations! You have been awarded with the Norm Smith Medal for being the Best on Ground in the Grand Final";
inline constexpr std::string_view kNormSmithHeadline = " Wins Norm Smith Medal";
inline constexpr std::string_view kNormSmithLead = ", was awarded the Norm Smith Medal as best on ground in yesterday's ";
inline constexpr std::string_view kNormSmithClose = " Grand Final.";

// The season's goals crossing 100 and 150.
struct SeasonGoalsStory {
    // The lookup key: a caller's mark has to equal it, so a new mark needs a row of its own.
    int mark;
    std::string_view message;
    std::string_view headline;
    std::string_view lead;
    // Adds kProudClose after the ladder sentence. The thousand goals story adds that sentence
    // without a flag.
    bool proud;
};

// The goals quoted before this piece are the match's, not the season's: a player passing 100 with
// a bag of 7 reads "kicked 7 goals in the match to pass the milestone".
inline constexpr std::string_view kKickedInTheMatch =
    " goals in the match to pass the milestone, and continue his fantastic form that sees him currently heading the ";
// Follows the league's name in both the season goals and the thousand goals stories, so it has to
// fit after "heading the" and after "all-time".
inline constexpr std::string_view kLadderClose = " goal kicking ladder.";
// Starts with a blank because it comes straight after the full stop of kLadderClose.
inline constexpr std::string_view kProudClose =
    " Only a few players before him have achieved this feat, and his club, family and friends are all said to be very proud.";

inline constexpr auto kSeasonGoalsStories = std::to_array<SeasonGoalsStory>({
    {100, "Congratulations on reaching 100 goals for the season!", " Reaches Football Century",
     ", passed the prestigious 100 goal barrier yesterday. ", false},
    {150, "Congratulations! You have joined the prestigious '150 Goals Club' by booting 150 goals for this season!",
     " Reaches 150 Goals", ", has become the newest player to kick 150 goals in a season. ", true},
});

// Every 50th game in a league from the 50th to the 600th.
inline constexpr int kGameMilestoneStep = 50;
// Inclusive: with a step of 50 the milestones are twelve, and the 600th game is still reported.
inline constexpr int kLastGameMilestone = 600;

// The message boxes of the game milestones, by how far the career has come.
inline constexpr std::string_view kReachingGames = "Congratulations on reaching ";
inline constexpr std::string_view kReachedGames = "Congratulations! You have reached ";
inline constexpr std::string_view kAmazingGame = "Amazing! Congratulations on playing your ";
inline constexpr std::string_view kGamesInThe = " games in the ";
// The "th" is fixed, which is right only while each milestone ends in 0, as 50 and 600 do; a step
// that gave 51 would read "51th". The story's text uses this piece in every band, the message box
// only from 500 on.
inline constexpr std::string_view kGameInThe = "th game in the ";
// Every milestone message box ends with the league's words and this.
inline constexpr std::string_view kMilestoneMessageClose = "!";

// The milestones up to `upTo` share their message box (the words before and after the count) and the
// sentence around the player's name.
struct GameMilestoneBand {
    // Inclusive, and the band starts just above the row before it: the 250 row serves 200 and 250.
    int upTo;
    std::string_view messageLead;
    std::string_view messageAfterCount;
    // The name is put between `opening` and `close` with no blank added, so `opening` ends in a
    // blank and `close` starts with a blank or a comma.
    std::string_view opening;
    std::string_view close;
};

// Keep the rows in ascending order of `upTo`, because the search stops at the first row that
// reaches the milestone. If 600 stood first, it would take every milestone.
inline constexpr auto kGameMilestoneBands = std::to_array<GameMilestoneBand>({
    {50, kReachingGames, kGamesInThe,
     "For most players, 50 games is the stage of their career where superstars begin to shine, so all eyes will be on ",
     " to see what kind of performances he turns out in future seasons."},
    {150, kReachingGames, kGamesInThe, "Now no longer considered a new player to the league, ",
     " will now be expected to start showing his true potential."},
    {250, kReachingGames, kGamesInThe, "Now reaching the prime of his career, ",
     " will now be expected to consitently show his skillful qualities."},
    {350, kReachedGames, kGamesInThe, "Now reaching the twilight of his career, ",
     " will have to work harder in order to keep up with the lofty standards he has set earlier in his career."},
    {450, kReachedGames, kGamesInThe, "It is an outstanding effort by ",
     ", however now with each passing game he will likely find it harder and harder to keep up with his more youthful opponents."},
    {550, kAmazingGame, kGameInThe, "No player has ever played as many games as ",
     ", and everyone is wondering just how long this aged superstar will go on for."},
    {600, kAmazingGame, kGameInThe, "Milestones of this nature are now such often occurances for ",
     " that it seems no-one cares anymore, and so this newspaper will no longer report about it."},
});
// Ties the table to the milestone loop: were the last milestone raised without a row to cover it,
// the band search would come back empty and fail its assert.
static_assert(kGameMilestoneBands.back().upTo == kLastGameMilestone);

// Count and name go around these two pieces: "Name Plays 50th Match".
inline constexpr std::string_view kPlaysHeadline = " Plays ";
inline constexpr std::string_view kPlaysHeadlineClose = "th Match";
inline constexpr std::string_view kPlayedHisLead = ", played his ";
inline constexpr std::string_view kYesterday = " yesterday. ";
inline constexpr std::string_view kKicked = " kicked ";
// Ends in a blank because the band's `opening` starts the next sentence right after it.
inline constexpr std::string_view kToCelebrate = " goals in the match to celebrate the milestone. ";

// The league's career goals crossing 1000.
inline constexpr int kCareerGoalsMark = 1000;
// The 1000 is written out in these texts and not built from kCareerGoalsMark, so a new mark means
// rewording them as well.
inline constexpr std::string_view kThousandGoalsMessage = "Congratulations! You have reached 1000 goals  for your career in the ";
inline constexpr std::string_view kThousandGoalsLead = ", has become the newest player to kick 1000 goals in their career. ";
inline constexpr std::string_view kThousandGoalsKicked =
    " goals in the match to pass the milestone, and continue his fantastic form that sees him currently near the top of the all-time ";

}  // namespace match
