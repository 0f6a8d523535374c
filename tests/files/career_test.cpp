// The career saved and loaded back as a player does it: a new career, Save, Exit, Load Career.
#include "files/career.h"

#include "app/folderLock.h"
#include "app/shape.h"
#include "app/sharedFields.h"
#include "contracts/fixtureFile.h"
#include "contracts/leagueMovement.h"
#include "files/careerFile.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "round/fixture.h"
#include "screens/screens.h"
#include "support/boundByFileModes.h"
#include "support/careerLines.h"
#include "support/otherProcess.h"
#include "support/plantedFault.h"
#include "support/powers.h"
#include "support/socket.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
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
    ~CareerSaveAndLoad() override { forms::limitWrittenBytesForTests(std::nullopt); }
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
    fs::path careerCopiedTo(const std::string& name) {
        const fs::path at = folder / name;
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
// the player may not write is refused, as the README tells.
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
    testgame::OtherUser other;
    if (other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    savedAndLeft();
    const fs::path p7 = folder / "p7";
    fs::create_directories(p7);
    const fs::path car = p7 / "car";
    fs::rename(careerCopiedTo("car"), car);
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
    testgame::OtherUser other;
    if (other.unavailable()) {
        GTEST_SKIP() << *other.unavailable();
    }
    savedAndLeft();
    const fs::path shared = careerCopiedTo("shared");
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
class FolderGone : public CareerSaveAndLoad {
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
TEST_F(FolderGone, PlaysOnOnceTheFolderIsMadeAgain) {
    putStickBack();
    prompts.setStandingAnswer(forms::Answer::Yes);
    ok(input::click(registry, "frmMain", "cmdPlay"));
    EXPECT_TRUE(registry.find("frmMatchRound")->shown());
    EXPECT_FALSE(app::FolderLock::take(stick).ok());
}

// From the refusal the player leaves for the start screen and loads a career elsewhere.
TEST_F(FolderGone, LeavesTheCareerToLoadOneElsewhere) {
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
                {.call = failure.call, .kind = forms::FileFault::Kind::Error, .error = failure.error});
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
        forms::limitWrittenBytesForTests(bytes);
        files::Save();
        ASSERT_EQ(slurp("career1.qzs"), old) << bytes;
    }
    forms::limitWrittenBytesForTests(std::nullopt);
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
        forms::limitWrittenBytesForTests(bytes);
        ASSERT_FALSE(forms::writeWholeFile("career1.qzs", changed).ok()) << bytes;
        ASSERT_EQ(slurp("career1.qzs"), old) << bytes;
    }
    forms::limitWrittenBytesForTests(std::nullopt);
    // A process killed while it saves again and again leaves the old file or the new one.
    for (int run = 0; run < 10; ++run) {
        const pid_t saver = ::fork();
        ASSERT_NE(saver, -1);
        if (saver == 0) {
            for (bool flip = false;; flip = !flip) {
                (void)forms::writeWholeFile("career1.qzs", flip ? changed : old);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + run * 700));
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

class InterruptedReview : public CareerSaveAndLoad, public testing::WithParamInterface<Interrupted> {};

TEST_P(InterruptedReview, IsTakenUpAfterTheLoad) {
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

INSTANTIATE_TEST_SUITE_P(SeasonEnds, InterruptedReview,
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

class DeadEndCareer : public CareerSaveAndLoad, public testing::WithParamInterface<DeadEnd> {};

TEST_P(DeadEndCareer, IsRefusedAsDamaged) {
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

INSTANTIATE_TEST_SUITE_P(EditedFiles, DeadEndCareer,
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

class SavedInAWindow : public CareerSaveAndLoad, public testing::WithParamInterface<SavedWindow> {};

TEST_P(SavedInAWindow, GetsTheSponsorshipCueBackOnlyWhilePlayIsHeldBack) {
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

INSTANTIATE_TEST_SUITE_P(Rounds, SavedInAWindow,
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
                                      .kind = forms::FileFault::Kind::Error,
                                      .error = c.readError});
            expectRefusedBeforeAnyQuestion(alone / "career1 backup.qzs",
                                           "The career's fixture file career1Fixture.qzf " + c.refusal +
                                               ": the career cannot be loaded.");
            calls = forms::fileCallLogForTests();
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
    files::RefusedSave harness = files::watchSavesForTests([&refused](const fs::path& file, const std::string& why) {
        refused.push_back(file.filename().string() + ": " + why);
    });
    ASSERT_TRUE(files::Save());
    fs::rename("career1Fixture.qzf", "aside");
    {
        const PlantedFault fault({.call = 0});
        ASSERT_TRUE(files::Save());
        // The save's own calls alone, ending with the folder's flush: the look read the file and the fixture.
        const std::vector<std::string>& calls = forms::fileCallLogForTests();
        EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("read"); }))
            << testing::PrintToString(calls);
        EXPECT_EQ(calls.size(), 6u);
    }
    fs::rename("aside", "career1Fixture.qzf");
    ASSERT_TRUE(files::Save());
    files::watchSavesForTests(std::move(harness));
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
