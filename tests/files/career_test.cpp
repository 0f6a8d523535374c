// A career saved and loaded back as a player does it: a new career, Save, Exit, Load Career; careers saved
// at a season's end and taken up again, each branch of the contract review loaded where the close left it,
// every season of one player kept in his history across careers, and a copy of a career asked about before
// it replaces that career's own files; and a career's file that holds what a step cannot use, met by every
// step that reads it as a player meets it: the step that goes on from the file refuses naming it, with
// nothing changed, and the game goes on; the steps that need nothing from what it holds go on and leave a
// career that loads.
#include "files/career.h"

#include "app/folderLock.h"
#include "app/shape.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "contracts/clubs_table.h"
#include "contracts/fixtureFile.h"
#include "contracts/frmContracts.h"
#include "contracts/leagueMovement.h"
#include "fileWatch.h"
#include "files/careerFile.h"
#include "files/constants.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "round/fixture.h"
#include "scenario.h"
#include "screens/screens.h"
#include "support/boundByFileModes.h"
#include "support/careerLines.h"
#include "support/otherProcess.h"
#include "support/planted.h"
#include "support/plantedFault.h"
#include "support/powers.h"
#include "support/readOnlyMount.h"
#include "support/scriptedGame.h"
#include "support/socket.h"
#include "support/testGame.h"
#include "support/unusableFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace input = forms::input;

using testgame::BoundByFileModes;
using testgame::PlantedFault;
using testgame::slurp;

std::vector<std::string> crlfLines(const std::string& contents) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = contents.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(contents.substr(start, end - start));
    }
    EXPECT_EQ(start, contents.size()) << "every line ends CRLF, the last one too";
    return lines;
}

// Every entry of a folder: a file with its contents (of any size), anything else by its name alone.
std::map<std::string, std::string> folderFiles(const fs::path& where) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(where)) {
        std::ostringstream contents;
        if (entry.is_regular_file()) {
            contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        }
        files[entry.path().filename().string()] = entry.is_regular_file() ? contents.str() : "(not a file)";
    }
    return files;
}

class CareerSaveAndLoad : public testing::Test, protected testgame::GameInFolder {
protected:
    CareerSaveAndLoad() : GameInFolder("career"), folder(path()) { seed(5); }
    ~CareerSaveAndLoad() override { fileWatch::limitWrittenBytes(std::nullopt); }
    void ok(const std::string& refusal) { ASSERT_EQ(refusal, ""); }
    // Jack Smith signs his first Local Reserves contract and reads the rookie story.
    void newCareer() {
        app::startGame(registry);
        ok(input::click(registry, "frmSplash", "Label1"));
        startCareer();
        ok(input::clickCell(registry, "frmContracts", "grdContracts", 1, 3));
        ok(input::click(registry, "frmContracts", "cmdSign"));
        ok(input::keyPress(registry, "frmNewspaper", 'x'));
        ok(input::click(registry, "frmContracts", "cmdOK"));
    }
    // From the start screen, the setup of Jack Smith's career "career1" filled in and started.
    void startCareer() {
        ok(input::click(registry, "frmStart", "cmdNew"));
        ok(input::type(registry, "frmSetup", "txtName", "Jack Smith"));
        ok(input::type(registry, "frmSetup", "txtCity", "Ballarat"));
        ok(input::choose(registry, "frmSetup", "txtState", "Victoria"));
        ok(input::choose(registry, "frmSetup", "lstHeight", "185"));
        ok(input::choose(registry, "frmSetup", "lstWeight", "80"));
        ok(input::choose(registry, "frmSetup", "lstPosition", "Centre"));
        ok(input::setValue(registry, "frmSetup", "hsbKicking", 60));
        ok(input::type(registry, "frmSetup", "txtCareer", "career1"));
        ok(input::keyPress(registry, "frmSetup", forms::kKeyEnter));
    }
    void set(const std::string& path, const std::string& property, const std::string& text) {
        registry.field(path).setProperty(property, text);
    }
    void exitAndLoad(const fs::path& file) {
        prompts.queueAnswer(forms::Answer::Yes);
        ok(input::click(registry, "frmMain", "cmdExit"));
        ASSERT_TRUE(registry.find("frmStart")->shown());
        prompts.queueFile(file.string());
        ok(input::click(registry, "frmStart", "cmdLoad"));
    }
    // From the career screen back to the start screen.
    void leaveToStart() {
        prompts.queueAnswer(forms::Answer::Yes);
        ok(input::click(registry, "frmMain", "cmdExit"));
    }
    // A new career saved, and left for the start screen.
    void savedAndLeft() {
        newCareer();
        ASSERT_TRUE(files::Save());
        leaveToStart();
    }
    // A folder NAME in the test's folder holding a copy of the saved career and its fixture.
    fs::path careerCopiedTo(const std::string& name) { return careerCopiedTo(name, folder); }
    // The same, in a folder of that name under UNDER.
    fs::path careerCopiedTo(const std::string& name, const fs::path& under) {
        const fs::path at = under / name;
        fs::create_directories(at);
        fs::copy_file(folder / "career1.qzs", at / "career1.qzs");
        fs::copy_file(folder / "career1Fixture.qzf", at / "career1Fixture.qzf");
        return at;
    }
    // From the start screen, Load Career of the career "career1" in FOLDER, which the game moves into;
    // then back to the start screen, in the test's folder.
    void loadsIn(const fs::path& where) {
        prompts.queueFile((where / "career1.qzs").string());
        ok(input::click(registry, "frmStart", "cmdLoad"));
        ASSERT_TRUE(registry.isLive("frmMain") && registry.find("frmMain")->shown())
            << where.filename().string() << ": " << messages().back();
        EXPECT_EQ(fs::current_path(), where);
        ASSERT_TRUE(forms::enterGameFolder(folder).ok());
        leaveToStart();
    }
    // The finals groups a season has drawn by the end of round ROUNDS, each from the first slots (clubs
    // of the league, each once), after the fixture's body.
    void drawFinalsGroups(int rounds) {
        const contracts::SlotOrder slots = app::slotOrder();
        for (int week = app::kHomeAndAwayRounds + 1; week <= rounds + 1; ++week) {
            const int size = rounds::finalsSpan(std::to_string(week))->count;
            const std::vector<std::string> group(slots.begin(), slots.begin() + size);
            ASSERT_TRUE(forms::appendToFile("career1Fixture.qzf", rounds::finalsGroupText(group)).ok());
        }
    }
    // Load Career of FILE, refused with MESSAGE right after the dialog (no question), the start screen
    // still up, the game in its folder and nothing written beside the file or in the game's folder.
    void expectRefusedBeforeAnyQuestion(const fs::path& file, const std::string& message) {
        const std::map<std::string, std::string> beside = folderFiles(file.parent_path());
        const std::map<std::string, std::string> gameFolder = folderFiles(folder);
        const std::size_t shown = messages().size();
        prompts.queueFile(file.string());
        ok(input::click(registry, "frmStart", "cmdLoad"));
        const std::vector<std::string> all = messages();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(shown), all.end()),
                  (std::vector<std::string>{"Veltrick Save files (*.qzs)|*.qzs", message}));
        EXPECT_TRUE(registry.find("frmStart")->shown());
        EXPECT_FALSE(registry.isLive("frmMain"));
        EXPECT_EQ(fs::current_path(), folder);
        EXPECT_EQ(folderFiles(file.parent_path()), beside);
        EXPECT_EQ(folderFiles(folder), gameFolder);
    }
    // A new career saved after ROUNDS rounds and left, its career file copied alone under each name
    // into the folder "alone".
    void backedUpAlone(const std::string& rounds, std::initializer_list<const char*> names) {
        newCareer();
        set("frmMain.lblMatches", "Caption", rounds);
        files::Save();
        prompts.queueAnswer(forms::Answer::Yes);
        ok(input::click(registry, "frmMain", "cmdExit"));
        fs::create_directories(folder / "alone");
        for (const char* name : names) {
            fs::copy_file("career1.qzs", folder / "alone" / name);
        }
    }

    const fs::path folder;
};

TEST_F(CareerSaveAndLoad, ACareerComesBackFieldForFieldAndSavesTheSameFileAgain) {
    newCareer();
    set("frmMain.pbBoots", "Caption", "100");
    set("frmMain.pbBoots", "Value", "100");
    set("frmMain.lblSuspension", "Caption", "-4");
    set("frmMain.lblMatchRatingAverage", "Caption", "7.1");
    set("frmMain.lblBankBalance", "Caption", "-1234.75");
    set("frmSponsorBoots.lblOffer", "Caption", "247.5");
    set("frmLadderStats.lblFirstWins", "Caption", "3");
    set("frmMain.lblMatches", "Caption", "4");
    files::Save();
    const std::string saved = slurp("career1.qzs");
    const std::vector<std::string> lines = crlfLines(saved);
    ASSERT_EQ(lines.size(), files::careerFieldList().size());
    EXPECT_EQ(lines[testgame::careerLine("frmMain.lblName")], "\"Jack Smith\"");
    EXPECT_EQ(lines[testgame::careerLine("frmMain.pbBoots")], "\"100\"");
    EXPECT_EQ(lines[testgame::careerLine("frmMain.pbBoots", "Value")], "100");
    EXPECT_EQ(lines[testgame::careerLine("frmMain.lblSuspension")], "\"-4\"");
    EXPECT_EQ(lines[testgame::careerLine("frmSetup.txtCareer", "Text")], "\"career1\"");
    EXPECT_EQ(lines[testgame::careerLine("frmLadderStats.lblFirstWins")], "\"3\"");

    exitAndLoad(folder / "career1.qzs");
    EXPECT_TRUE(registry.find("frmMain")->shown());
    EXPECT_FALSE(registry.find("frmStart")->shown());
    EXPECT_EQ(files::careerFileContents(), saved);
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmContracts.lblTitle").caption(), "LOCAL RESERVES CLUB OFFERS");
    // Played counts the rounds the file holds.
    EXPECT_EQ(forms::fieldAs<forms::Grid>("frmLadder.grdLadder").cell(1, 2), "4");
    // A load writes no file: no fixture without a career name beside the career's own.
    EXPECT_FALSE(fs::exists("Fixture.qzf"));
}

TEST_F(CareerSaveAndLoad, ALoadFromAnotherFolderPlaysOnBesideItsOwnFiles) {
    newCareer();
    files::Save();
    fs::create_directories(folder / "elsewhere");
    fs::rename("career1.qzs", folder / "elsewhere" / "career1.qzs");
    fs::rename("career1Fixture.qzf", folder / "elsewhere" / "career1Fixture.qzf");
    exitAndLoad(folder / "elsewhere" / "career1.qzs");
    EXPECT_EQ(fs::current_path(), folder / "elsewhere");
    EXPECT_TRUE(registry.find("frmMain")->shown());
}

// One game to a folder: a load into a folder that another copy of the game plays in is refused, naming
// the folder; once that copy lets go, the load takes the folder and lets the one it came from go. The
// other copy is another open of the lock file, which the system's lock tells apart as it tells two
// processes (the program's own test runs two).
TEST_F(CareerSaveAndLoad, ALoadIntoAFolderAnotherCopyPlaysInIsRefusedAndAMoveLetsTheOldFolderGo) {
    app::holdFolder(std::move(app::lockToMoveInto(folder).value()));
    newCareer();
    ASSERT_TRUE(files::Save());
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directories(elsewhere);
    fs::rename("career1.qzs", elsewhere / "career1.qzs");
    fs::rename("career1Fixture.qzf", elsewhere / "career1Fixture.qzf");
    std::optional<app::FolderLock> otherCopy(std::move(app::FolderLock::take(elsewhere).value()));
    prompts.queueAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdExit"));
    expectRefusedBeforeAnyQuestion(elsewhere / "career1.qzs", "The folder " + elsewhere.string() +
                                                                  " is in use by another copy of Veltrick: the "
                                                                  "career cannot be loaded.");
    EXPECT_EQ(app::heldFolder(), folder);

    otherCopy.reset();
    prompts.queueFile((elsewhere / "career1.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    ASSERT_TRUE(registry.find("frmMain")->shown());
    EXPECT_EQ(app::heldFolder(), elsewhere);
    EXPECT_FALSE(app::FolderLock::take(elsewhere).ok());
    EXPECT_FALSE(fs::exists(folder / app::kFolderLockName));
    EXPECT_TRUE(app::FolderLock::take(folder).ok());
}

// One folder however it is reached: a game that came into its folder through a link plays in the folder
// itself, and no round once another copy (a process of its own) has taken the folder's lock, its lock file
// having been taken away, naming the folder's own path; with that copy gone it takes the lock anew and
// plays on.
TEST_F(CareerSaveAndLoad, APlayInAFolderReachedThroughALinkIsRefusedWhileAnotherCopyHoldsIt) {
    app::holdFolder(std::move(app::lockToMoveInto(folder).value()));
    newCareer();
    ASSERT_TRUE(files::Save());
    const fs::path link = folder / "careers";
    fs::create_directory_symlink(folder, link);
    exitAndLoad(link / "career1.qzs");
    ASSERT_TRUE(registry.find("frmMain")->shown());
    fs::remove(folder / app::kFolderLockName);
    {
        const testgame::OtherProcess other(testgame::takesTheLockOf(folder));
        ASSERT_TRUE(other.took());
        const std::map<std::string, std::string> before = folderFiles(folder);
        ok(input::click(registry, "frmMain", "cmdPlay"));
        EXPECT_EQ(messages().back(), "The folder " + folder.string() +
                                         " is in use by another copy of Veltrick: the round cannot be played.");
        EXPECT_FALSE(registry.isLive("frmMatchRound"));
        EXPECT_EQ(folderFiles(folder), before);
    }
    prompts.setStandingAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_TRUE(registry.find("frmMatchRound")->shown());
    EXPECT_FALSE(app::FolderLock::take(folder).ok());
}

// The game's own folder, its lock file taken away and its lock taken by another copy: a load of a career
// there is refused as in use, with no advice to copy the career elsewhere, which only a folder the game
// cannot write in needs.
TEST_F(CareerSaveAndLoad, ALoadInTheGamesFolderTakenByAnotherCopyGivesNoCopyAdvice) {
    app::holdFolder(std::move(app::lockToMoveInto(folder).value()));
    savedAndLeft();
    fs::remove(folder / app::kFolderLockName);
    const testgame::OtherProcess other(testgame::takesTheLockOf(folder));
    ASSERT_TRUE(other.took());
    expectRefusedBeforeAnyQuestion(folder / "career1.qzs", "The folder " + folder.string() +
                                                               " is in use by another copy of Veltrick: the career "
                                                               "cannot be loaded.");
}

// A load into a folder another copy holds, through a link to it or a "..", is refused as through the
// folder's own path, which it names.
TEST_F(CareerSaveAndLoad, ALoadByAnyPathIntoAFolderAnotherCopyHoldsIsRefused) {
    newCareer();
    ASSERT_TRUE(files::Save());
    const fs::path held = careerCopiedTo("held");
    fs::create_directory_symlink(held, folder / "link");
    fs::create_directories(folder / "beside");
    const testgame::OtherProcess other(testgame::takesTheLockOf(held));
    ASSERT_TRUE(other.took());
    leaveToStart();
    for (const fs::path& chosen : {folder / "link", folder / "beside" / ".." / "held"}) {
        expectRefusedBeforeAnyQuestion(chosen / "career1.qzs", "The folder " + held.string() +
                                                                   " is in use by another copy of Veltrick: the "
                                                                   "career cannot be loaded.");
    }
}

// Every save replaces the career's own file, so a load of that very file looks at it as at a copy's: one
// the player may not write is refused, as docs/files.md tells (Saved careers).
TEST_F(CareerSaveAndLoad, ALoadOfItsOwnFileThePlayerMayNotWriteIsRefused) {
    savedAndLeft();
    fs::permissions("career1.qzs", fs::perms(0444));
    const BoundByFileModes bound;
    expectRefusedBeforeAnyQuestion(folder / "career1.qzs", "The career's own file career1.qzs cannot be replaced "
                                                           "(Permission denied): the career cannot be loaded.");
}

// A career in a folder that others may put their own files in (a link to one of the player's under a
// career's name, which the game would read and write through), or under one where they may put another
// folder in its place, is refused at Load, as the data folder is, before any file in it is read, naming
// the folder at fault; a shared folder with the sticky bit is looked at name by name, unless another user
// owns it, who may take any name away. A folder of another user's is one the player cannot mend.
TEST_F(CareerSaveAndLoad, ALoadFromAFolderNotThePlayersAloneIsRefusedWithHowToMendIt) {
    savedAndLeft();
    // Each folder's mode, and whether its load is refused as one others may write in.
    const std::pair<const char*, mode_t> loads[] = {
        {"private", 0700},
        {"read by all", 0755},
        {"sticky and shared", 01777},
        {"sticky, written by no one else", 01755},
        {"written by his own group", 0770},
    };
    const std::pair<const char*, mode_t> refused[] = {{"written by everyone", 0777}, {"written by others", 0707}};
    const auto folderOf = [&](const char* name, mode_t mode) {
        const fs::path at = careerCopiedTo(name);
        EXPECT_EQ(::chmod(at.c_str(), mode), 0);
        return at;
    };
    for (const auto& [name, mode] : loads) {
        SCOPED_TRACE(name);
        loadsIn(folderOf(name, mode));
    }
    const auto othersWrite = [](const fs::path& at) {
        return "The folder " + at.string() +
               " may be written in by other users: the career cannot be loaded. Let only yourself write in it: "
               "chmod go-w " +
               at.string() + ".";
    };
    for (const auto& [name, mode] : refused) {
        SCOPED_TRACE(name);
        const fs::path at = folderOf(name, mode);
        expectRefusedBeforeAnyQuestion(at / "career1.qzs", othersWrite(at));
        // Mended as the message says, it loads.
        EXPECT_EQ(::chmod(at.c_str(), mode & ~mode_t{S_IWGRP | S_IWOTH}), 0);
        loadsIn(at);
    }
    // A folder above, in which others could put another folder in the career's place.
    const fs::path above = folder / "above";
    fs::create_directories(above);
    fs::rename(careerCopiedTo("beneath"), above / "beneath");
    ASSERT_EQ(::chmod(above.c_str(), 0777), 0);
    expectRefusedBeforeAnyQuestion(above / "beneath" / "career1.qzs", othersWrite(above));
    ASSERT_EQ(::chmod(above.c_str(), 01777), 0);
    loadsIn(above / "beneath");

    testgame::OtherUser other;
    if (other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    const std::string notOwn = " belongs to another user: the career cannot be loaded. Copy the career to a folder "
                               "of your own, and load it from there.";
    for (const auto& [name, mode] : {std::pair<const char*, mode_t>{"another user's", 0755},
                                     {"another user's, sticky", 01755},
                                     {"another user's, sticky and shared", 01777}}) {
        SCOPED_TRACE(name);
        const fs::path others = folderOf(name, mode);
        ASSERT_TRUE(other.handOver(others)) << *other.unavailable();
        expectRefusedBeforeAnyQuestion(others / "career1.qzs", "The folder " + others.string() + notOwn);
    }
    // A path the player names through another user's folder, to a link there to a career folder of the
    // player's own, lets him choose what is loaded: it is refused as the data folder's would be.
    const fs::path his = folder / "his";
    fs::create_directory(his);
    fs::create_directory_symlink(folderOf("players", 0700), his / "link");
    ASSERT_TRUE(other.handOver(his / "link")) << *other.unavailable();
    ASSERT_TRUE(other.handOver(his)) << *other.unavailable();
    expectRefusedBeforeAnyQuestion(his / "link" / "career1.qzs", "The folder " + his.string() + notOwn);
}

// A reload through a link into the folder the game holds moves the game into that folder itself: the link,
// pointed later at a folder another copy (a process of its own) holds, turns nothing there, and the game
// plays on where it holds the lock.
TEST_F(CareerSaveAndLoad, AReloadThroughALinkPlaysWhereTheLockIsWhateverTheLinkTurnsTo) {
    savedAndLeft();
    const fs::path w2 = careerCopiedTo("w2");
    const fs::path w4 = careerCopiedTo("w4");
    const fs::path link = folder / "L";
    fs::create_directory_symlink(w2, link);
    prompts.queueFile((w2 / "career1.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    leaveToStart();
    prompts.queueFile((link / "career1.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    ASSERT_TRUE(registry.find("frmMain")->shown()) << messages().back();
    EXPECT_EQ(forms::gameFolder(), w2);
    const testgame::OtherProcess other(testgame::takesTheLockOf(w4));
    ASSERT_TRUE(other.took());
    fs::remove(link);
    fs::create_directory_symlink(w4, link);
    const std::map<std::string, std::string> before = folderFiles(w4);
    prompts.setStandingAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_TRUE(registry.find("frmMatchRound")->shown()) << messages().back();
    EXPECT_EQ(forms::gameFolder(), w2);
    EXPECT_EQ(fs::current_path(), w2);
    EXPECT_EQ(folderFiles(w4), before);
    EXPECT_EQ(app::heldFolder(), w2);
}

// A folder above the career's that others may write in lets another user put a folder of his choice in
// the career's place: it is refused at Load and, opened so after the load, at the next step, naming that
// folder, before anything is written where the career's folder stood or where the other user points it.
TEST_F(CareerSaveAndLoad, AFolderAboveOthersMayWriteInIsRefusedAtLoadAndAtEveryStep) {
    // What the other user does below needs him to reach the folder.
    testgame::OtherUserReaching others;
    if (others.unavailable()) {
        GTEST_SKIP() << *others.unavailable();
    }
    testgame::OtherUser& other = others.other;
    const testgame::ReachableFolder& reachable = others.folder;
    savedAndLeft();
    const fs::path p7 = reachable.path() / "p7";
    fs::create_directories(p7);
    const fs::path car = careerCopiedTo("car", p7);
    ASSERT_EQ(::chmod(car.c_str(), 0700), 0);
    const fs::path elsewhere = careerCopiedTo("other");
    ASSERT_EQ(::chmod(p7.c_str(), 0777), 0);
    const std::string refusal = "The folder " + p7.string() + " may be written in by other users: the %s. Let only "
                                "yourself write in it: chmod go-w " + p7.string() + ".";
    const auto with = [&refusal](const std::string& consequence) {
        std::string text = refusal;
        return text.replace(text.find("%s"), 2, consequence);
    };
    expectRefusedBeforeAnyQuestion(car / "career1.qzs", with("career cannot be loaded"));
    ASSERT_EQ(::chmod(p7.c_str(), 0755), 0);
    prompts.queueFile((car / "career1.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    ASSERT_TRUE(registry.find("frmMain")->shown()) << messages().back();
    ASSERT_EQ(::chmod(p7.c_str(), 0777), 0);
    ASSERT_TRUE(other.acts([&] {
        const fs::path gone = p7 / "car.gone";
        return ::rename(car.c_str(), gone.c_str()) == 0 && ::symlink(elsewhere.c_str(), car.c_str()) == 0;
    })) << *other.unavailable();
    const std::map<std::string, std::string> before = folderFiles(elsewhere);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_EQ(messages().back(), with("round cannot be played"));
    EXPECT_FALSE(registry.isLive("frmMatchRound"));
    EXPECT_EQ(folderFiles(elsewhere), before);
    EXPECT_FALSE(fs::exists(elsewhere / app::kFolderLockName));
    // Mended, the step finds another folder under the career's name, while the one held still stands.
    ASSERT_EQ(::chmod(p7.c_str(), 0755), 0);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_EQ(messages().back(), "The folder " + car.string() +
                                     " is no longer the folder the game holds, which was moved away: the round "
                                     "cannot be played. Put that folder back under this name, or load the career "
                                     "again.");
    EXPECT_EQ(folderFiles(elsewhere), before);
}

// Another local user, in a process of his own, puts a link to the player's private file under the results
// name of a career in a folder every user may write in: the player's load is refused before the game reads
// or writes through it, and both are left as they were.
TEST_F(CareerSaveAndLoad, ALinkAnotherUserPutsInASharedFolderIsNeitherReadNorWrittenThrough) {
    testgame::OtherUserReaching others;
    if (others.unavailable()) {
        GTEST_SKIP() << *others.unavailable();
    }
    testgame::OtherUser& other = others.other;
    const testgame::ReachableFolder& reachable = others.folder;
    savedAndLeft();
    const fs::path shared = careerCopiedTo("shared", reachable.path());
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    const fs::path secret = folder / "secret.txt";
    std::ofstream(secret) << "the player's own\n";
    fs::permissions(secret, fs::perms(0600));
    const fs::path results = shared / "career1Results.qzr";
    ASSERT_TRUE(other.acts([&] { return ::symlink(secret.c_str(), results.c_str()) == 0; })) << *other.unavailable();
    struct stat link {};
    ASSERT_EQ(::lstat(results.c_str(), &link), 0);
    EXPECT_EQ(link.st_uid, other.uid());
    expectRefusedBeforeAnyQuestion(shared / "career1.qzs", "The folder " + shared.string() +
                                                               " may be written in by other users: the career cannot "
                                                               "be loaded. Let only yourself write in it: chmod go-w " +
                                                               shared.string() + ".");
    EXPECT_EQ(fs::read_symlink(results), secret);
    EXPECT_EQ(slurp(secret), "the player's own\n");
    EXPECT_EQ(fs::status(secret).permissions(), fs::perms(0600));
}

// The folder the game plays in taken away under it (a stick pulled out): PLAY refuses, naming the folder,
// with nothing changed and the career screen left to the player. The stick's folder as it was is in
// "career1.qzs" and "career1Fixture.qzf" of the game's first folder.
class CareerFolderGone : public CareerSaveAndLoad {
protected:
    const fs::path stick = folder / "stick";
    void SetUp() override {
        app::holdFolder(std::move(app::lockToMoveInto(folder).value()));
        newCareer();
        ASSERT_TRUE(files::Save());
        putStickBack();
        exitAndLoad(stick / "career1.qzs");
        ASSERT_TRUE(registry.find("frmMain")->shown());
        fs::remove_all(stick);

        ok(input::click(registry, "frmMain", "cmdPlay"));
        EXPECT_EQ(messages().back(), "The folder " + stick.string() + " is gone: the round cannot be played.");
        EXPECT_TRUE(registry.find("frmMain")->shown());
        EXPECT_TRUE(registry.find("frmMain")->enabled());
        EXPECT_FALSE(registry.isLive("frmMatchRound"));
    }
    void putStickBack() {
        fs::create_directories(stick);
        fs::copy_file(folder / "career1.qzs", stick / "career1.qzs");
        fs::copy_file(folder / "career1Fixture.qzf", stick / "career1Fixture.qzf");
    }
};

// The folder made again with its files (the stick put back) plays on, the game holding it anew.
TEST_F(CareerFolderGone, PlaysOnOnceTheFolderIsMadeAgain) {
    putStickBack();
    prompts.setStandingAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_TRUE(registry.find("frmMatchRound")->shown());
    EXPECT_FALSE(app::FolderLock::take(stick).ok());
}

// From the refusal the player leaves for the start screen and loads a career elsewhere.
TEST_F(CareerFolderGone, LeavesTheCareerToLoadOneElsewhere) {
    exitAndLoad(folder / "career1.qzs");
    EXPECT_TRUE(registry.find("frmMain")->shown());
    EXPECT_EQ(app::heldFolder(), folder);
    EXPECT_EQ(fs::current_path(), folder);
}

// New Career's Start in a folder gone names the folder, not another career name, as what is in the way.
TEST_F(CareerSaveAndLoad, ANewCareerInAFolderGoneIsRefusedNamingTheFolder) {
    const fs::path gone = folder / "gone";
    fs::create_directories(gone);
    ASSERT_TRUE(forms::enterGameFolder(gone).ok());
    fs::remove_all(gone);
    app::startGame(registry);
    ok(input::click(registry, "frmSplash", "Label1"));
    startCareer();
    EXPECT_EQ(messages().back(), "The folder " + gone.string() + " is gone: no career can be started in it.");
    EXPECT_TRUE(registry.find("frmSetup")->shown());
    EXPECT_FALSE(registry.isLive("frmContracts"));
}

TEST_F(CareerSaveAndLoad, TheFileOnRecordIsTheOneLoadedAndGoesWithItsCareer) {
    newCareer();
    ASSERT_TRUE(files::Save());
    EXPECT_EQ(files::careerFileNote(), "");
    std::ofstream("career1 copy.qzs", std::ios::binary) << slurp("career1.qzs") << "\"a note\"\r\n";
    // The copy's question is answered yes: its note is the career's while the career's own file has none.
    prompts.queueAnswer(forms::Answer::Yes);
    exitAndLoad(folder / "career1 copy.qzs");
    ASSERT_TRUE(registry.find("frmMain")->shown());
    EXPECT_EQ(files::careerFileNote(), "\"a note\"\r\n");
    EXPECT_EQ(slurp("career1.qzs").find("a note"), std::string::npos);
    // A new career of the same name knows only its own file.
    prompts.queueAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdExit"));
    // The setup asks whether to replace the career of that name.
    prompts.queueAnswer(forms::Answer::Yes);
    startCareer();
    ASSERT_NE(registry.find("frmContracts"), nullptr);
    EXPECT_EQ(files::careerFileNote(), "");
}

// A save's failure tells the player the file call's reason as a sentence of its own, with its full stop,
// after the message's.
TEST_F(CareerSaveAndLoad, AFailedSaveGivesItsReasonAsASentence) {
    newCareer();
    struct Failure {
        int call;  // of the save's own: create, write, flush, close, rename, flush the folder
        int error;
        std::string message;
    };
    const Failure failures[] = {
        {2, ENOSPC,
         "The career could not be saved. Could not write career1.qzs: " + std::string(std::strerror(ENOSPC)) + "."},
        {6, EIO, "The career was saved, but could not be made durable. Could not flush the folder of career1.qzs: " +
                     std::string(std::strerror(EIO)) + "."},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.message);
        {
            const PlantedFault fault(
                {.call = failure.call, .kind = fileWatch::FileFault::Kind::Error, .error = failure.error});
            files::Save();
        }
        EXPECT_EQ(prompts.records().back().text, failure.message);
    }
}

TEST_F(CareerSaveAndLoad, ASaveCutShortAtAnyPointLeavesTheOldFileWhole) {
    newCareer();
    files::Save();
    const std::string old = slurp("career1.qzs");
    set("frmMain.lblBankBalance", "Caption", "999999");
    const std::size_t size = files::careerFileContents().size();
    for (std::size_t bytes = 0; bytes < size; bytes += bytes < 64 || bytes + 64 > size ? 1 : 61) {
        fileWatch::limitWrittenBytes(bytes);
        files::Save();
        ASSERT_EQ(slurp("career1.qzs"), old) << bytes;
    }
    fileWatch::limitWrittenBytes(std::nullopt);
    EXPECT_EQ(prompts.records().back().text.rfind("The career could not be saved.", 0), 0u);
    // Only the career's own files stand in the folder: no temporary is left behind.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(entry.path().filename() == "career1.qzs" || entry.path().filename() == "career1Fixture.qzf")
            << entry.path();
    }
    exitAndLoad(folder / "career1.qzs");
    EXPECT_EQ(files::careerFileContents(), old);
}

TEST_F(CareerSaveAndLoad, AReplaceCutShortAfterAnyByteOrKilledMidwayLeavesOneWholeCareerFile) {
    newCareer();
    files::Save();
    const std::string old = slurp("career1.qzs");
    set("frmMain.lblBankBalance", "Caption", "999999");
    const std::string changed = files::careerFileContents();
    for (std::size_t bytes = 0; bytes < changed.size(); ++bytes) {
        fileWatch::limitWrittenBytes(bytes);
        ASSERT_FALSE(forms::writeWholeFile("career1.qzs", changed).ok()) << bytes;
        ASSERT_EQ(slurp("career1.qzs"), old) << bytes;
    }
    fileWatch::limitWrittenBytes(std::nullopt);
    // A process killed while it saves again and again leaves the old file or the new one. It is killed
    // only once it has saved twice, so that a busy machine cannot have it killed before it began, and then
    // at a moment that differs from run to run.
    for (int run = 0; run < 10; ++run) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        const pid_t saver = ::fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            ::close(saved[0]);
            for (bool flip = false;; flip = !flip) {
                (void)forms::writeWholeFile("career1.qzs", flip ? changed : old);
                if (saved[1] != -1 && flip) {
                    (void)!::write(saved[1], "s", 1);
                    ::close(saved[1]);
                    saved[1] = -1;
                }
            }
        }
        ::close(saved[1]);
        char told = 0;
        const ssize_t read = ::read(saved[0], &told, 1);
        ::close(saved[0]);
        ASSERT_EQ(read, 1) << "the saver ended before it had saved twice";
        ::usleep(static_cast<useconds_t>(run * 700));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        const std::string left = slurp("career1.qzs");
        ASSERT_TRUE(left == old || left == changed) << "run " << run;
    }
}

// A season saved at its end with the contract over: the review goes on after the load, by the branch
// the saved season takes.
struct Interrupted {
    std::string name;
    std::string league;
    std::string average;
    bool retired;
    bool drafted;
};

class CareerInterruptedReview : public CareerSaveAndLoad, public testing::WithParamInterface<Interrupted> {};

TEST_P(CareerInterruptedReview, IsTakenUpAfterTheLoad) {
    const Interrupted& c = GetParam();
    newCareer();
    set("frmMain.lblMatches", "Caption", "26");
    set("frmContracts.lblMatches", "Caption", "0");
    set("frmMain.cmdPlay", "Enabled", "False");
    set("frmMain.lblLeague", "Caption", c.league);
    if (c.league == "State") {
        // A State season's slots hold the clubs of the home state's league.
        const auto clubs = contracts::stateLeagueClubs("Victoria").value();
        for (std::size_t slot = 0; slot < clubs.size(); ++slot) {
            set("frmLadderStats.lbl" + std::string(app::kSlotWords[slot]), "Caption", std::string(clubs[slot]));
        }
    }
    set("frmMain.lblMatchRatingAverage", "Caption", c.average);
    set("frmMain.cmdContract", "Enabled", c.retired ? "False" : "True");
    files::Save();
    exitAndLoad(folder / "career1.qzs");
    const forms::Grid& offers = forms::fieldAs<forms::Grid>("frmContracts.grdContracts");
    EXPECT_EQ(offers.cell(1, 1).empty(), c.retired || c.drafted);
    EXPECT_EQ(forms::fieldAs<forms::Button>("frmMain.cmdTraining").enabled(), !c.retired);
    EXPECT_EQ(registry.isLive("frmDraftCamp"), c.drafted);
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmMain.lblDraft").caption(), c.drafted ? "1" : "0");
    EXPECT_EQ(registry.find("frmMain")->enabled(), !c.drafted);
}

INSTANTIATE_TEST_SUITE_P(SeasonEnds, CareerInterruptedReview,
                         testing::Values(Interrupted{"Stays", "Local Reserves", "4.0", false, false},
                                         Interrupted{"Retired", "Local Reserves", "1.0", true, false},
                                         Interrupted{"Drafted", "State", "7.5", false, true}),
                         [](const testing::TestParamInfo<Interrupted>& info) { return info.param.name; });

// Files edited into a dead end: PLAY held back with nothing to give it back (no sponsorship window, no
// offers to sign, no draft camp, no retirement). The game never saves one; the load refuses it as
// damaged, takes away what it created and stays in the folder it was in.
struct DeadEnd {
    std::string name;
    std::string rounds;
    std::string countdown;
};

class CareerDeadEnd : public CareerSaveAndLoad, public testing::WithParamInterface<DeadEnd> {};

TEST_P(CareerDeadEnd, IsRefusedAsDamaged) {
    const DeadEnd& c = GetParam();
    newCareer();
    files::Save();
    const std::string good = slurp("career1.qzs");
    // A season's end with the contract over, then the edit.
    set("frmMain.lblMatches", "Caption", c.rounds);
    set("frmContracts.lblMatches", "Caption", c.countdown);
    set("frmMain.cmdPlay", "Enabled", "False");
    files::Save();
    fs::create_directories(folder / "edited");
    fs::rename("career1.qzs", folder / "edited" / "career1.qzs");
    fs::copy_file("career1Fixture.qzf", folder / "edited" / "career1Fixture.qzf");

    exitAndLoad(folder / "edited" / "career1.qzs");
    EXPECT_EQ(prompts.records().back().text,
              "This career file is damaged: the career it holds cannot go on from where it was saved.");
    EXPECT_TRUE(registry.find("frmStart")->shown());
    for (std::string_view screen : {"frmMain", "frmContracts", "frmSetup", "frmLadderStats"}) {
        EXPECT_FALSE(registry.isLive(screen)) << screen;
    }
    EXPECT_EQ(fs::current_path(), folder);
    EXPECT_FALSE(fs::exists(folder / "edited" / "Fixture.qzf"));

    // A good file loads after it.
    std::ofstream(folder / "career1.qzs", std::ios::binary) << good;
    prompts.queueFile((folder / "career1.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    EXPECT_TRUE(registry.find("frmMain")->shown());
}

INSTANTIATE_TEST_SUITE_P(EditedFiles, CareerDeadEnd,
                         testing::Values(DeadEnd{"RoundsReadMinusNought", "-0.0", "0"},
                                         DeadEnd{"RoundsReadFiveAndAPoint", "5.", "0"},
                                         DeadEnd{"ContractRunningAtTheSeasonsEnd", "26", "3"},
                                         DeadEnd{"PlayHeldBackOutsideAWindow", "11", "20"}),
                         [](const testing::TestParamInfo<DeadEnd>& info) { return info.param.name; });

// The file keeps PLAY's state but not the Sponsorship button's colour: the cue of a window still open
// comes back from the round and PLAY, as the round's close drew it, and only then.
struct SavedWindow {
    std::string name;
    std::string round;
    bool playEnabled;
    bool cue;
};

class CareerSavedInAWindow : public CareerSaveAndLoad, public testing::WithParamInterface<SavedWindow> {};

TEST_P(CareerSavedInAWindow, GetsTheSponsorshipCueBackOnlyWhilePlayIsHeldBack) {
    const SavedWindow& c = GetParam();
    newCareer();
    set("frmMain.lblMatches", "Caption", c.round);
    drawFinalsGroups(std::stoi(c.round));
    set("frmMain.cmdPlay", "Enabled", c.playEnabled ? "True" : "False");
    files::Save();
    exitAndLoad(folder / "career1.qzs");
    const auto& sponsorship = forms::fieldAs<forms::Button>("frmMain.cmdSponsorship");
    EXPECT_EQ(sponsorship.backColour(), c.cue ? forms::colours::kHighlight : forms::colours::kButtonFace);
    EXPECT_FALSE(registry.find("frmSponsorship")->shown());

    // Opened and closed by the player, the window ends as it would have before the save.
    ok(input::click(registry, "frmMain", "cmdSponsorship"));
    ok(input::click(registry, "frmSponsorship", "cmdClose"));
    EXPECT_EQ(sponsorship.backColour(), forms::colours::kButtonFace);
    EXPECT_EQ(forms::fieldAs<forms::Button>("frmMain.cmdPlay").enabled(), c.playEnabled || c.cue);
}

INSTANTIATE_TEST_SUITE_P(Rounds, CareerSavedInAWindow,
                         testing::Values(SavedWindow{"Round12", "12", false, true},
                                         SavedWindow{"Round24", "24", false, true},
                                         SavedWindow{"Round12Closed", "12", true, false}),
                         [](const testing::TestParamInfo<SavedWindow>& info) { return info.param.name; });

}  // namespace

namespace {

TEST_F(CareerSaveAndLoad, ACareerWhoseSlotsAreNotItsLeaguesSixteenClubsIsRefused) {
    newCareer();
    files::Save();
    const std::string saved = slurp("career1.qzs");
    const auto slotLine = [](int slot) {
        return testgame::careerLine("frmLadderStats.lbl" + std::string(app::kSlotWords[static_cast<std::size_t>(slot - 1)]));
    };
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> slots;  // slot, its new quoted line
    };
    const Case cases[] = {
        {"every slot empty", {{1, "\"\""}, {2, "\"\""}, {3, "\"\""}, {4, "\"\""}, {5, "\"\""}, {6, "\"\""},
                              {7, "\"\""}, {8, "\"\""}, {9, "\"\""}, {10, "\"\""}, {11, "\"\""}, {12, "\"\""},
                              {13, "\"\""}, {14, "\"\""}, {15, "\"\""}, {16, "\"\""}}},
        {"one club in two slots", {{16, ""}}},  // slot 16 takes slot 1's line
        {"a club of another league", {{9, "\"Carlton\""}}},
    };
    prompts.queueAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdExit"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = crlfLines(saved);
        for (const auto& [slot, line] : c.slots) {
            lines[slotLine(slot)] = line.empty() ? lines[slotLine(1)] : line;
        }
        std::string contents;
        for (const std::string& line : lines) {
            contents += line + "\r\n";
        }
        std::ofstream("damaged.qzs", std::ios::binary) << contents;
        const std::size_t shown = messages().size();
        prompts.queueFile((folder / "damaged.qzs").string());
        ok(input::click(registry, "frmStart", "cmdLoad"));
        ASSERT_GT(messages().size(), shown);
        EXPECT_EQ(messages().back(), "This file is not a valid Veltrick career.");
        EXPECT_TRUE(registry.find("frmStart")->shown());
        EXPECT_EQ(registry.find("frmMain"), nullptr);
    }
    // The same career untouched loads.
    prompts.queueFile((folder / "career1.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    EXPECT_TRUE(registry.find("frmMain")->shown());
}

// A career file backed up alone: a season under way cannot play a round without its fixture, so the
// load refuses it before any question, under its own name or another, and writes nothing.
TEST_F(CareerSaveAndLoad, ASeasonUnderWayWithoutItsFixtureIsRefusedBeforeAnyQuestion) {
    backedUpAlone("3", {"career1.qzs", "career1 backup.qzs"});
    for (const char* name : {"career1.qzs", "career1 backup.qzs"}) {
        SCOPED_TRACE(name);
        expectRefusedBeforeAnyQuestion(folder / "alone" / name, "The career's fixture file career1Fixture.qzf is "
                                                                "missing: the career cannot be loaded.");
    }
}

// What stands at the fixture's name beside a career of a season under way, backed up under another
// name, or a fixture the system will not read. None of them can play the career's next week: each is
// refused before the copy question, with nothing written and the game left in its folder. The load runs
// bound by the files' modes, as a player's game does, so a fixture closed to reading fails its read.
TEST_F(CareerSaveAndLoad, ASeasonUnderWayBesideAFixtureThatDoesNotFitOrCannotBeReadIsRefusedBeforeAQuestion) {
    enum class Stands { File, ClosedFile, Folder, Fifo, Socket };
    struct Case {
        const char* what;
        int rounds;
        Stands stands;
        std::string contents;
        // An error the system's read of the fixture fails with, planted: a failing disk cannot be made.
        int readError = 0;
        std::string refusal = "does not fit the career";
    };
    newCareer();
    const std::string body = slurp("career1Fixture.qzf");
    const contracts::SlotOrder slots = app::slotOrder();
    contracts::SlotOrder shifted = slots;
    std::rotate(shifted.begin(), shifted.begin() + 1, shifted.end());
    // A club twice in the qualifying finals, as a group edited by hand may hold.
    const std::vector<std::string> twice = {slots[0], slots[1], slots[2], slots[3],
                                            slots[4], slots[5], slots[6], slots[0]};
    // Values all, and the body first: only its size is wrong.
    std::string oversized = body;
    while (oversized.size() <= forms::kMaxGameFileBytes) {
        oversized += body;
    }
    const Case cases[] = {
        {"an empty file", 3, Stands::File, ""},
        {"a body cut short", 3, Stands::File, body.substr(0, body.size() / 2)},
        {"the body of other slots", 3, Stands::File, contracts::fixtureBody(shifted)},
        {"the body without the group its finals week reads", 22, Stands::File, body},
        {"a finals group with a club twice", 22, Stands::File, body + rounds::finalsGroupText(twice)},
        {"garbage", 3, Stands::File, std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + "not a fixture\n"},
        {"a file larger than any the game writes", 3, Stands::File, oversized},
        {"a folder", 3, Stands::Folder, ""},
        {"a named pipe", 3, Stands::Fifo, ""},
        {"a socket", 3, Stands::Socket, ""},
        {"a fixture closed to the player", 3, Stands::ClosedFile, body, 0,
         "cannot be read (Permission denied)"},
        {"a fixture on a failing disk", 22, Stands::File, body + rounds::finalsGroupText(twice), EIO,
         "cannot be read (Input/output error)"},
    };
    std::map<int, std::string> saved;
    for (int rounds : {3, 22}) {
        set("frmMain.lblMatches", "Caption", std::to_string(rounds));
        if (rounds == 22) {
            // Saved beside the qualifying finals' group, as a week's close saves it.
            const std::vector<std::string> group(slots.begin(), slots.begin() + 8);
            std::ofstream("career1Fixture.qzf", std::ios::binary | std::ios::app) << rounds::finalsGroupText(group);
        }
        ASSERT_TRUE(files::Save());
        saved[rounds] = slurp("career1.qzs");
    }
    prompts.queueAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdExit"));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const fs::path alone = folder / ("alone" + std::to_string(i));
        fs::create_directories(alone);
        std::ofstream(alone / "career1 backup.qzs", std::ios::binary) << saved.at(c.rounds);
        const fs::path fixture = alone / "career1Fixture.qzf";
        switch (c.stands) {
        case Stands::File:
            std::ofstream(fixture, std::ios::binary) << c.contents;
            break;
        case Stands::ClosedFile:
            std::ofstream(fixture, std::ios::binary) << c.contents;
            fs::permissions(fixture, fs::perms::none);
            break;
        case Stands::Folder:
            fs::create_directory(fixture);
            break;
        case Stands::Fifo:
            ASSERT_EQ(::mkfifo(fixture.c_str(), 0600), 0);
            break;
        case Stands::Socket:
            testgame::bindSocket(fs::relative(fixture).string());
            break;
        }
        // The load reads the career's file, then the fixture beside it.
        std::vector<std::string> calls;
        {
            const BoundByFileModes bound;
            const PlantedFault fault({.call = c.readError != 0 ? 2 : 0,
                                      .kind = fileWatch::FileFault::Kind::Error,
                                      .error = c.readError});
            expectRefusedBeforeAnyQuestion(alone / "career1 backup.qzs",
                                           "The career's fixture file career1Fixture.qzf " + c.refusal +
                                               ": the career cannot be loaded.");
            calls = fileWatch::fileCallLog();
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"read career1 backup.qzs", "read career1Fixture.qzf"}));
    }
}

// The tests' watch of saves looks at each career file as Load Career would, where it stands: a save beside
// what its load refuses is reported with Load's own message, and one that loads is not. Its look leaves the
// game's file calls uncounted, so a fault planted for the game's calls is not spent on it.
TEST_F(CareerSaveAndLoad, TheWatchOfSavesReportsEverySaveThatLoadWouldRefuseWithItsMessage) {
    newCareer();
    std::vector<std::string> refused;
    fileWatch::RefusedSave harness = fileWatch::watchSaves([&refused](const fs::path& file, const std::string& why) {
        refused.push_back(file.filename().string() + ": " + why);
    });
    ASSERT_TRUE(files::Save());
    fs::rename("career1Fixture.qzf", "aside");
    {
        const PlantedFault fault({.call = 0});
        ASSERT_TRUE(files::Save());
        // The save's own calls alone, ending with the folder's flush: the look read the file and the fixture.
        const std::vector<std::string>& calls = fileWatch::fileCallLog();
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("read"); }))
            << testing::PrintToString(calls);
        EXPECT_EQ(calls.size(), 6u);
    }
    fs::rename("aside", "career1Fixture.qzf");
    ASSERT_TRUE(files::Save());
    fileWatch::watchSaves(std::move(harness));
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "career1.qzs: The career's fixture file career1Fixture.qzf is missing: the career cannot "
                           "be loaded."}));
}

// A week's close draws the next finals group before it saves; stopped between the two, it leaves a
// career one week behind a fixture that already holds that group. The career loads, and its next
// Finish writes the group again in its place.
TEST_F(CareerSaveAndLoad, ACareerBehindTheFinalsGroupItsStoppedCloseDrewLoads) {
    newCareer();
    set("frmMain.lblMatches", "Caption", "21");
    files::Save();
    drawFinalsGroups(22);
    exitAndLoad(folder / "career1.qzs");
    EXPECT_TRUE(registry.find("frmMain")->shown());
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmMain.lblMatches").caption(), "21");
}

// At a season's end the next PLAY writes the new season's fixture from its slots: a career file alone
// loads and plays on. A copy of it asks first, naming no file to replace where none stands.
TEST_F(CareerSaveAndLoad, ASeasonsEndWithoutItsFixtureLoadsAndPlaysOn) {
    backedUpAlone("26", {"career1 backup.qzs"});
    const std::string fixture = slurp("career1Fixture.qzf");

    prompts.queueAnswer(forms::Answer::Yes);
    prompts.queueFile((folder / "alone" / "career1 backup.qzs").string());
    ok(input::click(registry, "frmStart", "cmdLoad"));
    EXPECT_EQ(messages().back(), "This file holds the career \"career1\", whose own file is \"career1.qzs\". Playing "
                                 "it on will write the files of the career \"career1\" in this folder. Do you want "
                                 "to go on?");
    ASSERT_TRUE(registry.find("frmMain")->shown());
    prompts.setStandingAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_TRUE(registry.find("frmMatchRound")->shown());
    EXPECT_EQ(slurp(folder / "alone" / "career1Fixture.qzf"), fixture);
}

TEST_F(CareerSaveAndLoad, ASignSavedEnabledComesBackDisabledUntilAnOfferIsPicked) {
    // The game saves only after a signing or in a week, so its own files hold Sign disabled; a file
    // edited by hand may not, and no offer is picked after a load.
    newCareer();
    set("frmContracts.cmdSign", "Enabled", "True");
    // A season over with the contract run out: the load draws the offers again.
    set("frmContracts.lblMatches", "Caption", "0");
    set("frmMain.lblMatches", "Caption", "26");
    set("frmMain.cmdPlay", "Enabled", "False");
    files::Save();
    exitAndLoad(folder / "career1.qzs");
    ok(input::click(registry, "frmMain", "cmdContract"));
    EXPECT_NE(input::click(registry, "frmContracts", "cmdSign"), "");
    ok(input::clickCell(registry, "frmContracts", "grdContracts", 2, 3));
    ok(input::click(registry, "frmContracts", "cmdSign"));
    EXPECT_NE(forms::fieldAs<forms::Label>("frmContracts.lblMatches").caption(), "0");
    EXPECT_TRUE(forms::fieldAs<forms::Button>("frmMain.cmdPlay").enabled());
}

}  // namespace

namespace savedAtASeasonsEnd {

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

class CareerSavedAtTheSeasonsEnd : public testing::TestWithParam<SeasonEnd> {};

TEST_P(CareerSavedAtTheSeasonsEnd, LoadsIntoTheBranchTheCloseShowed) {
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
    EveryBranch, CareerSavedAtTheSeasonsEnd,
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
TEST(CareerPutBackFromBeforeItsSeasonsEnd, IsRefusedBesideTheNextSeasonsFixture) {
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

TEST(CareersOfOnePlayer, KeepEverySeasonInTheHistoryAlternatelyAndOneAfterTheOther) {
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

TEST(CareerCopy, ReplacesTheCareersOwnFilesOnlyWhenThePlayerSaysSo) {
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

class CareerSavedAtItsSeasonsEndBeside : public testing::TestWithParam<NoFileCase> {};

TEST_P(CareerSavedAtItsSeasonsEndBeside, NoFileUnderItsFixtureOrResultsNameIsRefused) {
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
    WhatStands, CareerSavedAtItsSeasonsEndBeside,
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

class CareerSavedDuringASeasonBeside : public testing::TestWithParam<UnreadResultsCase> {};

TEST_P(CareerSavedDuringASeasonBeside, ResultsItCannotReadIsRefused) {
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
    WhatStands, CareerSavedDuringASeasonBeside,
    testing::Values(UnreadResultsCase{"Folder", Planted::Folder, "is not a regular file"},
                    UnreadResultsCase{"Pipe", Planted::Fifo, "is not a regular file"},
                    UnreadResultsCase{"LargerThanAnyGameFile", Planted::OversizedFile,
                                      "is larger than any game file (over 1048576 bytes)"},
                    UnreadResultsCase{"ClosedToThePlayer", Planted::ClosedFile, "cannot be read (Permission denied)"}),
    [](const testing::TestParamInfo<UnreadResultsCase>& info) { return std::string(info.param.name); });

// A file under the fixture's name is the career's to replace, whatever it holds: at the first PLAY after
// the signing the new season's fixture takes its place, and the last season's results go.
class CareerSavedAtItsSeasonsEndOver : public testing::TestWithParam<std::pair<const char*, Planted>> {};

TEST_P(CareerSavedAtItsSeasonsEndOver, AFileUnderItsFixturesNamePlaysOnAtTheFirstPlay) {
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

INSTANTIATE_TEST_SUITE_P(WhatItHolds, CareerSavedAtItsSeasonsEndOver,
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

class CareerNameInTheWay : public testing::TestWithParam<std::tuple<StepCase, Kind>> {};

// Something under a name that a step reads, writes over or deletes, and cannot: the step does nothing
// but say which file and why, the game goes on, and the same button takes the step once it is moved
// away. What the step can write over or delete, it does.
TEST_P(CareerNameInTheWay, StopsTheStepBeforeItChangesAnythingUntilItIsMovedAway) {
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

INSTANTIATE_TEST_SUITE_P(EveryStepAndKind, CareerNameInTheWay, testing::Combine(testing::ValuesIn(kSteps), testing::ValuesIn(kKinds)),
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

class CareerSavingStepBeside : public testing::TestWithParam<std::tuple<SavingStep, const char*, Kind>> {};

// Whatever stands under a name that Load Career looks at, a step that saves either refuses with nothing
// changed, or saves a career that Load Career takes where it stands: the harness loads every career file
// the game saves (fileWatch::watchSaves) and fails the line that saved one its load refuses.
TEST_P(CareerSavingStepBeside, RefusesWithNothingChangedOrSavesACareerThatLoads) {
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
TEST(CareerSavingStep, IsRefusedNamingWhatItsLoadWouldRefuse) {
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

INSTANTIATE_TEST_SUITE_P(EveryNameAndKind, CareerSavingStepBeside,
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

class CareerFolderNoLongerThePlayersAlone : public testing::TestWithParam<std::tuple<FolderStep, FolderState>> {};

// A folder opened to every user's writes (mode 0777), or handed to another user, after the game came into
// it may hold another's link under a career's name, which a step would read, or write the player's files
// through: every step that reads or writes the career's files is refused as Load Career refuses such a
// folder, naming it, with nothing changed, the game going on, and how to mend it where the player can;
// once the folder is his alone again the same button takes the step. A shared folder with the sticky bit
// goes on, its names looked at one by one; the career it saves loads where it stands (the harness loads
// every career file saved).
TEST_P(CareerFolderNoLongerThePlayersAlone, RefusesEveryStepUntilItIsHisAloneAgain) {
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

INSTANTIATE_TEST_SUITE_P(EveryStepAndState, CareerFolderNoLongerThePlayersAlone,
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

class CareerLoadedBeside : public testing::TestWithParam<LoadCase> {};

// Load Career looks at every name the loaded career's next steps touch, and refuses before anything is
// asked, with nothing written, what would stop one of them; once it is moved away the same career loads.
TEST_P(CareerLoadedBeside, SomethingItsNextStepsCannotReadOrReplaceIsRefused) {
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

INSTANTIATE_TEST_SUITE_P(WhatStands, CareerLoadedBeside, testing::ValuesIn(loadCases()),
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

class CareerFolderClosedToWriting : public testing::TestWithParam<ClosedFolder::By> {};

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
TEST_P(CareerFolderClosedToWriting, RefusesTheLoadOfACareerInIt) {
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
        GTEST_SKIP() << testgame::kNoMountNamespace;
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
TEST_P(CareerFolderClosedToWriting, RefusesTheStartOfANewCareer) {
    Player player;
    for (const char* line : {"seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                             "type frmSetup.txtCareer career1"}) {
        player.run(line);
    }
    std::ofstream("career1Results.qzr") << "an old season's";
    const fs::path here = fs::current_path();
    ClosedFolder folder(GetParam(), here);
    if (!folder.closed()) {
        GTEST_SKIP() << testgame::kNoMountNamespace;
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

INSTANTIATE_TEST_SUITE_P(ClosedBy, CareerFolderClosedToWriting,
                         testing::Values(ClosedFolder::By::ItsMode, ClosedFolder::By::AReadOnlyMount),
                         [](const testing::TestParamInfo<ClosedFolder::By>& info) {
                             return info.param == ClosedFolder::By::ItsMode ? "ItsMode" : "AReadOnlyMount";
                         });

}  // namespace

namespace {

// A career chosen in another folder than the game's is looked at beside the file chosen, where its steps
// will find their files once the load moves the game there: what stands there refuses it, however free
// the folder the game was in.
TEST(CareerLoadedFromAnotherFolder, LooksAtTheNamesBesideTheFileChosen) {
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

}  // namespace savedAtASeasonsEnd

namespace unusableFiles {

namespace {

namespace fs = std::filesystem;

// The scripts' folder: a session's includes are found beside this (absent) script.
const fs::path kScenarios = fs::path(VELTRICK_SCENARIOS) / "unusableFiles.vsc";
const std::string kFixture = "career1Fixture.qzf";

// The working folder's regular files by name.
using Folder = std::map<std::string, std::string>;

using testgame::joined;
using testgame::linesOf;
using testgame::Unusable;

Folder standing() {
    Folder files;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
        if (entry.is_regular_file()) {
            files.emplace(entry.path().filename().string(), testgame::slurp(entry.path()));
        }
    }
    return files;
}

void write(const std::string& name, const std::string& contents) {
    std::ofstream(name, std::ios::binary | std::ios::trunc) << contents;
}

// A headless game of its own in a working folder of its own, the career's every save checked by the
// session's own load.
class Player : public testgame::ScriptedGame {
public:
    Player() : ScriptedGame(kScenarios, "yes") {}
    // Jack Smith, a Centre, signed by a Local Reserves club.
    void newCareer() {
        for (const char* line : {"seed 4242", "include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                                 "include setups/signed_rookie.vsc"}) {
            run(line);
        }
    }
    // These files put in the working folder.
    static void put(const Folder& files) {
        for (const auto& [name, contents] : files) {
            write(name, contents);
        }
    }
    // The step of these lines, with its message's end, after each of the unusable files under `name`:
    // refused in those words, nothing written, and the screens as they were.
    void expectRefusedWith(const std::string& name, const std::vector<std::string>& step,
                           const std::string& consequence, const std::vector<std::string>& screensKept) {
        const Folder before = standing();
        for (const Unusable& file : testgame::unusableFixtures()) {
            SCOPED_TRACE(step.back() + ", " + name + " " + file.what);
            write(name, file.made(before.at(name)));
            const Folder left = standing();
            for (const std::string& line : step) {
                run(line);
            }
            run("expect last message The career's fixture file " + name + " does not fit the career: " + consequence +
                ".");
            for (const std::string& screen : screensKept) {
                run("expect shown " + screen);
            }
            EXPECT_EQ(standing(), left);
            write(name, before.at(name));
        }
    }
};

// The files of a new career saved after its first two weeks, its third next.
Folder week3Career() {
    Player player;
    player.newCareer();
    player.run("include setups/week.vsc");
    player.run("include setups/week.vsc");
    return standing();
}

// A week-3 career: Load, PLAY and the round's Finish each read its fixture, and each refuses one that
// cannot carry the season, in the same words with its own consequence. The same step then goes on from
// the fixture put back, and the career it saves loads.
TEST(CareerUnusableFixture, IsRefusedByTheLoadPlayAndTheFinishAndTheGameGoesOn) {
    const Folder week3 = week3Career();
    Player player;
    player.put(week3);
    player.run("click frmSplash.Label1");
    player.expectRefusedWith(kFixture, {"file career1.qzs", "click frmStart.cmdLoad"}, "the career cannot be loaded",
                             {"frmStart"});
    player.run("file career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect frmMain.lblMatches = 2");

    player.expectRefusedWith(kFixture, {"click frmMain.cmdPlay"}, "the round cannot be played", {"frmMain"});
    player.run("expect not live frmMatchRound");
    player.run("expect enabled frmMain");
    player.run("include setups/week_play.vsc");

    player.expectRefusedWith(kFixture, {"click frmMatchRound.cmdOK"}, "the round cannot be finished", {"frmMatchRound"});
    player.run("include setups/week_finish.vsc");
    player.run("expect frmMain.lblMatches = 3");
}

// A fixture no round can be played from because it is no file (a named pipe, a folder) or is larger than
// any game file: PLAY refuses it in the load's words, the load's and PLAY's one voice, before anything is
// written, and plays on once the file is put back.
TEST(CareerUnusableFixture, ThatIsNoFileOrTooLargeIsRefusedByPlayInTheLoadsWords) {
    const Folder week3 = week3Career();
    Player player;
    player.put(week3);
    player.run("click frmSplash.Label1");
    player.run("file career1.qzs");
    player.run("click frmStart.cmdLoad");
    player.run("expect frmMain.lblMatches = 2");
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a named pipe", [] { ASSERT_EQ(::mkfifo(kFixture.c_str(), 0600), 0); }},
        {"a folder", [] { fs::create_directory(kFixture); }},
        {"2 GiB", [] { fs::resize_file(kFixture, std::uintmax_t{2} << 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) != "2 GiB") {
            fs::remove(kFixture);
        }
        c.plant();
        player.run("click frmMain.cmdPlay");
        player.run("expect last message The career's fixture file " + kFixture +
                   " does not fit the career: the round cannot be played.");
        player.run("expect not live frmMatchRound");
        fs::remove_all(kFixture);
        write(kFixture, week3.at(kFixture));
    }
    player.run("include setups/week_play.vsc");
    player.run("expect shown frmMatchRound");
}

// A new season's PLAY needs nothing of the fixture that stands: it writes the season's own from the slots
// over whatever the file holds, and plays its first round from that.
TEST(CareerUnusableFixture, IsWrittenOverByANewSeasonsPlay) {
    for (const Unusable& file : testgame::unusableFixtures()) {
        SCOPED_TRACE(file.what);
        Player player;
        player.newCareer();
        player.run("set frmMain.lblMatches = 26");
        const std::string body = testgame::slurp(kFixture);
        write(kFixture, file.made(body));
        player.run("click frmMain.cmdPlay");
        player.run("expect frmMatchRound.lblTitle = ROUND ONE MATCHES");
        EXPECT_EQ(testgame::slurp(kFixture), body);
    }
}

// A finals week's pairings are read at its PLAY from the group its Finish drew behind the fixture's body:
// a group that pairs no clubs of the league, or that is not there whole, is refused as the body is.
TEST(CareerUnusableFinalsGroup, IsRefusedByPlayAndTheGameGoesOn) {
    Player player;
    player.newCareer();
    player.run("set frmMain.lblMatches = 22");
    const contracts::SlotOrder slots = app::slotOrder();
    const std::string body = contracts::fixtureBody(slots);
    const std::vector<std::string> eight(slots.begin(), slots.begin() + 8);
    const std::string group = rounds::finalsGroupText(eight);
    const std::vector<std::string> lines = linesOf(group);
    const std::vector<std::string> twice = {lines.begin(), lines.end() - 1};
    const std::vector<Unusable> groups = {
        {"garbage", [&](const std::string&) { return body + "no club\r\n#\r\n"; }},
        {"not drawn", [&](const std::string&) { return body; }},
        {"cut short", [&](const std::string&) { return body + joined({lines.begin(), lines.begin() + 5}); }},
        {"another league's",
         [&](const std::string&) { return body + testgame::anotherLeaguesFixture().substr(0, group.size()); }},
        {"a club twice", [&](const std::string&) { return body + joined(twice) + lines.front(); }},
    };
    const Folder before = standing();
    for (const Unusable& file : groups) {
        SCOPED_TRACE(file.what);
        write(kFixture, file.made(before.at(kFixture)));
        const Folder left = standing();
        player.run("click frmMain.cmdPlay");
        player.run("expect last message The career's fixture file " + kFixture +
                   " does not fit the career: the round cannot be played.");
        player.run("expect shown frmMain");
        player.run("expect not live frmMatchRound");
        EXPECT_EQ(standing(), left);
    }
    write(kFixture, body + group);
    player.run("click frmMain.cmdPlay");
    player.run("expect shown frmMatchRound");
    player.run("expect frmMatchRound.lblTeamOne = " + eight[0]);
}

// What a results file or a season history can be left holding: the steps that read them keep what they hold
// and go on whatever it is.
std::vector<Unusable> anyContents(const std::string& another) {
    return {
        {"garbage", [](const std::string&) { return std::string("#!\r\nnot a game file\r\n{}{}\r\n"); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut short", [](const std::string& written) { return written.substr(0, written.size() / 2 + 3); }},
        {"another career's", [another](const std::string&) { return another; }},
        {"a line lost",
         [](const std::string& written) {
             std::vector<std::string> lines = linesOf(written);
             lines.erase(lines.begin() + 40);
             return joined(lines);
         }},
        {"bytes of no text", [](const std::string&) { return std::string("\0\xff\xfe\r\n\x80", 6); }},
    };
}

// The round's Finish reads the results file to keep the rounds before its own, and the club screen's Fixture
// and Results reads it to show them: neither can go on from a damaged file, and neither needs to. The Finish
// keeps what the file holds and adds the round's block, the viewer shows a round it cannot read as one not
// yet played, and the career the Finish saves loads.
TEST(CareerResultsFileOfAnyContents, IsKeptByTheFinishAndShownByTheViewerAndTheGameGoesOn) {
    const Folder week3 = week3Career();
    const std::string results = "career1Results.qzr";
    const std::string another = testgame::slurp(fs::path(VELTRICK_SCENARIOS) / "fixtures/results_season.qzr");
    for (const Unusable& file : anyContents(another)) {
        SCOPED_TRACE(std::string("the results file ") + file.what);
        Player player;
        player.put(week3);
        const std::string held = file.made(week3.at(results));
        write(results, held);
        player.run("click frmSplash.Label1");
        player.run("file career1.qzs");
        player.run("click frmStart.cmdLoad");
        player.run("include setups/week.vsc");
        player.run("expect frmMain.lblMatches = 3");
        // The whole lines of the two rounds before, as far as the file held them, then round 3's block.
        std::vector<std::string> kept = linesOf(held);
        if (!kept.empty() && !kept.back().ends_with('\n')) {
            kept.pop_back();
        }
        kept.resize(std::min<std::size_t>(kept.size(), 2 * files::kBlockValues));
        const std::string now = testgame::slurp(results);
        EXPECT_TRUE(now.starts_with(joined(kept)));
        EXPECT_EQ(linesOf(now).size(), kept.size() + files::kBlockValues);
        player.run("click frmMain.cmdTeamDetails");
        player.run("click frmTeam.cmdResults");
        player.run("expect shown frmResults");
        player.run("value frmResults.hsbRound 2");
        player.run("value frmResults.hsbRound 3");
        player.run("expect frmResults.lblRound = 3");
        player.run("click frmResults.cmdOK");
        player.run("expect enabled frmTeam");
    }
}

// The season's end reads the player's season history to add the season's section after what it holds: text
// of any kind, or none, is kept as it is, and the season ends.
TEST(CareerSeasonHistoryOfAnyContents, IsKeptByTheSeasonsEndAndTheGameGoesOn) {
    const std::string history = "Jack Smith Season History.txt";
    const std::string another =
        testgame::slurp(fs::path(VELTRICK_SCENARIOS) / "fixtures/season_end_season_history.txt");
    for (const Unusable& file : anyContents(another)) {
        SCOPED_TRACE(std::string("the season history ") + file.what);
        Player player;
        player.newCareer();
        player.run("include setups/grand_final.vsc");
        const std::string held = file.made(another);
        write(history, held);
        player.run("show frmMatchRound");
        player.run("click frmMatchRound.cmdStart");
        player.run("when enabled frmMatchRound.cmdStart: click frmMatchRound.cmdStart");
        player.run("click frmMatchRound.cmdOK");
        player.run("expect not live frmMatchRound");
        player.run("expect frmMain.lblMatches = 26");
        const std::string now = testgame::slurp(history);
        EXPECT_TRUE(now.starts_with(held));
        EXPECT_NE(now.find("SEASON:", held.size()), std::string::npos);
    }
}

}  // namespace

}  // namespace unusableFiles
