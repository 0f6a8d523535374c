// The common part of every control: name, geometry, visibility, and property access by name.
#include "forms/control.h"

#include "forms/errors.h"
#include "forms/form.h"
#include "forms/numtext.h"

#include <array>

namespace forms {

// Gives the controls one way to be read and written as text by property name, and keeps the state
// they share: place, font, visible and enabled flags. A call by name searches the control's own
// table, then the common one, and runs the getter or setter found there. The common setters turn
// the text into a flag or a whole number and go through the typed setters, which do nothing on an
// equal value and otherwise end in changed(), so control and screen revisions move together. Bad
// text, unknown names and writes to read-only properties raise FieldError.
std::string flagText(bool value) {
    return value ? "True" : "False";
}

bool parseFlag(const std::string& text) {
    if (text == "True" || text == "-1") {
        return true;
    }
    if (text == "False" || text == "0") {
        return false;
    }
    throw FieldError("\"" + text + "\" is not True or False");
}

// The cast drops the fraction, so comparing with the number as parsed finds one: "2.5" becomes 2,
// differs and is refused.
int wholeNumber(const std::string& text) {
    auto value = parseNumber(text);
    if (!value || *value != static_cast<int>(*value)) {
        throw FieldError("\"" + text + "\" is not a whole number");
    }
    return static_cast<int>(*value);
}

namespace {
// The four geometry setters copy the whole rectangle, change one side and hand it to setGeometry,
// so a write that alters nothing leaves the revision alone. The lambdas capture nothing, which
// lets them be stored as plain function pointers.
const std::array kCommon = {
    Property{"Visible", PropertyKind::Flag, [](const Control& c) { return flagText(c.visible()); },
             [](Control& c, const std::string& v) { c.setVisible(parseFlag(v)); }},
    Property{"Enabled", PropertyKind::Flag, [](const Control& c) { return flagText(c.enabled()); },
             [](Control& c, const std::string& v) { c.setEnabled(parseFlag(v)); }},
    Property{"Left", PropertyKind::Number, [](const Control& c) { return std::to_string(c.geometry().left); },
             [](Control& c, const std::string& v) {
                 Rect g = c.geometry();
                 g.left = wholeNumber(v);
                 c.setGeometry(g);
             }},
    Property{"Top", PropertyKind::Number, [](const Control& c) { return std::to_string(c.geometry().top); },
             [](Control& c, const std::string& v) {
                 Rect g = c.geometry();
                 g.top = wholeNumber(v);
                 c.setGeometry(g);
             }},
    Property{"Width", PropertyKind::Number, [](const Control& c) { return std::to_string(c.geometry().width); },
             [](Control& c, const std::string& v) {
                 Rect g = c.geometry();
                 g.width = wholeNumber(v);
                 c.setGeometry(g);
             }},
    Property{"Height", PropertyKind::Number, [](const Control& c) { return std::to_string(c.geometry().height); },
             [](Control& c, const std::string& v) {
                 Rect g = c.geometry();
                 g.height = wholeNumber(v);
                 c.setGeometry(g);
             }},
};
}  // namespace

std::span<const Property> commonProperties() {
    return kCommon;
}

Control::Control(Form& form, std::string name, Rect geometry, bool visible, bool enabled, Font font,
                 std::string container)
    : m_form(form), m_name(std::move(name)), m_geometry(geometry), m_visible(visible), m_enabled(enabled),
      m_font(std::move(font)), m_container(std::move(container)) {
    // Comes after the members are set, so the form can read the name. The derived control is not
    // built yet: registration may keep the reference but must not call kind() or another pure
    // virtual.
    form.registerControl(*this);
}

std::string Control::path() const {
    return m_form.name() + "." + m_name;
}

namespace {
// Own properties are searched first, so one named like a common property would hide it. Names must
// match exactly, case included.
const Property* findProperty(const Control& control, std::string_view name) {
    for (const Property& property : control.ownProperties()) {
        if (property.name == name) {
            return &property;
        }
    }
    for (const Property& property : commonProperties()) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

const Property& knownProperty(const Control& control, std::string_view name) {
    const Property* property = findProperty(control, name);
    if (property == nullptr) {
        throw FieldError(control.path() + " has no property " + std::string(name));
    }
    return *property;
}
}  // namespace

std::string Control::property(std::string_view name) const {
    return knownProperty(*this, name).get(*this);
}

PropertyKind Control::propertyKind(std::string_view name) const {
    return knownProperty(*this, name).kind;
}

void Control::setProperty(std::string_view name, const std::string& text) {
    const Property* property = &knownProperty(*this, name);
    // A table entry marks a property read-only by a null setter, so this test has to come before
    // the call.
    if (property->set == nullptr) {
        throw FieldError(path() + "." + std::string(name) + " cannot be set");
    }
    // Setters know only the bad text; the field is added here, as in SCREEN.FIELD.Visible: "maybe"
    // is not True or False. A FieldError from a handler that the setter runs gets the same prefix.
    try {
        property->set(*this, text);
    } catch (const FieldError& error) {
        throw FieldError(path() + "." + std::string(name) + ": " + error.what());
    }
}

std::vector<std::string_view> Control::propertyNames() const {
    std::vector<std::string_view> names;
    for (const Property& property : ownProperties()) {
        names.push_back(property.name);
    }
    for (const Property& property : commonProperties()) {
        names.push_back(property.name);
    }
    return names;
}

void Control::setVisible(bool visible) {
    if (m_visible == visible) {
        return;
    }
    m_visible = visible;
    changed();
}

void Control::setEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    changed();
}

void Control::setGeometry(const Rect& geometry) {
    if (m_geometry == geometry) {
        return;
    }
    m_geometry = geometry;
    changed();
}

void Control::setFont(const Font& font) {
    if (m_font == font) {
        return;
    }
    m_font = font;
    changed();
}

// Climbs from container to container, so a control in a hidden frame is unusable though its own
// flags are still true. A container name that finds no field ends the climb as the screen itself
// does. Containers must not hold one another in a circle, or the climb would not end.
bool Control::usable() const {
    if (!m_visible || !m_enabled) {
        return false;
    }
    if (m_container.empty()) {
        return true;
    }
    Control* holder = m_form.findField(m_container);
    return holder == nullptr || holder->usable();
}

void Control::changed() {
    ++m_revision;
    m_form.touch();
}

}  // namespace forms
