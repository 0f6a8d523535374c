// The season end on the career's fields: the grand-final story, the season bests, growth, the position
// offers and the reset.
#include "season/seasonEnd.h"

#include "app/sharedFields.h"
#include "career/frmSetup.h"
#include "round/fixture.h"
#include "season/historyFiles.h"
#include "seasonGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first club needs strictly more points to win, so a drawn 80 to 80 goes to Kew. The fixture
// below sets that same draw, which is why its newspaper story has Kew as the winner.
TEST(SeasonEndGrandFinal, EqualPointsGoToTheSecondNamedClub) {
    EXPECT_EQ(season::grandFinalWinner("Ajax", 80, "Kew", 79), "Ajax");
    EXPECT_EQ(season::grandFinalWinner("Ajax", 80, "Kew", 80), "Kew");
    EXPECT_EQ(season::grandFinalWinner("Ajax", 60, "Kew", 80), "Kew");
}

// The second argument is the growth for ages 14 and 15, the third the growth for 16 and 17. The
// cases at 13 and 18 pin both outer edges, where the growth is 0 whatever was drawn.
TEST(SeasonEndGrowth, YoungPlayersGrowByTheirAgesDraw) {
    struct Case {
        double age;
        int growth;
    };
    for (const Case& c : {Case{13, 0}, Case{14, 3}, Case{15, 3}, Case{16, 2}, Case{17, 2}, Case{18, 0}}) {
        EXPECT_EQ(season::growthAtAge(c.age, 3, 2), c.growth) << c.age;
    }
}

// The club's Finish of round 26, as far as the season end reads it: the round screen's grand final,
// a Local Reserves profile and its records.
struct SeasonEnd : seasontest::Game {
    // The order here matters: the fixture file has to be in the game's folder before the clubs are
    // read from it, and the screens have to exist before the field values below are set on them. A
    // fixture that can't be read throws at value() and stops the test in its setup.
    SeasonEnd() {
        // The round screen of the grand final reads its pairing from a fixture after round 25.
        std::filesystem::copy_file(std::filesystem::path(VELTRICK_FIXTURES_DIR) / "round_after25.qzf", "endFixture.qzf");
        // The fixture's first round pairs its sixteen clubs in order: they are the league's slots. Read by
        // the test, outside the game's events.
        const std::vector<std::string> clubs =
            rounds::readFixtureValues("endFixture.qzf", rounds::homeAndAwaySpan(1)).value();
        run([this, &clubs] {
            registry.create("frmMain");
            registry.create("frmContracts");
            // Named once the offers screen is live, so creating it forms no season.
            career::frmSetup().txtCareer.setText("end");
            set("frmMain.lblMatches", "25");
            // Slots count from 1 and the club list from 0, hence the shift by one. The list has to
            // hold at least sixteen names, because the index is not checked.
            for (int slot = 1; slot <= 16; ++slot) {
                app::slotField(slot).setCaption(clubs[static_cast<std::size_t>(slot - 1)]);
            }
            registry.create("frmMatch");
            registry.create("frmMatchRound");
            registry.show("frmMain");
        });
        // These values make the outcome visible. The points are level, the goals beat the local
        // record by one (12 against 11), and the overall rating of 1 is far from what the skills
        // give, so a rating left alone would show. The votes, injury, suspension and ladder
        // figures all differ from their reset values for the same reason.
        const std::pair<const char*, const char*> fields[] = {
            {"frmMain.lblName", "Sam Lee"},        {"frmMain.lblLeague", "Local Reserves"},
            {"frmMain.lblAge", "14"},              {"frmMain.lblHeight", "170"},
            {"frmMain.lblWeight", "60"},           {"frmMain.lblDisposals", "300"},
            {"frmMain.lblGoals", "12"},            {"frmMain.lblMatchRatingAverage", "5.0"},
            {"frmMain.lblKicking", "80"},          {"frmMain.lblHandballing", "60"},
            {"frmMain.lblTackling", "40"},         {"frmMain.lblMarking", "70"},
            {"frmMain.lblRunning", "50"},          {"frmMain.lblOverall", "1"},
            {"frmMain.lblBrownlow", "7"},          {"frmMain.lblBrownlowEligible", "N"},
            {"frmMain.lblInjury", "3"},            {"frmMain.lblSuspension", "2"},
            {"frmRecords.lblLocalMostDisposals", "300"}, {"frmRecords.lblLocalMostGoals", "11"},
            {"frmMatchRound.lblTeamOne", "Ajax"},  {"frmMatchRound.lblTeamTwo", "Kew"},
            {"frmMatchRound.lblPointsOne", "80"},  {"frmMatchRound.lblPointsTwo", "80"},
            {"frmLadderStats.lblNinthWins", "12"}, {"frmLadderStats.lblSixteenthAgainst", "1500"},
        };
        for (const auto& [field, text] : fields) {
            set(field, text);
        }
        // Three bars start low and red, so that the reset has both a value and a colour to change.
        for (const char* path : {"frmMain.pbBoots", "frmMain.pbFitness", "frmMain.pbGearOverall"}) {
            bar(path).setValue(20);
            bar(path).setForeColour(forms::Colour::rgb(175, 0, 0));
        }
    }
    // The step object lives until the lambda returns, so the season end runs wholly within the
    // SeasonEnd file step and its list of files. The season:: prefix is needed: inside this struct
    // the bare name means the struct, and SeasonEnd() would build a second fixture instead of
    // calling the function.
    void seasonEnd() {
        run([] {
            const app::StepRun step(app::FileStep::SeasonEnd, season::seasonEndFiles());
            season::SeasonEnd();
        });
    }
};

// The winner comes from the tie rule, while the sentence about the two teams keeps the order of
// the round screen, Ajax before Kew. The career screen must still be enabled with the newspaper on
// show.
TEST(SeasonEndSteps, TheGrandFinalStoryNamesTheWinnerAndThePlayersLeague) {
    SeasonEnd game;
    game.draws({3, 1});
    game.seasonEnd();
    EXPECT_EQ(game.label("frmNewspaper.lblHeadline").caption(), "Kew Wins Grand Final!");
    EXPECT_EQ(game.label("frmNewspaper.lblText").caption(),
              "Kew today won the Local Reserves Grand Final, capping off a stellar season in the best possible "
              "fashion. It was a good game between two teams deserved of their place in the Grand Final, Ajax and "
              "Kew, however, Kew were deserved winners on the day.");
    EXPECT_TRUE(game.shown("frmNewspaper"));
    EXPECT_TRUE(game.registry.find("frmMain")->enabled());
}

TEST(SeasonEndSteps, OnlyABetterSeasonReplacesItsLeaguesRecord) {
    SeasonEnd game;
    // A goals record of 5 in another league is lower than the player's 12, so it would be
    // overwritten if the season end did not pick the record by the player's league.
    game.set("frmRecords.lblAFLMostGoals", "5");
    game.draws({3, 1});
    game.seasonEnd();
    EXPECT_EQ(game.label("frmRecords.lblLocalMostDisposals").caption(), "300");
    EXPECT_EQ(game.label("frmRecords.lblLocalMostGoals").caption(), "12");
    EXPECT_EQ(game.label("frmRecords.lblAFLMostGoals").caption(), "5");
}

// At 14 the first draw counts, so height and weight both rise by 2 and the second draw of 1 shows
// in neither. It is still taken, as the empty queue at the end proves; a change in the number of
// draws would shift later random results.
TEST(SeasonEndSteps, AFourteenYearOldGrowsAndTheRatingIsRecomputed) {
    SeasonEnd game;
    game.draws({2, 1});
    game.seasonEnd();
    EXPECT_EQ(game.label("frmMain.lblHeight").caption(), "172");
    EXPECT_EQ(game.label("frmMain.lblWeight").caption(), "62");
    // (80 x 1.25 + 60 x 1.25 + (40 + 70 + 50) x 0.833) / 5 = 61.656
    EXPECT_EQ(game.label("frmMain.lblOverall").caption(), "62");
    EXPECT_FALSE(game.registry.random().hasQueued());
}

TEST(SeasonEndSteps, TheResetFillsEveryBarAndClearsTheCountersAndTallies) {
    SeasonEnd game;
    game.draws({3, 1});
    game.seasonEnd();
    for (const char* path : {"frmMain.pbBoots", "frmMain.pbJumper", "frmMain.pbShorts", "frmMain.pbOther",
                             "frmMain.pbGearOverall", "frmMain.pbFitness", "frmMain.pbHealth", "frmMain.pbStamina",
                             "frmMain.pbHealthOverall"}) {
        EXPECT_EQ(game.bar(path).value(), 100) << path;
        EXPECT_EQ(game.bar(path).caption(), "100") << path;
    }
    // The colours depend on the kind of bar: a full single gear bar turns yellow, the overall bar
    // dark blue. Both started as the fixture's red.
    EXPECT_EQ(game.bar("frmMain.pbBoots").foreColour(), forms::Colour::rgb(255, 255, 0));
    EXPECT_EQ(game.bar("frmMain.pbGearOverall").foreColour(), forms::Colour::rgb(0, 0, 198));
    EXPECT_EQ(game.label("frmMain.lblBrownlow").caption(), "0");
    EXPECT_EQ(game.label("frmMain.lblBrownlowEligible").caption(), "Y");
    // Here -1 is the cleared state of both counters, not 0; the fixture started them at 3 and 2.
    EXPECT_EQ(game.label("frmMain.lblInjury").caption(), "-1");
    EXPECT_EQ(game.label("frmMain.lblSuspension").caption(), "-1");
    EXPECT_EQ(game.label("frmLadderStats.lblNinthWins").caption(), "0");
    EXPECT_EQ(game.label("frmLadderStats.lblSixteenthAgainst").caption(), "0");
    // The season's figures stay for the contract review.
    EXPECT_EQ(game.label("frmMain.lblMatchRatingAverage").caption(), "5.0");
    // The history was written before the votes were cleared.
    EXPECT_NE(game.file("Sam Lee Season History.txt").find("Brownlow Votes: 7\r\n"), std::string::npos);
}

// Every pass builds a fresh fixture, as a season end changes the very fields it reads. The answer
// has to be queued before the season end runs, because the question is put during that call.
TEST(SeasonEndSteps, TheAgesOfTwentyAndThirtyAreOfferedANewPosition) {
    for (const char* age : {"20", "30"}) {
        for (forms::Answer answer : {forms::Answer::Yes, forms::Answer::No}) {
            SeasonEnd game;
            game.set("frmMain.lblAge", age);
            game.prompts.queueAnswer(answer);
            game.draws({3, 1});
            game.seasonEnd();
            const auto& records = game.prompts.records();
            const auto question = std::find_if(records.begin(), records.end(), [](const auto& record) {
                return record.kind == forms::ScriptedPrompts::Kind::Question;
            });
            // ASSERT leaves the test here if no question was asked; the lines below would
            // otherwise dereference the end iterator.
            ASSERT_NE(question, records.end()) << age;
            EXPECT_EQ(question->icon, forms::Icon::Critical);
            EXPECT_EQ(question->defaultButton, forms::Answer::No);
            EXPECT_EQ(question->title, "Veltrick");
            EXPECT_EQ(game.shown("frmPosition"), answer == forms::Answer::Yes) << age;
            // The reset has run whatever the answer.
            EXPECT_EQ(game.label("frmMain.lblInjury").caption(), "-1");
        }
    }
    // One year past the first offer age no question may appear, so no answer is queued. Other
    // kinds of prompt are allowed, which is why the loop checks the kind and not that the list is
    // empty.
    SeasonEnd game;
    game.set("frmMain.lblAge", "21");
    game.draws({3, 1});
    game.seasonEnd();
    for (const auto& record : game.prompts.records()) {
        EXPECT_NE(record.kind, forms::ScriptedPrompts::Kind::Question);
    }
}

}  // namespace
