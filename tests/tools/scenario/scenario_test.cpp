// The scenario runner's lines one at a time, whole scripts and sessions, run headless: every form it cannot
// carry out stops with a message naming what it could not do, and the forms it can carry out pass.
#include "lines.h"
#include "running.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace scenariolines;

class ScenarioLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScenarioLine, FailsNamingWhatItCouldNotDoOrPasses) {
    expectLine(GetParam(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioLine, testing::ValuesIn(everyLine()),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

class ScenarioScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScenarioScript, FailsNamingWhatItCouldNotDoOrPasses) {
    expectScript(GetParam(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioScript, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Running, ScenarioLine, testing::ValuesIn(kRunningLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Running, ScenarioScript, testing::ValuesIn(kRunningScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

class ScenarioSession : public testing::TestWithParam<SessionCase> {};

TEST_P(ScenarioSession, EndsAsItShould) {
    GetParam().check(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Running, ScenarioSession, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

// What stands at a script's path is looked at before a byte is read: a named pipe with no writer is
// refused at once (opening it to read would wait for one), and a file past the size a script may be is
// refused unread.
TEST(ScenarioScriptFile, RefusesAPipeOrAFileTooLargeWithoutReadingIt) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "veltrick-lines-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path pipe = fs::path(folder) / "pipe.vsc";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path large = fs::path(folder) / "large.vsc";
    // Sparse: the file stands at its size without the bytes being written.
    std::ofstream(large, std::ios::binary).close();
    fs::resize_file(large, 16 * 1024 * 1024 + 1);
    const fs::path fits = fs::path(folder) / "fits.vsc";
    std::ofstream(fits, std::ios::binary) << "expect shown frmSplash\n";
    fs::resize_file(fits, 16 * 1024 * 1024);
    const std::pair<fs::path, std::string> cases[] = {
        {pipe, "pipe.vsc:0: FAILED cannot read " + pipe.string() + ": it is no file\n"},
        {large, "large.vsc:0: FAILED cannot read " + large.string() + ": it is larger than the 16 MiB a script may be\n"},
    };
    for (const auto& [script, failure] : cases) {
        std::ostringstream out;
        const scenario::Outcome outcome = scenario::runScript(script, out, {});
        EXPECT_EQ(outcome.failed, 1) << out.str();
        EXPECT_EQ(out.str(), failure);
    }
    // The largest script read: its line of NULs after the check is no command.
    std::ostringstream out;
    scenario::runScript(fits, out, {});
    EXPECT_NE(out.str().find("fits.vsc:2: FAILED unknown command"), std::string::npos) << out.str().substr(0, 300);
    fs::remove_all(folder);
}

// A script included again is the script already read, so its bytes count once toward the cap on all a
// script reads; the same file reached by another path (a link) is read again and counts again.
TEST(ScenarioScriptFile, ReadsAScriptIncludedTwiceOnceAndBoundsAllItReads) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "veltrick-lines-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const fs::path base(folder);
    // Ten MiB of blank lines before one check: more than half of what a script may read.
    std::ofstream(base / "half.vsc", std::ios::binary) << std::string(10 * 1024 * 1024, '\n')
                                                       << "expect shown frmSplash\n";
    fs::create_symlink("half.vsc", base / "link.vsc");
    std::ofstream(base / "twice.vsc", std::ios::binary) << "include half.vsc\ninclude half.vsc\n";
    std::ofstream(base / "both.vsc", std::ios::binary) << "include half.vsc\ninclude link.vsc\n";

    std::ostringstream twice;
    const scenario::Outcome read = scenario::runScript(base / "twice.vsc", twice, {});
    EXPECT_EQ(read.passed, 2) << twice.str();
    EXPECT_EQ(read.failed, 0) << twice.str();

    std::ostringstream both;
    const scenario::Outcome refused = scenario::runScript(base / "both.vsc", both, {});
    EXPECT_EQ(refused.failed, 1) << both.str();
    EXPECT_EQ(both.str(), "both.vsc:2: FAILED the script and the scripts it includes would read more than the 16 "
                          "MiB a script may be, each script counted once\n");
    fs::remove_all(folder);
}

}  // namespace
