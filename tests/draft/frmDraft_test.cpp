// The draft screen: the AFL season its load forms, the picks pressed as a player presses them, and the
// drafted contract and story.
#include "draft/frmDraft.h"

#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/frmSetup.h"
#include "contracts/frmContracts.h"
#include "draft/frmDraftCamp.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "screens/screens.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets up a career that has come through the camp, then leaves each test to open the draft with
// scripted draws and press its picks. A test that needs other figures changes the captions before
// it calls openDraft.
class FrmDraft : public testing::Test, protected testgame::GameInFolder {
protected:
    FrmDraft() : GameInFolder("draft") {
        seed(3);
        career::FrmSetup& setup = career::frmSetup();
        setup.txtCareer.setText("jo");
        // Five different values, so that a skill copied to the wrong label shows. The draft's
        // finish is expected to bring them to the career screen and work out the overall from
        // them.
        setup.lblKicking.setCaption("60");
        setup.lblHandballing.setCaption("50");
        setup.lblMarking.setCaption("40");
        setup.lblTackling.setCaption("30");
        setup.lblRunning.setCaption("20");
        career::FrmMain& main = career::frmMain();
        main.lblName.setCaption("Jo Bloggs");
        // What a setup fills: the career the draft's finish saves must load.
        main.lblState.setCaption("Victoria");
        main.lblPosition.setCaption("Centre");
        main.lblHeight.setCaption("180");
        main.lblWeight.setCaption("75");
        main.lblAge.setCaption("19");
        main.lblLeague.setCaption("State");
        // With the camp rank of 70 set below, these figures decide who takes the player. The
        // overall of 190 misses the first pick's 200, and the rank alone keeps him out of the
        // later windows until pick 80.
        main.lblOverall.setCaption("190");
        main.lblMatchRatingAverage.setCaption("8.1");
        // The camp keeps the career screen disabled while it is open, so the draft has to start
        // from that state.
        registry.disable("frmMain");
        // The contract screen forms a season of its own at its creation: a career has it long before a draft.
        contracts::frmContracts();
        forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
        draft::frmDraftCamp().lblRank.setCaption("70");
    }
    // Sixteen offer codes, sixteen seasons, then the slot rotation's k.
    void openDraft(int k) {
        // The queue must match the load's draws in number and order. The contract screen was made
        // in the constructor, before this point, so whatever its creation draws cannot come out of
        // this queue.
        for (int i = 0; i < 32; ++i) {
            registry.random().queueDraw(1);
        }
        registry.random().queueDraw(k);
        registry.dispatch([this] { registry.show("frmDraft"); });
        // A draw left over would mean that the load took fewer than its 33, and it would then turn
        // up in a later pick.
        EXPECT_FALSE(registry.random().hasQueued());
    }
    // An empty answer means that the press went through; a disabled button gives a text instead.
    void pick() { EXPECT_EQ(forms::input::click(registry, "frmDraft", "cmdPick"), ""); }
    draft::FrmDraft& screen() { return draft::frmDraft(); }
    // The file is named after the career, "jo" plus "Fixture.qzf". getline cuts only at the
    // newline, so the carriage return stays on each line and the expected texts carry it. A file
    // that cannot be opened gives no lines.
    std::vector<std::string> fixtureLines() {
        std::ifstream in("joFixture.qzf", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(FrmDraft, TheLoadFormsTheAFLSeasonAndTheDraftOrder) {
    openDraft(16);
    EXPECT_EQ(screen().lblName.caption(), "Jo Bloggs");
    EXPECT_EQ(career::frmMain().lblLeague.caption(), "AFL");
    EXPECT_EQ(contracts::frmContracts().lblTitle.caption(), "AFL CLUB OFFERS");
    const std::vector<std::string> lines = fixtureLines();
    // One club to a line: 22 times the sixteen clubs is 352. The assertion has to stop the test
    // here, since the checks below index up to 351.
    ASSERT_EQ(lines.size(), 352u);
    EXPECT_EQ(lines[0], "\"West Coast Eagles\"\r");
    EXPECT_EQ(lines[1], "\"St.Kilda Saints\"\r");
    EXPECT_EQ(lines[350], "\"Adelaide Crows\"\r");
    EXPECT_EQ(lines[351], "\"Western Bulldogs\"\r");
    // With k = 16 the West Coast Eagles come last in the order, while k = 1 puts them first. Only
    // the rotation's draw differs between the two.
    const std::vector<std::string> order = {
        "Carlton Blues",    "Hawthorn Hawks",   "Collingw'd Magpies", "Richmond Tigers",
        "Essendon Bombers", "Fremantle Dockers", "Sydney Swans",      "Kangaroos",
        "Adelaide Crows",   "Western Bulldogs", "Geelong Cats",       "Brisbane Lions",
        "Port Adelaide Power", "Melbourne Demons", "St.Kilda Saints",  "West Coast Eagles",
    };
    for (std::size_t place = 0; place < order.size(); ++place) {
        EXPECT_EQ(screen().lblOrder[place].caption(), order[place]);
    }
    // Offer code 1 everywhere: every club offers 16000 for one season, under the headings and row labels.
    const forms::Grid& offers = contracts::frmContracts().grdContracts;
    // Sixteen rows that give sixteen different names mean that no club offers twice. Which club
    // stands in which row is left open.
    std::set<std::string> clubs;
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(offers.cell(row, 0), "Team " + std::to_string(row));
        EXPECT_EQ(offers.cell(row, 1), "16000");
        EXPECT_EQ(offers.cell(row, 2), "1");
        clubs.insert(offers.cell(row, 3));
    }
    EXPECT_EQ(clubs.size(), 16u);
    // The new ladder stands in order of name, not of draft place: the Kangaroos are eighth in the
    // draft order but ninth by the alphabet.
    const forms::Grid& ladder = forms::fieldAs<forms::Grid>("frmLadder.grdLadder");
    EXPECT_EQ(ladder.cell(1, 1), "Adelaide Crows");
    EXPECT_EQ(ladder.cell(9, 1), "Kangaroos");
    EXPECT_EQ(ladder.cell(16, 1), "Western Bulldogs");
    EXPECT_EQ(ladder.cell(16, 9), "0");
    // A grid's current cell is state apart from its texts. The load leaves it on the last row of
    // both grids, in the label column of the offers and in column 9 of the ladder.
    EXPECT_EQ(std::pair(offers.row(), offers.col()), std::pair(16, 0));
    EXPECT_EQ(std::pair(ladder.row(), ladder.col()), std::pair(16, 9));
}

// The result does not hang on the coin that most windows ask for: a rank of 70 fails every window
// before pick 80 whichever way it falls, and pick 80 takes the player without it.
TEST_F(FrmDraft, ACampRankOf70IsTakenOnlyByTheLastPick) {
    openDraft(16);
    for (int press = 1; press <= 16; ++press) {
        pick();
    }
    // The club whose pick it is stands out in its own colour. Pick 16 belongs to place 16, which
    // is index 15.
    EXPECT_EQ(screen().lblOrder[15].foreColour(), forms::Colour::rgb(190, 190, 255));
    pick();
    // Pick 17 starts round 2 with place 1 again, so the highlight moves to index 0 and index 15
    // must go back to the plain colour.
    EXPECT_EQ(screen().lblPick.caption(), "17");
    EXPECT_EQ(screen().lblRound.caption(), "2");
    EXPECT_EQ(screen().lblTeam.caption(), "Carlton Blues");
    EXPECT_EQ(screen().cmdPick.caption(), "Next Pick");
    EXPECT_EQ(screen().lblOrder[0].foreColour(), forms::Colour::rgb(190, 190, 255));
    EXPECT_EQ(screen().lblOrder[15].foreColour(), forms::Colour::rgb(224, 224, 224));
    // These 62 presses bring the total to 79, and the draft must still be open after them.
    for (int press = 18; press <= 79; ++press) {
        pick();
    }
    EXPECT_TRUE(registry.isLive("frmDraft"));
    EXPECT_EQ(screen().lblPick.caption(), "79");
    pick();
    // One record after eighty presses shows that the refused picks raise no prompt. Pick 80 is
    // place 16 of round 5, hence the West Coast Eagles and the last window's wage of 14000.
    ASSERT_EQ(prompts.records().size(), 1u);
    EXPECT_EQ(prompts.records()[0].text, "Congratulations! You have been drafted by West Coast Eagles!");
    EXPECT_EQ(contracts::frmContracts().lblCurrent.caption(), "14000");
    EXPECT_EQ(career::frmMain().lblWages.caption(), "14000");
    EXPECT_NE(career::frmNewspaper().lblText.caption().find("pick number 80,"), std::string::npos);
}

TEST_F(FrmDraft, TheFirstPickTakesAPerfectPlayerWithHisContractAndStory) {
    // The first window needs an overall of 200 and a camp rank no worse than 5; the average of 8.1
    // from the constructor already meets it.
    career::frmMain().lblOverall.setCaption("200");
    draft::frmDraftCamp().lblRank.setCaption("5");
    // k = 1 puts the West Coast Eagles in slot 16, first in the draft order.
    openDraft(1);
    pick();
    // The finish closes the camp screen along with the draft, so nothing can be read from the
    // camp's labels afterwards.
    EXPECT_FALSE(registry.isLive("frmDraft"));
    EXPECT_FALSE(registry.isLive("frmDraftCamp"));
    const contracts::FrmContracts& contract = contracts::frmContracts();
    EXPECT_EQ(contract.lblTeam.caption(), "West Coast Eagles");
    // The wage comes from the pick's window, not from the 16000 that the club offers under offer
    // code 1. Two seasons make 52 matches, 26 for each.
    EXPECT_EQ(contract.lblCurrent.caption(), "32000");
    EXPECT_EQ(contract.lblLength.caption(), "2");
    EXPECT_EQ(contract.lblMatches.caption(), "52");
    // The contract is already in force, so there is nothing to sign and the screen can only be
    // left by OK.
    EXPECT_FALSE(contract.cmdSign.enabled());
    EXPECT_TRUE(contract.cmdOK.enabled());
    const career::FrmMain& main = career::frmMain();
    EXPECT_EQ(main.lblTeam.caption(), "West Coast Eagles");
    EXPECT_EQ(main.lblWages.caption(), "32000");
    EXPECT_TRUE(main.cmdPlay.enabled());
    EXPECT_FALSE(main.enabled());
    EXPECT_EQ(main.lblDraft.caption(), "0");
    // The skills now stand on the career screen as setup held them, and the overall of 200 that
    // won the pick is replaced by one worked out from them.
    EXPECT_EQ(main.lblKicking.caption(), "60");
    EXPECT_EQ(main.lblRunning.caption(), "20");
    // (1.25 x 60 + 1.25 x 50 + 0.833 x (30 + 40 + 20)) / 5 = 42.494
    EXPECT_EQ(main.lblOverall.caption(), "42");
    EXPECT_TRUE(career::frmNewspaper().shown());
    // The career file holds the AFL contract as soon as the draft is over.
    EXPECT_NE(testgame::slurp("jo.qzs").find("\"West Coast Eagles\"\r\n\"32000\"\r\n\"2\"\r\n\"52\"\r\n"), std::string::npos);
    EXPECT_EQ(career::frmNewspaper().lblHeadline.caption(), "Rookie Jo Bloggs Signs With West Coast Eagles");
    EXPECT_EQ(career::frmNewspaper().lblText.caption(),
              "19-year-old Jo Bloggs was today drafted by AFL team West Coast Eagles. He was picked at pick number 1, "
              "and is expected to make an immediate impact at the top level. Working his way up from the lower "
              "leagues, Jo Bloggs performed well enough in his State's League this season to catch the eye of a "
              "interested AFL recruiting managers. Due to his seemingly limitless potential, experts are dubbing him "
              "the next big 'Veltrick'...");
}

}  // namespace
