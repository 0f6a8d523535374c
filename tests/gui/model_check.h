// Checks a window's widgets against the screen they draw, control by control.
#pragma once

#include "forms/form.h"
#include "gui/screenwindow.h"

namespace guitest {

// Title, size, frame and enabled state of the window; then each control's widget: geometry, shown and
// enabled state, and its main value as the control's kind shows it.
void expectWindowMatchesModel(const gui::ScreenWindow& window, const forms::Form& form);

// Whether the window shows only part of its screen, the rest scrolled out of view: a scrolling area of the
// window's own holds a page larger than the window.
bool pageScrolls(const gui::ScreenWindow& window);

}  // namespace guitest
