// Careers saved at a season's end and taken up again as a player does it: each branch of the contract
// review loaded where the close left it, every season of one player kept in his history across
// careers, and a copy of a career asked about before it replaces that career's own files.
#include "app/shape.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "contracts/clubs_table.h"
#include "contracts/fixtureFile.h"
#include "contracts/frmContracts.h"
#include "contracts/leagueMovement.h"
#include "files/career.h"
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "scenario.h"
#include "support/boundByFileModes.h"
#include "support/planted.h"
#include "support/powers.h"
#include "support/readOnlyMount.h"
#include "support/scriptedGame.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder's files by name.
using Files = std::map<std::string, std::string>;

// The scripts' folder: the set-ups are found beside this (absent) script.
const fs::path kScenarios = fs::path(VELTRICK_SCENARIOS) / "savedCareer.vsc";

constexpr std::string_view kSeasonHistory = "Jack Smith Season History.txt";

using testgame::occurrences;
using testgame::plant;
using testgame::Planted;

// A headless game of its own, in a working folder of its own, driven by script lines; a line that
// fails fails the test.
class Player : public testgame::ScriptedGame {
public:
    Player() : ScriptedGame(kScenarios, "no") {}
    // Jack Smith of Ballarat, Victoria, a Centre, signed in the Local Reserves: the same choices and
    // the same club every time.
    void newCareer(const std::string& career = "career1") {
        for (const std::string line : {"seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre"}) {
            run(line);
        }
        // setups/signed_rookie.vsc with the career's own name.
        for (const std::string& line : std::vector<std::string>{"value frmSetup.hsbKicking 60", "value frmSetup.hsbHandBalling 50", "value frmSetup.hsbTackling 40",
              "value frmSetup.hsbMarking 30", "value frmSetup.hsbRunning 20", "type frmSetup.txtCareer " + career,
              "draws 1 2 3 4 5 6 1 2 3 4 5 6 1 2 3 4", "draws 2 1 1 2 2 1 1 2 2 1 1 2 2 1 1 2", "draws 9",
              "key frmSetup Enter", "click frmContracts.grdContracts(1,3)", "click frmContracts.cmdSign",
              "key frmNewspaper x", "click frmContracts.cmdOK"}) {
            run(line);
        }
    }
    // The season's figures and league as they stand before the grand final, the league's clubs in
    // their slots and the finals drawn among its last eight.
    void beforeGrandFinal(const std::string& league, const std::string& club, const std::string& average,
                          const std::string& goals, const std::string& age, const std::string& countdown) {
        run("set frmMain.lblLeague = " + league);
        const contracts::SlotOrder slots = clubsOf(league);
        for (int slot = 1; slot <= app::kClubs; ++slot) {
            app::slotField(slot).setCaption(slots[static_cast<std::size_t>(slot - 1)]);
        }
        run("set frmMain.lblTeam = " + club);
        run("set frmMain.lblMatchRatingAverage = " + average);
        run("set frmMain.lblGoals = " + goals);
        run("set frmMain.lblAge = " + age);
        run("set frmContracts.lblMatches = " + countdown);
        run("set frmMain.lblMatches = 25");
        // The season's fixture, then the finals groups of rounds 23 to 26 from slots 9 to 16, which
        // leave the player's club (slot 1, or none) out of the grand final.
        ASSERT_TRUE(contracts::writeFixtureFile(career::careerName(), slots).ok());
        std::ofstream fixture(career::careerFilePath(app::GameFile::Fixture), std::ios::binary | std::ios::app);
        for (int names : {8, 6, 4, 2}) {
            for (int slot = app::kClubs - names + 1; slot <= app::kClubs; ++slot) {
                fixture << '"' << slots[static_cast<std::size_t>(slot - 1)] << "\"\r\n";
            }
        }
    }
    // The grand final between two other clubs and its Finish: the season's end and the review.
    void grandFinal() {
        run("show frmMatchRound");
        run("click frmMatchRound.cmdStart");
        run("when enabled frmMatchRound.cmdStart: click frmMatchRound.cmdStart");
        run("click frmMatchRound.cmdOK");
    }
    // The career of these files loaded from the start screen of a game just started.
    void load(const Files& files, const std::string& file = "career1.qzs") {
        put(files);
        run("click frmSplash.Label1");
        run("file " + file);
        run("click frmStart.cmdLoad");
    }
    // Every file of the working folder.
    static Files files() {
        Files all;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
            if (entry.is_regular_file()) {
                all[entry.path().filename().string()] = testgame::slurp(entry.path());
            }
        }
        return all;
    }
    static void put(const Files& files) {
        for (const auto& [name, contents] : files) {
            std::ofstream(name, std::ios::binary) << contents;
        }
    }

private:
    static contracts::SlotOrder clubsOf(const std::string& league) {
        const std::optional<app::League> known = app::leagueFromText(league);
        const contracts::ClubList* list = contracts::kLeagueClubs[static_cast<std::size_t>(*known)].clubs;
        const contracts::ClubList clubs = list != nullptr ? *list : *contracts::stateLeagueClubs("Victoria");
        contracts::SlotOrder slots;
        std::copy(clubs.begin(), clubs.end(), slots.begin());
        return slots;
    }
};

// What the career screen and the screens over it show once a season's close is over.
struct Shown {
    std::string league;
    std::string title;
    bool draftCamp;
    bool careerScreenEnabled;
    bool play;
    bool contract;
    bool training;
    // The clubs of the offers, in order (the amounts may be drawn again).
    std::vector<std::string> offers;

    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    out << shown.league << " / " << shown.title << (shown.draftCamp ? " / draft camp" : "")
        << (shown.careerScreenEnabled ? "" : " / career screen disabled") << " / PLAY " << shown.play << " / Contract "
        << shown.contract << " / Training " << shown.training << " / offers:";
    for (const std::string& club : shown.offers) {
        out << ' ' << club;
    }
    return out;
}

Shown shown() {
    forms::ScreenRegistry& screens = forms::registry();
    const forms::Form* camp = screens.find("frmDraftCamp");
    Shown seen{
        .league = career::frmMain().lblLeague.caption(),
        .title = forms::fieldAs<forms::Label>("frmContracts.lblTitle").caption(),
        .draftCamp = camp != nullptr && camp->shown(),
        .careerScreenEnabled = screens.find("frmMain")->enabled(),
        .play = career::frmMain().cmdPlay.enabled(),
        .contract = forms::fieldAs<forms::Button>("frmMain.cmdContract").enabled(),
        .training = forms::fieldAs<forms::Button>("frmMain.cmdTraining").enabled(),
        .offers = {},
    };
    // A player can reach the offers only through the Contract command, and sign only with no contract.
    if (seen.contract && !seen.draftCamp && contracts::frmContracts().lblMatches.number() < 1) {
        const auto& grid = forms::fieldAs<forms::Grid>("frmContracts.grdContracts");
        for (int row = 1; row < grid.rows(); ++row) {
            seen.offers.push_back(grid.cell(row, 0));
        }
    }
    return seen;
}

struct SeasonEnd {
    const char* name;
    const char* league;
    const char* club;
    const char* average;
    const char* goals;
    const char* age;
    const char* countdown;
    // What the close leaves.
    const char* leagueAfter;
    const char* title;
    bool draftCamp;
};

class SavedAtTheSeasonsEnd : public testing::TestWithParam<SeasonEnd> {};

TEST_P(SavedAtTheSeasonsEnd, LoadsIntoTheBranchTheCloseShowed) {
    const SeasonEnd& c = GetParam();
    Shown closed;
    Files saved;
    {
        Player player;
        player.newCareer();
        player.beforeGrandFinal(c.league, c.club, c.average, c.goals, c.age, c.countdown);
        player.grandFinal();
        closed = shown();
        saved = Player::files();
    }
    EXPECT_EQ(closed.league, c.leagueAfter);
    EXPECT_EQ(closed.title, c.title);
    EXPECT_EQ(closed.draftCamp, c.draftCamp);

    // The game left and started again: the career saved by that Finish, loaded.
    Player player;
    player.load(saved);
    EXPECT_EQ(shown(), closed);
    if (!closed.offers.empty()) {
        // The offers drawn again are the league's own: Sign takes one and PLAY comes back.
        player.run("click frmMain.cmdContract");
        player.run("click frmContracts.grdContracts(1,3)");
        player.run("click frmContracts.cmdSign");
        EXPECT_TRUE(career::frmMain().cmdPlay.enabled());
    }
}

// The clubs: a Local Reserves club (the rookie's), Mornington of the Local Firsts, Eastern Ranges of
// the Victorian State league, Geelong of the AFL.
INSTANTIATE_TEST_SUITE_P(
    EveryBranch, SavedAtTheSeasonsEnd,
    testing::Values(
        SeasonEnd{"PromotedFromLocalReserves", "Local Reserves", "Gisborne", "7.0", "20", "17", "0", "Local Firsts",
                  "LOCAL FIRSTS CLUB OFFERS", false},
        SeasonEnd{"PromotedFromLocalFirsts", "Local Firsts", "Mornington", "5.8", "60", "18", "0", "State",
                  "STATE CLUB OFFERS", false},
        SeasonEnd{"StateGoodSeasonToTheDraftCamp", "State", "Eastern Ranges", "6.5", "20", "19", "0", "State",
                  "AFL CLUB OFFERS", true},
        SeasonEnd{"DroppedFromLocalFirsts", "Local Firsts", "Mornington", "1.0", "3", "18", "0", "Local Reserves",
                  "LOCAL RESERVES CLUB OFFERS", false},
        SeasonEnd{"DroppedFromState", "State", "Eastern Ranges", "1.0", "3", "19", "0", "Local Firsts",
                  "LOCAL FIRSTS CLUB OFFERS", false},
        SeasonEnd{"DroppedFromAFL", "AFL", "Geelong Cats", "1.0", "3", "25", "0", "State", "STATE CLUB OFFERS", false},
        SeasonEnd{"StaysInTheLocalFirsts", "Local Firsts", "Mornington", "4.0", "10", "18", "0", "Local Firsts",
                  "LOCAL FIRSTS CLUB OFFERS", false},
        SeasonEnd{"GoodAFLSeasonStays", "AFL", "Geelong Cats", "7.0", "40", "25", "0", "AFL", "AFL CLUB OFFERS", false},
        SeasonEnd{"ContractStillRuns", "State", "Eastern Ranges", "7.0", "40", "19", "27", "State", "STATE CLUB OFFERS",
                  false},
        SeasonEnd{"Retires", "Local Reserves", "Gisborne", "1.0", "3", "30", "0", "Local Reserves",
                  "LOCAL RESERVES CLUB OFFERS", false}),
    [](const testing::TestParamInfo<SeasonEnd>& info) { return std::string(info.param.name); });

// A career file put back alone from the week before its grand final, after the season's end has
// written the next season's fixture over its own: that file no longer holds the grand final, so the
// load refuses the career before anything is asked or written. Beside its own season's fixture the
// same file loads and plays the grand final.
TEST(ACareerPutBackFromBeforeItsSeasonsEnd, IsRefusedBesideTheNextSeasonsFixture) {
    Files beforeGrandFinal;
    Files afterSeasonEnd;
    {
        Player player;
        player.newCareer();
        // A contract that runs on: the season's end forms the next season of the league at once.
        player.beforeGrandFinal("Local Reserves", "Gisborne", "4.0", "10", "14", "27");
        ASSERT_TRUE(files::Save());
        beforeGrandFinal = Player::files();
        player.grandFinal();
        afterSeasonEnd = Player::files();
    }
    ASSERT_NE(afterSeasonEnd.at("career1Fixture.qzf"), beforeGrandFinal.at("career1Fixture.qzf"));

    Files putBack = afterSeasonEnd;
    putBack["career1.qzs"] = beforeGrandFinal.at("career1.qzs");
    {
        Player player;
        player.load(putBack);
        player.run("expect last message The career's fixture file career1Fixture.qzf does not fit the career: the "
                   "career cannot be loaded.");
        player.run("expect shown frmStart");
        player.run("expect not live frmMain");
        EXPECT_EQ(Player::files(), putBack);
    }

    Player player;
    player.load(beforeGrandFinal);
    player.run("expect shown frmMain");
    player.grandFinal();
    EXPECT_EQ(career::roundsCompleted(), app::kRounds);
}

// One season's end of a career named `career`: its first (a new career) or its second (loaded from
// the folder's files), the player's history files carried from game to game as a player's folder is.
Files closeSeason(const Files& folder, const std::string& career, int season) {
    Player player;
    if (season == 1) {
        Player::put(folder);
        player.newCareer(career);
    } else {
        player.load(folder, career + ".qzs");
    }
    // A middle season on a contract that runs on: the player stays, PLAY stays enabled.
    player.beforeGrandFinal("Local Reserves", "Gisborne", "4.0", "10", std::to_string(13 + season), "27");
    player.grandFinal();
    return Player::files();
}

TEST(OnePlayersCareers, KeepEverySeasonInTheHistoryAlternatelyAndOneAfterTheOther) {
    // Two careers of the same choices and club: their first seasons' sections are the same text.
    const std::vector<std::vector<std::pair<std::string, int>>> orders = {
        {{"alpha", 1}, {"beta", 1}, {"alpha", 2}, {"beta", 2}},
        {{"alpha", 1}, {"alpha", 2}, {"beta", 1}, {"beta", 2}},
    };
    for (const auto& order : orders) {
        Files folder;
        std::string history;
        for (const auto& [career, season] : order) {
            SCOPED_TRACE(career + " season " + std::to_string(season));
            folder = closeSeason(folder, career, season);
            const std::string& now = folder.at(std::string(kSeasonHistory));
            // Every close adds its own section after all the sections before it.
            ASSERT_EQ(now.substr(0, history.size()), history);
            const std::string added = now.substr(history.size());
            EXPECT_EQ(occurrences(added, "SEASON:"), 1u);
            EXPECT_EQ(occurrences(added, "SEASON: " + std::to_string(season) + " "), 1u);
            history = now;
        }
        EXPECT_EQ(occurrences(history, "SEASON:"), order.size());
    }
}

TEST(ACopyOfACareer, ReplacesTheCareersOwnFilesOnlyWhenThePlayerSaysSo) {
    constexpr std::string_view kBackup = "career1 backup.qzs";
    Files live;
    {
        Player player;
        player.newCareer();
        player.run("include setups/week.vsc");
        fs::copy_file("career1.qzs", kBackup);
        player.run("include setups/week.vsc");
        player.run("include setups/week.vsc");
        live = Player::files();
    }
    ASSERT_EQ(live.size(), 4u);

    Player player;
    player.put(live);
    player.run("click frmSplash.Label1");
    player.run("answer no");
    player.run("file " + std::string(kBackup));
    player.run("click frmStart.cmdLoad");
    player.run("expect last message This file holds the career \"career1\", whose own file is \"career1.qzs\". "
               "Playing it on will replace the files of the career \"career1\" in this folder (career1.qzs, "
               "career1Fixture.qzf and career1Results.qzr). Do you want to go on?");
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    EXPECT_EQ(Player::files(), live);

    // Said yes, the copy plays on under its career's name, from the week it holds.
    player.run("answer yes");
    player.run("file " + std::string(kBackup));
    player.run("click frmStart.cmdLoad");
    player.run("expect shown frmMain");
    EXPECT_EQ(career::roundsCompleted(), 1);
    player.run("include setups/week.vsc");
    const Files played = Player::files();
    EXPECT_EQ(played.at(std::string(kBackup)), live.at(std::string(kBackup)));
    EXPECT_NE(played.at("career1.qzs"), live.at("career1.qzs"));
    EXPECT_EQ(career::roundsCompleted(), 2);
}

// The stored career of the ten seasons' run, saved at the end of its tenth with the contract over, put
// in a fresh working folder with its results and the start screen up; its fixture's name is left empty.
void storedSeasonsEnd(Player& player) {
    player.run("click frmSplash.Label1");
    player.run("copy fixtures/ten_seasons/ten.qzs");
    player.run("copy fixtures/ten_seasons/tenResults.qzr");
}

// Something under the fixture's or the results' name that the next PLAY could neither write over nor
// delete would stop the game there, after the player had signed: the load refuses it before anything is
// asked, naming the file, and leaves the folder as it was.
struct NoFileCase {
    const char* name;
    const char* file;  // the name's file as the refusal calls it
    const char* stands;
    Planted planted;
};

class ACareerSavedAtItsSeasonsEndBeside : public testing::TestWithParam<NoFileCase> {};

TEST_P(ACareerSavedAtItsSeasonsEndBeside, NoFileUnderItsFixtureOrResultsNameIsRefused) {
    const NoFileCase& c = GetParam();
    Player player;
    storedSeasonsEnd(player);
    fs::remove(c.file);
    plant(c.file, c.planted);
    const fs::file_type planted = fs::symlink_status(c.file).type();
    const Files before = Player::files();
    // A copy of the career: the question it asks would come first, were the load to go on.
    player.run("copy ten backup.qzs = fixtures/ten_seasons/ten.qzs");
    player.run("file ten backup.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect message The career's " + std::string(c.name) + " file " + c.file +
               " is not a regular file: the career cannot be loaded.");
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    Files after = Player::files();
    after.erase("ten backup.qzs");
    EXPECT_EQ(after, before);
    EXPECT_EQ(fs::symlink_status(c.file).type(), planted);
}

INSTANTIATE_TEST_SUITE_P(
    WhatStands, ACareerSavedAtItsSeasonsEndBeside,
    testing::Values(NoFileCase{"fixture", "tenFixture.qzf", "FolderAsFixture", Planted::Folder},
                    NoFileCase{"fixture", "tenFixture.qzf", "PipeAsFixture", Planted::Fifo},
                    NoFileCase{"fixture", "tenFixture.qzf", "SocketAsFixture", Planted::Socket},
                    NoFileCase{"results", "tenResults.qzr", "FolderAsResults", Planted::Folder},
                    NoFileCase{"results", "tenResults.qzr", "PipeAsResults", Planted::Fifo}),
    [](const testing::TestParamInfo<NoFileCase>& info) { return std::string(info.param.stands); });

// A season under way reads and writes its results at every round's Finish: what stands under their name
// that the game cannot read would stop the game at the next Finish and lose the week, so the load refuses
// it too, naming the file, and leaves the folder as it was.
struct UnreadResultsCase {
    const char* name;
    Planted planted;
    const char* why;
};

class ACareerSavedDuringASeasonBeside : public testing::TestWithParam<UnreadResultsCase> {};

TEST_P(ACareerSavedDuringASeasonBeside, ResultsItCannotReadIsRefused) {
    Files week;
    {
        Player player;
        player.newCareer();
        player.run("include setups/week.vsc");
        week = Player::files();
    }
    ASSERT_EQ(week.erase("career1Results.qzr"), 1U);
    Player player;
    Player::put(week);
    plant("career1Results.qzr", GetParam().planted);
    const fs::file_type planted = fs::symlink_status("career1Results.qzr").type();
    // Bound by the files' modes, as a player's game is: a file closed to reading cannot be read.
    const testgame::BoundByFileModes bound;
    player.load({});
    player.run("expect message The career's results file career1Results.qzr " + std::string(GetParam().why) +
               ": the career cannot be loaded.");
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    // The planted file, which the game could not read, is put aside before the folder's files are read.
    fs::create_directory("aside");
    fs::rename("career1Results.qzr", "aside/planted");
    EXPECT_EQ(Player::files(), week);
    EXPECT_EQ(fs::symlink_status("aside/planted").type(), planted);
}

INSTANTIATE_TEST_SUITE_P(
    WhatStands, ACareerSavedDuringASeasonBeside,
    testing::Values(UnreadResultsCase{"Folder", Planted::Folder, "is not a regular file"},
                    UnreadResultsCase{"Pipe", Planted::Fifo, "is not a regular file"},
                    UnreadResultsCase{"LargerThanAnyGameFile", Planted::OversizedFile,
                                      "is larger than any game file (over 1048576 bytes)"},
                    UnreadResultsCase{"ClosedToThePlayer", Planted::ClosedFile, "cannot be read (Permission denied)"}),
    [](const testing::TestParamInfo<UnreadResultsCase>& info) { return std::string(info.param.name); });

// A file under the fixture's name is the career's to replace, whatever it holds: at the first PLAY after
// the signing the new season's fixture takes its place, and the last season's results go.
class ACareerSavedAtItsSeasonsEndOver : public testing::TestWithParam<std::pair<const char*, Planted>> {};

TEST_P(ACareerSavedAtItsSeasonsEndOver, AFileUnderItsFixturesNamePlaysOnAtTheFirstPlay) {
    Player player;
    player.run("auto yes");
    storedSeasonsEnd(player);
    plant("tenFixture.qzf", GetParam().second);
    // Bound by the files' modes, as a player's game is: the fixture closed to reading cannot be read.
    const testgame::BoundByFileModes bound;
    for (const char* line : {"file ten.qzs", "click frmStart.cmdLoad", "expect shown frmMain",
                             "click frmMain.cmdContract", "click frmContracts.grdContracts(1,3)", "click frmContracts.cmdSign",
                             "when shown frmNewspaper: key frmNewspaper x", "click frmContracts.cmdOK",
                             "click frmMain.cmdPlay", "expect frmMatchRound.lblTitle = ROUND ONE MATCHES"}) {
        player.run(line);
    }
    EXPECT_EQ(testgame::slurp("tenFixture.qzf"), contracts::fixtureBody(app::slotOrder()));
    EXPECT_FALSE(fs::exists("tenResults.qzr"));
}

INSTANTIATE_TEST_SUITE_P(WhatItHolds, ACareerSavedAtItsSeasonsEndOver,
                         testing::Values(std::pair{"LargerThanAnyGameFile", Planted::OversizedFile},
                                         std::pair{"SomethingElse", Planted::OtherFile}),
                         [](const testing::TestParamInfo<std::pair<const char*, Planted>>& info) {
                             return std::string(info.param.first);
                         });

}  // namespace

namespace {

// ---- A name in a step's way ----

// Every entry of the working folder: a file the game can read with its contents, anything else by what
// it is, so that a folder holding a name the game cannot read is compared all the same.
Files entries() {
    Files all;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        const forms::Result<std::string> read = forms::readWholeFile(entry.path());
        all[entry.path().filename().string()] =
            read ? read.value() : "(entry of type " + std::to_string(static_cast<int>(entry.symlink_status().type())) + ")";
    }
    return all;
}

// The live screens, each with whether it is shown and enabled.
std::vector<std::string> screensOnShow() {
    std::vector<std::string> screens;
    for (const forms::Form* form : forms::registry().liveForms()) {
        screens.push_back(form->name() + (form->shown() ? " shown" : "") + (form->enabled() ? "" : " disabled"));
    }
    std::sort(screens.begin(), screens.end());
    return screens;
}

// Why each thing planted stands in the way of a step that must read the name, of one that reads it if it
// is there, and of one that only writes it over or deletes it ("" where that step goes on).
struct Kind {
    const char* name;
    Planted planted;
    const char* whenRead;
    const char* whenReadIfThere;
    const char* whenReplaced;
};
constexpr std::string_view kNoFile = "is not a regular file";
constexpr std::string_view kLoop = "cannot be read (Too many levels of symbolic links)";
constexpr std::string_view kDangling = "cannot be read (No such file or directory)";
constexpr std::string_view kClosed = "cannot be read (Permission denied)";
constexpr std::string_view kOversized = "is larger than any game file (over 1048576 bytes)";
const Kind kKinds[] = {
    {"Folder", Planted::Folder, kNoFile.data(), kNoFile.data(), kNoFile.data()},
    {"Pipe", Planted::Fifo, kNoFile.data(), kNoFile.data(), kNoFile.data()},
    {"Socket", Planted::Socket, kNoFile.data(), kNoFile.data(), kNoFile.data()},
    {"LinkToADevice", Planted::DeviceLink, kNoFile.data(), kNoFile.data(), kNoFile.data()},
    {"LinkLoop", Planted::LinkLoop, kLoop.data(), kLoop.data(), kLoop.data()},
    {"DanglingLink", Planted::DanglingLink, kDangling.data(), kDangling.data(), ""},
    {"ClosedFile", Planted::ClosedFile, kClosed.data(), kClosed.data(), "cannot be replaced (Permission denied)"},
    {"OversizedFile", Planted::OversizedFile, kOversized.data(), kOversized.data(), ""},
    {"Nothing", Planted::Nothing, "is missing", "", ""},
};

// Where the career stands when the step is taken, and the button that takes it.
enum class Stage {
    Start,
    Play,
    NewSeasonPlay,
    Finish,
    WeekBeforeFinalsDrawFinish,  // the Finish of round 21, which draws nothing
    FinalsDrawFinish,            // the Finish of round 22, which draws the first finals week
    GrandFinalFinish,
    DraftOpening,
    DraftPick,
    ResultsView,
};

// How the step meets the name: it must read it, reads it if it is there, only writes it over or deletes
// it, or leaves it alone.
enum class Meets { Reads, ReadsIfThere, Replaces, Passes };

struct StepCase {
    const char* name;
    Stage stage;
    const char* file;
    const char* described;  // how the message names the file
    Meets meets;
};

const StepCase kSteps[] = {
    {"StartCareer", Stage::Start, "career1.qzs", "", Meets::Replaces},
    {"StartFixture", Stage::Start, "career1Fixture.qzf", "", Meets::Replaces},
    {"StartResults", Stage::Start, "career1Results.qzr", "", Meets::Replaces},
    {"PlayFixture", Stage::Play, "career1Fixture.qzf", "The career's fixture file", Meets::Reads},
    {"NewSeasonFixture", Stage::NewSeasonPlay, "tenFixture.qzf", "The career's fixture file", Meets::Replaces},
    {"NewSeasonResults", Stage::NewSeasonPlay, "tenResults.qzr", "The career's results file", Meets::Replaces},
    {"FinishResults", Stage::Finish, "career1Results.qzr", "The career's results file", Meets::ReadsIfThere},
    {"FinishCareer", Stage::Finish, "career1.qzs", "The career's own file", Meets::Replaces},
    {"FinishFixture", Stage::WeekBeforeFinalsDrawFinish, "career1Fixture.qzf", "The career's fixture file",
     Meets::Reads},
    {"FinalsDrawFixture", Stage::FinalsDrawFinish, "career1Fixture.qzf", "The career's fixture file", Meets::Reads},
    {"GrandFinalSeasonHistory", Stage::GrandFinalFinish, "Jack Smith Season History.txt",
     "The player's season history file", Meets::ReadsIfThere},
    {"GrandFinalCareerHistory", Stage::GrandFinalFinish, "Jack Smith Career History.txt",
     "The player's career history file", Meets::Replaces},
    {"GrandFinalFixture", Stage::GrandFinalFinish, "career1Fixture.qzf", "The career's fixture file", Meets::Reads},
    {"DraftFixture", Stage::DraftOpening, "campFixture.qzf", "The career's fixture file", Meets::Replaces},
    {"DraftPickCareer", Stage::DraftPick, "camp.qzs", "The career's own file", Meets::Replaces},
    {"ResultsFixture", Stage::ResultsView, "career1Fixture.qzf", "The career's fixture file", Meets::ReadsIfThere},
    {"ResultsResults", Stage::ResultsView, "career1Results.qzr", "The career's results file", Meets::ReadsIfThere},
};

struct Reached {
    std::string button;
    std::string consequence;
    std::string goneOn;  // a line that holds once the step has gone on
};

// The career brought to the stage, with nothing in the way yet.
Reached reach(Player& player, Stage stage) {
    switch (stage) {
    case Stage::Start:
        // An old career's file is replaced once the player says so.
        for (const char* line : {"auto yes", "seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                                 "value frmSetup.hsbKicking 60", "type frmSetup.txtCareer career1"}) {
            player.run(line);
        }
        return {"key frmSetup Enter", "", "expect shown frmContracts"};
    case Stage::Play:
        player.newCareer();
        return {"click frmMain.cmdPlay", "the round cannot be played", "expect shown frmMatchRound"};
    case Stage::NewSeasonPlay:
        player.run("auto yes");
        storedSeasonsEnd(player);
        for (const char* line : {"file ten.qzs", "click frmStart.cmdLoad", "click frmMain.cmdContract",
                                 "click frmContracts.grdContracts(1,3)", "click frmContracts.cmdSign",
                                 "when shown frmNewspaper: key frmNewspaper x", "click frmContracts.cmdOK"}) {
            player.run(line);
        }
        return {"click frmMain.cmdPlay", "the round cannot be played", "expect shown frmMatchRound"};
    case Stage::Finish:
    case Stage::WeekBeforeFinalsDrawFinish:
    case Stage::FinalsDrawFinish:
        player.newCareer();
        if (stage != Stage::Finish) {
            player.run(std::string("set frmMain.lblMatches = ") + (stage == Stage::FinalsDrawFinish ? "21" : "20"));
        }
        player.run("include setups/week_play.vsc");
        return {"click frmMatchRound.cmdOK", "the round cannot be finished", "expect not live frmMatchRound"};
    case Stage::GrandFinalFinish:
        player.newCareer();
        player.beforeGrandFinal("Local Reserves", "Gisborne", "4.0", "10", "14", "27");
        player.run("show frmMatchRound");
        player.run("click frmMatchRound.cmdStart");
        player.run("when enabled frmMatchRound.cmdStart: click frmMatchRound.cmdStart");
        return {"click frmMatchRound.cmdOK", "the round cannot be finished", "expect not live frmMatchRound"};
    case Stage::DraftOpening:
    case Stage::DraftPick:
        // The contract screen made before the career is named, as in a game, forms no new career's season.
        for (const char* line : {"click frmSplash.Label1", "set frmContracts.lblTitle = LOCAL RESERVES CLUB OFFERS",
                                 "set frmSetup.txtCareer = camp",
                                 "set frmMain.lblName = Jack Smith", "show frmDraftCamp"}) {
            player.run(line);
        }
        for (int press = 0; press < 10 && !forms::fieldAs<forms::Button>("frmDraftCamp.cmdOK").visible(); ++press) {
            player.run("click frmDraftCamp.cmdStart");
        }
        if (stage == Stage::DraftPick) {
            player.run("click frmDraftCamp.cmdOK");
            return {"click frmDraft.cmdPick", "the draft cannot go on", "expect frmDraft.lblPick = 1"};
        }
        return {"click frmDraftCamp.cmdOK", "the draft cannot be opened", "expect shown frmDraft"};
    case Stage::ResultsView:
        player.newCareer();
        player.run("include setups/week.vsc");
        player.run("show frmTeam");
        return {"click frmTeam.cmdResults", "the fixture and results cannot be shown", "expect shown frmResults"};
    }
    return {};
}

class ANameInTheWay : public testing::TestWithParam<std::tuple<StepCase, Kind>> {};

// Something under a name that a step reads, writes over or deletes, and cannot: the step does nothing
// but say which file and why, the game goes on, and the same button takes the step once it is moved
// away. What the step can write over or delete, it does.
TEST_P(ANameInTheWay, StopsTheStepBeforeItChangesAnythingUntilItIsMovedAway) {
    const auto& [step, kind] = GetParam();
    Player player;
    const Reached reached = reach(player, step.stage);
    const bool keptAside = fs::exists(fs::symlink_status(step.file));
    if (keptAside) {
        fs::rename(step.file, "aside");
    }
    plant(step.file, kind.planted);
    std::string why = step.meets == Meets::Reads          ? kind.whenRead
                      : step.meets == Meets::ReadsIfThere ? kind.whenReadIfThere
                      : step.meets == Meets::Replaces     ? kind.whenReplaced
                                                          : "";
    // PLAY reads a season's fixture as the load does, and words one that no round can be played from (no
    // file, or too large) in the load's words.
    if (std::string_view(step.name) == "PlayFixture" && (why == kNoFile || why == kOversized)) {
        why = "does not fit the career";
    }
    const Files before = entries();
    const std::vector<std::string> screens = screensOnShow();
    {
        // Bound by the files' modes, as a player's game is: a file closed to reading cannot be read.
        const testgame::BoundByFileModes bound;
        player.run(reached.button);
    }
    if (why.empty()) {
        player.run(reached.goneOn);
        return;
    }
    const std::string message =
        step.stage == Stage::Start
            ? "The folder holds " + std::string(step.file) + ", which " + why + ": please enter another career name."
            : std::string(step.described) + " " + step.file + " " + why + ": " + reached.consequence + ".";
    player.run("expect last message " + message);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(screensOnShow(), screens);

    if (kind.planted == Planted::ClosedFile) {
        fs::permissions(step.file, fs::perms::owner_all);
    }
    fs::remove_all(step.file);
    if (keptAside) {
        fs::rename("aside", step.file);
    }
    player.run(reached.button);
    player.run(reached.goneOn);
}

INSTANTIATE_TEST_SUITE_P(EveryStepAndKind, ANameInTheWay, testing::Combine(testing::ValuesIn(kSteps), testing::ValuesIn(kKinds)),
                         [](const testing::TestParamInfo<std::tuple<StepCase, Kind>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// ---- No save that its own load refuses ----

// The buttons that save a career. New Career saves none itself: its career's first save is the first
// week's Finish, beside whatever the Start left standing.
enum class Saving { NewCareer, Finish, FinalsDrawFinish, GrandFinalFinish, DraftFinish };

struct SavingStep {
    const char* name;
    Saving saving;
};

const SavingStep kSavingSteps[] = {
    {"NewCareer", Saving::NewCareer},
    {"Finish", Saving::Finish},
    {"FinalsDrawFinish", Saving::FinalsDrawFinish},
    {"GrandFinalFinish", Saving::GrandFinalFinish},
    {"DraftFinish", Saving::DraftFinish},
};

// Every name that Load Career looks at for the career these steps save: its own three files and the
// player's two histories (the noted temporary is named only by a note, which a save drops).
const char* const kLoadedNames[] = {"career1.qzs", "career1Fixture.qzf", "career1Results.qzr", kSeasonHistory.data(),
                                    "Jack Smith Career History.txt"};

// Every kind of entry of a name in a step's way, and a file the player may read but not write.
std::vector<Kind> everyKind() {
    std::vector<Kind> kinds(std::begin(kKinds), std::end(kKinds));
    kinds.push_back({"ReadOnlyFile", Planted::ReadOnlyFile, "", "", ""});
    return kinds;
}

// A player's action that saves the career or is refused, with how its refusal ends and the screen that
// stays live when it is.
struct Take {
    std::string button;
    std::string consequence;
    std::string screen;
};

const Take kFinishTake{"click frmMatchRound.cmdOK", "the round cannot be finished", "frmMatchRound"};

// The career brought up to the step's button, with nothing in the way yet.
Take reachSaving(Player& player, Saving saving) {
    switch (saving) {
    case Saving::NewCareer:
        return {reach(player, Stage::Start).button, "please enter another career name", "frmSetup"};
    case Saving::Finish:
        (void)reach(player, Stage::Finish);
        return kFinishTake;
    case Saving::FinalsDrawFinish:
        (void)reach(player, Stage::FinalsDrawFinish);
        return kFinishTake;
    case Saving::GrandFinalFinish:
        (void)reach(player, Stage::GrandFinalFinish);
        return kFinishTake;
    case Saving::DraftFinish:
        // A good State season sends him to the draft camp, and its OK opens the draft.
        player.newCareer();
        player.beforeGrandFinal("State", "Eastern Ranges", "6.5", "20", "19", "0");
        player.grandFinal();
        for (int press = 0; press < 10 && !forms::fieldAs<forms::Button>("frmDraftCamp.cmdOK").visible(); ++press) {
            player.run("click frmDraftCamp.cmdStart");
        }
        player.run("click frmDraftCamp.cmdOK");
        // Every pick until a club takes him; a pick refused keeps the draft as it was.
        return {"include setups/draft_until_picked.vsc", "the draft cannot go on", "frmDraft"};
    }
    return {};
}

// Takes the step, bound by the files' modes as a player's game is. Whether it was refused: then the
// newest message names the file and says so, and the files and screens are as they were.
bool refused(Player& player, const Take& take, const std::string& file) {
    const Files before = entries();
    const std::vector<std::string> screens = screensOnShow();
    {
        const testgame::BoundByFileModes bound;
        player.run(take.button);
    }
    const forms::Form* stays = forms::registry().find(take.screen);
    if (stays == nullptr || !stays->shown()) {
        return false;
    }
    const auto& records = dynamic_cast<const forms::ScriptedPrompts&>(forms::prompts()).records();
    EXPECT_FALSE(records.empty());
    const std::string message = records.empty() ? "" : records.back().text;
    EXPECT_NE(message.find(file), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with(": " + take.consequence + ".")) << message;
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(screensOnShow(), screens);
    return true;
}

class ASavingStepBeside : public testing::TestWithParam<std::tuple<SavingStep, const char*, Kind>> {};

// Whatever stands under a name that Load Career looks at, a step that saves either refuses with nothing
// changed, or saves a career that Load Career takes where it stands: the harness loads every career file
// the game saves (files::watchSavesForTests) and fails the line that saved one its load refuses.
TEST_P(ASavingStepBeside, RefusesWithNothingChangedOrSavesACareerThatLoads) {
    const auto& [step, file, kind] = GetParam();
    Player player;
    const Take take = reachSaving(player, step.saving);
    if (fs::exists(fs::symlink_status(file))) {
        fs::rename(file, "aside");
    }
    plant(file, kind.planted);
    const std::string careerBefore = entries()["career1.qzs"];
    if (refused(player, take, file)) {
        return;
    }
    if (step.saving == Saving::NewCareer) {
        for (const char* line : {"click frmContracts.grdContracts(1,3)", "click frmContracts.cmdSign",
                                 "when shown frmNewspaper: key frmNewspaper x", "click frmContracts.cmdOK",
                                 "include setups/week_play.vsc"}) {
            player.run(line);
        }
        if (refused(player, kFinishTake, file)) {
            return;
        }
    }
    EXPECT_NE(entries()["career1.qzs"], careerBefore) << "no career was saved";
}

// The cases a player met: a folder under the season history at the first week's Finish, a fixture he may
// only read at a week's Finish, and the draft's Finish beside a season history he may only read.
TEST(ASavingStep, IsRefusedNamingWhatItsLoadWouldRefuse) {
    struct Case {
        Saving saving;
        std::string file;
        Planted planted;
        std::string message;
    };
    const Case cases[] = {
        {Saving::Finish, std::string(kSeasonHistory), Planted::Folder,
         "The player's season history file Jack Smith Season History.txt is not a regular file: the round cannot be "
         "finished."},
        {Saving::Finish, "career1Fixture.qzf", Planted::ReadOnlyFile,
         "The career's fixture file career1Fixture.qzf cannot be replaced (Permission denied): the round cannot be "
         "finished."},
        {Saving::DraftFinish, std::string(kSeasonHistory), Planted::ReadOnlyFile,
         "The player's season history file Jack Smith Season History.txt cannot be replaced (Permission denied): the "
         "draft cannot go on."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Player player;
        const Take take = reachSaving(player, c.saving);
        const Files before = entries();
        if (before.contains(c.file)) {
            fs::remove(c.file);
        }
        plant(c.file, c.planted);
        EXPECT_TRUE(refused(player, take, c.file));
        player.run("expect last message " + c.message);
        fs::permissions(c.file, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(c.file);
        if (before.contains(c.file)) {
            std::ofstream(c.file, std::ios::binary) << before.at(c.file);
        }
        player.run(take.button);
        player.run("expect not live " + take.screen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNameAndKind, ASavingStepBeside,
                         testing::Combine(testing::ValuesIn(kSavingSteps), testing::ValuesIn(kLoadedNames),
                                          testing::ValuesIn(everyKind())),
                         [](const testing::TestParamInfo<std::tuple<SavingStep, const char*, Kind>>& info) {
                             std::string file = std::get<1>(info.param);
                             std::erase_if(file, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; });
                             return std::string(std::get<0>(info.param).name) + "_" + file + "_" +
                                    std::get<2>(info.param).name;
                         });

}  // namespace

namespace {

// ---- A folder no longer the player's alone ----

// How the game's folder stands when a step is taken, changed since the career came into it.
enum class Opened { ToOthers, StickyShared, ToAnotherUser };

struct FolderState {
    const char* name;
    Opened opened;
};

const FolderState kFolderStates[] = {
    {"OpenToEveryone", Opened::ToOthers},
    {"StickyAndShared", Opened::StickyShared},
    {"AnotherUsers", Opened::ToAnotherUser},
};

// Every step that reads or writes the career's files, the ones that save among them.
struct FolderStep {
    const char* name;
    Stage stage;
};

const FolderStep kFolderSteps[] = {
    {"NewCareerStart", Stage::Start},
    {"Play", Stage::Play},
    {"NewSeasonPlay", Stage::NewSeasonPlay},
    {"Finish", Stage::Finish},
    {"FinalsDrawFinish", Stage::FinalsDrawFinish},
    {"GrandFinalFinish", Stage::GrandFinalFinish},
    {"DraftOpening", Stage::DraftOpening},
    {"DraftPick", Stage::DraftPick},
    {"ResultsView", Stage::ResultsView},
};

class AFolderNoLongerThePlayersAlone : public testing::TestWithParam<std::tuple<FolderStep, FolderState>> {};

// A folder opened to every user's writes (mode 0777), or handed to another user, after the game came into
// it may hold another's link under a career's name, which a step would read, or write the player's files
// through: every step that reads or writes the career's files is refused as Load Career refuses such a
// folder, naming it, with nothing changed, the game going on, and how to mend it where the player can;
// once the folder is his alone again the same button takes the step. A shared folder with the sticky bit
// goes on, its names looked at one by one; the career it saves loads where it stands (the harness loads
// every career file saved).
TEST_P(AFolderNoLongerThePlayersAlone, RefusesEveryStepUntilItIsHisAloneAgain) {
    const auto& [step, state] = GetParam();
    testgame::OtherUser other;
    if (state.opened == Opened::ToAnotherUser && other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    Player player;
    const Reached reached = reach(player, step.stage);
    const fs::path folder = forms::gameFolder();
    const fs::perms mode = fs::status(folder).permissions();
    const Files before = entries();
    const std::vector<std::string> screens = screensOnShow();
    switch (state.opened) {
    case Opened::ToOthers:
        fs::permissions(folder, fs::perms::all);
        break;
    case Opened::StickyShared:
        fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
        break;
    case Opened::ToAnotherUser:
        // Open to be looked at, as the test compares its files, and to no one's writes but its owner's.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        ASSERT_TRUE(other.handOver(folder)) << *other.unavailable();
        break;
    }
    {
        const testgame::BoundByFileModes bound;
        player.run(reached.button);
    }
    if (state.opened == Opened::StickyShared) {
        player.run(reached.goneOn);
        fs::permissions(folder, mode);
        return;
    }
    const bool ownFolder = state.opened == Opened::ToOthers;
    const std::string why = ownFolder ? "may be written in by other users" : "belongs to another user";
    const std::string mend = ownFolder ? " Let only yourself write in it: chmod go-w " + folder.string() + "."
                                       : " Copy the career to a folder of your own, and load it from there.";
    const std::string consequence = step.stage == Stage::Start ? "no career can be started in it" : reached.consequence;
    player.run("expect last message The folder " + folder.string() + " " + why + ": " + consequence + "." + mend);
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(screensOnShow(), screens);
    if (!ownFolder) {
        ASSERT_TRUE(other.handBack(folder)) << *other.unavailable();
    }
    fs::permissions(folder, mode);
    player.run(reached.button);
    player.run(reached.goneOn);
}

INSTANTIATE_TEST_SUITE_P(EveryStepAndState, AFolderNoLongerThePlayersAlone,
                         testing::Combine(testing::ValuesIn(kFolderSteps), testing::ValuesIn(kFolderStates)),
                         [](const testing::TestParamInfo<std::tuple<FolderStep, FolderState>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// A career's files as saved at three points: after its first week, before its grand final, and at the
// end of the stored ten seasons (the contract over, the offers to come).
enum class Saved { AfterAWeek, BeforeTheGrandFinal, AtTheSeasonsEnd };

const Files& savedFiles(Saved saved) {
    static std::map<Saved, Files> made;
    if (!made.contains(saved)) {
        Player player;
        switch (saved) {
        case Saved::AfterAWeek:
            player.newCareer();
            player.run("include setups/week.vsc");
            break;
        case Saved::BeforeTheGrandFinal:
            player.newCareer();
            player.beforeGrandFinal("Local Reserves", "Gisborne", "4.0", "10", "14", "27");
            EXPECT_TRUE(files::Save());
            break;
        case Saved::AtTheSeasonsEnd:
            storedSeasonsEnd(player);
            break;
        }
        made[saved] = Player::files();
    }
    return made.at(saved);
}

struct LoadCase {
    std::string name;
    Saved saved;
    const char* loaded;  // the file chosen: the career's own, or a copy of it under this name
    const char* file;    // where something is planted
    Planted planted;
    std::string message;  // the refusal, or "" when the career loads
};

const LoadCase kLoads[] = {
    // A dangling link where a round's Finish reads the results.
    {"DanglingResultsDuringASeason", Saved::AfterAWeek, "career1.qzs", "career1Results.qzr", Planted::DanglingLink,
     "The career's results file career1Results.qzr cannot be read (No such file or directory): the career cannot be "
     "loaded."},
    // The fixture a season under way plays from: a link to nothing is worded as at PLAY, a name with
    // nothing under it as missing.
    {"DanglingFixtureDuringASeason", Saved::AfterAWeek, "career1.qzs", "career1Fixture.qzf", Planted::DanglingLink,
     "The career's fixture file career1Fixture.qzf cannot be read (No such file or directory): the career cannot be "
     "loaded."},
    {"MissingFixtureDuringASeason", Saved::AfterAWeek, "career1.qzs", "career1Fixture.qzf", Planted::Nothing,
     "The career's fixture file career1Fixture.qzf is missing: the career cannot be loaded."},
    // The career history is replaced whole, never read.
    {"FolderAsCareerHistory", Saved::AfterAWeek, "career1.qzs", "Jack Smith Career History.txt", Planted::Folder,
     "The player's career history file Jack Smith Career History.txt is not a regular file: the career cannot be "
     "loaded."},
    // Closed to the player's writes too, so the season's end could not replace it.
    {"ClosedCareerHistory", Saved::AfterAWeek, "career1.qzs", "Jack Smith Career History.txt", Planted::ClosedFile,
     "The player's career history file Jack Smith Career History.txt cannot be replaced (Permission denied): the "
     "career cannot be loaded."},
    // A copy under another name writes the career's own file at its next save, or its note before.
    {"CopyBesideAFolderAsItsOwnFileBeforeTheGrandFinal", Saved::BeforeTheGrandFinal, "career1 backup.qzs",
     "career1.qzs", Planted::Folder,
     "The career's own file career1.qzs is not a regular file: the career cannot be loaded."},
    {"CopyBesideAFolderAsItsOwnFileAtTheSeasonsEnd", Saved::AtTheSeasonsEnd, "ten backup.qzs", "ten.qzs",
     Planted::Folder, "The career's own file ten.qzs is not a regular file: the career cannot be loaded."},
    {"CopyBesideALinkLoopAsItsOwnFile", Saved::AfterAWeek, "career1 backup.qzs", "career1.qzs", Planted::LinkLoop,
     "The career's own file career1.qzs cannot be read (Too many levels of symbolic links): the career cannot be "
     "loaded."},
    // The career file itself closed to the player: the system's reason.
    {"ClosedCareerFile", Saved::AfterAWeek, "career1.qzs", "career1.qzs", Planted::ClosedFile,
     "The career file career1.qzs cannot be read (Permission denied): the career cannot be loaded."},
    // A season's end deletes its results at the next PLAY, so only what it cannot delete refuses it.
    {"LinkLoopAsResultsAtTheSeasonsEnd", Saved::AtTheSeasonsEnd, "ten.qzs", "tenResults.qzr", Planted::LinkLoop,
     "The career's results file tenResults.qzr cannot be read (Too many levels of symbolic links): the career "
     "cannot be loaded."},
    {"OversizedResultsAtTheSeasonsEnd", Saved::AtTheSeasonsEnd, "ten.qzs", "tenResults.qzr", Planted::OversizedFile,
     ""},
    // The first PLAY writes the new season's fixture over one closed to the player's writes.
    {"ClosedFixtureAtTheSeasonsEnd", Saved::AtTheSeasonsEnd, "ten.qzs", "tenFixture.qzf", Planted::ClosedFile,
     "The career's fixture file tenFixture.qzf cannot be replaced (Permission denied): the career cannot be loaded."},
    {"ClosedResultsAtTheSeasonsEnd", Saved::AtTheSeasonsEnd, "ten.qzs", "tenResults.qzr", Planted::ClosedFile,
     "The career's results file tenResults.qzr cannot be replaced (Permission denied): the career cannot be loaded."},
};

class LoadingACareerBeside : public testing::TestWithParam<LoadCase> {};

// Load Career looks at every name the loaded career's next steps touch, and refuses before anything is
// asked, with nothing written, what would stop one of them; once it is moved away the same career loads.
TEST_P(LoadingACareerBeside, SomethingItsNextStepsCannotReadOrReplaceIsRefused) {
    const LoadCase& c = GetParam();
    Player player;
    player.run("auto yes");
    const Files& saved = savedFiles(c.saved);
    Player::put(saved);
    const std::string own = c.saved == Saved::AtTheSeasonsEnd ? "ten.qzs" : "career1.qzs";
    if (c.loaded != own) {
        fs::copy_file(own, c.loaded);
    }
    fs::remove(c.file);
    plant(c.file, c.planted);
    const Files before = entries();
    player.run("click frmSplash.Label1");
    player.run("file " + std::string(c.loaded));
    {
        // Bound by the files' modes, as a player's game is: a file closed to reading cannot be read.
        const testgame::BoundByFileModes bound;
        player.run("click frmStart.cmdLoad");
    }
    if (c.message.empty()) {
        player.run("expect shown frmMain");
        return;
    }
    player.run("expect message " + c.message);
    player.run("expect shown frmStart");
    player.run("expect not live frmMain");
    EXPECT_EQ(entries(), before);

    if (c.planted == Planted::ClosedFile) {
        fs::permissions(c.file, fs::perms::owner_all);
    }
    fs::remove_all(c.file);
    if (saved.contains(c.file)) {
        std::ofstream(c.file, std::ios::binary) << saved.at(c.file);
    }
    player.run("file " + std::string(c.loaded));
    player.run("click frmStart.cmdLoad");
    player.run("expect shown frmMain");
}

// The cases above, and each kind under the season history, which the grand final's Finish reads and
// replaces.
std::vector<LoadCase> loadCases() {
    std::vector<LoadCase> cases(std::begin(kLoads), std::end(kLoads));
    for (const Kind& kind : kKinds) {
        const std::string why = kind.whenReadIfThere;
        cases.push_back({std::string(kind.name) + "AsSeasonHistory", Saved::BeforeTheGrandFinal, "career1.qzs",
                         "Jack Smith Season History.txt", kind.planted,
                         why.empty() ? "" : "The player's season history file Jack Smith Season History.txt " + why +
                                                ": the career cannot be loaded."});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(WhatStands, LoadingACareerBeside, testing::ValuesIn(loadCases()),
                         [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// How a folder is closed to the game's writes: by its mode, or as a read-only mount (a backup, a locked
// stick), which closes it to root too. While it lives the folder stays closed; reopen() opens it again.
class ClosedFolder {
public:
    enum class By { ItsMode, AReadOnlyMount };
    ClosedFolder(By by, const fs::path& folder) : m_by(by), m_folder(folder) {
        if (by == By::ItsMode) {
            fs::permissions(folder, fs::perms(0555));
        } else {
            m_mount = std::make_unique<testgame::ReadOnlyMount>(folder);
        }
    }
    ~ClosedFolder() { reopen(); }
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;
    // Whether the system let the folder be closed this way here.
    bool closed() const { return m_by == By::ItsMode || m_mount->mounted(); }
    // The system's reason for a write refused in it.
    std::string reason() const { return m_by == By::ItsMode ? "Permission denied" : "Read-only file system"; }
    // How the refusal says to go on, after its consequence: a folder of the player's closed by its mode he
    // opens again himself; one on a read-only mount he leaves, in the words given.
    std::string wayOn(const std::string& elsewhere) const {
        return m_by == By::ItsMode ? " Let yourself write in it: chmod u+wx " + m_folder.string() + "." : elsewhere;
    }
    void reopen() {
        if (m_by == By::ItsMode) {
            fs::permissions(m_folder, fs::perms(0755));
        }
        m_mount.reset();
    }

private:
    By m_by;
    fs::path m_folder;
    // Held by pointer: g++ 12 at -O2 takes an optional one that was never made for one that may be unmade.
    std::unique_ptr<testgame::ReadOnlyMount> m_mount;
};

class AFolderClosedToWriting : public testing::TestWithParam<ClosedFolder::By> {};

// The step taken bound by the files' modes, as a player's game is, refused with this message, the screen
// it was taken from still on show.
void expectRefused(Player& player, const std::string& step, const std::string& message, const std::string& screen) {
    {
        const testgame::BoundByFileModes bound;
        player.run(step);
    }
    player.run("expect message " + message);
    player.run("expect shown " + screen);
}

// A career in a folder the game cannot write in could never be saved there: the load is refused, naming
// the folder, before anything is asked, with nothing written and the game left where it was; once the
// folder is open to the player again the same career loads.
TEST_P(AFolderClosedToWriting, RefusesTheLoadOfACareerInIt) {
    Player player;
    const Files& saved = savedFiles(Saved::AfterAWeek);
    const fs::path start = fs::current_path();
    const fs::path closed = start / "closed";
    const auto closedFiles = [&] {
        fs::current_path(closed);
        Files inClosed = Player::files();
        fs::current_path(start);
        return inClosed;
    };
    fs::create_directory(closed);
    fs::current_path(closed);
    Player::put(saved);
    fs::current_path(start);
    ClosedFolder folder(GetParam(), closed);
    if (!folder.closed()) {
        GTEST_SKIP() << "the system lets this test mount nothing, not even in a user namespace";
    }
    const Files before = closedFiles();
    player.run("click frmSplash.Label1");
    player.run("file closed/career1.qzs");
    expectRefused(player, "click frmStart.cmdLoad",
                  "The folder " + closed.string() + " cannot be written in (" + folder.reason() +
                      "): the career cannot be loaded." + folder.wayOn(" Copy it to a folder you can write in."),
                  "frmStart");
    EXPECT_EQ(fs::current_path(), start);
    EXPECT_EQ(closedFiles(), before);
    folder.reopen();
    player.run("file closed/career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect shown frmMain");
    EXPECT_EQ(fs::current_path(), closed);
}

// New Career's Start in a folder the game cannot write in says so, naming the folder, and deletes
// nothing: another career's name would not help. Once the folder is open again, the same Start starts.
TEST_P(AFolderClosedToWriting, RefusesTheStartOfANewCareer) {
    Player player;
    for (const char* line : {"seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                             "type frmSetup.txtCareer career1"}) {
        player.run(line);
    }
    std::ofstream("career1Results.qzr") << "an old season's";
    const fs::path here = fs::current_path();
    ClosedFolder folder(GetParam(), here);
    if (!folder.closed()) {
        GTEST_SKIP() << "the system lets this test mount nothing, not even in a user namespace";
    }
    // The game stands in its folder as the mount shows it.
    fs::current_path(here);
    const Files before = Player::files();
    expectRefused(player, "key frmSetup Enter",
                  "The folder " + here.string() + " cannot be written in (" + folder.reason() +
                      "): no career can be started in it." + folder.wayOn(""),
                  "frmSetup");
    EXPECT_EQ(Player::files(), before);
    folder.reopen();
    fs::current_path(here);
    player.run("key frmSetup Enter");
    player.run("expect shown frmContracts");
    EXPECT_FALSE(fs::exists("career1Results.qzr"));
}

INSTANTIATE_TEST_SUITE_P(ClosedBy, AFolderClosedToWriting,
                         testing::Values(ClosedFolder::By::ItsMode, ClosedFolder::By::AReadOnlyMount),
                         [](const testing::TestParamInfo<ClosedFolder::By>& info) {
                             return info.param == ClosedFolder::By::ItsMode ? "ItsMode" : "AReadOnlyMount";
                         });

}  // namespace

namespace {

// A career chosen in another folder than the game's is looked at beside the file chosen, where its steps
// will find their files once the load moves the game there: what stands there refuses it, however free
// the folder the game was in.
TEST(LoadingACareerFromAnotherFolder, LooksAtTheNamesBesideTheFileChosen) {
    Player player;
    fs::create_directory("elsewhere");
    for (const auto& [name, contents] : savedFiles(Saved::AfterAWeek)) {
        std::ofstream("elsewhere/" + name, std::ios::binary) << contents;
    }
    fs::remove("elsewhere/career1Results.qzr");
    plant("elsewhere/career1Results.qzr", Planted::Folder);
    player.run("click frmSplash.Label1");
    player.run("file elsewhere/career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect message The career's results file career1Results.qzr is not a regular file: the career cannot "
               "be loaded.");
    player.run("expect shown frmStart");
    fs::remove_all("elsewhere/career1Results.qzr");
    player.run("file elsewhere/career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect shown frmMain");
}

}  // namespace
