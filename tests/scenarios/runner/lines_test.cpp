// The scenario runner's lines one at a time: every form of a command it cannot carry out stops with a
// message naming what it could not do, and the forms it can carry out pass.
#include "scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the lines stand, for the files they name: copy finds fixtures/ beside it.
const std::filesystem::path kScript = std::filesystem::path(VELTRICK_SCENARIO_DIR) / "lines.vsc";

// Gets the game past the splash to the start screen.
const std::vector<std::string> kStart = {"click frmSplash.Picture2"};
// The ladder's grid, live and shown, with a row to read.
const std::vector<std::string> kLadder = {"show frmLadder"};
// The match screen live, its clock running (a quarter runs thirty ticks before the clock stops itself).
const std::vector<std::string> kClock = {"show frmMatch", "set frmMatch.tmrMatch = True"};
// Exit Game pressed: the program has ended.
const std::vector<std::string> kEnded = {"click frmSplash.Picture2", "click frmStart.cmdExit"};

struct LineCase {
    std::string name;
    std::vector<std::string> before;  // lines that must pass first
    std::string line;
    // What the line stops with, after "FAILED "; empty for a line that must pass.
    std::string failure;
};

// A failing case names its line, not its bytes.
void PrintTo(const LineCase& test, std::ostream* out) {
    *out << test.line;
}

// The runner's lowered patience with a timer that never stops, so a test can reach it.
constexpr int kMostTicks = 5;

class ScenarioLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScenarioLine, FailsNamingWhatItCouldNotDoOrPasses) {
    const LineCase& test = GetParam();
    std::ostringstream out;
    scenario::Options options;
    options.mostTicksUntilStopped = kMostTicks;
    scenario::Session session(kScript, out, options);
    for (const std::string& line : test.before) {
        ASSERT_TRUE(session.run(line)) << line << ": " << out.str();
    }
    out.str("");
    const bool passed = session.run(test.line);
    if (test.failure.empty()) {
        EXPECT_TRUE(passed) << out.str();
        EXPECT_EQ(session.outcome().failed, 0);
        return;
    }
    EXPECT_FALSE(passed);
    // The message from its start; a message that ends in the library's own words is given up to them.
    const std::string wanted = "lines.vsc:0: FAILED " + test.failure;
    EXPECT_EQ(out.str().substr(0, wanted.size()), wanted) << out.str();
}

const LineCase kLines[] = {
    // seed, draws, fractions: numbers only, every one of them, and at least one.
    {"SeedWord", {}, "seed soon", R"-(seed takes a whole number from 0 up, not "soon")-"},
    {"SeedNothing", {}, "seed", R"-(seed takes a whole number from 0 up, not "")-"},
    {"SeedTrailing", {}, "seed 5 x", R"-(seed takes a whole number from 0 up, not "5 x")-"},
    {"SeedNegative", {}, "seed -1", R"-(seed takes a whole number from 0 up, not "-1")-"},
    {"SeedPasses", {}, "seed 18446744073709551615", ""},
    {"DrawsNothing", {}, "draws", "draws takes one draw or more"},
    {"DrawsWord", {}, "draws 2 x", R"-(a draw is a bucket from 1 up, not "x")-"},
    {"DrawsZero", {}, "draws 0", R"-(a draw is a bucket from 1 up, not "0")-"},
    {"DrawsFraction", {}, "draws 2.5", R"-(a draw is a bucket from 1 up, not "2.5")-"},
    {"DrawsPass", {}, "draws 1 6", ""},
    {"FractionsNothing", {}, "fractions", "fractions takes one fraction or more"},
    {"FractionsOne", {}, "fractions 0.5 1", R"-(a fraction is a number from 0 up to below 1, not "1")-"},
    {"FractionsNegative", {}, "fractions -0.1",
     R"-(a fraction is a number from 0 up to below 1, not "-0.1")-"},
    {"FractionsWord", {}, "fractions half", R"-(a fraction is a number from 0 up to below 1, not "half")-"},
    {"FractionsPass", {}, "fractions 0 0.999", ""},

    // click: a control or a grid cell, on a screen the game has; nothing dropped.
    {"ClickScreen", {}, "click frmSplash",
     R"-(click takes SCREEN.CONTROL or SCREEN.GRID(ROW,COL), not "frmSplash")-"},
    {"ClickProperty", {}, "click frmSplash.Picture2.Caption",
     R"-(click takes SCREEN.CONTROL or SCREEN.GRID(ROW,COL), not "frmSplash.Picture2.Caption")-"},
    {"ClickTrailing", {}, "click frmSplash.Picture2 now",
     R"-(cannot read the reference "frmSplash.Picture2 now")-"},
    {"ClickUnknownScreen", {}, "click frmNowhere.cmdGo", "there is no screen frmNowhere"},
    {"ClickMissingControl", {}, "click frmSplash.cmdNone", "refused: frmSplash has no field cmdNone"},
    {"ClickCellOfNonGrid", {}, "click frmSplash.Picture2(1,1)", "refused: frmSplash.Picture2 is not a grid"},
    {"ClickCellOutOfRange", kLadder, "click frmLadder.grdLadder(99,0)",
     "refused: frmLadder.grdLadder has no cell (99,0)"},
    {"ClickCellTooLong", kLadder, "click frmLadder.grdLadder(9999999999,0)",
     R"-(cannot read the reference "frmLadder.grdLadder(9999999999,0)")-"},
    {"ClickNotLive", {}, "click frmStart.cmdNew", "refused: frmStart is not live"},
    {"ClickAfterTheEnd", kEnded, "click frmSplash.Picture2", "refused: the program has ended"},
    {"ClickPasses", {}, "click frmSplash.Picture2", ""},

    // key: a screen, then one key.
    {"KeyNothing", {}, "key frmSplash", R"-(unknown key "")-"},
    {"KeyTrailing", {}, "key frmSplash a b", R"-(unknown key "a b")-"},
    {"KeyControl", {}, "key frmSplash.Label1 a", R"-(key takes SCREEN, not "frmSplash.Label1")-"},
    {"KeyUnknownScreen", {}, "key frmNowhere a", "there is no screen frmNowhere"},
    {"KeyNotLive", {}, "key frmStart Enter", "refused: frmStart is not live"},
    {"KeyAccessNone", kStart, "key frmStart Alt+Q", "refused: frmStart has no usable button for Alt+Q"},
    {"KeyAfterTheEnd", kEnded, "key frmStart Esc", "refused: the program has ended"},

    // type, choose, value, step: a control alone, never a cell or a property.
    {"TypeProperty", {}, "type frmSetup.txtName.Text Jack",
     R"-(type takes SCREEN.CONTROL, not "frmSetup.txtName.Text")-"},
    {"TypeCell", kLadder, "type frmLadder.grdLadder(1,1) x",
     R"-(type takes SCREEN.CONTROL, not "frmLadder.grdLadder(1,1)")-"},
    {"TypeLabel", {}, "type frmSplash.Label1 x", "refused: frmSplash.Label1 does not take typed text"},
    {"ChooseProperty", {}, "choose frmSetup.lstWeight.Text 80",
     R"-(choose takes SCREEN.CONTROL, not "frmSetup.lstWeight.Text")-"},
    {"ChooseLabel", {}, "choose frmSplash.Label1 x", "refused: frmSplash.Label1 is not a list"},
    {"ValueNothing", {}, "value frmSplash.Label1", R"-("" is not a whole number a control can hold)-"},
    {"ValueProperty", {}, "value frmSetup.hsbKicking.Value 5",
     R"-(value takes SCREEN.CONTROL, not "frmSetup.hsbKicking.Value")-"},
    {"ValueLabel", {}, "value frmSplash.Label1 5",
     "refused: frmSplash.Label1 has no value a player can step"},
    {"StepCell", {}, "step frmSetup.hsbKicking(1,1) up",
     R"-(step takes SCREEN.CONTROL, not "frmSetup.hsbKicking(1,1)")-"},
    {"StepNothing", {}, "step frmSetup.hsbKicking", "step SCREEN.CONTROL up|down"},

    // tick: a timer of a live screen, N times or until it stops, never silently less.
    {"TickAllMissingTimer", {}, "tick frmSplash.tmrNone all", "refused: frmSplash has no timer tmrNone"},
    {"TickOneMissingTimer", {}, "tick frmSplash.tmrNone 1", "refused: frmSplash has no timer tmrNone"},
    {"TickAllNotLive", {}, "tick frmMatch.tmrMatch all", "refused: frmMatch is not live"},
    {"TickNonTimer", {}, "tick frmSplash.Label1 1", "refused: frmSplash has no timer Label1"},
    {"TickNothing", kClock, "tick frmMatch.tmrMatch",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "")-"},
    {"TickZero", kClock, "tick frmMatch.tmrMatch 0",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "0")-"},
    {"TickTrailing", kClock, "tick frmMatch.tmrMatch 2x",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "2x")-"},
    {"TickProperty", kClock, "tick frmMatch.tmrMatch.Enabled 1",
     R"-(tick takes SCREEN.CONTROL, not "frmMatch.tmrMatch.Enabled")-"},
    {"TickNeverStops", kClock, "tick frmMatch.tmrMatch all", "frmMatch.tmrMatch still runs after 5 ticks"},
    {"TickAfterTheEnd", kEnded, "tick frmMatch.tmrMatch 1", "refused: the program has ended"},
    {"TickCounted", kClock, "tick frmMatch.tmrMatch 3", ""},
    {"TickDisabledAll", {"show frmMatch"}, "tick frmMatch.tmrMatch all", ""},

    // show, dump: a screen the game has, alone.
    {"ShowNothing", {}, "show", R"-(cannot read the reference "")-"},
    {"ShowUnknown", {}, "show frmNowhere", "there is no screen frmNowhere"},
    {"ShowControl", {}, "show frmSplash.Label1", R"-(show takes SCREEN, not "frmSplash.Label1")-"},
    {"ShowTrailing", {}, "show frmStart now", R"-(cannot read the reference "frmStart now")-"},
    {"ShowAfterTheEnd", kEnded, "show frmStart", "refused: the program has ended"},
    {"DumpNothing", {}, "dump", R"-(cannot read the reference "")-"},
    {"DumpUnknown", {}, "dump frmNowhere", "there is no screen frmNowhere"},
    {"DumpNotLive", {}, "dump frmStart", "frmStart is not live"},
    {"DumpTrailing", {}, "dump frmSplash now", R"-(cannot read the reference "frmSplash now")-"},

    // set: a control, its property or a cell, each one the control has.
    {"SetNoEquals", {}, "set frmSplash.Label1", "set SCREEN.FIELD[.Property] = TEXT"},
    {"SetScreen", {}, "set frmSplash = x",
     R"-(set takes SCREEN.CONTROL[.Property] or SCREEN.GRID(ROW,COL), not "frmSplash")-"},
    {"SetAfterTheEnd", kEnded, "set frmSplash.Label1 = x", "refused: the program has ended"},
    {"SetCellPasses", kLadder, "set frmLadder.grdLadder(1,1) = x", ""},

    // answer, auto, file, copy, cat, snap, include: each needs what it names.
    {"AnswerNothing", {}, "answer", R"-(an answer is yes or no, not "")-"},
    {"AnswerTrailing", {}, "answer yes please", R"-(an answer is yes or no, not "yes please")-"},
    {"AutoNothing", {}, "auto", R"-(an answer is yes or no, not "")-"},
    {"FileNothing", {}, "file", "file PATH|cancel"},
    {"CopyNothing", {}, "copy", "copy FIXTURE [NAME]"},
    {"CopyMissing", {}, "copy fixtures/none.txt", "no fixture fixtures/none.txt"},
    {"CopyFolder", {}, "copy fixtures", "no fixture fixtures"},
    {"CatNothing", {}, "cat", "cat NAME"},
    {"CatMissing", {}, "cat none.txt", "no file none.txt"},
    {"CatFolder", {}, "cat .", "no file ."},
    {"SnapNothing", {}, "snap", "snap NAME"},
    {"SnapWithoutView", {}, "snap start", ""},
    {"IncludeNothing", {}, "include", "include FILE"},
    {"IncludeMissing", {}, "include none.vsc", "cannot open "},
    {"UnknownCommand", {}, "jump frmSplash", R"-(unknown command "jump")-"},

    // expect: every form reads only what is there, and reads all of its line.
    {"ExpectMissingControl", {}, "expect frmSplash.lblNone = x", "frmSplash has no field lblNone"},
    {"ExpectNotLive", {}, "expect frmStart.cmdNew = New Career", "frmStart is not live"},
    {"ExpectScreen", {}, "expect frmSplash = x",
     R"-(expect takes SCREEN.CONTROL[.Property] or SCREEN.GRID(ROW,COL), not "frmSplash")-"},
    {"ExpectBadPattern", {}, "expect frmSplash.Label1 ~ [", R"-(cannot read the pattern "[")-"},
    {"ExpectNoOperator", {}, "expect frmSplash.Label1 Click",
     R"-(cannot read the expectation "frmSplash.Label1 Click")-"},
    {"ExpectEndedTrailing", {}, "expect ended now", R"-(expect ended takes nothing after it, not "now")-"},
    {"ExpectLiveControl", {}, "expect live frmSplash.Label1",
     R"-(expect takes SCREEN, not "frmSplash.Label1")-"},
    {"ExpectNotLiveUnknown", {}, "expect not live frmNowhere", "there is no screen frmNowhere"},
    {"ExpectEnabledMissing", {}, "expect not enabled frmSplash.lblNone", "frmSplash has no field lblNone"},
    {"ExpectEnabledProperty", {}, "expect enabled frmSplash.Label1.Caption",
     R"-(expect takes SCREEN.CONTROL, not "frmSplash.Label1.Caption")-"},
    {"ExpectFileNothing", {}, "expect file", "expect file NAME = FIXTURE | exists | missing"},
    {"ExpectFileNoFixture", {}, "expect file x.txt = fixtures/none.txt", "no fixture fixtures/none.txt"},
    {"ExpectFolderExists", {}, "expect file . exists", "file . exists"},
    {"ExpectFolderMissing", {}, "expect file . missing", "file . missing"},
    {"ExpectValueDiffers", {}, "expect frmSplash.Label1 = Nope",
     R"-(frmSplash.Label1 = "Nope", but it is "Click to Continue...")-"},
    {"ExpectCaptionPasses", {}, "expect frmSplash.Label1 = Click to Continue...", ""},
    {"ExpectEnabledPasses", {}, "expect enabled frmSplash.Picture2", ""},
    {"ExpectNotLivePasses", {}, "expect not live frmStart", ""},
    {"ExpectCellPasses", {"show frmLadder", "set frmLadder.grdLadder(1,1) = x"},
     "expect frmLadder.grdLadder(1,1) = x", ""},

    // when: a condition read as by expect, then a command.
    {"WhenNoColon", {}, "when live frmSplash show frmStart", "when needs a colon before its command"},
    {"WhenNoCommand", {}, "when live frmSplash:", "when needs a command after its colon"},
    {"WhenComment", {}, "when not live frmStart: # later", "when needs a command after its colon"},
    {"WhenFalseNoCommand", {}, "when live frmStart:", "when needs a command after its colon"},
    {"WhenUnknownCondition", {}, "when alive frmSplash: show frmStart", R"-(unknown condition "alive")-"},
    {"WhenLiveControl", {}, "when live frmSplash.Label1: show frmStart",
     R"-(when takes SCREEN, not "frmSplash.Label1")-"},
    {"WhenUnknownScreen", {}, "when not live frmNowhere: show frmStart", "there is no screen frmNowhere"},
    {"WhenCommandFails", {}, "when live frmSplash: click frmSplash",
     R"-(click takes SCREEN.CONTROL or SCREEN.GRID(ROW,COL), not "frmSplash")-"},
    {"WhenFalsePasses", {}, "when live frmStart: click frmStart.cmdNew", ""},
    {"WhenTruePasses", {}, "when shown frmSplash: click frmSplash.Picture2", ""},
};

// References that `set REF =` and `expect REF =` read alike, so each stops both.
struct FieldCase {
    const char* name;
    std::vector<std::string> before;
    std::string reference;
    std::string failure;
};

const FieldCase kFields[] = {
    {"CellProperty", kLadder, "frmLadder.grdLadder(1,1).Nonsense",
     R"-(a grid cell has no property, only its text: "frmLadder.grdLadder(1,1).Nonsense")-"},
    {"MissingProperty", {}, "frmSplash.Label1.Nonsense", "error: frmSplash.Label1 has no property Nonsense"},
    {"CellOfNonGrid", {}, "frmSplash.Label1(1,1)", "frmSplash.Label1 is not a grid"},
    {"CellOutOfRange", kLadder, "frmLadder.grdLadder(99,0)", "error: frmLadder.grdLadder has no cell (99,0)"},
};

std::vector<LineCase> everyLine() {
    std::vector<LineCase> lines(std::begin(kLines), std::end(kLines));
    for (const FieldCase& field : kFields) {
        for (const std::string command : {"set", "expect"}) {
            const std::string title = command == "set" ? "Set" : "Expect";
            lines.push_back(
                {title + field.name, field.before, command + " " + field.reference + " =", field.failure});
        }
    }
    return lines;
}

INSTANTIATE_TEST_SUITE_P(Runner, ScenarioLine, testing::ValuesIn(everyLine()),
                         [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace
