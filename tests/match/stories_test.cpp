// The stories' texts, piece for piece, with the game's own spellings and spacing.
#include "match/stories.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace match {
namespace {

// The player shared by the tests. The figures are texts, placed in the sentences as they stand. It
// is constant, so a test that needs another league changes a copy.
const StoryPlayer kPlayer{.name = "Jack Smith",
                          .team = "Gisborne",
                          .position = "Full Forward",
                          .league = "AFL",
                          .disposals = "27",
                          .goals = "8"};

TEST(Stories, BestOnGroundNamesTheLeagueAtTheEnd) {
    const Story story = bestOnGroundStory(kPlayer);
    EXPECT_EQ(story.headline, "Jack Smith Best On Ground");
    EXPECT_EQ(story.text,
              "Gisborne Full Forward, Jack Smith, was best on ground in his club's match yesterday. Jack Smith had 27 "
              "disposals, and kicked 8 goals in the match, dominating and showing form that could see him take out a few "
              "AFL awards this season.");
}

// This page also has a message, which addresses the player and ends without a full stop; the
// comparison is exact, so adding one fails the test.
TEST(Stories, NormSmithMedalPage) {
    const Story story = normSmithStory(kPlayer);
    EXPECT_EQ(story.message,
              "Congratulations! You have been awarded with the Norm Smith Medal for being the Best on Ground in the Grand Final");
    EXPECT_EQ(story.headline, "Jack Smith Wins Norm Smith Medal");
    EXPECT_EQ(story.text,
              "Gisborne Full Forward, Jack Smith, was awarded the Norm Smith Medal as best on ground in yesterday's AFL Grand Final.");
}

// The count selects the wording: 100 has a headline of its own, while 150 puts the number in the
// headline and adds a closing sentence after the ladder sentence.
TEST(Stories, SeasonGoalsHundredAndHundredAndFifty) {
    const Story hundred = seasonGoalsStory(kPlayer, 100);
    EXPECT_EQ(hundred.headline, "Jack Smith Reaches Football Century");
    EXPECT_EQ(hundred.text,
              "Gisborne Full Forward, Jack Smith, passed the prestigious 100 goal barrier yesterday. Jack Smith kicked 8 goals "
              "in the match to pass the milestone, and continue his fantastic form that sees him currently heading the AFL "
              "goal kicking ladder.");
    const Story hundredAndFifty = seasonGoalsStory(kPlayer, 150);
    EXPECT_EQ(hundredAndFifty.headline, "Jack Smith Reaches 150 Goals");
    // Starting the expected ending inside the ladder sentence pins the join, so the added sentence
    // must follow it after a single space.
    EXPECT_TRUE(hundredAndFifty.text.ends_with(
        " goal kicking ladder. Only a few players before him have achieved this feat, and his club, family and friends "
        "are all said to be very proud."));
}

// Milestones are exact counts, not thresholds: 49 and 51 give none. The last is 600, so 650 gives
// none although it is also a multiple of 50.
TEST(Stories, GameMilestonesByBand) {
    // Comparing the optional with a number also fails when it is empty, so no separate has_value
    // check is needed.
    EXPECT_EQ(gameMilestone(50), 50);
    EXPECT_EQ(gameMilestone(600), 600);
    for (double notOne : {49.0, 51.0, 599.0, 650.0}) {
        EXPECT_FALSE(gameMilestone(notOne).has_value()) << notOne;
    }
    StoryPlayer firsts = kPlayer;
    firsts.league = "Local Firsts";
    const Story fifty = gameMilestoneStory(firsts, 50, "Local Firsts");
    EXPECT_EQ(fifty.message, "Congratulations on reaching 50 games in the Local Firsts!");
    EXPECT_EQ(fifty.headline, "Jack Smith Plays 50th Match");
    EXPECT_EQ(fifty.text,
              "Gisborne Full Forward, Jack Smith, played his 50th game in the Local Firsts yesterday. Jack Smith had 27 "
              "disposals, and kicked 8 goals in the match to celebrate the milestone. For most players, 50 games is the "
              "stage of their career where superstars begin to shine, so all eyes will be on Jack Smith to see what kind "
              "of performances he turns out in future seasons.");
    StoryPlayer state = kPlayer;
    state.league = "State";
    // The league reaches the story twice. The third argument goes into the message, \"State
    // League\", while the news text takes the player's own league, \"State\". The two differ here
    // so that swapping them would fail.
    const Story threeHundred = gameMilestoneStory(state, 300, "State League");
    EXPECT_EQ(threeHundred.message, "Congratulations! You have reached 300 games in the State League!");
    EXPECT_NE(threeHundred.text.find(", played his 300th game in the State yesterday. "), std::string::npos);
    const Story fiveHundred = gameMilestoneStory(kPlayer, 500, "AFL");
    EXPECT_EQ(fiveHundred.message, "Amazing! Congratulations on playing your 500th game in the AFL!");
    // The name stands inside this closing sentence, so the check covers the fixed words on both
    // sides of it.
    EXPECT_TRUE(fiveHundred.text.ends_with(
        "No player has ever played as many games as Jack Smith, and everyone is wondering just how long this aged superstar will go on for."));
}

// Each milestone's message box and the sentence around the name change at the band edges, not between.
TEST(Stories, EveryGameMilestoneHasItsBandsMessageAndSentence) {
    struct Case {
        int milestone;
        const char* message;
        // Only the opening words of the closing sentence, enough to tell its band from the others.
        const char* sentence;
    };
    // Message and sentence change at different counts. The message changes at 300 and 500, the
    // sentence at 100 and then at every further hundred up to 600. So 200 and 300 differ in both,
    // 100 and 200 only in the sentence, and 600 keeps the message form of 500 with a sentence of
    // its own.
    for (const Case& c : std::to_array<Case>({
             {50, "Congratulations on reaching 50 games in the AFL!", "For most players, 50 games is the stage"},
             {100, "Congratulations on reaching 100 games in the AFL!", "Now no longer considered a new player"},
             {150, "Congratulations on reaching 150 games in the AFL!", "Now no longer considered a new player"},
             {200, "Congratulations on reaching 200 games in the AFL!", "Now reaching the prime of his career, "},
             {250, "Congratulations on reaching 250 games in the AFL!", "Now reaching the prime of his career, "},
             {300, "Congratulations! You have reached 300 games in the AFL!", "Now reaching the twilight of his career, "},
             {350, "Congratulations! You have reached 350 games in the AFL!", "Now reaching the twilight of his career, "},
             {400, "Congratulations! You have reached 400 games in the AFL!", "It is an outstanding effort by "},
             {450, "Congratulations! You have reached 450 games in the AFL!", "It is an outstanding effort by "},
             {500, "Amazing! Congratulations on playing your 500th game in the AFL!", "No player has ever played as many"},
             {550, "Amazing! Congratulations on playing your 550th game in the AFL!", "No player has ever played as many"},
             {600, "Amazing! Congratulations on playing your 600th game in the AFL!", "Milestones of this nature are now"},
         })) {
        const Story story = gameMilestoneStory(kPlayer, c.milestone, "AFL");
        EXPECT_EQ(story.message, c.message);
        // The ending \"th\" fits every milestone, since each is a multiple of 50 and so ends in 0.
        EXPECT_EQ(story.headline, "Jack Smith Plays " + std::to_string(c.milestone) + "th Match");
        EXPECT_NE(story.text.find(", played his " + std::to_string(c.milestone) + "th game in the AFL yesterday. "),
                  std::string::npos)
            << c.milestone;
        // Searching with the end of the sentence before it shows that the band's sentence comes
        // straight after the match figures, not merely somewhere in the text.
        EXPECT_NE(story.text.find("to celebrate the milestone. " + std::string(c.sentence)), std::string::npos)
            << c.milestone;
    }
}

TEST(Stories, ThousandGoalsKeepsItsTwoSpacesAndTheLocalReservesBang) {
    // The third argument is the headline's ending and is joined to the name as it stands. Its
    // leading space is needed, or the headline would read \"Jack SmithReaches\".
    const Story afl = thousandGoalsStory(kPlayer, "AFL", " Reaches 1000 Goals");
    // The two spaces after \"goals\" are part of the expected message, so tidying them here or in
    // the story breaks the match.
    EXPECT_EQ(afl.message, "Congratulations! You have reached 1000 goals  for your career in the AFL!");
    EXPECT_EQ(afl.headline, "Jack Smith Reaches 1000 Goals");
    // Only the start of the text is compared, up to the end of the ladder sentence; whatever
    // follows it is left open by this check.
    EXPECT_TRUE(afl.text.starts_with(
        "Gisborne Full Forward, Jack Smith, has become the newest player to kick 1000 goals in their career. Jack Smith "
        "kicked 8 goals in the match to pass the milestone, and continue his fantastic form that sees him currently near "
        "the top of the all-time AFL goal kicking ladder."));
}

}  // namespace
}  // namespace match
