// PLAY: the gear question, the season rollover with the captaincy, the opening of the round and the out counters.
#include "career/play.h"

#include "app/sharedFields.h"
#include "contracts/fixtureFile.h"
#include "fileWatch.h"
#include "forms/errors.h"
#include "forms/textfile.h"
#include "round/roundGame.h"
#include "support/plantedFault.h"
#include "support/powers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using forms::Answer;
using forms::Colour;

struct Play : roundgame::Game {
    // The season's fixture of the slots' clubs, which PLAY reads as every round's Finish does.
    Play() { std::ofstream("TestFixture.qzf", std::ios::binary) << contracts::fixtureBody(app::slotOrder()); }
    void press() {
        run([] { career::Play(); });
    }
    Colour playColour() { return forms::fieldAs<forms::Button>("frmMain.cmdPlay").backColour(); }
};

TEST(Play, OpensTheRoundAndLocksTheCareerScreen) {
    Play game;
    game.press();
    EXPECT_TRUE(game.prompts.records().empty());
    EXPECT_TRUE(game.registry.find("frmMatchRound")->shown());
    EXPECT_EQ(game.round().lblTitle.caption(), "ROUND ONE MATCHES");
    EXPECT_TRUE(game.registry.isLive("frmMatch"));
    EXPECT_FALSE(game.registry.find("frmMatch")->shown());
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    // The club screen was refreshed, then the career screen is the one on show again.
    EXPECT_EQ(game.label("frmTeam.lblTeam").caption(), "Club 9");
    EXPECT_FALSE(game.registry.find("frmTeam")->shown());
    EXPECT_TRUE(game.registry.find("frmMain")->shown());
    // A new career's counters go from 0 to -1 without a message.
    EXPECT_EQ(game.label("frmMain.lblInjury").caption(), "-1");
    EXPECT_EQ(game.label("frmMain.lblSuspension").caption(), "-1");
}

TEST(Play, GearBelowFiftyAsksFirst) {
    {
        Play game;
        forms::fieldAs<forms::ProgressBar>("frmMain.pbGearOverall").setValue(50);
        game.press();
        EXPECT_TRUE(game.prompts.records().empty());
        EXPECT_TRUE(game.registry.isLive("frmMatchRound"));
    }
    {
        Play game;
        forms::fieldAs<forms::ProgressBar>("frmMain.pbGearOverall").setValue(49);
        game.prompts.queueAnswer(Answer::Yes);
        game.press();
        ASSERT_EQ(game.prompts.records().size(), 1u);
        const auto& asked = game.prompts.records()[0];
        EXPECT_EQ(asked.text, career::kGearQuestion);
        EXPECT_EQ(asked.title, "Veltrick");
        EXPECT_EQ(asked.icon, forms::Icon::Critical);
        EXPECT_EQ(asked.defaultButton, Answer::No);
        EXPECT_TRUE(game.registry.isLive("frmMatchRound"));
    }
}

TEST(Play, ANoToTheGearQuestionOpensNothingAndLowersNothing) {
    Play game;
    forms::fieldAs<forms::ProgressBar>("frmMain.pbGearOverall").setValue(10);
    game.set("frmMain.lblMatches", "26");
    game.set("frmMain.lblInjury", "2");
    game.prompts.queueAnswer(Answer::No);
    game.press();
    EXPECT_FALSE(game.registry.isLive("frmMatchRound"));
    EXPECT_FALSE(game.registry.isLive("frmMatch"));
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(game.label("frmMain.lblMatches").caption(), "26");
    EXPECT_EQ(game.label("frmMain.lblAge").caption(), "14");
    EXPECT_EQ(game.label("frmMain.lblInjury").caption(), "2");
    EXPECT_EQ(game.label("frmMain.lblSuspension").caption(), "0");
    EXPECT_EQ(game.prompts.records().size(), 1u);
}

TEST(Play, Round25OpensTheGrandFinalWithoutARollover) {
    Play game;
    game.set("frmMain.lblMatches", "25");
    std::ofstream("TestResults.qzr") << "x";
    // The four finals groups behind the body: 8 + 6 + 4 + 2 names of the slots' clubs, the grand final's
    // pair last.
    forms::RecordWriter groups;
    for (int value = 1; value <= 20; ++value) {
        groups.quoted(game.text("frmLadderStats.lbl" + std::string(app::kSlotWords[static_cast<std::size_t>(value % 16)])));
    }
    std::ofstream("TestFixture.qzf", std::ios::app | std::ios::binary) << groups.contents();
    game.press();
    EXPECT_EQ(game.round().lblTitle.caption(), "GRAND FINAL");
    EXPECT_EQ(game.round().row(1).lblTeamOne.caption(), game.text("frmLadderStats.lblFourth"));
    EXPECT_EQ(game.label("frmMain.lblAge").caption(), "14");
    EXPECT_TRUE(std::filesystem::exists("TestResults.qzr"));
}

TEST(Play, TheRolloverStartsANewSeason) {
    Play game;
    game.set("frmMain.lblMatches", "26");
    game.set("frmMain.lblAge", "20");
    std::ofstream("TestResults.qzr") << "last season";
    ASSERT_FALSE(game.registry.isLive("frmMatch"));
    game.press();
    EXPECT_FALSE(std::filesystem::exists("TestResults.qzr"));
    EXPECT_EQ(game.label("frmMain.lblAge").caption(), "21");
    for (const char* field : {"frmMain.lblMatches", "frmMain.lblMatchesPlayed", "frmMain.lblDisposals", "frmMain.lblGoals",
                              "frmMain.lblBehinds", "frmMain.lblMostGoals", "frmMain.lblMostDisposals",
                              "frmMain.lblAverageDisposals", "frmMain.lblAverageGoals", "frmMain.lblBOGs",
                              "frmMain.lblMatchRating", "frmMain.lblMatchRatingAverage", "frmTeam.lblMatches",
                              "frmTeam.lblWins", "frmTeam.lblLosses", "frmTeam.lblDraws", "frmTeam.lblGoals",
                              "frmTeam.lblBehinds"}) {
        EXPECT_EQ(game.label(field).caption(), "0") << field;
    }
    // The award flags' first write created the match screen after the counter went back to 0.
    EXPECT_TRUE(game.registry.isLive("frmMatch"));
    EXPECT_EQ(game.label("frmMatch.lblTitle").caption(), "MATCH STATISTICS - GAME ONE");
    EXPECT_EQ(game.round().lblTitle.caption(), "ROUND ONE MATCHES");
    EXPECT_TRUE(game.prompts.records().empty());
}

// The new season's fixture is written before the last season's results go: a fixture that cannot be
// written stops the season with the results still in place.
TEST(Play, TheRolloverWritesTheFixtureBeforeItDeletesTheResults) {
    Play game;
    game.set("frmMain.lblMatches", "26");
    std::ofstream("TestResults.qzr") << "last season";
    // The fixture held is last season's, so the rollover writes it anew: a disk error at the write's
    // first call stops the rollover before the results go.
    std::ofstream("TestFixture.qzf", std::ios::binary) << "\"Last season\"\r\n";
    {
        const testgame::PlantedFault fault({.call = 2, .kind = fileWatch::FileFault::Kind::Error, .error = EIO});
        EXPECT_THROW(game.press(), forms::FileError);
    }
    EXPECT_EQ(testgame::slurp("TestResults.qzr"), "last season");
}

// In a shared folder of root's with the sticky bit, played by a player who is not root: another user, in
// a process of his own, makes the results file the new season deletes, after PLAY has looked. The system
// stops the delete, and PLAY is refused in its own words with the way on: the career as it was (the
// season's fixture too), and the career screen still the player's. PLAY pressed again names the other
// user's file and how to mend it; once its owner has taken it away, the new season starts.
TEST(Play, AResultsFileAnotherUserMakesInASharedFolderMidRolloverIsRefusedAndPlayGoesOnOnceItIsGone) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    Play game;
    game.set("frmMain.lblMatches", "26");
    testgame::ActingAsPlayer playing;
    ASSERT_TRUE(forms::enterGameFolder(beside.shared.path()));
    const std::filesystem::path results = beside.shared.path() / "TestResults.qzr";
    const std::filesystem::path fixture = beside.shared.path() / "TestFixture.qzf";
    const std::string lastSeasons = "last season's fixture\r\n";
    std::ofstream(fixture, std::ios::binary) << lastSeasons;
    const std::string his = "another user's own\n";
    testgame::MakesAtFirstCall midRollover(beside, playing, results, his,
                                           [&](std::string_view call, const std::filesystem::path& path) {
                                               return call == "delete" && path.filename() == results.filename();
                                           });
    game.press();
    midRollover.stop();
    ASSERT_TRUE(midRollover.came()) << "the new season never came to the results";
    EXPECT_TRUE(beside.othersFile(results, his));
    const auto lastMessage = [&] { return game.prompts.records().empty() ? "" : game.prompts.records().back().text; };
    EXPECT_EQ(lastMessage(), "The round could not be played. Could not delete TestResults.qzr: Operation not "
                             "permitted. The career is kept as it was: press PLAY again to go on.");
    EXPECT_FALSE(game.registry.isLive("frmMatchRound"));
    EXPECT_TRUE(game.registry.find("frmMain")->shown());
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(game.label("frmMain.lblAge").caption(), "14");
    EXPECT_EQ(game.label("frmMain.lblMatches").caption(), "26");
    EXPECT_EQ(testgame::slurp(fixture), lastSeasons) << "the stopped season changed the fixture";

    game.press();
    EXPECT_EQ(lastMessage(), "The career's results file TestResults.qzr belongs to another user, in a folder where "
                             "only a file's owner may replace it: the round cannot be played. Ask its owner to take "
                             "it away, or copy the career to a folder of your own, and load it from there.");
    EXPECT_FALSE(game.registry.isLive("frmMatchRound"));
    EXPECT_TRUE(beside.othersFile(results, his));

    EXPECT_TRUE(beside.takesAway(playing, results));
    game.press();
    EXPECT_TRUE(game.registry.isLive("frmMatchRound"));
    EXPECT_EQ(game.label("frmMain.lblAge").caption(), "15");
    EXPECT_EQ(testgame::slurp(fixture), contracts::fixtureBody(app::slotOrder()));
}

TEST(Play, TheRolloverClearsAwardFlagsAndDoesNotNeedAResultsFile) {
    Play game;
    game.set("frmMain.lblMatches", "26");
    game.set("frmMatch.lblMVP", "Y");
    game.set("frmMatch.lblCaptain", "Y");
    game.press();
    EXPECT_EQ(game.label("frmMatch.lblMVP").caption(), "N");
    EXPECT_EQ(game.label("frmMatch.lblCaptain").caption(), "N");
    EXPECT_TRUE(game.registry.isLive("frmMatchRound"));
}

TEST(Play, CaptaincyNeedsOverallAgeAndAflMatchesAboveTheirBounds) {
    struct Case {
        double overall;
        double ageAfterBirthday;
        double aflMatches;
        bool captain;
    };
    for (const Case& c : std::vector<Case>{{181, 24, 50, true}, {180, 24, 50, false}, {181, 23, 50, false},
                                           {181, 24, 49, false}, {200, 40, 300, true}}) {
        EXPECT_EQ(career::captaincySelected(c.overall, c.ageAfterBirthday, c.aflMatches), c.captain)
            << c.overall << " " << c.ageAfterBirthday << " " << c.aflMatches;
    }
    EXPECT_EQ(career::captainCounterOf("Local Reserves"), "frmLocalAwards.lblCaptain");
    EXPECT_EQ(career::captainCounterOf("Local Firsts"), "frmRegionalAwards.lblCaptain");
    EXPECT_EQ(career::captainCounterOf("State"), "frmStateAwards.lblCaptain");
    EXPECT_EQ(career::captainCounterOf("AFL"), "frmAFLAwards.lblCaptain");
    EXPECT_FALSE(career::captainCounterOf("state"));
}

TEST(Play, ACaptainInTheStateLeagueCountsOnTheStateAwardsOnly) {
    for (const char* ageBefore : {"23", "22"}) {
        Play game;
        game.set("frmMain.lblMatches", "26");
        game.set("frmMain.lblAge", ageBefore);
        game.set("frmMain.lblOverall", "181");
        game.set("frmMain.lblLeague", "State");
        game.set("frmRecords.lblAFLMatches", "50");
        game.press();
        const bool captain = std::string(ageBefore) == "23";
        EXPECT_EQ(game.label("frmStateAwards.lblCaptain").caption(), captain ? "1" : "0");
        EXPECT_EQ(game.label("frmLocalAwards.lblCaptain").caption(), "0");
        EXPECT_EQ(game.label("frmAFLAwards.lblCaptain").caption(), "0");
        EXPECT_EQ(game.messages(), captain ? std::vector<std::string>{std::string(career::kCaptainMessage)}
                                           : std::vector<std::string>{});
    }
}

TEST(Play, OutCountersFallByOneAndTellThePlayer) {
    const Colour grey = Colour::rgb(224, 224, 224);
    const Colour yellow = Colour::rgb(255, 255, 0);
    struct Case {
        const char* injury;
        const char* suspension;
        std::vector<std::string> messages;
        bool grey;
    };
    const std::string injured = "You are currently injured and will miss this match";
    const std::string suspended = "You are currently suspended and will miss this match";
    for (const Case& c : std::vector<Case>{
             {"1", "-1", {injured}, true},
             {"3", "-1", {injured + ", as well as the next 2 matches"}, false},
             {"2", "-5", {injured + ", as well as the next 1 matches"}, false},
             {"-1", "-1", {}, false},
             {"4", "1", {injured + ", as well as the next 3 matches", suspended}, true},
             {"1", "3", {injured, suspended + ", as well as the next 2 matches"}, true},
         }) {
        Play game;
        game.set("frmMain.lblInjury", c.injury);
        game.set("frmMain.lblSuspension", c.suspension);
        forms::fieldAs<forms::Button>("frmMain.cmdPlay").setBackColour(yellow);
        game.press();
        EXPECT_EQ(game.messages(), c.messages) << c.injury << " " << c.suspension;
        EXPECT_EQ(game.playColour(), c.grey ? grey : yellow) << c.injury << " " << c.suspension;
        // The round is open and played whether or not the player is out.
        EXPECT_TRUE(game.registry.isLive("frmMatchRound"));
    }
}

TEST(Play, PressedAgainWhileTheRoundIsOpenFormsNoNewRound) {
    Play game;
    game.set("frmMain.lblInjury", "3");
    game.press();
    game.clickStart();
    game.run([&game] { game.registry.enable("frmMain"); });
    game.press();
    EXPECT_EQ(game.round().lblMatch.caption(), "1");
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(game.label("frmMain.lblInjury").caption(), "1");
    EXPECT_EQ(game.messages().size(), 2u);
}

}  // namespace
