// A screen's fields by name, its default and cancel buttons, and its caption.
#include "forms/form.h"

#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/errors.h"

namespace forms {

namespace {
std::uint64_t g_lastSerial = 0;
}  // namespace

Form::Form(std::string name, FormDesign design)
    : m_name(std::move(name)), m_serial(++g_lastSerial), m_design(std::move(design)) {}

Form::~Form() = default;

void Form::setCaption(std::string caption) {
    if (m_design.caption != caption) {
        m_design.caption = std::move(caption);
        touch();
    }
}

void Form::setKeyPreview(bool on) {
    m_design.keyPreview = on;
}

Control* Form::findField(std::string_view name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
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
    bool inserted = m_byName.emplace(std::string_view(control.name()), &control).second;
    VELTRICK_ASSERT(inserted);
    m_controls.push_back(&control);
}

}  // namespace forms
