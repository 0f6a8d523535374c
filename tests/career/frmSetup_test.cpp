// The setup's Start under the name of a career already in the folder, played as a player does it.
#include "fileWatch.h"
#include "forms/textfile.h"
#include "scenario.h"
#include "support/planted.h"
#include "support/powers.h"
#include "support/scriptedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The scripts' folder: the set-ups and fixtures are found beside this (absent) script.
const fs::path kScenarios = fs::path(VELTRICK_SCENARIOS) / "frmSetup.vsc";

// The Start deletes the old career's file and results and writes the new fixture. Something under one of
// those names that is no file would stop the game in the middle, the old career already gone: the Start
// is refused before its question, naming it, and deletes nothing. Taken away, the Start goes on.
struct NoFileCase {
    const char* name;
    testgame::Planted planted;
    const char* stands;
};

class FrmSetupStartBesideAnOldCareer : public testing::TestWithParam<NoFileCase> {};

TEST_P(FrmSetupStartBesideAnOldCareer, IsRefusedBeforeItsQuestionWhereACareerFilesNameHoldsNoFile) {
    const std::string name = GetParam().name;
    const std::vector<std::string> oldFiles = {"career1.qzs", "career1Results.qzr"};
    testgame::ScriptedGame player(kScenarios, "yes");
    for (const std::string& old : oldFiles) {
        if (old != name) {
            player.run("copy " + old + " = fixtures/old_career.qzs");
        }
    }
    testgame::plant(name, GetParam().planted);
    const fs::file_type planted = fs::symlink_status(name).type();
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                             "type frmSetup.txtCareer career1", "key frmSetup Enter"}) {
        player.run(line);
    }
    player.run("expect message The folder holds " + name +
               ", which is not a regular file: please enter another career name.");
    player.run("expect shown frmSetup");
    player.run("expect not live frmContracts");
    for (const std::string& old : oldFiles) {
        if (old != name) {
            player.run("expect file " + old + " = fixtures/old_career.qzs");
        }
    }
    EXPECT_EQ(fs::symlink_status(name).type(), planted);

    fs::remove_all(name);
    player.run("key frmSetup Enter");
    player.run("expect shown frmContracts");
    player.run("expect file career1Fixture.qzf exists");
}

INSTANTIATE_TEST_SUITE_P(
    WhatStands, FrmSetupStartBesideAnOldCareer,
    testing::Values(NoFileCase{"career1.qzs", testgame::Planted::Folder, "FolderAsCareer"},
                    NoFileCase{"career1Fixture.qzf", testgame::Planted::Folder, "FolderAsFixture"},
                    NoFileCase{"career1Results.qzr", testgame::Planted::Folder, "FolderAsResults"},
                    NoFileCase{"career1Fixture.qzf", testgame::Planted::Fifo, "PipeAsFixture"}),
    [](const testing::TestParamInfo<NoFileCase>& info) { return std::string(info.param.stands); });

// In a shared folder of root's with the sticky bit, played by a player who is not root: another user, in
// a process of his own, makes a file under a name the Start deletes or writes, after the Start has looked:
// at the delete of the old career file, or at the first call of the new fixture's write, when the career's
// screens are being made. The system stops the delete or the write's rename, and the Start is refused in
// its own words with the way on, nothing of the player's left in the folder, the career's screens gone and
// the setup still the player's. Start pressed again names the other user's file; under another name the
// career starts.
struct OthersFileCase {
    const char* call;  // the file call before which the other user makes his file
    const char* made;  // the file he makes, whose name begins the name the call is made on
    const char* stopped;
    const char* stands;
};

class FrmSetupStartInASharedFolder : public testing::TestWithParam<OthersFileCase> {};

TEST_P(FrmSetupStartInASharedFolder, IsRefusedWhereAnotherUsersFileAppearsMidStartAndGoesOnUnderAnotherName) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path folder = beside.shared.path();
    const std::string made = GetParam().made;
    const std::string his = "another user's own\n";
    testgame::ScriptedGame player(kScenarios, "yes");
    testgame::ActingAsPlayer playing;
    ASSERT_TRUE(forms::enterGameFolder(folder));
    testgame::MakesAtFirstCall midStart(beside, playing, folder / made, his,
                                        [&](std::string_view call, const fs::path& path) {
                                            return call == GetParam().call && path.filename().string().starts_with(made);
                                        });
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                             "type frmSetup.txtCareer career1", "key frmSetup Enter"}) {
        player.run(line);
    }
    midStart.stop();
    ASSERT_TRUE(midStart.came()) << "the Start never came to " << made;
    player.run("expect message The career could not be started. " + std::string(GetParam().stopped) +
               ": Operation not permitted. Please enter another career name.");
    player.run("expect shown frmSetup");
    for (const char* screen : {"frmContracts", "frmMain", "frmLadder", "frmRecords"}) {
        player.run("expect not live " + std::string(screen));
    }
    EXPECT_TRUE(beside.othersFile(folder / made, his));
    // No career, fixture, results or temporary of the player's that a later load could take up.
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != made) {
            left.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(left, std::vector<std::string>{});

    player.run("key frmSetup Enter");
    player.run("expect message The folder holds " + made + ", which belongs to another user, in a folder where only a "
               "file's owner may replace it: please enter another career name.");
    player.run("expect shown frmSetup");
    player.run("expect not live frmContracts");

    player.run("type frmSetup.txtCareer career2");
    player.run("key frmSetup Enter");
    player.run("expect shown frmContracts");
    EXPECT_TRUE(fs::is_regular_file(folder / "career2Fixture.qzf"));
    EXPECT_TRUE(beside.othersFile(folder / made, his));
}

INSTANTIATE_TEST_SUITE_P(
    WhereItAppears, FrmSetupStartInASharedFolder,
    testing::Values(OthersFileCase{"delete", "career1.qzs", "Could not delete career1.qzs", "AtTheOldCareersDelete"},
                    OthersFileCase{"create", "career1Fixture.qzf", "Could not write career1Fixture.qzf",
                                   "AtTheNewFixturesWrite"}),
    [](const testing::TestParamInfo<OthersFileCase>& info) { return std::string(info.param.stands); });

}  // namespace
