// A player's actions: refused on hidden or disabled screens and controls, keys to default and cancel buttons.
#include "forms/input.h"

#include "testforms.h"

#include <gtest/gtest.h>

using namespace testforms;
namespace input = forms::input;

// Plays a player's clicks, keys, choices and timer ticks against screens named by text. The
// actions return an empty string when accepted and a reason when refused, while usable, picks and
// runs answer yes or no. An empty string does not prove that a handler ran, so the tests also
// count handler calls or read the control afterwards. A screen has to be shown before its controls
// accept a player's action, which is why most tests begin with show.
TEST(Input, APlayerCannotUseWhatIsHiddenOrDisabled) {
    Fixture f;
    int clicks = 0;
    f.alpha().cmdGo.onClick = [&] { ++clicks; };
    EXPECT_EQ(input::click(f.registry, "frmAlpha", "cmdGo"), "frmAlpha is not shown");
    f.registry.show("frmAlpha");
    f.registry.disable("frmAlpha");
    EXPECT_EQ(input::click(f.registry, "frmAlpha", "cmdGo"), "frmAlpha is disabled");
    f.registry.enable("frmAlpha");
    f.alpha().cmdGo.setEnabled(false);
    EXPECT_EQ(input::click(f.registry, "frmAlpha", "cmdGo"), "frmAlpha.cmdGo is disabled");
    // Enter is accepted though its default button is disabled, but it presses nothing: the count
    // below stays at the one click made after enabling.
    EXPECT_EQ(input::keyPress(f.registry, "frmAlpha", forms::kKeyEnter), "");
    f.alpha().cmdGo.setEnabled(true);
    EXPECT_EQ(input::click(f.registry, "frmAlpha", "cmdGo"), "");
    EXPECT_EQ(clicks, 1);
    // A disabled frame takes its option buttons with it.
    f.alpha().fraOther.setEnabled(false);
    // The option button itself was never disabled here; the refusal comes from its frame.
    EXPECT_FALSE(input::usable(f.registry, "frmAlpha", "optOther"));
}

TEST(Input, EnterEscAndAccessLettersPressTheirButtons) {
    Fixture f;
    f.registry.show("frmAlpha");
    // The handlers append to one string, so it shows the order of the presses as well as their
    // number.
    std::string pressed;
    f.alpha().cmdGo.onClick = [&] { pressed += "go "; };
    f.alpha().cmdBack.onClick = [&] { pressed += "back "; };
    EXPECT_EQ(input::keyPress(f.registry, "frmAlpha", forms::kKeyEnter), "");
    EXPECT_EQ(input::keyPress(f.registry, "frmAlpha", forms::kKeyEscape), "");
    EXPECT_EQ(input::accessKey(f.registry, "frmAlpha", 'B'), "");
    EXPECT_EQ(pressed, "go back back ");
}

TEST(Input, KeyPreviewSeesCharacterKeys) {
    Fixture f;
    f.registry.show("frmBeta");
    EXPECT_EQ(input::keyPress(f.registry, "frmBeta", 'x'), "");
    EXPECT_EQ(f.beta().lastKey, 'x');
}

TEST(Input, ValuesAndChoicesMustBeOnesAPlayerCouldPick) {
    Fixture f;
    f.registry.show("frmAlpha");
    f.registry.show("frmBeta");
    // The slider ends at 100. A player's bad value comes back as a message, where the control's
    // own setValue throws; the message's wording is left open here.
    EXPECT_NE(input::setValue(f.registry, "frmAlpha", "hsbSkill", 101), "");
    EXPECT_EQ(input::setValue(f.registry, "frmAlpha", "hsbSkill", 50), "");
    EXPECT_EQ(f.alpha().hsbSkill.value(), 50);
    EXPECT_NE(input::choose(f.registry, "frmBeta", "lstHeight", "2 m"), "");
    // The same text is accepted by choose on the next line, so it is typing into this list that is
    // refused, not the value.
    EXPECT_NE(input::type(f.registry, "frmBeta", "lstHeight", "170 cm"), "");
    EXPECT_EQ(input::choose(f.registry, "frmBeta", "lstHeight", "170 cm"), "");
}

TEST(Input, AGridClickMakesTheCellCurrentBeforeTheHandler) {
    Fixture f;
    f.registry.show("frmBeta");
    auto& grid = f.beta().grdLadder;
    // No row has this number, so a 4 can only come from the handler reading the row after the
    // click moved it.
    int rowSeen = -1;
    grid.onClick = [&] { rowSeen = grid.row(); };
    EXPECT_EQ(input::clickCell(f.registry, "frmBeta", "grdLadder", 4, 2), "");
    EXPECT_EQ(rowSeen, 4);
    EXPECT_NE(input::clickCell(f.registry, "frmBeta", "grdLadder", 9, 2), "");
}

TEST(Input, AGridRowPicksWhileTheGridIsUsableItsKeyCellHoldsSomethingAndItsScreensRuleAllows) {
    Fixture f;
    auto& grid = f.beta().grdLadder;
    // Row 0 has a key but is fixed, row 2 has a key, and row 3 has only a cell beside the key
    // column. Each later check then fails for one reason.
    grid.setCell(0, 1, "Team");
    grid.setCell(2, 1, "Hawks");
    grid.setCell(3, 2, "12");
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 2)) << "not shown";
    f.registry.show("frmBeta");
    EXPECT_TRUE(input::picks(f.registry, "frmBeta", "grdLadder", 2)) << "no rule of its own";
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 3))
        << "an empty key cell holds nothing to pick";
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 0)) << "a fixed row is no pick";
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", -1)) << "no current row";
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 5)) << "past the last row";
    bool open = false;
    // The rule is asked again at each call and captures the flag by reference, so changing open is
    // enough to change the answer.
    grid.screenAllowsPick = [&open] { return open; };
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 2));
    open = true;
    EXPECT_TRUE(input::picks(f.registry, "frmBeta", "grdLadder", 2));
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 3))
        << "the rule gives no empty key cell a pick";
    // The rule still allows the pick and row 2 still has its key, so only the disabled grid can
    // refuse it.
    grid.setEnabled(false);
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "grdLadder", 2));
    EXPECT_FALSE(input::picks(f.registry, "frmBeta", "lblText", 2)) << "not a grid";
}

TEST(Input, ATimerTicksOnlyWhileEnabledAndDiesWithItsScreen) {
    Fixture f;
    int ticks = 0;
    // The handler stops its own timer, so the second tick is accepted but runs nothing and the
    // count stays at 1.
    f.beta().tmrClock.onTimer = [&] {
        ++ticks;
        f.beta().tmrClock.setEnabled(false);
    };
    f.registry.show("frmBeta");
    EXPECT_EQ(input::tick(f.registry, "frmBeta", "tmrClock"), "");
    EXPECT_EQ(input::tick(f.registry, "frmBeta", "tmrClock"), "");
    EXPECT_EQ(ticks, 1);
    f.registry.destroy("frmBeta");
    // A destroyed screen gives a different reason from one that is live but hidden, which is "not
    // shown".
    EXPECT_EQ(input::tick(f.registry, "frmBeta", "tmrClock"), "frmBeta is not live");
}

// An interval of 0 keeps an enabled timer still: no tick fires it, as the window never starts it.
TEST(Input, ATimerRunsOnlyWhileEnabledWithAnIntervalAboveZero) {
    Fixture f;
    int ticks = 0;
    f.beta().tmrClock.onTimer = [&] { ++ticks; };
    f.registry.show("frmBeta");
    forms::Timer& clock = f.beta().tmrClock;
    clock.setInterval(0);
    EXPECT_FALSE(input::runs(clock));
    EXPECT_EQ(input::tick(f.registry, "frmBeta", "tmrClock"), "");
    EXPECT_EQ(ticks, 0);
    // The timer stayed enabled throughout, so the interval alone starts it again, and 1 is the
    // smallest that does.
    clock.setInterval(1);
    EXPECT_TRUE(input::runs(clock));
    EXPECT_EQ(input::tick(f.registry, "frmBeta", "tmrClock"), "");
    EXPECT_EQ(ticks, 1);
    clock.setEnabled(false);
    EXPECT_FALSE(input::runs(clock));
}

TEST(Input, AnArrowStepsByOneAndStopsAtTheRangesEnds) {
    Fixture f;
    f.registry.show("frmAlpha");
    int changes = 0;
    f.alpha().hsbSkill.onChange = [&] { ++changes; };
    EXPECT_EQ(input::step(f.registry, "frmAlpha", "hsbSkill", input::Step::Down), "");
    EXPECT_EQ(f.alpha().hsbSkill.value(), 1);
    EXPECT_EQ(changes, 0);  // at the bottom a press changes nothing
    EXPECT_EQ(input::step(f.registry, "frmAlpha", "hsbSkill", input::Step::Up), "");
    EXPECT_EQ(f.alpha().hsbSkill.value(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(input::setValue(f.registry, "frmAlpha", "hsbSkill", 100), "");
    EXPECT_EQ(input::step(f.registry, "frmAlpha", "hsbSkill", input::Step::Up), "");
    EXPECT_EQ(f.alpha().hsbSkill.value(), 100);
    // One change came from the step from 1 to 2 and one from setting 100; the press at the top
    // adds none.
    EXPECT_EQ(changes, 2);
    EXPECT_NE(input::step(f.registry, "frmAlpha", "cmdGo", input::Step::Up), "");
    f.alpha().hsbSkill.setEnabled(false);
    // From 100 a step down would have room to move, so the refusal is due to the disabled state
    // and not the range.
    EXPECT_EQ(input::step(f.registry, "frmAlpha", "hsbSkill", input::Step::Down), "frmAlpha.hsbSkill is disabled");
}
