// The scenario runner's lines one at a time, and whole scripts: every form a line or a script takes that the
// runner cannot carry out stops with a message naming what it could not do, and the forms it can carry out
// pass. Shared by the headless tests and the view's, since the runner reads a line alike through either.
#pragma once

#include "scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

namespace scenariolines {

const std::string kDir = VELTRICK_SCENARIO_DIR;
// Where the lines stand, for the files they name: copy finds fixtures/ beside it.
const std::filesystem::path kScript = std::filesystem::path(kDir) / "lines.vsc";

// Gets the game past the splash to the start screen.
const std::vector<std::string> kStart = {"click frmSplash.Picture2"};
// The ladder's grid, live and shown, with a row to read.
const std::vector<std::string> kLadder = {"show frmLadder"};
// The match screen live, its clock running (a quarter runs thirty ticks before the clock stops itself).
const std::vector<std::string> kClock = {"show frmMatch", "set frmMatch.tmrMatch = True"};
// A question asked and answered, for `expect message` to check.
const std::vector<std::string> kQuestion = {"show frmMain", "answer no", "click frmMain.cmdExit"};
// Exit Game pressed: the program has ended.
const std::vector<std::string> kEnded = {"click frmSplash.Picture2", "click frmStart.cmdExit"};

// What a NAME outside its folder stops with.
inline std::string outsideItsFolder(const std::string& name) {
    return "\"" + name + "\" is no file name inside its folder (no \".\" or \"..\" part, and no \"/\" at either end)";
}

// What a number written another way than its one form stops with.
inline std::string anotherForm(const std::string& written, const std::string& form) {
    return "\"" + written + "\" is " + form + " written another way: a number has one written form";
}

// `before`, a NUL, then `after`: a path the system would cut short at the NUL.
inline std::string withNul(const std::string& before, const std::string& after) {
    return before + std::string(1, '\0') + after;
}

// What a path holding a NUL stops with, the NUL shown escaped.
inline std::string holdsNul(const std::string& before, const std::string& after) {
    return "\"" + before + "\\x00" + after + "\" holds a NUL, which ends a path: no file has that name";
}

struct LineCase {
    std::string name;
    std::vector<std::string> before;  // lines that must pass first
    std::string line;
    // What the line stops with, after "FAILED "; empty for a line that must pass.
    std::string failure;
    // Where the failure is reported: an included script's own line.
    std::string where = "lines.vsc:0";
};

// A failing case names its line, not its bytes.
inline void PrintTo(const LineCase& test, std::ostream* out) {
    *out << test.line.substr(0, 200);
}

// `when live frmSplash: ` written `count` times, each behind the one before.
inline std::string nestedWhens(int count) {
    std::string line;
    for (int when = 0; when < count; ++when) {
        line += "when live frmSplash: ";
    }
    return line;
}

// A line long enough that a reading which recursed once a character would overflow the stack.
constexpr std::size_t kLongLine = 200'000;

// The runner's lowered patience with a timer that never stops, so a test can reach it.
constexpr int kMostTicks = 5;

// Runs the case's lines in one session, through `view` when there is one.
// The kernel's files a line reads, which belong to root, except in a user namespace that does not map the
// host's root (a build root an ordinary user makes, as mmdebstrap's unshare mode and sbuild do): there they
// belong to nobody, and the runner refuses them as it refuses any other user's file. A line that reads one
// cannot show what it is for there, and skips saying so.
inline std::string kernelFileNotRoots(const LineCase& test) {
    std::vector<std::string> lines = test.before;
    lines.push_back(test.line);
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            struct stat about {};
            if (word.starts_with("/proc/") && ::stat(word.c_str(), &about) == 0 && about.st_uid != 0) {
                return word;
            }
        }
    }
    return "";
}

inline void expectLine(const LineCase& test, scenario::ViewHooks* view) {
    if (const std::string file = kernelFileNotRoots(test); !file.empty()) {
        GTEST_SKIP() << file << " is not root's here (a user namespace that does not map the host's root), "
                     << "and the runner rightly refuses another user's file";
    }
    std::ostringstream out;
    scenario::Options options;
    options.mostTicksUntilStopped = kMostTicks;
    options.view = view;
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
    const std::string wanted = test.where + ": FAILED " + test.failure;
    EXPECT_EQ(out.str().substr(0, wanted.size()), wanted) << out.str().substr(0, 500);
}

const LineCase kLines[] = {
    // seed, draws, fractions: numbers only, every one of them, and at least one.
    {"SeedWord", {}, "seed soon", R"-(seed takes a whole number from 0 to 18446744073709551615, not "soon")-"},
    {"SeedNothing", {}, "seed", R"-(seed takes a whole number from 0 to 18446744073709551615, not "")-"},
    {"SeedTrailing", {}, "seed 5 x", R"-(seed takes a whole number from 0 to 18446744073709551615, not "5 x")-"},
    {"SeedNegative", {}, "seed -1", R"-(seed takes a whole number from 0 to 18446744073709551615, not "-1")-"},
    {"SeedPasses", {}, "seed 18446744073709551615", ""},
    {"DrawsNothing", {}, "draws", "draws takes one draw or more"},
    {"DrawsWord", {}, "draws 2 x", R"-(a draw is a bucket from 1 to 2147483647, not "x")-"},
    {"DrawsZero", {}, "draws 0", R"-(a draw is a bucket from 1 to 2147483647, not "0")-"},
    {"DrawsFraction", {}, "draws 2.5", R"-(a draw is a bucket from 1 to 2147483647, not "2.5")-"},
    {"DrawsPastTheMost", {}, "draws 2147483648", R"-(a draw is a bucket from 1 to 2147483647, not "2147483648")-"},
    {"SeedPastTheMost", {}, "seed 18446744073709551616",
     R"-(seed takes a whole number from 0 to 18446744073709551615, not "18446744073709551616")-"},
    {"DrawsPass", {}, "draws 1 6", ""},
    {"FractionsNothing", {}, "fractions", "fractions takes one fraction or more"},
    {"FractionsOne", {}, "fractions 0.5 1", R"-(a fraction is a decimal number from 0 up to below 1, not "1")-"},
    {"FractionsNegative", {}, "fractions -0.1",
     R"-(a fraction is a decimal number from 0 up to below 1, not "-0.1")-"},
    {"FractionsWord", {}, "fractions half", R"-(a fraction is a decimal number from 0 up to below 1, not "half")-"},
    // One written form for a number: digits, and a point with digits on both sides for a fraction.
    {"FractionsPlus", {}, "fractions +0.5", R"-(a fraction is a decimal number from 0 up to below 1, not "+0.5")-"},
    {"FractionsNoWhole", {}, "fractions .5", R"-(a fraction is a decimal number from 0 up to below 1, not ".5")-"},
    {"FractionsNoPart", {}, "fractions 0.", R"-(a fraction is a decimal number from 0 up to below 1, not "0.")-"},
    {"FractionsExponent", {}, "fractions 5e-1",
     R"-(a fraction is a decimal number from 0 up to below 1, not "5e-1")-"},
    {"FractionsPass", {}, "fractions 0 0.999", ""},
    // Each number in its one form: no 0 before the first digit but in 0 itself, none ending the digits after
    // the point, no minus before 0.
    {"SeedLeadingZero", {}, "seed 07", anotherForm("07", "7")},
    {"SeedMinusZero", {}, "seed -0", anotherForm("-0", "0")},
    {"DrawsLeadingZero", {}, "draws 1 02", anotherForm("02", "2")},
    {"FractionsLeadingZero", {}, "fractions 00.5", anotherForm("00.5", "0.5")},
    {"FractionsTrailingZero", {}, "fractions 0.50", anotherForm("0.50", "0.5")},
    {"FractionsPointZero", {}, "fractions 0.0", anotherForm("0.0", "0")},
    {"ValueMinusZero", {}, "value frmSetup.hsbKicking -0", anotherForm("-0", "0")},
    {"ValueLeadingZero", {}, "value frmSetup.hsbKicking 012", anotherForm("012", "12")},
    {"TickLeadingZero", kClock, "tick frmMatch.tmrMatch 010", anotherForm("010", "10")},
    {"CellLeadingZero", kLadder, "click frmLadder.grdLadder(1,00)", R"-(cannot read the reference "frmLadder.grdLadder(1,00)")-"},
    {"CellZeroPasses", kLadder, "click frmLadder.grdLadder(1,0)", ""},
    // The source holds a fraction as a double: one written below 1 that a double makes 1, or above 0 that it
    // cannot hold, is refused for what it is.
    {"FractionsRoundedToOne", {}, "fractions 0.99999999999999999999",
     R"-("0.99999999999999999999" is below 1, but a double, which holds fractions, would make it 1; the largest )-"
     "fraction a double holds is 0.9999999999999999"},
    {"FractionsTooSmall", {}, "fractions 0." + std::string(400, '0') + "1",
     "\"0." + std::string(400, '0') + "1\" is above 0, but too small for a double, which holds fractions: it would be 0"},
    {"FractionsLargestPasses", {}, "fractions 0.9999999999999999 0." + std::string(300, '0') + "1", ""},

    // click: a control or a grid cell, on a screen the game has; nothing dropped.
    {"ClickScreen", {}, "click frmSplash",
     R"-(click takes SCREEN.CONTROL or SCREEN.GRID(ROW,COL), not "frmSplash")-"},
    {"ClickProperty", {}, "click frmSplash.Picture2.Caption",
     R"-(click takes SCREEN.CONTROL or SCREEN.GRID(ROW,COL), not "frmSplash.Picture2.Caption")-"},
    {"ClickTrailing", {}, "click frmSplash.Picture2 now",
     R"-(cannot read the reference "frmSplash.Picture2 now")-"},
    {"ClickUnknownScreen", {}, "click frmNowhere.cmdGo", "there is no screen frmNowhere"},
    {"ClickMissingControl", {}, "click frmSplash.cmdNone", "frmSplash has no field cmdNone"},
    {"ClickCellOfNonGrid", {}, "click frmSplash.Picture2(1,1)", "frmSplash.Picture2 is not a grid"},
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
    // Only keys a keyboard gives: no NUL, no DEL, and an access key of one letter or digit.
    {"KeyNul", {}, std::string("key frmSplash \0", 15), "no key a player presses gives the character 0"},
    {"KeyDelete", {}, "key frmSplash \x7f", "no key a player presses gives the character 127"},
    {"KeyAccessTwoLetters", kStart, "key frmStart Alt+xy", R"-(unknown key "Alt+xy")-"},
    {"KeyAccessPunctuation", kStart, "key frmStart Alt+!", R"-(unknown key "Alt+!")-"},
    {"KeyControlCharacterPasses", {}, "key frmSplash \x01", ""},
    {"KeyAfterTheEnd", kEnded, "key frmStart Esc", "refused: the program has ended"},

    // type, choose, value, step: a control alone, never a cell or a property.
    {"TypeProperty", {}, "type frmSetup.txtName.Text Jack",
     R"-(type takes SCREEN.CONTROL, not "frmSetup.txtName.Text")-"},
    {"TypeCell", kLadder, "type frmLadder.grdLadder(1,1) x",
     R"-(type takes SCREEN.CONTROL, not "frmLadder.grdLadder(1,1)")-"},
    {"TypeLabel", {}, "type frmSplash.Label1 x", "frmSplash.Label1 does not take typed text"},
    {"ChooseProperty", {}, "choose frmSetup.lstWeight.Text 80",
     R"-(choose takes SCREEN.CONTROL, not "frmSetup.lstWeight.Text")-"},
    {"ChooseLabel", {}, "choose frmSplash.Label1 x", "frmSplash.Label1 is not a list"},
    {"ValueNothing", {}, "value frmSetup.hsbKicking", R"-("" is not a whole number a control can hold)-"},
    {"ValueProperty", {}, "value frmSetup.hsbKicking.Value 5",
     R"-(value takes SCREEN.CONTROL, not "frmSetup.hsbKicking.Value")-"},
    {"ValueLabel", {}, "value frmSplash.Label1 5", "frmSplash.Label1 has no value a player can step"},
    {"StepCell", {}, "step frmSetup.hsbKicking(1,1) up",
     R"-(step takes SCREEN.CONTROL, not "frmSetup.hsbKicking(1,1)")-"},
    {"StepNothing", {}, "step frmSetup.hsbKicking", "step SCREEN.CONTROL up|down"},

    // tick: a timer of a live screen, N times or until it stops, never silently less.
    {"TickAllMissingTimer", {}, "tick frmSplash.tmrNone all", "frmSplash has no timer tmrNone"},
    {"TickOneMissingTimer", {}, "tick frmSplash.tmrNone 1", "frmSplash has no timer tmrNone"},
    {"TickAllNotLive", {}, "tick frmMatch.tmrMatch all", "refused: frmMatch is not live"},
    {"TickNonTimer", {}, "tick frmSplash.Label1 1", "frmSplash has no timer Label1"},
    {"TickNothing", kClock, "tick frmMatch.tmrMatch",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "")-"},
    {"TickZero", kClock, "tick frmMatch.tmrMatch 0",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "0")-"},
    {"TickTrailing", kClock, "tick frmMatch.tmrMatch 2x",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "2x")-"},
    // Past the most any run allows, a count is refused when read, wherever it stands.
    {"TickLargestCount", kClock, "tick frmMatch.tmrMatch 2147483647",
     "tick frmMatch.tmrMatch 2147483647: more than the 1000000 ticks a line runs at most"},
    {"TickPastAnyNumber", kClock, "tick frmMatch.tmrMatch 99999999999",
     "tick frmMatch.tmrMatch 99999999999: more than the 1000000 ticks a line runs at most"},
    {"WhenFalseTickPastTheMost", {}, "when live frmMatch: tick frmMatch.tmrMatch 1000001",
     "tick frmMatch.tmrMatch 1000001: more than the 1000000 ticks a line runs at most"},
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
    // A number `set` gives a numeric property is read in its one written form, behind a `when` too; a text
    // is the field's own, "07" as any other.
    {"SetNumberLeadingZero", {}, "set frmSplash.Label1.Left = 07", anotherForm("07", "7")},
    {"SetNumberMinusZero", {}, "set frmSplash.Label1.Left = -0", anotherForm("-0", "0")},
    {"SetNumberExponent", {}, "set frmSplash.Label1.Left = 1e3",
     R"-(frmSplash.Label1.Left takes a whole number, not "1e3")-"},
    {"SetNumberPlus", {}, "set frmSplash.Label1.Left = +5", R"-(frmSplash.Label1.Left takes a whole number, not "+5")-"},
    {"SetMainNumberLeadingZero", {}, "set frmSetup.hsbKicking = 07", anotherForm("07", "7")},
    {"WhenFalseSetNumberExponent", {}, "when live frmStart: set frmSetup.hsbKicking.Value = 1e1",
     R"-(frmSetup.hsbKicking.Value takes a whole number, not "1e1")-"},
    {"SetNumberPasses", {}, "set frmSplash.Label1.Left = -5", ""},
    {"SetColourLeadingZero", {}, "set frmSplash.Label1.ForeColor = 0,07,0", anotherForm("07", "7")},
    {"SetColourPlus", {}, "set frmSplash.Label1.BackColor = 0,+5,0",
     R"-(frmSplash.Label1.BackColor takes a colour R,G,B, not "0,+5,0")-"},
    {"SetColourPasses", {}, "set frmSplash.Label1.ForeColor = 175,0,0", ""},
    {"SetSystemColourPasses", {}, "set frmSplash.Label1.BackColor = &H8000000D", ""},
    {"SetTextLeadingZeroPasses", {}, "set frmSplash.Label1 = 07", ""},

    // answer, auto, file, copy, cat, snap, include: each needs what it names.
    {"AnswerNothing", {}, "answer", R"-(an answer is yes or no, not "")-"},
    {"AnswerTrailing", {}, "answer yes please", R"-(an answer is yes or no, not "yes please")-"},
    {"AutoNothing", {}, "auto", R"-(an answer is yes or no, not "")-"},
    {"FileNothing", {}, "file", "file PATH|cancel"},
    {"CopyNothing", {}, "copy", "copy [NAME =] FIXTURE"},
    {"CopyMissing", {}, "copy fixtures/none.txt", "no fixture fixtures/none.txt"},
    {"CopyFolder", {}, "copy fixtures", "no fixture fixtures"},
    {"CatNothing", {}, "cat", "cat NAME"},
    {"CatMissing", {}, "cat none.txt", "no file none.txt"},
    {"CatFolder", {}, "cat .", outsideItsFolder(".")},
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
    {"ExpectFolderExists", {}, "expect file . exists", outsideItsFolder(".")},
    {"ExpectFolderMissing", {}, "expect file . missing", outsideItsFolder(".")},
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

    // Every line is read whole before the first runs, behind a `when` whose condition is false too.
    {"WhenFalseUnknownCommand", {}, "when live frmStart: clikc frmStart.cmdNew", R"-(unknown command "clikc")-"},
    {"WhenFalseUnknownScreen", {}, "when live frmStart: click frmNowhere.cmdNew", "there is no screen frmNowhere"},
    {"WhenFalseMissingControl", {}, "when live frmStart: click frmStart.cmdNone", "frmStart has no field cmdNone"},
    {"WhenFalseMissingProperty", {}, "when live frmStart: set frmStart.cmdNew.Colour = x",
     "frmStart.cmdNew has no property Colour"},
    {"WhenFalseCellOfNonGrid", {}, "when live frmStart: click frmStart.cmdNew(1,1)", "frmStart.cmdNew is not a grid"},
    {"WhenFalseBadCount", {}, "when live frmStart: tick frmMatch.tmrMatch 0",
     R"-(tick SCREEN.TIMER takes a count from 1 up or all, not "0")-"},
    {"WhenFalseAnswer", {}, "when live frmStart: answer maybe", R"-(an answer is yes or no, not "maybe")-"},
    {"WhenFalseBadPattern", {}, "when live frmStart: expect frmStart.cmdNew ~ [", R"-(cannot read the pattern "[")-"},
    {"WhenFalseNested", {}, "when live frmStart: when live frmNowhere: show frmStart", "there is no screen frmNowhere"},
    {"WhenFalseMissingInclude", {}, "when live frmStart: include none.vsc", "cannot open "},
    {"WhenFalseNestedPasses", {}, "when live frmStart: when live frmSetup: show frmStart", ""},
    // What a command can do to a control's kind, and a range's fixed ends, are read where the line stands.
    {"WhenFalseTypeLabel", {}, "when live frmStart: type frmSplash.Label1 x", "frmSplash.Label1 does not take typed text"},
    {"WhenFalseStepLabel", {}, "when live frmStart: step frmSplash.Label1 up",
     "frmSplash.Label1 has no value a player can step"},
    {"WhenFalseClickTextBox", {}, "when live frmStart: click frmSetup.txtName", "frmSetup.txtName cannot be clicked"},
    {"WhenFalseValueOutOfRange", {}, "when live frmStart: value frmSetup.hsbKicking 1000",
     "frmSetup.hsbKicking cannot reach 1000"},
    {"WhenFalseSetReadOnly", {}, "when live frmStart: set frmSetup.hsbKicking.Min = 0",
     "frmSetup.hsbKicking.Min cannot be set"},
    {"ValueOutOfRange", {}, "value frmSetup.hsbKicking -1", "frmSetup.hsbKicking cannot reach -1"},
    {"SetReadOnly", {}, "set frmSetup.hsbKicking.Max = 9", "frmSetup.hsbKicking.Max cannot be set"},
    {"WhenFalseKindsPass", {}, "when live frmStart: type frmSetup.txtName Jack", ""},
    // A `when` runs one command, which may be a `when`: a line holds eight at most, read without a copy a level.
    {"WhenNestedEightPasses", {}, nestedWhens(8) + "expect shown frmSplash", ""},
    {"WhenNestedNine", {}, nestedWhens(9) + "expect shown frmSplash",
     "a line holds more than 8 whens, each behind the one before"},
    {"WhenNestedThousands", {}, nestedWhens(12'000) + "expect shown frmSplash",
     "a line holds more than 8 whens, each behind the one before"},
    // SCREEN.Caption is the window's caption where `expect` reads, and no control anywhere else.
    {"ClickWindowCaption", {}, "when live frmStart: click frmSplash.Caption", "frmSplash has no field Caption"},
    {"ExpectWindowCaptionNotLive", {}, "expect frmStart.Caption = x", "frmStart is not live"},
    {"ExpectWindowCaptionPasses", {}, "expect frmSplash.Caption = ", ""},

    // enabled: the control's name is read whether its screen is live or not; a timer is no control a
    // player uses, and whether it runs is its value.
    {"EnabledMisspeltNotLive", {}, "expect not enabled frmStart.cmdNwe", "frmStart has no field cmdNwe"},
    {"WhenEnabledMisspeltNotLive", {}, "when enabled frmMatch.cmdStrt: click frmMatch.cmdStart",
     "frmMatch has no field cmdStrt"},
    {"EnabledNotLivePasses", {}, "expect not enabled frmStart.cmdNew", ""},
    {"EnabledTimer", kClock, "expect enabled frmMatch.tmrMatch",
     "enabled takes a control a player can use, not the timer frmMatch.tmrMatch (expect frmMatch.tmrMatch = True)"},
    {"TimerRunningPasses", kClock, "expect frmMatch.tmrMatch = True", ""},

    // Once the program has ended nothing is live, shown or enabled.
    {"LiveAfterTheEnd", kEnded, "expect live frmStart", "live frmStart"},
    {"ShownAfterTheEnd", kEnded, "expect shown frmStart", "shown frmStart"},
    {"EnabledAfterTheEnd", kEnded, "expect enabled frmStart", "enabled frmStart"},
    {"ControlEnabledAfterTheEnd", kEnded, "expect enabled frmStart.cmdNew", "enabled frmStart.cmdNew"},
    {"FieldAfterTheEnd", kEnded, "expect frmStart.cmdNew = New Career", "frmStart is not live"},
    {"DumpAfterTheEnd", kEnded, "dump frmStart", "frmStart is not live"},
    {"NotShownAfterTheEndPasses", kEnded, "expect not shown frmStart", ""},
    {"WhenAfterTheEndPasses", kEnded, "when shown frmStart: click frmStart.cmdNew", ""},
    {"FieldBeforeTheEndPasses", kStart, "expect frmStart.cmdNew = New Career", ""},

    // A property that is an action when written always reads the same: expect cannot read it.
    {"ExpectButtonValue", {}, "expect frmSetup.cmdStart.Value = False",
     "frmSetup.cmdStart.Value is an action, which expect cannot read"},
    {"ExpectGridSort", kLadder, "expect frmLadder.grdLadder.Sort = 0",
     "frmLadder.grdLadder.Sort is an action, which expect cannot read"},
    {"ExpectButtonPropertyPasses", kStart, "expect frmStart.cmdNew.Enabled = True", ""},
    {"SetGridSortPasses", kLadder, "set frmLadder.grdLadder.Sort = 1", ""},

    // A timer whose interval is 0 stands still: `tick ... all` ticks nothing, where a running one never stops.
    {"TickAllStillTimerPasses", {"show frmMatch", "set frmMatch.tmrMatch = True", "set frmMatch.tmrMatch.Interval = 0"},
     "tick frmMatch.tmrMatch all", ""},

    // value: a number in one written form, digits after an optional minus sign.
    {"ValueExponent", {}, "value frmSetup.hsbKicking 1e1", R"-("1e1" is not a whole number a control can hold)-"},
    {"ValuePoint", {}, "value frmSetup.hsbKicking 11.0", anotherForm("11.0", "11")},
    {"ValuePlus", {}, "value frmSetup.hsbKicking +12", R"-("+12" is not a whole number a control can hold)-"},
    {"ValueDigitsRead", {}, "value frmSetup.hsbKicking 12", "refused: frmSetup is not live"},

    // After `=` one space parts the text from it, in `set` and `expect` alike; a tab is the text's own.
    {"TabAfterEqualsPasses", {"set frmSplash.Label1 =\tx"}, "expect frmSplash.Label1 =\tx", ""},
    {"TabAfterEqualsIsText", {"set frmSplash.Label1 =\tx"}, "expect frmSplash.Label1 = x",
     R"-(frmSplash.Label1 = "x", but it is "\tx")-"},
    // After `message` the same: `expect message` and `expect last message` read TEXT alike.
    {"MessagePasses", kQuestion, "expect message Are you sure you want to quit ?", ""},
    {"LastMessagePasses", kQuestion, "expect last message Are you sure you want to quit ?", ""},
    {"MessageSecondSpaceIsText", kQuestion, "expect message  Are you sure you want to quit ?",
     R"-(message " Are you sure you want to quit ?", but it was "Are you sure you want to quit ?")-"},
    {"LastMessageSecondSpaceIsText", kQuestion, "expect last message  Are you sure you want to quit ?",
     R"-(last message " Are you sure you want to quit ?", but it was "Are you sure you want to quit ?")-"},
    {"MessageTabIsText", kQuestion, "expect message\tAre you sure you want to quit ?",
     R"-(message "\tAre you sure you want to quit ?", but it was "Are you sure you want to quit ?")-"},
    {"LastMessageTabIsText", kQuestion, "expect last message\tAre you sure you want to quit ?",
     R"-(last message "\tAre you sure you want to quit ?", but it was "Are you sure you want to quit ?")-"},
    // A message shows what it echoes escaped, every control byte and a backslash alike: none stands in it
    // unseen, and none breaks its line.
    {"ControlBytesShownEscaped", {"set frmSplash.Label1 = a\x01\x7f\r\n\\"}, "expect frmSplash.Label1 = x",
     R"-(frmSplash.Label1 = "x", but it is "a\x01\x7F\r\n\\")-"},

    // A NAME stays inside its folder: the working folder's, or the snaps folder's for `snap`.
    {"CopyToAbsolute", {}, "copy /tmp/x = ../tools/scenario/files/expected.txt", outsideItsFolder("/tmp/x")},
    {"CopyToParent", {}, "copy ../x = ../tools/scenario/files/expected.txt", outsideItsFolder("../x")},
    {"CopyToInnerParent", {}, "copy sub/../../x = ../tools/scenario/files/expected.txt", outsideItsFolder("sub/../../x")},
    {"CopyToFolderName", {}, "copy x/ = ../tools/scenario/files/expected.txt", outsideItsFolder("x/")},
    {"CopyPasses", {}, "copy copied.txt = ../tools/scenario/files/expected.txt", ""},
    {"CatAbsolute", {}, "cat /etc/hostname", outsideItsFolder("/etc/hostname")},
    {"CatPasses", {"copy copied.txt = ../tools/scenario/files/expected.txt"}, "cat copied.txt", ""},
    {"ExpectFileAbsolute", {}, "expect file /abs/fix.txt = ../tools/scenario/files/expected.txt", outsideItsFolder("/abs/fix.txt")},
    {"ExpectFileParent", {}, "expect file ../fix.txt exists", outsideItsFolder("../fix.txt")},
    {"ExpectFileFolderName", {"copy fix.txt = ../tools/scenario/files/expected.txt"}, "expect file fix.txt/ missing",
     outsideItsFolder("fix.txt/")},
    {"ExpectFileDotPart", {"copy fix.txt = ../tools/scenario/files/expected.txt"}, "expect file fix.txt/. missing",
     outsideItsFolder("fix.txt/.")},
    {"CopyToDotPart", {}, "copy ./x = ../tools/scenario/files/expected.txt", outsideItsFolder("./x")},
    {"ExpectFilePasses", {"copy fix.txt = ../tools/scenario/files/expected.txt"},
     "expect file fix.txt = ../tools/scenario/files/expected.txt", ""},
    // A path holding a NUL would name the file it cuts short to: every path a line names is refused so.
    {"CopyNameNul", {}, "copy " + withNul("x", ".txt") + " = ../tools/scenario/files/expected.txt", holdsNul("x", ".txt")},
    {"CopyFixtureNul", {}, "copy " + withNul("../tools/scenario/files/expected.txt", "x"),
     holdsNul("../tools/scenario/files/expected.txt", "x")},
    {"CatNul", {"copy x = ../tools/scenario/files/expected.txt"}, "cat " + withNul("x", "y"), holdsNul("x", "y")},
    {"ExpectFileNameNul", {"copy x = ../tools/scenario/files/expected.txt"}, "expect file " + withNul("x", "y") + " exists",
     holdsNul("x", "y")},
    {"ExpectFileFixtureNul", {"copy x = ../tools/scenario/files/expected.txt"},
     "expect file x = " + withNul("../tools/scenario/files/expected.txt", "y"), holdsNul("../tools/scenario/files/expected.txt", "y")},
    {"SnapNul", {}, "snap " + withNul("x", "y"), holdsNul("x", "y")},
    {"IncludeNul", {}, "include " + withNul("setups/new_player.vsc", "y"), holdsNul("setups/new_player.vsc", "y")},
    {"FileNul", {}, "file " + withNul("x", "y"), holdsNul("x", "y")},
    {"SnapParent", {}, "snap ../x", outsideItsFolder("../x")},
    {"SnapAbsolute", {}, "snap /x", outsideItsFolder("/x")},

    // include: a script that acts or checks, never a folder, a device, or a file that does neither.
    {"IncludeFolder", {}, "include ../tools/scenario", "cannot read " + kDir + "/../tools/scenario: it is no file"},
    {"IncludeDevice", {}, "include /dev/null", "cannot read /dev/null: it is no file"},
    {"IncludeEmpty", {}, "include ../tools/scenario/files/empty.vsc", "the script neither acts nor checks anything",
     "empty.vsc:0"},
    {"IncludeCommentsOnly", {}, "include ../tools/scenario/files/comments.vsc", "the script neither acts nor checks anything",
     "comments.vsc:0"},
    {"IncludePasses", {}, "include setups/new_player.vsc", ""},

    // No line, however long, crashes the reading (std::regex overflowed the stack on such a line).
    {"LongReference", {}, "click frmSplash." + std::string(kLongLine, 'a'), "frmSplash has no field aaaa"},
    {"LongUnreadableReference", {}, "click frmSplash.(" + std::string(kLongLine, '('),
     "cannot read the reference \"frmSplash.(((("},
    {"LongExpectation", {}, "expect frmSplash.Label1 = " + std::string(kLongLine, 'x'),
     "frmSplash.Label1 = \"xxxx"},
    {"LongUnreadableExpectation", {}, "expect " + std::string(kLongLine, 'a'), "cannot read the expectation \"aaaa"},
    {"LongTextPatternPasses", {"set frmSplash.Label1 = " + std::string(20'000, 'x')},
     "expect frmSplash.Label1 ~ (x|y)*", ""},
    {"LongTextPatternDiffers", {"set frmSplash.Label1 = " + std::string(20'000, 'x')},
     "expect frmSplash.Label1 ~ (x|y)*z", "frmSplash.Label1 ~ \"(x|y)*z\", but it is \"xxxx"},
    {"PatternBackReference", {}, "expect frmSplash.Label1 ~ (a)\\1", R"-(cannot read the pattern "(a)\\1": )-"},
    {"LongTextPasses", {"set frmSplash.Label1 = " + std::string(20'000, 'x')},
     "expect frmSplash.Label1 = " + std::string(20'000, 'x'), ""},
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
    {"MissingProperty", {}, "frmSplash.Label1.Nonsense", "frmSplash.Label1 has no property Nonsense"},
    {"CellOfNonGrid", {}, "frmSplash.Label1(1,1)", "frmSplash.Label1 is not a grid"},
    {"CellOutOfRange", kLadder, "frmLadder.grdLadder(99,0)", "error: frmLadder.grdLadder has no cell (99,0)"},
};


// A grid cell has one written form, (ROW,COL) with no blank, in every command that names one: a blank
// after the comma (where each line holds its %) is refused by each alike.
const std::vector<std::pair<std::string, std::string>> kCellCommands = {
    {"Click", "click frmLadder.grdLadder(1,%2)"},
    {"Set", "set frmLadder.grdLadder(1,%2) = x"},
    {"Expect", "expect frmLadder.grdLadder(1,%2) ~ .*"},
};

inline std::vector<LineCase> everyLine() {
    std::vector<LineCase> lines(std::begin(kLines), std::end(kLines));
    for (const auto& [title, form] : kCellCommands) {
        const std::size_t blankAt = form.find('%');
        for (const auto& [blank, named] : {std::pair{"", "NoBlankPasses"}, std::pair{" ", "Space"},
                                           std::pair{"\t", "Tab"}, std::pair{"\v", "VerticalTab"}}) {
            const std::string line = form.substr(0, blankAt) + blank + form.substr(blankAt + 1);
            const std::string failure = *blank == '\0' ? "" : "cannot read the reference \"frmLadder.grdLadder(1,";
            lines.push_back({title + "Cell" + named, kLadder, line, failure});
        }
    }
    for (const FieldCase& field : kFields) {
        for (const std::string command : {"set", "expect"}) {
            const std::string title = command == "set" ? "Set" : "Expect";
            lines.push_back(
                {title + field.name, field.before, command + " " + field.reference + " =", field.failure});
        }
    }
    return lines;
}

// A whole script, in a folder of its own: the files it is made of, the one run, and the line it fails
// with (empty for a script that passes).
struct ScriptCase {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string script;
    std::string failure;
};

inline void PrintTo(const ScriptCase& test, std::ostream* out) {
    *out << test.name;
}

// `count` scripts, 0.vsc to the last, each including the next three times; the last checks one thing.
inline std::vector<std::pair<std::string, std::string>> includeChain(int count) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int file = 0; file + 1 < count; ++file) {
        const std::string next = "include " + std::to_string(file + 1) + ".vsc\n";
        files.emplace_back(std::to_string(file) + ".vsc", next + next + next);
    }
    files.emplace_back(std::to_string(count - 1) + ".vsc", "expect shown frmSplash\n");
    return files;
}

// A script of `count` checks, one a line.
inline std::string manyChecks(int count) {
    std::string script;
    for (int check = 0; check < count; ++check) {
        script += "expect shown frmSplash\n";
    }
    return script;
}

const ScriptCase kScripts[] = {
    {"Passes", {{"main.vsc", "# a check\nexpect shown frmSplash\n"}}, "main.vsc", ""},
    {"Empty", {{"main.vsc", ""}}, "main.vsc", "main.vsc:0: FAILED the script neither acts nor checks anything"},
    {"CommentsOnly", {{"main.vsc", "# one\n\n   # two\n"}}, "main.vsc",
     "main.vsc:0: FAILED the script neither acts nor checks anything"},
    {"ArrangesOnly", {{"main.vsc", "seed 5\nauto yes\n"}}, "main.vsc",
     "main.vsc:0: FAILED the script neither acts nor checks anything"},
    {"Folder", {{"scripts/main.vsc", "expect shown frmSplash\n"}}, "scripts", "scripts:0: FAILED cannot read "},
    {"IncludesAFolder", {{"main.vsc", "include scripts\n"}, {"scripts/inner.vsc", "expect shown frmSplash\n"}},
     "main.vsc", "main.vsc:1: FAILED cannot read "},
    {"IncludesAnEmptyFile", {{"main.vsc", "expect shown frmSplash\ninclude empty.vsc\n"}, {"empty.vsc", ""}},
     "main.vsc", "empty.vsc:0: FAILED the script neither acts nor checks anything (included at main.vsc:2)"},
    // A lone CR ends a line as "\n" and "\r\n" do: the comment before it hides nothing.
    {"LoneCarriageReturns", {{"main.vsc", "# a comment\rexpect frmSplash.Label1 = Nope\r"}}, "main.vsc",
     "main.vsc:2: FAILED frmSplash.Label1 = \"Nope\""},
    {"MixedLineEnds", {{"main.vsc", "# one\r\n# two\rexpect shown frmSplash\nexpect frmSplash.Label1 = Nope"}},
     "main.vsc", "main.vsc:4: FAILED frmSplash.Label1 = \"Nope\""},
    {"CarriageReturnLineFeedsPass", {{"main.vsc", "# a comment\r\nexpect shown frmSplash\r\n"}}, "main.vsc", ""},
    // A byte-order mark is no blank: it stands in the first word, and the message shows it.
    {"ByteOrderMarkShownEscaped", {{"main.vsc", "\xEF\xBB\xBF" "expect shown frmSplash\n"}}, "main.vsc",
     R"-(main.vsc:1: FAILED unknown command "\xEF\xBB\xBFexpect")-"},
    // A line that cannot be read stops the script before its first line runs.
    {"BadLineLate", {{"main.vsc", "click frmSplash.Picture2\nexpect shown frmStart\nclikc frmStart.cmdNew\n"}},
     "main.vsc", "main.vsc:3: FAILED unknown command \"clikc\"\n0 passed, 1 failed"},
    {"Missing", {}, "none.vsc", "none.vsc:0: FAILED cannot open "},
    // A script is the runner's input, not a game file: one of 1.3 MB reads whole.
    {"SixtyThousandChecks", {{"main.vsc", manyChecks(60'000)}}, "main.vsc", ""},
    // Each script is read once, however often it is included; what a script runs, counted with every
    // include spelled out, is bounded (5,466 lines here, over 250,000 with five scripts more).
    {"IncludesSharedPass", includeChain(8), "0.vsc", ""},
    {"IncludesMultiply", includeChain(14), "0.vsc",
     "2.vsc:2: FAILED the script would run more than 250000 lines, counting an included script's each time it "
     "is included (included at 1.vsc:1) (included at 0.vsc:1)\n0 passed, 1 failed"},
};

// Runs the case's script in a fresh folder, through `view` when there is one.
inline void expectScript(const ScriptCase& test, scenario::ViewHooks* view) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "veltrick-lines-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    for (const auto& [name, text] : test.files) {
        const fs::path path = fs::path(folder) / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::ostringstream out;
    scenario::Options options;
    options.view = view;
    const scenario::Outcome outcome = scenario::runScript(fs::path(folder) / test.script, out, options);
    out << outcome.passed << " passed, " << outcome.failed << " failed\n";
    fs::remove_all(folder);
    if (test.failure.empty()) {
        EXPECT_EQ(outcome.failed, 0) << out.str();
        EXPECT_GT(outcome.passed, 0) << out.str();
        return;
    }
    EXPECT_EQ(outcome.failed, 1) << out.str();
    EXPECT_NE(out.str().find(test.failure), std::string::npos) << out.str();
}

}  // namespace scenariolines
