// What a player can do to a screen, shared by the Qt view and the scenario runner so both refuse alike.
#pragma once

#include "forms/registry.h"

#include <string>
#include <string_view>

namespace forms {
class Control;
class Timer;
}

namespace forms::input {

// A player's actions whose answer depends on the control's kind, and on nothing a game changes.
enum class Action {
    Click,
    Type,    // text into a text box, or an editable list
    Choose,  // an entry of a list
    Step,    // a scroll bar's or spinner's value, by a drag or an arrow
};
// "" when the action suits the control's kind, else why not: the same answer for a screen's design as for
// the screen live, so the scenario runner reads a script's lines by it before any line runs.
std::string kindRefusal(const Control& control, Action action);
// "" when a scroll bar or spinner can hold `value`, else why not. Its range (Min, Max) is its design's:
// nothing writes it.
std::string valueRefusal(const Control& control, int value);
// Whether a key a player presses gives this character (the Latin-1 code Qt reports), as the key press a
// screen's key preview reads. NUL and DEL come from no key; Enter and Esc give their own codes.
bool keyboardGives(int character);

// Each action runs its handler through the registry's dispatch and returns "" when done, or why a
// player could not do it (screen not shown or disabled, control hidden or disabled, a wrong value).
std::string click(ScreenRegistry& registry, std::string_view screen, std::string_view control);
std::string clickCell(ScreenRegistry& registry, std::string_view screen, std::string_view grid, int row, int col);
// A key that produces a character (kKeyEnter and kKeyEscape press the default and cancel buttons).
std::string keyPress(ScreenRegistry& registry, std::string_view screen, int keyAscii);
// A key down, seen by a screen with key preview.
std::string keyDown(ScreenRegistry& registry, std::string_view screen, int keyCode, int shift);
// Alt with a letter: presses the usable button whose caption marks that letter.
std::string accessKey(ScreenRegistry& registry, std::string_view screen, char letter);
std::string type(ScreenRegistry& registry, std::string_view screen, std::string_view field, const std::string& text);
std::string choose(ScreenRegistry& registry, std::string_view screen, std::string_view list, const std::string& text);
std::string setValue(ScreenRegistry& registry, std::string_view screen, std::string_view control, int value);
// Which arrow of a spinner (or a scroll bar) a player presses.
enum class Step { Up, Down };
// One press of an arrow: the value moves by the small change and stops at the range's end, where a
// press does nothing. A value beyond the range's end is reached only by the game's own change
// handler, which wraps the purchase dialogs' spinners round from their ends.
std::string step(ScreenRegistry& registry, std::string_view screen, std::string_view control, Step direction);
// The option an arrow key moves the pick to from `option`: the next (Down) or previous (Up) option of its
// group that a player could click, in the order the group stands on screen (top to bottom, then left to
// right), round from one end to the other. Empty when no other option of the group is usable.
std::string nextOption(const ScreenRegistry& registry, std::string_view screen, std::string_view option,
                       Step direction);
// Who an action comes from: the player, or the game's own clock (a timer's tick). What the clock changes is
// told to a screen reader once it stops, not minute by minute.
enum class Cause { Player, Clock };
// Whether a timer fires as time passes: enabled, with an interval above 0 (an interval of 0 keeps it still,
// as on the platform). The view starts its clock and the runner's tick fires it by this one rule.
bool runs(const Timer& timer);
// One tick of a timer that runs; one that does not does nothing.
std::string tick(ScreenRegistry& registry, std::string_view screen, std::string_view timer);

// Whether a player could use the control now: screen live, shown and enabled; control usable.
bool usable(const ScreenRegistry& registry, std::string_view screen, std::string_view control);
// Whether a player could pick `row` of the grid now, by Space or Enter on it: the grid usable, the row
// holding a pick (its key cell not empty), and the screen's own rule (Grid::screenAllowsPick, if it has one)
// allowing it.
bool picks(const ScreenRegistry& registry, std::string_view screen, std::string_view grid, int row);

}  // namespace forms::input
