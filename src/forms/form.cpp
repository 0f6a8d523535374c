// A screen's fields by name, its default and cancel buttons, and its caption.
#include "forms/form.h"

#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/errors.h"

#include <algorithm>

namespace forms {

namespace {
// The constructor increments this before use, so the first screen gets 1 and no screen ever has 0.
// It is a plain integer, so screens must not be created on two threads at once.
std::uint64_t g_lastSerial = 0;
}  // namespace

Form::Form(std::string name, FormDesign design)
    : m_name(std::move(name)), m_serial(++g_lastSerial), m_design(std::move(design)) {}

Form::~Form() = default;

void Form::setCaption(std::string caption) {
    // An unchanged caption leaves the revision as it was, so it causes no redraw.
    if (m_design.caption != caption) {
        m_design.caption = std::move(caption);
        touch();
    }
}

void Form::setKeyPreview(bool on) {
    m_design.keyPreview = on;
}

Control* Form::findField(std::string_view name) const {
    // With no slots, the mask below would wrap to the largest number and the probe would read
    // outside the table.
    if (m_byName.empty()) {
        return nullptr;
    }
    const std::size_t mask = m_byName.size() - 1;
    // The search ends at the name or at the first free slot, and the table is never more than half
    // full, so a free slot exists. With 64 slots, a probe that starts at 63 goes on at 0.
    for (std::size_t at = NameHash{}(name) & mask;; at = (at + 1) & mask) {
        Control* control = m_byName[at];
        if (control == nullptr || control->name() == name) {
            return control;
        }
    }
}

Control& Form::field(std::string_view name) const {
    if (Control* control = findField(name)) {
        return *control;
    }
    throw FieldError(m_name + " has no field " + std::string(name));
}

Button* Form::defaultButton() const {
    for (Control* control : m_controls) {
        if (control->kind() == ControlKind::Button && as<Button>(*control).isDefault()) {
            return &as<Button>(*control);
        }
    }
    return nullptr;
}

Button* Form::cancelButton() const {
    for (Control* control : m_controls) {
        if (control->kind() == ControlKind::Button && as<Button>(*control).isCancel()) {
            return &as<Button>(*control);
        }
    }
    return nullptr;
}

void Form::registerControl(Control& control) {
    // The 33rd control finds 64 slots too few (2 * 33 = 66), so the table doubles to 128. A new
    // size changes the mask and so each name's slot, hence the rebuild. Sizes stay powers of two,
    // which the mask needs.
    if (2 * (m_controls.size() + 1) > m_byName.size()) {
        constexpr std::size_t kFirstSlots = 64;
        m_byName.assign(std::max(kFirstSlots, 2 * m_byName.size()), nullptr);
        for (Control* placed : m_controls) {
            placeByName(*placed);
        }
    }
    placeByName(control);
    // Added only after the rebuild above, which would otherwise place this control twice.
    m_controls.push_back(&control);
}

void Form::placeByName(Control& control) {
    const std::size_t mask = m_byName.size() - 1;
    std::size_t at = NameHash{}(control.name()) & mask;
    // Equal names start at the same slot, so a duplicate is met on the way to the free one.
    for (; m_byName[at] != nullptr; at = (at + 1) & mask) {
        VELTRICK_ASSERT(m_byName[at]->name() != control.name());
    }
    m_byName[at] = &control;
}

}  // namespace forms
