// The scenario runner carrying out lines, scripts and sessions through the view, as `veltrick-scenario
// --gui` runs them: each ends as it does headless.
#include "checkedView.h"
#include "scenarios/runner/running.h"

#include <gtest/gtest.h>

namespace {

using namespace scenariolines;

// Adds nothing to the fixture: it ties the test below to LineCase, and the cases come from the
// table named where the suite is instantiated.
class RunningLineThroughTheView : public testing::TestWithParam<LineCase> {};

TEST_P(RunningLineThroughTheView, FailsNamingWhatItCouldNotDoOrPasses) {
    // Made anew for each case, so no view is shared between two of them, and it outlives the call
    // that is handed its address.
    guitest::CheckedView view;
    expectLine(GetParam(), &view);
}

// The last argument ends each test's name with the case's own name in place of an index; gtest
// needs those names unique within the table and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runner, RunningLineThroughTheView, testing::ValuesIn(kRunningLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

class RunningScriptThroughTheView : public testing::TestWithParam<ScriptCase> {};

TEST_P(RunningScriptThroughTheView, FailsNamingWhatItCouldNotDoOrPasses) {
    guitest::CheckedView view;
    expectScript(GetParam(), &view);
}

INSTANTIATE_TEST_SUITE_P(Runner, RunningScriptThroughTheView, testing::ValuesIn(kRunningScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

// The sessions from here on are plain tests, each handing a view of its own to one shared check
// that holds the expectations.
TEST(RunningSessionThroughTheView, LeavesAFailedIncludeBehindForTheNextLine) {
    guitest::CheckedView view;
    expectNoPlaceAfterAFailedInclude(&view);
}

TEST(RunningSessionThroughTheView, TakesABaseWithItsSlashAsTheFolderItself) {
    guitest::CheckedView view;
    expectBaseWithItsSlash(&view);
}

TEST(RunningSessionThroughTheView, KeepsNamesInTheWorkingFolderAfterALoadElsewhere) {
    guitest::CheckedView view;
    expectNamesInTheWorkingFolderAfterALoad(&view);
}

TEST(RunningSessionThroughTheView, RefusesAPipeAsAFixture) {
    guitest::CheckedView view;
    expectPipeFixtureRefused(&view);
}

TEST(RunningSessionThroughTheView, RefusesAFixtureOverTheCompareLimit) {
    guitest::CheckedView view;
    expectFixtureOverTheCompareLimitRefused(&view);
}

// The check stands last in the body: a fatal failure inside it returns only from that function, so
// anything added after it would still run.
TEST(RunningSessionThroughTheView, EscapesATabInTheLog) {
    guitest::CheckedView view;
    expectTabEscapedInTheLog(&view);
}

}  // namespace
