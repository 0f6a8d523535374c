// The scenario runner's lines, whole scripts and sessions through the view, as `veltrick-scenario --gui` runs them:
// each form stops with the same message as headless, and each valid form passes, its windows drawn as the
// game holds them.
#include "checkedView.h"
#include "scenarios/runner/lines.h"
#include "scenarios/runner/running.h"

#include <gtest/gtest.h>

namespace {

using namespace scenariolines;

class ScenarioLineThroughTheView : public testing::TestWithParam<LineCase> {};

TEST_P(ScenarioLineThroughTheView, FailsNamingWhatItCouldNotDoOrPasses) {
    guitest::CheckedView view;
    expectLine(GetParam(), &view);
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioLineThroughTheView, testing::ValuesIn(everyLine()),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

class ScenarioScriptThroughTheView : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScenarioScriptThroughTheView, FailsNamingWhatItCouldNotDoOrPasses) {
    guitest::CheckedView view;
    expectScript(GetParam(), &view);
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioScriptThroughTheView, testing::ValuesIn(kScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Running, ScenarioLineThroughTheView, testing::ValuesIn(kRunningLines),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Running, ScenarioScriptThroughTheView, testing::ValuesIn(kRunningScripts),
                         [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

class ScenarioSessionThroughTheView : public testing::TestWithParam<SessionCase> {};

TEST_P(ScenarioSessionThroughTheView, EndsAsItShould) {
    guitest::CheckedView view;
    GetParam().check(&view);
}

INSTANTIATE_TEST_SUITE_P(Running, ScenarioSessionThroughTheView, testing::ValuesIn(kSessions),
                         [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

}  // namespace
