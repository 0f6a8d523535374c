// The scenario runner carrying out lines, scripts and sessions, run headless: what only a run can tell
// apart fails naming what it could not do, and passes where it can be done.
#include "running.h"

#include <gtest/gtest.h>

namespace {

using namespace scenariolines;

class RunningLine : public testing::TestWithParam<LineCase> {};

TEST_P(RunningLine, FailsNamingWhatItCouldNotDoOrPasses) {
    expectLine(GetParam(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Runner, RunningLine, testing::ValuesIn(kRunningLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

class RunningScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(RunningScript, FailsNamingWhatItCouldNotDoOrPasses) {
    expectScript(GetParam(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Runner, RunningScript, testing::ValuesIn(kRunningScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

TEST(RunningSession, LeavesAFailedIncludeBehindForTheNextLine) {
    expectNoPlaceAfterAFailedInclude(nullptr);
}

TEST(RunningSession, TakesABaseWithItsSlashAsTheFolderItself) {
    expectBaseWithItsSlash(nullptr);
}

TEST(RunningSession, KeepsNamesInTheWorkingFolderAfterALoadElsewhere) {
    expectNamesInTheWorkingFolderAfterALoad(nullptr);
}

TEST(RunningSession, RefusesAPipeAsAFixture) {
    expectPipeFixtureRefused(nullptr);
}

TEST(RunningSession, RefusesAFixtureOverTheCompareLimit) {
    expectFixtureOverTheCompareLimitRefused(nullptr);
}

TEST(RunningSession, EscapesATabInTheLog) {
    expectTabEscapedInTheLog(nullptr);
}

}  // namespace
