// A player's actions: checked as the platform would allow them, then run as one handler each.
#include "forms/input.h"

#include "forms/controls.h"
#include "forms/errors.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace forms::input {

namespace {

// The screen if a player can act on it now, else why not.
std::string screenRefusal(const ScreenRegistry& registry, std::string_view screen) {
    // Throughout these functions an empty string means the action is allowed and any other text is
    // the reason it is not. The tests go from the screen's existence to its state, so the first
    // obstacle is the one reported.
    Form* form = registry.find(screen);
    if (form == nullptr) {
        return std::string(screen) + " is not live";
    }
    if (!form->shown()) {
        return std::string(screen) + " is not shown";
    }
    if (!form->enabled()) {
        return std::string(screen) + " is disabled";
    }
    return {};
}

// Writes the control through `found` only when it returns an empty string; on a refusal the
// caller's pointer keeps its old value and must not be used.
std::string controlRefusal(const ScreenRegistry& registry, std::string_view screen, std::string_view control,
                           Control** found) {
    if (std::string why = screenRefusal(registry, screen); !why.empty()) {
        return why;
    }
    // The screen check has passed, so the registry is known to find this screen and the result
    // needs no test for null.
    Control* field = registry.find(screen)->findField(control);
    if (field == nullptr) {
        return std::string(screen) + " has no field " + std::string(control);
    }
    if (!field->usable()) {
        return field->path() + (field->visible() ? " is disabled" : " is hidden");
    }
    *found = field;
    return {};
}

// A scroll bar or spinner a player could use now, else why not.
std::string rangeRefusal(const ScreenRegistry& registry, std::string_view screen, std::string_view control,
                         RangeControl** found) {
    Control* field = nullptr;
    if (std::string why = controlRefusal(registry, screen, control, &field); !why.empty()) {
        return why;
    }
    // The kind must be settled before the cast below, which is right only for the two kinds that
    // Action::Step accepts, scroll bars and spinners.
    if (std::string why = kindRefusal(*field, Action::Step); !why.empty()) {
        return why;
    }
    *found = &as<RangeControl>(*field);
    return {};
}

// Each accepted action that has something to do goes through here, so its handler runs under the
// registry's dispatch. The empty result says the action was allowed, not that it changed anything.
std::string run(ScreenRegistry& registry, const std::function<void()>& handler) {
    registry.dispatch(handler);
    return {};
}

// What a player's click does to a control of the kind, or nullptr for a kind that takes no click: the one
// list of the clickable kinds, read by kindRefusal and click() alike. The switch names every kind and has
// no default, and a kind it misses is an error however the game is built, so a kind added to ControlKind
// stops the build here until its click is decided.
using ClickAction = void (*)(Control& control);
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
ClickAction clickAction(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
        return [](Control& control) { as<Button>(control).press(); };
    case ControlKind::Label:
        return [](Control& control) {
            // A label with no handler still counts as clickable: the click is accepted and does
            // nothing. Frames and pictures behave the same way.
            if (as<Label>(control).onClick) {
                as<Label>(control).onClick();
            }
        };
    case ControlKind::OptionButton:
        // A click only ever chooses an option; it cannot clear one that is already chosen.
        return [](Control& control) { as<OptionButton>(control).setValue(true); };
    case ControlKind::Frame:
        return [](Control& control) {
            if (as<Frame>(control).onClick) {
                as<Frame>(control).onClick();
            }
        };
    case ControlKind::Picture:
        return [](Control& control) {
            if (as<Picture>(control).onClick) {
                as<Picture>(control).onClick();
            }
        };
    case ControlKind::Grid:  // a click on one of its cells: clickCell
    case ControlKind::TextBox:
    case ControlKind::ChoiceList:
    case ControlKind::ScrollBar:
    case ControlKind::Spinner:
    case ControlKind::ProgressBar:
    case ControlKind::Timer:
    case ControlKind::Line:
    case ControlKind::Shape:
        return nullptr;
    }
    return nullptr;  // not reached: the switch names every kind
}
#pragma GCC diagnostic pop

}  // namespace

// Judges the kind of control alone, not whether it is visible or enabled. The action functions
// therefore call controlRefusal first, and a hidden control is reported as hidden even if its kind
// is wrong too.
std::string kindRefusal(const Control& control, Action action) {
    const ControlKind kind = control.kind();
    switch (action) {
    case Action::Click:
        return clickAction(kind) != nullptr ? std::string() : control.path() + " cannot be clicked";
    case Action::Type:
        // The kind is tested before the cast, and a list takes typed text only if it is editable;
        // any other list can still be changed through choose().
        return kind == ControlKind::TextBox || (kind == ControlKind::ChoiceList && as<ChoiceList>(control).editable())
                   ? std::string()
                   : control.path() + " does not take typed text";
    case Action::Choose:
        return kind == ControlKind::ChoiceList ? std::string() : control.path() + " is not a list";
    case Action::Step:
        return kind == ControlKind::ScrollBar || kind == ControlKind::Spinner
                   ? std::string()
                   : control.path() + " has no value a player can step";
    }
    return {};
}

std::string valueRefusal(const Control& control, int value) {
    if (std::string why = kindRefusal(control, Action::Step); !why.empty()) {
        return why;
    }
    // A value out of range is refused here, not brought back to the nearest limit as step() does.
    return as<RangeControl>(control).inRange(value) ? std::string()
                                                    : control.path() + " cannot reach " + std::to_string(value);
}

bool keyboardGives(int character) {
    // Accepts 1 to 255 except 127, so Enter (13) and Escape (27) pass while 0 and negative codes
    // do not.
    return character > 0 && character < 256 && character != 127;
}

bool usable(const ScreenRegistry& registry, std::string_view screen, std::string_view control) {
    Control* found = nullptr;
    return controlRefusal(registry, screen, control, &found).empty();
}

bool picks(const ScreenRegistry& registry, std::string_view screen, std::string_view grid, int row) {
    Control* found = nullptr;
    // The control check comes first because `found` is still null when it refuses; the cast below
    // then relies on the kind test.
    if (!controlRefusal(registry, screen, grid, &found).empty() || found->kind() != ControlKind::Grid) {
        return false;
    }
    const auto& cells = as<Grid>(*found);
    // The row must hold a pick and the screen must agree. A grid whose screen set no condition is
    // taken as agreeing.
    return cells.holdsPick(row) && (!cells.screenAllowsPick || cells.screenAllowsPick());
}

std::string click(ScreenRegistry& registry, std::string_view screen, std::string_view control) {
    Control* field = nullptr;
    if (std::string why = controlRefusal(registry, screen, control, &field); !why.empty()) {
        return why;
    }
    if (std::string why = kindRefusal(*field, Action::Click); !why.empty()) {
        return why;
    }
    // Cannot be null here: kindRefusal asked the same function about the same kind and found an
    // action.
    const ClickAction action = clickAction(field->kind());
    return run(registry, [field, action] { action(*field); });
}

std::string clickCell(ScreenRegistry& registry, std::string_view screen, std::string_view grid, int row, int col) {
    Control* field = nullptr;
    if (std::string why = controlRefusal(registry, screen, grid, &field); !why.empty()) {
        return why;
    }
    if (field->kind() != ControlKind::Grid) {
        return field->path() + " is not a grid";
    }
    auto& cells = as<Grid>(*field);
    // Rows and columns count from 0, so a grid of 3 rows accepts 0 to 2. The test stands before
    // dispatch, so a bad cell runs no handler.
    if (row < 0 || row >= cells.rows() || col < 0 || col >= cells.cols()) {
        return field->path() + " has no cell (" + std::to_string(row) + "," + std::to_string(col) + ")";
    }
    return run(registry, [&cells, row, col] { cells.clickCell(row, col); });
}

std::string keyPress(ScreenRegistry& registry, std::string_view screen, int keyAscii) {
    if (std::string why = screenRefusal(registry, screen); !why.empty()) {
        return why;
    }
    Form* form = registry.find(screen);
    Button* button = nullptr;
    // Enter and Escape belong to the default and cancel buttons before the screen's own key
    // handler. Only where the screen has no such button do they go on to key preview like other
    // keys.
    if (keyAscii == kKeyEnter) {
        button = form->defaultButton();
    } else if (keyAscii == kKeyEscape) {
        button = form->cancelButton();
    }
    if (button != nullptr) {
        // An unusable button still takes the key: nothing runs, Form_KeyPress is not called, and
        // the press is not reported as refused.
        if (!button->usable()) {
            return {};
        }
        return run(registry, [button] { button->press(); });
    }
    if (!form->keyPreview()) {
        return {};
    }
    return run(registry, [form, keyAscii] {
        // Form_KeyPress takes a reference and may set the key to 0, but the captured value is
        // const inside the lambda, so it gets a local copy to change.
        int key = keyAscii;
        form->Form_KeyPress(key);
    });
}

std::string keyDown(ScreenRegistry& registry, std::string_view screen, int keyCode, int shift) {
    if (std::string why = screenRefusal(registry, screen); !why.empty()) {
        return why;
    }
    Form* form = registry.find(screen);
    // Without key preview the key down is accepted and ignored. Default and cancel buttons play no
    // part here; they answer in keyPress().
    if (!form->keyPreview()) {
        return {};
    }
    return run(registry, [form, keyCode, shift] { form->Form_KeyDown(keyCode, shift); });
}

std::string accessKey(ScreenRegistry& registry, std::string_view screen, char letter) {
    if (std::string why = screenRefusal(registry, screen); !why.empty()) {
        return why;
    }
    // Lowered so that Alt+P and Alt+p find the same button. The cast comes first because tolower
    // is undefined for a negative char, which a letter above 127 can be.
    char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (Control* control : registry.find(screen)->controls()) {
        // Buttons are tried in declaration order and the first usable match wins, so where two
        // share a letter, a hidden or disabled one does not block the other.
        if (control->kind() == ControlKind::Button && as<Button>(*control).accessKey() == wanted &&
            control->usable()) {
            return run(registry, [control] { as<Button>(*control).press(); });
        }
    }
    return std::string(screen) + " has no usable button for Alt+" + std::string(1, letter);
}

std::string type(ScreenRegistry& registry, std::string_view screen, std::string_view field, const std::string& text) {
    Control* control = nullptr;
    if (std::string why = controlRefusal(registry, screen, field, &control); !why.empty()) {
        return why;
    }
    if (std::string why = kindRefusal(*control, Action::Type); !why.empty()) {
        return why;
    }
    if (control->kind() == ControlKind::TextBox) {
        // The text is captured by reference, which holds only while this call lasts; the handler
        // must have run by the time dispatch returns. choose() relies on the same.
        return run(registry, [control, &text] { as<TextBox>(*control).setText(text); });
    }
    return run(registry, [control, &text] { as<ChoiceList>(*control).setText(text); });
}

std::string choose(ScreenRegistry& registry, std::string_view screen, std::string_view list, const std::string& text) {
    Control* control = nullptr;
    if (std::string why = controlRefusal(registry, screen, list, &control); !why.empty()) {
        return why;
    }
    if (std::string why = kindRefusal(*control, Action::Choose); !why.empty()) {
        return why;
    }
    auto& choices = as<ChoiceList>(*control);
    // Even an editable list accepts only its own entries here; free text goes through type().
    if (!choices.contains(text)) {
        return control->path() + " has no entry \"" + text + "\"";
    }
    return run(registry, [&choices, &text] { choices.setText(text); });
}

std::string setValue(ScreenRegistry& registry, std::string_view screen, std::string_view control, int value) {
    RangeControl* range = nullptr;
    if (std::string why = rangeRefusal(registry, screen, control, &range); !why.empty()) {
        return why;
    }
    // Checked before dispatch, so a refused value leaves the control untouched and runs no
    // handler.
    if (std::string why = valueRefusal(*range, value); !why.empty()) {
        return why;
    }
    return run(registry, [range, value] { range->setValue(value); });
}

std::string step(ScreenRegistry& registry, std::string_view screen, std::string_view control, Step direction) {
    RangeControl* range = nullptr;
    if (std::string why = rangeRefusal(registry, screen, control, &range); !why.empty()) {
        return why;
    }
    // Step::Up adds the small change and any other direction subtracts it.
    const int change = direction == Step::Up ? range->smallChange() : -range->smallChange();
    // Widened, so a step from near the largest whole number cannot overflow.
    const long long next = std::clamp(static_cast<long long>(range->value()) + change,
                                      static_cast<long long>(range->min()), static_cast<long long>(range->max()));
    // At value 95 with a maximum of 100 and a small change of 10, a step up asks for 105 and is
    // held to 100. A second step changes nothing, so it is accepted without running a handler.
    if (next == range->value()) {
        return {};
    }
    return run(registry, [range, next] { range->setValue(static_cast<int>(next)); });
}

// Only finds the option to move to and returns its name; choosing it is left to the caller. An
// empty result means there is nowhere to go: the screen or option is not there, the control is of
// another kind, or no other option in the group is usable.
std::string nextOption(const ScreenRegistry& registry, std::string_view screen, std::string_view option,
                       Step direction) {
    const Form* form = registry.find(screen);
    const Control* from = form == nullptr ? nullptr : form->findField(option);
    if (from == nullptr || from->kind() != ControlKind::OptionButton) {
        return {};
    }
    const std::vector<OptionButton*> group = as<OptionButton>(*from).group();
    const auto at = static_cast<std::size_t>(std::find(group.begin(), group.end(), from) - group.begin());
    const std::size_t count = group.size();
    // Starts at 1 and stops short of the group's size, so each other option is tried once and the
    // starting one never.
    for (std::size_t step = 1; step < count; ++step) {
        // In a group of 4, going up from 0 gives (0 + 4 - 1) % 4 = 3, and going down from 3 gives
        // 0. Adding the size before subtracting keeps the unsigned index from wrapping below zero.
        const std::size_t index = direction == Step::Down ? (at + step) % count : (at + count - step) % count;
        if (usable(registry, screen, group[index]->name())) {
            return group[index]->name();
        }
    }
    return {};
}

bool runs(const Timer& timer) {
    // An interval of 0 stops a timer even while it is enabled.
    return timer.enabled() && timer.interval() > 0;
}

std::string tick(ScreenRegistry& registry, std::string_view screen, std::string_view timer) {
    // Asks only that the screen exists, not that it is shown or enabled as for a player's actions,
    // so a timer can tick on a hidden or disabled screen.
    Form* form = registry.find(screen);
    if (form == nullptr) {
        return std::string(screen) + " is not live";
    }
    Control* control = form->findField(timer);
    if (control == nullptr || control->kind() != ControlKind::Timer) {
        return std::string(screen) + " has no timer " + std::string(timer);
    }
    // A stopped timer is no error: the tick is accepted and its handler is not run.
    if (!runs(as<Timer>(*control))) {
        return {};
    }
    return run(registry, [control] {
        if (as<Timer>(*control).onTimer) {
            as<Timer>(*control).onTimer();
        }
    });
}

}  // namespace forms::input
