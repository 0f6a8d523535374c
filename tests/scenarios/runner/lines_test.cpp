// The scenario runner's lines one at a time, and whole scripts, run headless: every form it cannot carry
// out stops with a message naming what it could not do, and the forms it can carry out pass.
#include "lines.h"

#include <gtest/gtest.h>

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

}  // namespace
