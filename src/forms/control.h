// The base of every control: its name on its screen, design geometry and font, and its properties by name.
#pragma once

#include "forms/geometry.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Declares a control in a screen's constructor under its member's own name, so the registered name and
// the member cannot differ: VELTRICK_FIELD(lblKicking, {.caption = "0"}, {1200, 480, 600, 255}).
#define VELTRICK_FIELD(member, ...) \
    member { *this, #member, __VA_ARGS__ }
// The same for a control declared outside its screen's class (a row of fields), on the given screen.
#define VELTRICK_FIELD_ON(form, member, ...) \
    member { form, #member, __VA_ARGS__ }

namespace forms {

class Form;
class Control;

enum class ControlKind {
    Label,
    Button,
    TextBox,
    ChoiceList,
    ScrollBar,
    Spinner,
    ProgressBar,
    OptionButton,
    Grid,
    Timer,
    Frame,
    Picture,
    Line,
    Shape,
};

// What a property's value is, for the career file: quoted text, a bare number, #TRUE# or #FALSE#, or a
// colour (the platform writes a colour as its number; the forms layer shows it as R,G,B).
enum class PropertyKind { Text, Number, Flag, Colour };

// One property under the platform's own name. A property without a setter is read-only.
struct Property {
    std::string_view name;
    PropertyKind kind;
    std::string (*get)(const Control&);
    void (*set)(Control&, const std::string&);
    // Written, it acts (a button's Value presses it, a grid's Sort sorts it); read, it always gives the
    // same, so a read tells nothing.
    bool action = false;
};

// The properties every control has: Visible, Enabled, Left, Top, Width, Height.
std::span<const Property> commonProperties();

// Flags as properties write them, True or False; a read also takes -1 and 0.
std::string flagText(bool value);
bool parseFlag(const std::string& text);
// A number property's text as a whole number; anything else raises FieldError.
int wholeNumber(const std::string& text);

class Control {
public:
    Control(Form& form, std::string name, Rect geometry, bool visible, bool enabled, Font font, std::string container);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& name() const { return m_name; }
    Form& form() const { return m_form; }
    // "SCREEN.FIELD", as messages and scripts name it.
    std::string path() const;
    virtual ControlKind kind() const = 0;

    // The property that a bare field reference means (Caption of a label, Value of a bar...).
    virtual std::string_view mainProperty() const = 0;
    // The control's own properties; the common ones are looked up after them.
    virtual std::span<const Property> ownProperties() const = 0;
    std::string property(std::string_view name) const;
    void setProperty(std::string_view name, const std::string& text);
    std::string value() const { return property(mainProperty()); }
    void setValueText(const std::string& text) { setProperty(mainProperty(), text); }
    std::vector<std::string_view> propertyNames() const;
    // The kind of a property by its name; an unknown name raises FieldError naming this field.
    PropertyKind propertyKind(std::string_view name) const;
    PropertyKind mainKind() const { return propertyKind(mainProperty()); }

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    const Rect& geometry() const { return m_geometry; }
    void setGeometry(const Rect& geometry);
    const Font& font() const { return m_font; }
    void setFont(const Font& font);
    // The frame or picture this control sits in ("" for the screen itself).
    const std::string& container() const { return m_container; }

    // Whether a player could use it now: visible and enabled, and so is its container.
    bool usable() const;

    // Bumped at every change of this control (and of its screen's revision with it), so the view
    // redraws only the controls that moved.
    std::uint64_t revision() const { return m_revision; }

protected:
    // Every setter calls this after a real change, so the view knows to redraw.
    void changed();

private:
    Form& m_form;
    std::string m_name;
    Rect m_geometry;
    bool m_visible;
    bool m_enabled;
    Font m_font;
    std::string m_container;
    std::uint64_t m_revision = 0;
};

// Reads a property's control as its own type; the tables below are only ever given their own kind.
template <class T>
const T& as(const Control& control) {
    return static_cast<const T&>(control);
}
template <class T>
T& as(Control& control) {
    return static_cast<T&>(control);
}

}  // namespace forms
