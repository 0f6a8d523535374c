// What "the window shows the screen" means for each kind of control.
#include "model_check.h"

#include "forms/controls.h"
#include "gui/captionLabel.h"
#include "gui/frameWidget.h"
#include "gui/look.h"
#include "gui/windowFrames_table.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace guitest {

namespace {

using forms::as;
using forms::ControlKind;

// Reads the string as UTF-8, so an accented caption compares as the characters the widget holds
// and not as bytes.
QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// Compares one control with its widget: first the state every kind shares, then what its kind
// shows, last its parent. A fatal assertion returns from this function alone, so the caller's loop
// still goes on to the next control.
void expectControl(const forms::Control& control, const QWidget* widget) {
    SCOPED_TRACE(control.path());
    // A timer has nothing to draw, so a null widget is the right answer for it; this must come
    // before the assertion below, which takes null as a failure.
    if (control.kind() == ControlKind::Timer) {
        EXPECT_EQ(widget, nullptr);
        return;
    }
    ASSERT_NE(widget, nullptr);
    const forms::Rect& g = control.geometry();
    if (control.kind() != ControlKind::Line) {
        EXPECT_EQ(widget->geometry(), QRect(gui::pixels(g.left), gui::pixels(g.top), gui::pixels(g.width),
                                            gui::pixels(g.height)));
    }
    // isHidden() tells the widget's own state, while isVisible() would be false for every control
    // of a window not yet shown.
    EXPECT_EQ(!widget->isHidden(), control.visible());
    // The control's own state, whatever its window's.
    EXPECT_EQ(!widget->testAttribute(Qt::WA_ForceDisabled), control.enabled());
    switch (control.kind()) {
    case ControlKind::Label: {
        auto* label = dynamic_cast<const gui::CaptionLabel*>(widget);
        ASSERT_NE(label, nullptr);
        const QString caption = text(as<forms::Label>(control).caption());
        // caption() is the whole caption; text() is what the label draws, which may be shorter.
        EXPECT_EQ(label->caption(), caption);
        // A caption too long for its label is shown cut short (or not at all where not even the ellipsis
        // fits, as in the career screen's two-pixel store of the rating average), and whole in the tooltip.
        if (label->text() != caption) {
            EXPECT_TRUE(label->text().isEmpty() || label->text().endsWith(QChar(0x2026)))
                << label->text().toStdString() << " for " << caption.toStdString() << " in " << label->width();
            EXPECT_EQ(label->toolTip(), caption);
        }
        // Under Qt's automatic format a caption that looks like markup would be drawn as rich text
        // instead of as written.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        break;
    }
    case ControlKind::Button: {
        auto* button = qobject_cast<const QPushButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), text(as<forms::Button>(control).caption()));
        EXPECT_EQ(button->isDefault(), as<forms::Button>(control).isDefault());
        break;
    }
    case ControlKind::TextBox: {
        auto* edit = qobject_cast<const QLineEdit*>(widget);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), text(as<forms::TextBox>(control).text()));
        break;
    }
    case ControlKind::ChoiceList: {
        auto* combo = qobject_cast<const QComboBox*>(widget);
        ASSERT_NE(combo, nullptr);
        const auto& list = as<forms::ChoiceList>(control);
        EXPECT_EQ(combo->count(), static_cast<int>(list.items().size()));
        EXPECT_EQ(combo->currentIndex(), list.listIndex());
        // With nothing chosen in a list that can't be edited, the index alone is compared. An
        // editable list can show typed text at index -1, so its text counts there too.
        if (list.editable() || list.listIndex() >= 0) {
            EXPECT_EQ(combo->currentText(), text(list.text()));
        }
        break;
    }
    case ControlKind::ScrollBar: {
        auto* bar = qobject_cast<const QScrollBar*>(widget);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value(), as<forms::RangeControl>(control).value());
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = qobject_cast<const QProgressBar*>(widget);
        ASSERT_NE(bar, nullptr);
        const auto& model = as<forms::ProgressBar>(control);
        // The model's value may lie outside the bar's range: 130 is expected as 100, and -5 as 0.
        EXPECT_EQ(bar->value(), std::clamp(model.value(), 0, 100));
        EXPECT_EQ(bar->text(), text(model.caption()));
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = qobject_cast<const QRadioButton*>(widget);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->isChecked(), as<forms::OptionButton>(control).value());
        EXPECT_EQ(option->text(), text(as<forms::OptionButton>(control).caption()));
        break;
    }
    case ControlKind::Grid: {
        auto* table = qobject_cast<const QTableWidget*>(widget);
        ASSERT_NE(table, nullptr);
        const auto& grid = as<forms::Grid>(control);
        // The sizes must agree before the cells are read, as item() gives null outside the table
        // and the loop dereferences what it returns.
        ASSERT_EQ(table->rowCount(), grid.rows());
        ASSERT_EQ(table->columnCount(), grid.cols());
        for (int row = 0; row < grid.rows(); ++row) {
            for (int col = 0; col < grid.cols(); ++col) {
                EXPECT_EQ(table->item(row, col)->text(), text(grid.cell(row, col))) << row << "," << col;
            }
        }
        for (int col = 0; col < grid.cols(); ++col) {
            EXPECT_EQ(table->columnWidth(col), gui::pixels(grid.colWidth(col)));
        }
        break;
    }
    case ControlKind::Frame: {
        auto* frame = dynamic_cast<const gui::FrameWidget*>(widget);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->caption(), text(as<forms::Frame>(control).caption()));
        break;
    }
    // The remaining kinds, Line among them, have no value compared, only the shared state above
    // and the container below.
    default:
        break;
    }
    // A control in a container sits in that container's widget.
    if (!control.container().empty()) {
        // Qt measures geometry() from the parent, so the position compared above is the one within
        // this container.
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), text(control.container()));
    }
}

}  // namespace

void expectWindowMatchesModel(const gui::ScreenWindow& window, const forms::Form& form) {
    SCOPED_TRACE(form.name());
    EXPECT_EQ(window.windowTitle(), text(form.caption()));
    // A widget's size() leaves out the title bar and borders, so the form's size is that of the
    // drawing area.
    EXPECT_EQ(window.size(), QSize(gui::pixels(form.width()), gui::pixels(form.height())));
    EXPECT_EQ(window.isEnabled(), form.enabled());
    EXPECT_EQ(bool(window.windowFlags() & Qt::FramelessWindowHint), !form.titleBar());
    // A close box only where a close runs the screen's own way out; no window of a fixed size maximizes.
    const gui::WindowFrame& frame = gui::windowFrame(form.name());
    // The table's entry counts only with a title bar: closeBox true on a form without one still
    // expects no close button.
    EXPECT_EQ(bool(window.windowFlags() & Qt::WindowCloseButtonHint), frame.closeBox && form.titleBar());
    EXPECT_EQ(bool(window.windowFlags() & Qt::WindowMinimizeButtonHint), frame.minimizeBox && form.titleBar());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const forms::Control* control : form.controls()) {
        // The null for a timer goes through unchecked, since expectControl decides whether it is
        // right.
        expectControl(*control, window.widgetFor(control->name()));
    }
}

bool pageScrolls(const gui::ScreenWindow& window) {
    // Only the window's direct children are searched, so a scrolling area nested inside one of its
    // controls doesn't count.
    const auto* area = window.findChild<const QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    // No area, or an area without a page, gives false before any size is read. A 640x900 page in a
    // 640x480 window gives true, and a page of the window's exact size gives false.
    return area != nullptr && area->widget() != nullptr && area->widget()->size() != window.size();
}

}  // namespace guitest
