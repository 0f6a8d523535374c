// The camp screen pressed as a player presses it, with scripted draws.
#include "draft/frmDraftCamp.h"

#include "career/frmMain.h"
#include "career/frmSetup.h"
#include "contracts/frmContracts.h"
#include "draft/campTests_table.h"
#include "fileWatch.h"
#include "forms/input.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "screens/screens.h"
#include "support/powers.h"
#include "support/testGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FrmDraftCamp : public testing::Test, protected testgame::Game {
protected:
    FrmDraftCamp() {
        seed(1);
        career::FrmMain& main = career::frmMain();
        main.lblName.setCaption("Sam Lee");
        // Go to Draft! saves the career under its name.
        career::frmSetup().txtCareer.setText("camp");
        main.lblRunning.setCaption("150");
        main.lblOverall.setCaption("120");
        main.lblMatchRatingAverage.setCaption("6.8");
        registry.dispatch([this] { registry.show("frmDraftCamp"); });
    }
    // One press: the jitter's size and sign, then the stage's own draw.
    void press(std::initializer_list<int> buckets) {
        draws(buckets);
        EXPECT_EQ(forms::input::click(registry, "frmDraftCamp", "cmdStart"), "");
        EXPECT_FALSE(registry.random().hasQueued());
    }
    draft::FrmDraftCamp& camp() { return draft::frmDraftCamp(); }

    // The camp's end writes the draft's fixture into the game's folder.
    testgame::TemporaryFolder folder{"draft"};
};

TEST_F(FrmDraftCamp, OpensWithItsDesignAndThePlayersNameBesideADisabledCareerScreen) {
    EXPECT_EQ(camp().lblName.caption(), "Sam Lee");
    EXPECT_EQ(camp().lblTest.caption(), "-1");
    EXPECT_EQ(camp().cmdStart.caption(), "Begin Camp");
    EXPECT_EQ(camp().lblComments.caption(), "Camp not yet started...");
    EXPECT_FALSE(camp().cmdOK.visible());
    EXPECT_FALSE(career::frmMain().enabled());
}

TEST_F(FrmDraftCamp, TheFirstPressRunsTheIntroductionAndLiftsEveryRankToOne) {
    registry.enable("frmMain");
    press({1, 1, 2});
    EXPECT_FALSE(career::frmMain().enabled());
    EXPECT_EQ(camp().lblTest.caption(), "0");
    EXPECT_EQ(camp().lblActivity.caption(), "Introduction");
    EXPECT_EQ(camp().cmdStart.caption(), "Next Session");
    EXPECT_EQ(camp().lblComments.caption(), draft::kWelcomes[1]);
    EXPECT_EQ(camp().lblUnit.caption(), "(Seconds)");
    EXPECT_EQ(camp().lblResult.caption(), "0");
    EXPECT_EQ(camp().lblRank.caption(), "1");
    for (int test = 1; test <= draft::kCampTestCount; ++test) {
        EXPECT_EQ(camp().boardRank(test).caption(), "1");
    }
    EXPECT_EQ(camp().lblRankAverage.caption(), "1");
    EXPECT_FALSE(camp().lblRankAverage.visible());
}

TEST_F(FrmDraftCamp, TheSprintRecordWithANegativeJitterIsHeldAtRankOne) {
    career::frmMain().lblMatchRatingAverage.setCaption("7.2");
    career::frmMain().lblOverall.setCaption("200");
    press({1, 1, 1});
    press({3, 2, 5});
    EXPECT_EQ(camp().lblActivity.caption(), "20m Sprint");
    EXPECT_EQ(camp().lblUnit.caption(), "Seconds");
    EXPECT_EQ(camp().lblResult.caption(), "2.76");
    EXPECT_EQ(camp().boardResult(1).caption(), "2.76");
    EXPECT_EQ(camp().lblRank.caption(), "1");
    EXPECT_EQ(camp().boardRank(1).caption(), "1");
    EXPECT_EQ(camp().lblComments.caption(),
              "Sam Lee managed to break the old event record with his time of 2.76! Congratulations to him! We're all "
              "looking forward to seeing how he performs in the upcoming tests.");
}

TEST_F(FrmDraftCamp, ARunningSkillBelow150AlwaysMovesTheRankDownTheBoard) {
    career::frmMain().lblRunning.setCaption("149");
    career::frmMain().lblOverall.setCaption("50");
    press({1, 1, 1});
    // Size 3, sign drawn negative but forced positive: base rank 70 becomes 73, then 70.
    press({3, 2, 1});
    EXPECT_EQ(camp().lblResult.caption(), "4");
    EXPECT_EQ(camp().lblRank.caption(), "70");
    EXPECT_EQ(camp().boardRank(1).caption(), "70");
    // 70 and five ranks of 1: 75 / 6 = 12.5, which goes up.
    EXPECT_EQ(camp().lblRankAverage.caption(), "13");
}

TEST_F(FrmDraftCamp, AnOverallAbove200DrawsNoResultAndTheBoardTakesTheTextsThatStand) {
    career::frmMain().lblOverall.setCaption("201");
    press({1, 1, 1});
    press({1, 1});
    EXPECT_EQ(camp().boardResult(1).caption(), "0");
    EXPECT_EQ(camp().boardRank(1).caption(), "1");
}

TEST_F(FrmDraftCamp, AWholeCampEndsInTheCampRankAndItsAssessment) {
    // Average 6.8 and overall 120: the second row of the first half; roll 3 gives base rank 64 in every test.
    press({1, 1, 1});
    for (int test = 1; test <= 6; ++test) {
        press({1, 1, 3});
    }
    EXPECT_EQ(camp().boardResult(1).caption(), "3.86");
    EXPECT_EQ(camp().boardResult(6).caption(), "12.15");
    EXPECT_EQ(camp().boardRank(6).caption(), "65");
    EXPECT_FALSE(camp().cmdOK.visible());
    press({2, 1});
    EXPECT_EQ(camp().lblActivity.caption(), "Conclusion");
    EXPECT_EQ(camp().lblUnit.caption(), "(Seconds)");
    EXPECT_EQ(camp().lblResult.caption(), "0");
    EXPECT_EQ(camp().lblRank.caption(), "65");
    EXPECT_TRUE(camp().lblRankAverage.visible());
    EXPECT_TRUE(camp().lblRankAverage2.visible());
    EXPECT_EQ(camp().lblComments.caption(), "Sam Lee" + std::string(draft::kAssessments[0].text));
    EXPECT_FALSE(camp().cmdStart.enabled());
    EXPECT_TRUE(camp().cmdOK.visible());
    // Neither a click nor Enter starts a ninth press.
    EXPECT_NE(forms::input::click(registry, "frmDraftCamp", "cmdStart"), "");
    forms::input::keyPress(registry, "frmDraftCamp", forms::kKeyEnter);
    EXPECT_EQ(camp().lblTest.caption(), "7");

    EXPECT_EQ(forms::input::click(registry, "frmDraftCamp", "cmdOK"), "");
    EXPECT_FALSE(camp().shown());
    EXPECT_EQ(camp().lblRank.caption(), "65");
    EXPECT_TRUE(registry.find("frmDraft")->shown());
}

// In a shared folder of root's with the sticky bit, played by a player who is not root: another user, in a
// process of his own, puts his name under the AFL fixture's name after Go to Draft! has looked, as its
// write makes its temporary, or between the commit's last look and its rename. The system or the game
// stops the write, and Go to Draft! is refused in its own words with the way on: the draft not opened, the
// camp as it was with its button, his name as he left it and nothing of the player's beside it. Pressed
// again, it names his file; once he has taken it away, it opens the draft.
TEST_F(FrmDraftCamp, AFixtureNameAnotherUserTakesMidOpeningKeepsTheCampAndGoesOnOnceItIsGone) {
    if (!testgame::goesOnAsRootBesideOthers()) {
        return;
    }
    testgame::BesideOthers beside;
    if (const std::optional<std::string> why = beside.unavailable()) {
        GTEST_SKIP() << *why;
    }
    const fs::path shared = beside.shared.path();
    const fs::path fixture = shared / "campFixture.qzf";
    const fs::path mine = shared / "mine";
    enum class Seam { AtTheTemporary, BeforeTheRename };
    struct Case {
        const char* what;
        Seam seam;
        std::function<bool()> his;  // in his own process: puts his name there; whether he did
    };
    const Case cases[] = {
        {"a file of his as the temporary is made", Seam::AtTheTemporary,
         [&] {
             const int fd = ::open(fixture.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
             return fd >= 0 && ::close(fd) == 0;
         }},
        {"a link of his to the player's file before the rename", Seam::BeforeTheRename,
         [&] { return ::symlink(mine.c_str(), fixture.c_str()) == 0; }},
        {"a pipe of his before the rename", Seam::BeforeTheRename, [&] { return ::mkfifo(fixture.c_str(), 0666) == 0; }},
    };
    // A career has its contract screen long before a draft: made here, it forms its own first season in
    // the test's folder, not the shared one.
    registry.dispatch([] { contracts::frmContracts(); });
    press({1, 1, 1});
    for (int test = 1; test <= 6; ++test) {
        press({1, 1, 3});
    }
    press({2, 1});
    ASSERT_TRUE(camp().cmdOK.visible());
    testgame::ActingAsPlayer playing;
    ASSERT_TRUE(forms::enterGameFolder(shared));
    std::ofstream(mine) << "the player's own";
    const std::string refused = "The draft could not be opened. Could not write campFixture.qzf: Operation not "
                                "permitted. The camp is kept as it was: press Go to Draft! again to go on.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool came = false;
        const auto puts = [&] {
            if (std::exchange(came, true)) {
                return;
            }
            playing.asRoot([&] { EXPECT_TRUE(beside.other.acts(c.his)) << beside.other.unavailable().value_or(""); });
        };
        if (c.seam == Seam::AtTheTemporary) {
            fileWatch::beforeEachFileCall([&](std::string_view call, const fs::path& path) {
                if (call == "create" && path.filename().string().starts_with(fixture.filename().string())) {
                    puts();
                }
            });
        } else {
            fileWatch::betweenLookAndCall([&](const fs::path& path) {
                if (path == fixture) {
                    puts();
                }
            });
        }
        EXPECT_EQ(click("frmDraftCamp", "cmdOK"), "");
        fileWatch::beforeEachFileCall(nullptr);
        fileWatch::betweenLookAndCall(nullptr);
        ASSERT_TRUE(came) << "Go to Draft! never came to the fixture";
        EXPECT_EQ(messages().back(), refused);
        EXPECT_TRUE(camp().shown());
        EXPECT_TRUE(camp().cmdOK.visible());
        EXPECT_FALSE(registry.isLive("frmDraft"));
        struct stat standing {};
        ASSERT_EQ(::lstat(fixture.c_str(), &standing), 0);
        EXPECT_EQ(standing.st_uid, beside.other.uid());
        EXPECT_EQ(standing.st_size, S_ISLNK(standing.st_mode) ? static_cast<off_t>(mine.string().size()) : 0);
        EXPECT_EQ(testgame::slurpAsItStands(mine), "the player's own");
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(shared)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"campFixture.qzf", "mine"}));

        EXPECT_EQ(click("frmDraftCamp", "cmdOK"), "");
        EXPECT_TRUE(messages().back().find("campFixture.qzf") != std::string::npos) << messages().back();
        EXPECT_TRUE(messages().back().find("the draft cannot be opened") != std::string::npos) << messages().back();
        EXPECT_FALSE(registry.isLive("frmDraft"));
        EXPECT_TRUE(beside.takesAway(playing, fixture));
    }
    EXPECT_EQ(click("frmDraftCamp", "cmdOK"), "");
    EXPECT_TRUE(registry.find("frmDraft")->shown());
    EXPECT_FALSE(camp().shown());
    struct stat written {};
    ASSERT_EQ(::lstat(fixture.c_str(), &written), 0);
    EXPECT_TRUE(S_ISREG(written.st_mode));
    EXPECT_EQ(written.st_uid, testgame::powers::kPlayerId);
}

}  // namespace
