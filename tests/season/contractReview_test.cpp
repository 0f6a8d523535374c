// The contract review: the season's bands at their edges, the branches, and a review on the career's fields.
#include "season/contractReview.h"

#include "career/frmSetup.h"
#include "season/historyFiles.h"
#include "seasonGame.h"

#include <gtest/gtest.h>

namespace {

using season::SeasonBand;

// A season is Good by any of three ways: an average above 6.2, at least 60 goals with an average
// above 5.7, or at least 90 goals alone. Otherwise an average of 2.5 or less is Poor and the rest
// is Middle.
TEST(ContractReview, BandsAreStrictAtEveryEdge) {
    struct Case {
        double average;
        double goals;
        SeasonBand band;
    };
    // Good is settled before Poor: an average of 0.0 is Good with 90 goals and Poor with 89. The
    // same 89 goals at 5.7 stay in the Middle, because that average is just short of the
    // sixty-goal rule.
    const Case cases[] = {
        {6.2, 59, SeasonBand::Middle},  // neither 6.2 alone nor 59 goals is enough
        {6.3, 10, SeasonBand::Good},
        {5.8, 60, SeasonBand::Good},
        {5.7, 60, SeasonBand::Middle},  // sixty goals need an average above 5.7
        {5.7, 89, SeasonBand::Middle},
        {0.0, 90, SeasonBand::Good},
        {6.5, 0, SeasonBand::Good},
        {2.6, 0, SeasonBand::Middle},
        // An average of exactly 2.5 is a poor season, so every season falls in a band.
        {2.5, 0, SeasonBand::Poor},
        {0.0, 89, SeasonBand::Poor},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(season::seasonBand(c.average, c.goals), c.band) << c.average << " with " << c.goals << " goals";
    }
}

// The branch is looked up from band, league and age, and carries both what to do and what to say.
// A Good season moves a player up or into the draft, a Middle one keeps him, and a Poor one drops
// him unless he is already in Local Reserves.
TEST(ContractReview, EachBandAndLeagueTakesItsBranch) {
    using season::ReviewAction;
    struct Case {
        SeasonBand band;
        const char* league;
        double age;
        ReviewAction action;
        std::string_view message;
    };
    // Age matters in the Local Reserves rows, where a poor season means staying at 29 and
    // retirement at 30. In Local Firsts a player of 40 is still sent down and not retired.
    const Case cases[] = {
        {SeasonBand::Good, "AFL", 25, ReviewAction::StayInLeague, season::kNegotiateMessage},
        {SeasonBand::Good, "State", 25, ReviewAction::Draft, season::kDraftCampMessage},
        {SeasonBand::Good, "Local Firsts", 25, ReviewAction::Promotion, season::kStateOffersMessage},
        {SeasonBand::Good, "Local Reserves", 25, ReviewAction::Promotion, season::kLocalFirstsOffersMessage},
        {SeasonBand::Middle, "State", 25, ReviewAction::StayInLeague, season::kNegotiateMessage},
        {SeasonBand::Poor, "Local Reserves", 29, ReviewAction::StayInLeague, season::kNegotiateMessage},
        {SeasonBand::Poor, "Local Reserves", 30, ReviewAction::Retirement, season::kRetirementMessage},
        {SeasonBand::Poor, "Local Firsts", 40, ReviewAction::Demotion, season::kDroppedFromLocalFirstsMessage},
        {SeasonBand::Poor, "State", 20, ReviewAction::Demotion, season::kDroppedFromStateMessage},
        {SeasonBand::Poor, "AFL", 20, ReviewAction::Demotion, season::kDroppedFromAFLMessage},
    };
    for (const Case& c : cases) {
        const season::ReviewBranch* branch = season::reviewBranch(c.band, c.league, c.age);
        // The lookup can return null, so the test must stop here before the branch is read through
        // the pointer.
        ASSERT_NE(branch, nullptr) << c.league;
        EXPECT_EQ(branch->action, c.action) << c.league;
        EXPECT_EQ(branch->message, c.message) << c.league;
    }
    // League names match by exact case. A near miss such as "afl" gives null, not some default
    // branch, so a caller has to be ready for no branch at all.
    EXPECT_EQ(season::reviewBranch(SeasonBand::Good, "afl", 25), nullptr);
    EXPECT_EQ(season::reviewBranch(SeasonBand::Poor, "Local reserves", 25), nullptr);
    // Only the AFL's drop writes its story once the move is made.
    EXPECT_TRUE(season::reviewBranch(SeasonBand::Poor, "AFL", 20)->storyAfterAction);
    EXPECT_FALSE(season::reviewBranch(SeasonBand::Poor, "State", 20)->storyAfterAction);
}

// The name, team and position are set between fixed pieces of text, and the function adds no
// spaces of its own. Any gap must be part of a piece, so the expected strings hold character for
// character, and editing a piece means editing them too.
TEST(ContractReview, StoriesJoinTheirPiecesWithNothingBetween) {
    EXPECT_EQ(season::leagueMoveText(season::kToStateStory, "Sam Lee", "Mornington", "Wing"),
              "Mornington has today announced that its star Wing, Sam Lee will next season be playing in the State "
              "League. Fantastic performances in the Local League is the main reason forSam Lee's 'promotion', and "
              "with AFL recruiters watching the State League very closely, if he continues his brilliant "
              "performances he may be a chance at getting drafted before long.");
    EXPECT_EQ(season::leagueMoveText(season::kToTheBsStory, "Sam Lee", "Mornington", "Wing"),
              "Mornington has today announced that it will be sending popular Wing, Sam Lee, back to the reserves "
              "grade. Poor performance throughout the season is believed to be the main reason for the dropping, and "
              "with no other Local Firsts teams expected to pick up the player, the Reserves League will become his "
              "new home. Sam Lee will need to work hard if he is ever to play at the top level again.");
}

// A career at the end of round 26, its contract over, as the review finds it.
struct Review : seasontest::Game {
    // The state the review needs: 26 matches played and none left on the contract. Tests then call
    // season() for the figures and review() to run the step, in that order.
    Review() {
        run([this] {
            registry.create("frmMain");
            registry.create("frmContracts");
            registry.create("frmNewspaper");
            registry.show("frmMain");
        });
        set("frmMain.lblName", "Sam Lee");
        // Named once the offers screen is live, so creating it forms no season; the review's files take it.
        career::frmSetup().txtCareer.setText("review");
        set("frmMain.lblTeam", "Mornington");
        set("frmMain.lblPosition", "Wing");
        set("frmMain.lblMatches", "26");
        set("frmContracts.lblMatches", "0");
        set("frmNewspaper.lblNewspaperName", "Local Times");
        const char* skills[] = {"lblKicking", "lblHandballing", "lblMarking", "lblTackling", "lblRunning"};
        // The setup's skills run from 41 for kicking to 45 for running, while the career's are all
        // 90. The different values show whether a review put the skills back, and whether each one
        // came from its own field.
        int value = 41;
        for (const char* skill : skills) {
            set(std::string("frmSetup.") + skill, std::to_string(value++));
            set(std::string("frmMain.") + skill, "90");
        }
        set("frmMain.lblOverall", "112");
    }
    // The default age of 20 is well under the retirement age of 30, so a test about leagues need
    // not think about age.
    void season(const char* league, const char* average, const char* goals, const char* age = "20") {
        set("frmMain.lblLeague", league);
        set("frmMain.lblMatchRatingAverage", average);
        set("frmMain.lblGoals", goals);
        set("frmMain.lblAge", age);
    }
    void review() {
        run([] {
            // The step run must be a named local. It then lives until the end of the lambda and so
            // covers the review below; an unnamed temporary would be gone before the review
            // started.
            const app::StepRun step(app::FileStep::SeasonEnd, season::seasonEndFiles());
            season::ContractReviewStep();
        });
    }
};

// An average of 5.8 is too low for Good by itself, so the 60 goals make the band, and from Local
// Firsts that leads to the State offers.
TEST(ContractReview, ALocalFirstsGoodSeasonPromotesWithTheAgesStory) {
    Review game;
    game.season("Local Firsts", "5.8", "60");
    game.review();
    ASSERT_EQ(game.messages(), std::vector<std::string>{std::string(season::kStateOffersMessage)});
    EXPECT_EQ(game.label("frmNewspaper.lblHeadline").caption(), "Sam Lee To State Level");
    // The fixture left "Local Times" on the newspaper, so this shows that the promotion story sets
    // its own masthead.
    EXPECT_EQ(game.label("frmNewspaper.lblNewspaperName").caption(), "The Age");
    EXPECT_EQ(game.label("frmNewspaper.lblText").caption(),
              season::leagueMoveText(season::kToStateStory, "Sam Lee", "Mornington", "Wing"));
    EXPECT_TRUE(game.shown("frmNewspaper"));
    EXPECT_EQ(game.label("frmContracts.lblTitle").caption(), "STATE CLUB OFFERS");
    // The skills go back to the setup's; the rating waits for the next match.
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "41");
    EXPECT_EQ(game.label("frmMain.lblHandballing").caption(), "42");
    EXPECT_EQ(game.label("frmMain.lblMarking").caption(), "43");
    EXPECT_EQ(game.label("frmMain.lblTackling").caption(), "44");
    EXPECT_EQ(game.label("frmMain.lblRunning").caption(), "45");
    EXPECT_EQ(game.label("frmMain.lblOverall").caption(), "112");
    // Play is shut once the review has found the contract over; a contract that still runs leaves
    // it open.
    EXPECT_FALSE(game.button("frmMain.cmdPlay").enabled());
}

// The season fails both rules by the least amount: 6.2 is not above 6.2, and 59 is one goal short
// of 60. A Middle season keeps the league and the trained skills, and prints no story.
TEST(ContractReview, AGoodSeasonOneGoalShortIsOnlyAMiddleSeason) {
    Review game;
    game.season("Local Firsts", "6.2", "59");
    game.review();
    ASSERT_EQ(game.messages(), std::vector<std::string>{std::string(season::kNegotiateMessage)});
    // The stay's own offers title, of the league he stays in.
    EXPECT_EQ(game.label("frmMain.lblLeague").caption(), "Local Firsts");
    EXPECT_EQ(game.label("frmContracts.lblTitle").caption(), "LOCAL FIRSTS CLUB OFFERS");
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "90");
    EXPECT_FALSE(game.shown("frmNewspaper"));
}

// An average of 7.0 is Good without help from the goals. From State the way up is the draft camp,
// so nothing has moved yet: the league still reads State and the skills keep their 90, although
// the story and the offers title already speak of the AFL.
TEST(ContractReview, AStatePlayersGoodSeasonOpensTheDraftCampAndHoldsTheCareerScreen) {
    Review game;
    game.season("State", "7.0", "20");
    game.review();
    ASSERT_EQ(game.messages(), std::vector<std::string>{std::string(season::kDraftCampMessage)});
    EXPECT_EQ(game.label("frmNewspaper.lblHeadline").caption(), "Sam Lee To AFL Level");
    EXPECT_EQ(game.label("frmNewspaper.lblNewspaperName").caption(), "Herald Sun");
    EXPECT_EQ(game.label("frmContracts.lblTitle").caption(), "AFL CLUB OFFERS");
    EXPECT_TRUE(game.shown("frmDraftCamp"));
    EXPECT_EQ(game.label("frmMain.lblDraft").caption(), "1");
    // The career screen is disabled while the camp is open.
    EXPECT_FALSE(game.registry.find("frmMain")->enabled());
    EXPECT_EQ(game.label("frmMain.lblLeague").caption(), "State");
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "90");
}

// Both figures sit on their edges: 2.5 is the highest poor average and 30 the lowest retirement
// age. One year younger, the same season would end in a new negotiation.
TEST(ContractReview, AnOldPoorLocalReservesPlayerRetiresWithEveryCommandDisabled) {
    Review game;
    game.season("Local Reserves", "2.5", "3", "30");
    game.review();
    ASSERT_EQ(game.messages(), std::vector<std::string>{std::string(season::kRetirementMessage)});
    for (std::string_view command : {"frmMain.cmdPlay", "frmMain.cmdContract", "frmMain.cmdSponsorship",
                                     "frmMain.cmdHealth", "frmMain.cmdTraining", "frmMain.cmdStore"}) {
        EXPECT_FALSE(game.button(command).enabled()) << command;
    }
    EXPECT_EQ(game.label("frmMain.lblLeague").caption(), "Local Reserves");
    // Retiring brings no new contract, so the matches left stay at 0, and the league is kept as it
    // was.
    EXPECT_EQ(game.label("frmContracts.lblMatches").caption(), "0");
}

// Being dropped writes a headline but leaves the newspaper's name alone, so the fixture's "Local
// Times" is still there. The skills return to the setup's values, just as they do on a promotion.
TEST(ContractReview, APoorLocalFirstsSeasonKeepsTheLastMasthead) {
    Review game;
    game.season("Local Firsts", "1.0", "3");
    game.review();
    ASSERT_EQ(game.messages(), std::vector<std::string>{std::string(season::kDroppedFromLocalFirstsMessage)});
    EXPECT_EQ(game.label("frmNewspaper.lblHeadline").caption(), "Sam Lee To The B's");
    EXPECT_EQ(game.label("frmNewspaper.lblNewspaperName").caption(), "Local Times");
    EXPECT_EQ(game.label("frmContracts.lblTitle").caption(), "LOCAL RESERVES CLUB OFFERS");
    EXPECT_EQ(game.label("frmMain.lblRunning").caption(), "45");
}

// At 35, with an average of 1.0 in Local Reserves, this player would retire if his contract were
// over. The 26 matches left on it keep the review from judging him at all.
TEST(ContractReview, AContractThatStillRunsFormsANewSeasonWithoutAWord) {
    Review game;
    game.season("Local Reserves", "1.0", "0", "35");
    game.set("frmContracts.lblMatches", "26");
    // Enabled beforehand, so that the check after the review would notice if Play had been shut.
    game.button("frmMain.cmdPlay").setEnabled(true);
    game.review();
    EXPECT_TRUE(game.messages().empty());
    EXPECT_TRUE(game.button("frmMain.cmdPlay").enabled());
    EXPECT_EQ(game.label("frmMain.lblKicking").caption(), "90");
    // The offers title is still written for the league, even though no message is shown and the
    // skills are left alone.
    EXPECT_EQ(game.label("frmContracts.lblTitle").caption(), "LOCAL RESERVES CLUB OFFERS");
}

}  // namespace
