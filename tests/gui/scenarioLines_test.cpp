// The scenario runner's lines and whole scripts through the view, as `veltrick-scenario --gui` runs them:
// each form stops with the same message as headless, and each valid form passes, its windows drawn as the
// game holds them.
#include "checkedView.h"
#include "scenarios/runner/lines.h"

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

}  // namespace
