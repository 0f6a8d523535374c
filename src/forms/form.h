// A screen: a window of the game and at the same time a record of its state, one field per control.
#pragma once

#include "forms/geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

class Button;
class Control;

// A hash of names that finds a std::string key from a std::string_view without making a string:
// fields and screens are looked up by name on nearly every handler, and their names are short, so
// a byte at a time (FNV-1a) inline beats a general hash called out of line.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash);
    }
};

struct FormDesign {
    std::string caption{};
    int width = 4800;   // client area, twips
    int height = 3600;  // client area, twips
    bool titleBar = true;
    // The screen sees key presses before its controls do.
    bool keyPreview = false;
    Colour backColour = colours::kButtonFace;
    // The label whose caption names what the window shows where its caption stays the same (the round's
    // caption says "Round One" every week; its heading says "GRAND FINAL MATCHES"): a screen reader reads
    // it with the window's name.
    std::string spokenHeading{};
};

// Key codes the game tells apart; key presses carry the character code instead.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

class Form {
public:
    Form(std::string name, FormDesign design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const std::string& name() const { return m_name; }
    // Unique to this screen object among every one created in the program: a screen destroyed and
    // created again at the same address has a new one, so a field found once can be kept until then.
    std::uint64_t serial() const { return m_serial; }
    const std::string& caption() const { return m_design.caption; }
    void setCaption(std::string caption);
    int width() const { return m_design.width; }
    int height() const { return m_design.height; }
    bool titleBar() const { return m_design.titleBar; }
    bool keyPreview() const { return m_design.keyPreview; }
    const std::string& spokenHeading() const { return m_design.spokenHeading; }
    void setKeyPreview(bool on);
    Colour backColour() const { return m_design.backColour; }

    // Set by the registry only.
    bool shown() const { return m_shown; }
    bool enabled() const { return m_enabled; }

    // The load handler, run by the registry once at every creation of the screen.
    virtual bool hasLoadHandler() const { return false; }
    virtual void Form_Load() {}
    // With key preview on: every key press that produces a character (set keyAscii to 0 to swallow it),
    // and every key down.
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyDown(int keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }

    // Every control, in declaration order.
    const std::vector<Control*>& controls() const { return m_controls; }
    Control* findField(std::string_view name) const;
    // An unknown name raises FieldError naming "SCREEN.FIELD".
    Control& field(std::string_view name) const;
    Button* defaultButton() const;
    Button* cancelButton() const;

    // Called by each control's constructor; a name used twice is a programmer error.
    void registerControl(Control& control);
    // Bumped at every change of a field or of the screen, so the view redraws only what moved.
    std::uint64_t revision() const { return m_revision; }
    void touch() { ++m_revision; }

    // The control that holds the focus as soon as a player can use it, for a state the game puts back
    // rather than plays to: a career loaded at its season's end finds the focus on PLAY, as one played
    // there does. The view takes it, once, when it opens the screen's window; a move of the focus by the
    // player before the control is usable leaves the focus where the player put it.
    void owesFocusTo(const Control& control) { m_focusOwedTo = &control; }
    const Control* takeFocusOwed() { return std::exchange(m_focusOwedTo, nullptr); }

private:
    friend class ScreenRegistry;
    std::string m_name;
    std::uint64_t m_serial;
    FormDesign m_design;
    bool m_shown = false;
    bool m_enabled = true;
    std::uint64_t m_revision = 0;
    const Control* m_focusOwedTo = nullptr;
    void placeByName(Control& control);
    std::vector<Control*> m_controls;
    // The controls by name, open-addressed (the next free slot on a collision, never more than half
    // full): a screen registers up to a few hundred controls as it is created, and a map allocating
    // a node for each was a fifth of the work of a career's load, which creates a dozen screens.
    std::vector<Control*> m_byName;
};

}  // namespace forms
