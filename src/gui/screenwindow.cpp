// Building a screen's widgets from its controls, and syncing them from the model.
#include "gui/screenwindow.h"

#include "forms/controls.h"
#include "forms/input.h"
#include "forms/numtext.h"
#include "gui/look.h"
#include "gui/screenview.h"
#include "gui/widgets.h"
#include "gui/windowFrames_table.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>

namespace gui {

namespace {

using forms::as;
using forms::Control;
using forms::ControlKind;

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A window that belongs to another is a dialog's kind of window: only for those does the window manager
// learn the owner, and keep the window above it. A window that stands alone must not be one, or it would
// be kept above every window of the game.
Qt::WindowFlags flagsFor(const forms::Form& form, const WindowFrame& frame, bool owned) {
    const Qt::WindowFlags kind = owned ? Qt::Dialog : Qt::Window;
    if (!form.titleBar()) {
        return kind | Qt::FramelessWindowHint;
    }
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.closeBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (frame.minimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

Qt::Alignment alignment(forms::Alignment value, Qt::Alignment vertical) {
    switch (value) {
    case forms::Alignment::Left:
        return Qt::AlignLeft | vertical;
    case forms::Alignment::Right:
        return Qt::AlignRight | vertical;
    case forms::Alignment::Centre:
        return Qt::AlignHCenter | vertical;
    }
    return Qt::AlignLeft | vertical;
}

// Foreground colours are set for the active and inactive groups only, so a disabled control still greys.
void setForeground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Active, role) == colour && palette.color(QPalette::Inactive, role) == colour) {
        return;
    }
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    if (palette.color(QPalette::Active, role) == colour && palette.color(QPalette::Disabled, role) == colour) {
        return;
    }
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void setFill(QWidget* widget, bool fill) {
    if (widget->autoFillBackground() != fill) {
        widget->setAutoFillBackground(fill);
    }
}

void setFrame(QFrame* frame, int style, int width) {
    if (frame->frameStyle() != style) {
        frame->setFrameStyle(style);
    }
    if (frame->lineWidth() != width) {
        frame->setLineWidth(width);
    }
}

// A disabled screen takes no input but looks as it did; only a control disabled itself (or in a disabled
// container) greys. Qt greys whatever sits in a disabled window, so the disabled colours of a control
// that is itself enabled are made its normal ones.
void setDisabledLook(QWidget* widget, bool greyed) {
    QPalette palette = widget->palette();
    bool changed = false;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        const QColor wanted = greyed ? QApplication::palette().color(QPalette::Disabled, role)
                                     : palette.color(QPalette::Active, role);
        if (palette.color(QPalette::Disabled, role) != wanted) {
            palette.setColor(QPalette::Disabled, role, wanted);
            changed = true;
        }
    }
    if (changed) {
        widget->setPalette(palette);
    }
}

bool enabledWithContainers(const Control& control) {
    for (const Control* at = &control; at != nullptr;
         at = at->container().empty() ? nullptr : control.form().findField(at->container())) {
        if (!at->enabled()) {
            return false;
        }
    }
    return true;
}

// The grid's general alignment: numbers to the right, other text to the left.
Qt::Alignment cellAlignment(const std::string& cell) {
    return forms::parseNumber(cell) ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
}

bool hasFont(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::TextBox:
    case ControlKind::ChoiceList:
    case ControlKind::OptionButton:
    case ControlKind::Grid:
    case ControlKind::Frame:
        return true;
    default:
        return false;
    }
}

void syncLabel(const forms::Label& model, CaptionLabel* label) {
    const forms::LabelDesign& design = model.design();
    label->setCaption(text(design.caption));
    const Qt::Alignment wanted = alignment(design.alignment, Qt::AlignTop);
    if (label->alignment() != wanted) {
        label->setAlignment(wanted);
    }
    // The platform wraps any label laid out taller than a line, whatever its WordWrap says.
    const int lineHeight = QFontMetrics(label->font()).lineSpacing();
    const bool wrap = design.wordWrap || pixels(model.geometry().height) >= 2 * lineHeight;
    if (label->wordWrap() != wrap) {
        label->setWordWrap(wrap);
    }
    label->refit();
    setForeground(label, QPalette::WindowText, qtColour(design.foreColour));
    setBackground(label, QPalette::Window, qtColour(design.backColour));
    setFill(label, !design.transparent);
    setFrame(label, design.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame, 1);
}

void syncButton(const forms::Button& model, ColourButton* button) {
    if (button->text() != text(model.caption())) {
        button->setText(text(model.caption()));
        // The access letter stays drawn, but pressing it is the screen's business, not Qt's.
        button->setShortcut(QKeySequence());
    }
    if (button->isDefault() != model.isDefault()) {
        button->setDefault(model.isDefault());
    }
    const QColor back = qtColour(model.backColour());
    setBackground(button, QPalette::Button, back);
    setForeground(button, QPalette::ButtonText, readableTextOn(back));
}

void syncTextBox(const forms::TextBox& model, QLineEdit* edit) {
    const forms::TextBoxDesign& design = model.design();
    if (edit->text() != text(design.text)) {
        const int cursor = edit->cursorPosition();
        edit->setText(text(design.text));
        edit->setCursorPosition(std::min(cursor, static_cast<int>(edit->text().size())));
    }
    const int maxLength = design.maxLength > 0 ? design.maxLength : 32767;
    if (edit->maxLength() != maxLength) {
        edit->setMaxLength(maxLength);
    }
    if (edit->isReadOnly() != design.locked) {
        edit->setReadOnly(design.locked);
    }
    const Qt::Alignment wanted = alignment(design.alignment, Qt::AlignVCenter);
    if (edit->alignment() != wanted) {
        edit->setAlignment(wanted);
    }
    setForeground(edit, QPalette::Text, qtColour(design.foreColour));
    setBackground(edit, QPalette::Base, qtColour(design.backColour));
}

void syncChoiceList(const forms::ChoiceList& model, QComboBox* combo) {
    const auto& items = model.items();
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i) {
        same = combo->itemText(i) == text(items[static_cast<std::size_t>(i)]);
    }
    if (!same) {
        combo->clear();
        for (const std::string& item : items) {
            combo->addItem(text(item));
        }
    }
    const int index = model.listIndex();
    if (combo->currentIndex() != index) {
        combo->setCurrentIndex(index);
    }
    if (combo->isEditable() && combo->currentText() != text(model.text())) {
        combo->setEditText(text(model.text()));
    }
}

void syncRange(const forms::RangeControl& model, QScrollBar* bar) {
    // The platform allows Min above Max, the bar then running the other way.
    const int low = std::min(model.min(), model.max());
    const int high = std::max(model.min(), model.max());
    if (bar->minimum() != low || bar->maximum() != high) {
        bar->setRange(low, high);
    }
    const bool inverted = model.min() > model.max();
    if (bar->invertedAppearance() != inverted) {
        bar->setInvertedAppearance(inverted);
        bar->setInvertedControls(inverted);
    }
    if (bar->singleStep() != model.smallChange()) {
        bar->setSingleStep(model.smallChange());
    }
    if (bar->pageStep() != model.largeChange()) {
        bar->setPageStep(model.largeChange());
    }
    if (bar->value() != model.value()) {
        bar->setValue(model.value());
    }
}

void syncProgressBar(const forms::ProgressBar& model, CaptionBar* bar) {
    // The model's value runs past both ends; the bar draws it within them.
    const int drawn = std::clamp(model.value(), 0, 100);
    if (bar->value() != drawn) {
        bar->setValue(drawn);
    }
    bar->setCaption(text(model.caption()));
    const QColor fill = qtColour(model.foreColour());
    setBackground(bar, QPalette::Highlight, fill);
    // The caption over the filled part in black or white, whichever reads on the fill.
    setBackground(bar, QPalette::HighlightedText, readableTextOn(fill));
    // The same over the part the bar has not reached, on the bar's own background.
    const QColor back = qtColour(model.backColour());
    setBackground(bar, QPalette::Base, back);
    setBackground(bar, QPalette::Window, back);
    setBackground(bar, QPalette::Text, readableTextOn(back));
    setBackground(bar, QPalette::WindowText, readableTextOn(back));
}

void syncOptionButton(const forms::OptionButton& model, QRadioButton* option) {
    if (option->text() != text(model.caption())) {
        option->setText(text(model.caption()));
        option->setShortcut(QKeySequence());
    }
    if (option->isChecked() != model.value()) {
        option->setChecked(model.value());
    }
    setForeground(option, QPalette::WindowText, qtColour(model.foreColour()));
    setBackground(option, QPalette::Window, qtColour(model.backColour()));
}

void syncGrid(const forms::Grid& model, QTableWidget* table) {
    if (table->rowCount() != model.rows()) {
        table->setRowCount(model.rows());
    }
    if (table->columnCount() != model.cols()) {
        table->setColumnCount(model.cols());
    }
    for (int col = 0; col < model.cols(); ++col) {
        const int width = pixels(model.colWidth(col));
        if (table->columnWidth(col) != width) {
            table->setColumnWidth(col, width);
        }
    }
    const QColor fixed = qtColour(forms::colours::kButtonFace);
    for (int row = 0; row < model.rows(); ++row) {
        for (int col = 0; col < model.cols(); ++col) {
            QTableWidgetItem* item = table->item(row, col);
            if (item == nullptr) {
                item = new QTableWidgetItem;
                item->setFlags(Qt::ItemIsEnabled);
                if (row < model.fixedRows() || col < model.fixedCols()) {
                    item->setBackground(fixed);
                }
                table->setItem(row, col, item);
            }
            const std::string& cell = model.cell(row, col);
            if (item->text() != text(cell)) {
                item->setText(text(cell));
                item->setTextAlignment(cellAlignment(cell));
            }
        }
    }
}

void syncFrame(const forms::Frame& model, FrameWidget* frame) {
    const forms::FrameDesign& design = model.design();
    frame->setCaption(text(design.caption));
    frame->setBorder(design.border);
    setForeground(frame, QPalette::WindowText, qtColour(design.foreColour));
    setBackground(frame, QPalette::Window, qtColour(design.backColour));
    setFill(frame, true);
}

void syncPicture(const forms::Picture& model, PicturePanel* panel) {
    const forms::PictureDesign& design = model.design();
    setBackground(panel, QPalette::Window, qtColour(model.backColour()));
    setFill(panel, true);
    setFrame(panel, design.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame, 2);
    panel->setArtwork(design.artwork);
}

}  // namespace

const WindowFrame& windowFrame(std::string_view screen) {
    static constexpr WindowFrame kUnknown{};
    const auto found = std::find_if(kWindowFrames.begin(), kWindowFrames.end(),
                                    [screen](const WindowFrame& frame) { return frame.screen == screen; });
    return found == kWindowFrames.end() ? kUnknown : *found;
}

ScreenWindow::ScreenWindow(ScreenView& view, forms::Form& form)
    : QWidget(nullptr, flagsFor(form, windowFrame(form.name()), false)),
      m_view(view),
      m_form(&form),
      m_screen(form.name()) {
    setObjectName(text(m_screen));
    setAutoFillBackground(true);
    for (Control* control : form.controls()) {
        m_bindings.push_back(Binding{control, makeWidget(*control), std::nullopt, std::nullopt});
    }
    // Controls in a frame or picture move into it; their geometry is then the container's.
    for (const Binding& binding : m_bindings) {
        const std::string& container = binding.control->container();
        if (binding.widget != nullptr && !container.empty()) {
            if (QWidget* holder = widgetFor(container)) {
                binding.widget->setParent(holder);
            }
        }
    }
    sync(true);
}

QWidget* ScreenWindow::makeWidget(Control& control) {
    forms::ScreenRegistry& registry = m_view.registry();
    ScreenView& view = m_view;
    const std::string screen = m_screen;
    const std::string name = control.name();
    auto click = [&view, &registry, screen, name] {
        view.act(screen, [&registry, screen, name] { return forms::input::click(registry, screen, name); });
    };
    auto setValue = [&view, &registry, screen, name](int value) {
        view.act(screen, [&registry, screen, name, value] {
            return forms::input::setValue(registry, screen, name, value);
        });
    };
    auto type = [&view, &registry, screen, name](const QString& typed) {
        view.act(screen, [&registry, screen, name, typed = typed.toStdString()] {
            return forms::input::type(registry, screen, name, typed);
        });
    };

    QWidget* widget = nullptr;
    switch (control.kind()) {
    case ControlKind::Label: {
        auto* label = new CaptionLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->onClick = click;
        widget = label;
        break;
    }
    case ControlKind::Button: {
        auto* button = new ColourButton(this);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button, click);
        widget = button;
        break;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(this);
        QObject::connect(edit, &QLineEdit::textEdited, edit, type);
        widget = edit;
        break;
    }
    case ControlKind::ChoiceList: {
        auto* combo = new QComboBox(this);
        combo->setMaxVisibleItems(kListRows);
        combo->setEditable(as<forms::ChoiceList>(control).editable());
        combo->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo, &QComboBox::activated, combo, [&view, &registry, screen, name, combo](int index) {
            view.act(screen, [&registry, screen, name, chosen = combo->itemText(index).toStdString()] {
                return forms::input::choose(registry, screen, name, chosen);
            });
        });
        if (combo->lineEdit() != nullptr) {
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, type);
        }
        widget = combo;
        break;
    }
    case ControlKind::ScrollBar: {
        const forms::Rect& g = control.geometry();
        auto* bar = new KeyScrollBar(g.height > g.width ? Qt::Vertical : Qt::Horizontal, this);
        // The change event comes when a drag ends, as on the platform, not at every step of it.
        bar->setTracking(false);
        // Reached by Tab and moved by the arrow and Page keys, as any scroll bar of the platform's.
        bar->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(bar, &QScrollBar::valueChanged, bar, setValue);
        widget = bar;
        break;
    }
    case ControlKind::Spinner: {
        auto* spinner = new SpinnerWidget(this);
        spinner->onStep = [&view, &registry, screen, name](forms::input::Step direction) {
            view.act(screen, [&registry, screen, name, direction] {
                return forms::input::step(registry, screen, name, direction);
            });
        };
        widget = spinner;
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = new CaptionBar(this);
        bar->setRange(0, 100);
        bar->setTextVisible(true);
        bar->setAlignment(Qt::AlignCenter);
        widget = bar;
        break;
    }
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(this);
        // The screen keeps its groups exclusive; the button only shows what the screen says.
        option->setAutoExclusive(false);
        QObject::connect(option, &QRadioButton::clicked, option, click);
        widget = option;
        break;
    }
    case ControlKind::Grid: {
        auto* table = new QTableWidget(this);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->verticalHeader()->setMinimumSectionSize(1);
        // The grid's rows are 240 twips high.
        table->verticalHeader()->setDefaultSectionSize(pixels(240));
        table->horizontalHeader()->setMinimumSectionSize(1);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->setFocusPolicy(Qt::NoFocus);
        table->setWordWrap(false);
        table->setGridStyle(Qt::SolidLine);
        QObject::connect(table, &QTableWidget::cellClicked, table, [&view, &registry, screen, name](int row, int col) {
            view.act(screen, [&registry, screen, name, row, col] {
                return forms::input::clickCell(registry, screen, name, row, col);
            });
        });
        widget = table;
        break;
    }
    case ControlKind::Timer:
        return nullptr;
    case ControlKind::Frame: {
        auto* frame = new FrameWidget(this);
        frame->onClick = click;
        widget = frame;
        break;
    }
    case ControlKind::Picture: {
        auto* panel = new PicturePanel(this);
        panel->onClick = click;
        widget = panel;
        break;
    }
    case ControlKind::Line:
        widget = new LineWidget(this);
        break;
    case ControlKind::Shape:
        widget = new ShapeWidget(this);
        break;
    }
    widget->setObjectName(text(name));
    return widget;
}

QWidget* ScreenWindow::widgetFor(std::string_view control) const {
    for (const Binding& binding : m_bindings) {
        if (binding.control->name() == control) {
            return binding.widget;
        }
    }
    return nullptr;
}

void ScreenWindow::sync(bool force) {
    if (!force && m_revision == m_form->revision()) {
        return;
    }
    m_revision = m_form->revision();
    if (windowTitle() != text(m_form->caption())) {
        setWindowTitle(text(m_form->caption()));
    }
    const QSize size(pixels(m_form->width()), pixels(m_form->height()));
    if (this->size() != size || minimumSize() != size) {
        setFixedSize(size);
    }
    setBackground(this, QPalette::Window, qtColour(m_form->backColour()));
    if (isEnabled() != m_form->enabled()) {
        setEnabled(m_form->enabled());
    }
    // A frame's or picture's state reaches the look of the controls inside it.
    bool all = force;
    for (const Binding& binding : m_bindings) {
        const ControlKind kind = binding.control->kind();
        if (!all && binding.widget != nullptr && binding.seen != binding.control->revision() &&
            (kind == ControlKind::Frame || kind == ControlKind::Picture)) {
            all = true;
        }
    }
    for (Binding& binding : m_bindings) {
        if (binding.widget != nullptr && (all || binding.seen != binding.control->revision())) {
            syncControl(binding);
        }
    }
    if (all) {
        ++m_fullSyncs;
    }
}

void ScreenWindow::restoreInput() {
    for (Binding& binding : m_bindings) {
        switch (binding.control->kind()) {
        case ControlKind::TextBox:
        case ControlKind::ChoiceList:
        case ControlKind::ScrollBar:
        case ControlKind::OptionButton:
            syncControl(binding);
            break;
        default:
            break;
        }
    }
}

void ScreenWindow::syncFont(Binding& binding) {
    if (binding.font && *binding.font == binding.control->font()) {
        return;
    }
    binding.font = binding.control->font();
    binding.widget->setFont(qtFont(*binding.font));
}

void ScreenWindow::syncGeometry(const Binding& binding) {
    const forms::Rect& g = binding.control->geometry();
    const QRect wanted(pixels(g.left), pixels(g.top), pixels(g.width), pixels(g.height));
    if (binding.widget->geometry() != wanted) {
        binding.widget->setGeometry(wanted);
    }
}

void ScreenWindow::syncControl(Binding& binding) {
    Control& control = *binding.control;
    QWidget* widget = binding.widget;
    binding.seen = control.revision();
    const QSignalBlocker blocker(widget);
    if (hasFont(control.kind())) {
        syncFont(binding);
    }
    if (control.kind() != ControlKind::Line) {
        syncGeometry(binding);
    }
    switch (control.kind()) {
    case ControlKind::Label:
        syncLabel(as<forms::Label>(control), static_cast<CaptionLabel*>(widget));
        break;
    case ControlKind::Button:
        syncButton(as<forms::Button>(control), static_cast<ColourButton*>(widget));
        break;
    case ControlKind::TextBox:
        syncTextBox(as<forms::TextBox>(control), static_cast<QLineEdit*>(widget));
        break;
    case ControlKind::ChoiceList:
        syncChoiceList(as<forms::ChoiceList>(control), static_cast<QComboBox*>(widget));
        break;
    case ControlKind::ScrollBar:
        syncRange(as<forms::RangeControl>(control), static_cast<QScrollBar*>(widget));
        break;
    case ControlKind::Spinner:
        break;
    case ControlKind::ProgressBar:
        syncProgressBar(as<forms::ProgressBar>(control), static_cast<CaptionBar*>(widget));
        break;
    case ControlKind::OptionButton:
        syncOptionButton(as<forms::OptionButton>(control), static_cast<QRadioButton*>(widget));
        break;
    case ControlKind::Grid:
        syncGrid(as<forms::Grid>(control), static_cast<QTableWidget*>(widget));
        break;
    case ControlKind::Timer:
        break;
    case ControlKind::Frame:
        syncFrame(as<forms::Frame>(control), static_cast<FrameWidget*>(widget));
        break;
    case ControlKind::Picture:
        syncPicture(as<forms::Picture>(control), static_cast<PicturePanel*>(widget));
        break;
    case ControlKind::Line: {
        const forms::LineDesign& design = as<forms::Line>(control).design();
        const QPointF from = QPointF(design.x1, design.y1) / forms::kTwipsPerPixel;
        const QPointF to = QPointF(design.x2, design.y2) / forms::kTwipsPerPixel;
        static_cast<LineWidget*>(widget)->setLine(from, to, qtColour(design.borderColour), design.borderWidth);
        break;
    }
    case ControlKind::Shape: {
        const auto& shape = as<forms::Shape>(control);
        static_cast<ShapeWidget*>(widget)->setShape(shape.design(), shape.fillColour());
        break;
    }
    }
    if (widget->isHidden() == control.visible()) {
        widget->setVisible(control.visible());
    }
    if (widget->testAttribute(Qt::WA_Disabled) == control.enabled()) {
        widget->setEnabled(control.enabled());
    }
    setDisabledLook(widget, !enabledWithContainers(control));
}

void ScreenWindow::setOwner(ScreenWindow* owner) {
    if (owner == m_owner && m_ownerSet) {
        return;
    }
    const bool wasShown = isVisible();
    // The window manager reads the owner when the window is mapped, so a shown window is mapped anew.
    if (wasShown) {
        hide();
    }
    const Qt::WindowFlags flags = flagsFor(*m_form, windowFrame(m_screen), owner != nullptr);
    if (windowFlags() != flags) {
        setWindowFlags(flags);
    }
    winId();
    QWindow* ownerHandle = nullptr;
    if (owner != nullptr) {
        owner->winId();
        ownerHandle = owner->windowHandle();
    }
    windowHandle()->setTransientParent(ownerHandle);
    m_owner = owner;
    m_ownerSet = true;
    if (wasShown) {
        show();
    }
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    // A close from the frame is the screen's own way out or nothing; the window itself goes only when its
    // screen is hidden or destroyed.
    event->ignore();
    m_view.requestClose(m_screen);
}

}  // namespace gui
