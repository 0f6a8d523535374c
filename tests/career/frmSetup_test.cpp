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
// a process of his own, makes a career file under the name the Start deletes, after the Start has looked.
// The system stops the delete, and the Start is refused in its own words with the way on, no fixture
// written and the setup still the player's; under another name the career starts.
TEST(FrmSetupStartInASharedFolder, IsRefusedWhereAnotherUsersFileAppearsMidStartAndGoesOnUnderAnotherName) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path folder = beside.shared.path();
    const std::string his = "another user's own\n";
    testgame::ScriptedGame player(kScenarios, "yes");
    testgame::ActingAsPlayer playing;
    ASSERT_TRUE(forms::enterGameFolder(folder));
    bool made = false;
    fileWatch::beforeEachFileCall([&](std::string_view call, const fs::path& path) {
        if (made || call != "delete" || path.filename() != "career1.qzs") {
            return;
        }
        made = true;
        EXPECT_TRUE(beside.makes(playing, folder / "career1.qzs", his)) << beside.other.unavailable().value_or("");
    });
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Centre",
                             "type frmSetup.txtCareer career1", "key frmSetup Enter"}) {
        player.run(line);
    }
    fileWatch::beforeEachFileCall(nullptr);
    ASSERT_TRUE(made) << "the Start never came to the career file";
    player.run("expect message The career could not be started. Could not delete career1.qzs: Operation not "
               "permitted. Please enter another career name.");
    player.run("expect shown frmSetup");
    player.run("expect not live frmContracts");
    EXPECT_TRUE(beside.othersFile(folder / "career1.qzs", his));
    EXPECT_FALSE(fs::exists(folder / "career1Fixture.qzf"));

    player.run("type frmSetup.txtCareer career2");
    player.run("key frmSetup Enter");
    player.run("expect shown frmContracts");
    EXPECT_TRUE(fs::is_regular_file(folder / "career2Fixture.qzf"));
    EXPECT_TRUE(beside.othersFile(folder / "career1.qzs", his));
}

}  // namespace
