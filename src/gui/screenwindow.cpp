// Building a screen's widgets from its controls, and syncing them from the model.
#include "gui/screenwindow.h"

#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/input.h"
#include "forms/numtext.h"
#include "gui/captionBar.h"
#include "gui/captionLabel.h"
#include "gui/choiceBox.h"
#include "gui/colourButton.h"
#include "gui/frameWidget.h"
#include "gui/gridWidget.h"
#include "gui/keyScrollBar.h"
#include "gui/lineWidget.h"
#include "gui/look.h"
#include "gui/optionWidget.h"
#include "gui/paint.h"
#include "gui/picturePanel.h"
#include "gui/readingOrder.h"
#include "gui/screenview.h"
#include "gui/shapeWidget.h"
#include "gui/spinnerWidget.h"
#include "gui/windowFrames_table.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <type_traits>

namespace gui {

namespace {

using forms::as;
using forms::Control;
using forms::ControlKind;

// A progress bar is drawn from empty to full over the platform's default range of its value.
constexpr int kBarEmpty = 0;
constexpr int kBarFull = 100;
// A grid's rows are the platform's default height.
constexpr int kGridRowHeightTwips = 240;
// A text box whose MaxLength is 0 has no limit of its own: it keeps the line edit's default longest text.
constexpr int kUnlimitedTextLength = 32767;
// A label's border is a one-pixel sunken line, a picture's two.
constexpr int kLabelBorderWidth = 1;
constexpr int kPictureBorderWidth = 2;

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
// container) greys. Qt greys whatever sits in a disabled window, text and the shades of edges alike, so
// the disabled colours of a control that is itself enabled are made its normal ones.
void setDisabledLook(QWidget* widget, bool greyed) {
    QPalette palette = widget->palette();
    bool changed = false;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::Light,
                                     QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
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
    setFrame(label, design.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame, kLabelBorderWidth);
    label->setTabStop(design.tabStop);
}

// A caption wider than its room inside the button's focus mark is drawn narrower until it fits, so it
// shows whole, clear of the mark, in the size the game gives the button. Done when the caption is set: a
// button keeps its font and size.
void fitButtonCaption(const forms::Button& model, ColourButton* button) {
    constexpr int kNarrowest = 70;
    constexpr int kStep = 5;
    QFont face = qtFont(model.font());
    const int room = button->captionRoom();
    const auto needed = [&] {
        return QFontMetrics(face).boundingRect(QRect(), Qt::TextShowMnemonic, button->text()).width();
    };
    for (int stretch = face.stretch() == QFont::AnyStretch ? QFont::Unstretched : face.stretch();
         stretch > kNarrowest && needed() > room;) {
        stretch -= kStep;
        face.setStretch(stretch);
    }
    if (button->font() != face) {
        button->setFont(face);
    }
}

void syncButton(const forms::Button& model, ColourButton* button) {
    // Default first: its outline takes from the caption's room.
    if (button->isDefault() != model.isDefault()) {
        button->setDefault(model.isDefault());
    }
    if (button->text() != text(model.caption())) {
        button->setText(text(model.caption()));
        // The access letter stays drawn, but pressing it is the screen's business, not Qt's.
        button->setShortcut(QKeySequence());
        fitButtonCaption(model, button);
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
    const int maxLength = design.maxLength > 0 ? design.maxLength : kUnlimitedTextLength;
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
        keepEntryRow(*combo);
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
    const int drawn = std::clamp(model.value(), kBarEmpty, kBarFull);
    bar->setReached(drawn);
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

// An option group is one Tab stop: its picked option, or while none that a player could use is picked, its
// first usable option on screen. The others take the focus by a click or an arrow key only.
void syncOptionStops(const forms::OptionButton& model, QWidget* option) {
    const std::vector<forms::OptionButton*> group = model.group();
    auto stop = std::find_if(group.begin(), group.end(),
                             [](const forms::OptionButton* control) { return control->value() && control->usable(); });
    if (stop == group.end()) {
        stop = std::find_if(group.begin(), group.end(),
                            [](const forms::OptionButton* control) { return control->usable(); });
    }
    QWidget* holder = option->parentWidget();
    for (const forms::OptionButton* control : group) {
        auto* widget = holder == nullptr ? nullptr
                                         : holder->findChild<QWidget*>(text(control->name()), Qt::FindDirectChildrenOnly);
        const Qt::FocusPolicy policy = stop != group.end() && control == *stop ? Qt::StrongFocus : Qt::ClickFocus;
        if (widget != nullptr && widget->focusPolicy() != policy) {
            widget->setFocusPolicy(policy);
        }
    }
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
    syncOptionStops(model, option);
}

// The column a screen reader reads a grid's rows whole at: the one a player picks by, else, in a grid a
// player only reads under its headings (the ladder), the first; -1 in a grid with no headings.
int readingColumn(const forms::Grid& model) {
    if (model.keyCol() >= 0 && model.keyCol() < model.cols()) {
        return model.keyCol();
    }
    return model.fixedRows() > 0 && model.cols() > 0 && model.keyCol() < 0 ? 0 : -1;
}

// While a screen reader listens, a grid a player only reads is reached by keys as one he picks from is:
// Tab stops at it and the arrows move its current row, from the first under the headings, each row read
// whole; Space and Enter pick nothing there, Enter going on to the default button. Without one, such a
// grid takes no focus, as designed.
void syncGridKeys(const forms::Grid& model, GridWidget* table) {
    const bool readByKeys = model.keyCol() < 0 && readingColumn(model) >= 0 && screenReaderListens();
    table->setKeys(readByKeys ? readingColumn(model) : model.keyCol(), model.fixedRows());
    table->setTabStop(model.tabStop() || readByKeys);
    if (!readByKeys) {
        table->setCurrentRow(model.row());
    } else if (table->currentRow() < model.fixedRows()) {
        table->setCurrentRow(model.fixedRows());
    }
}

// A screen reader names a grid's columns by their headings, the fixed top row (through Qt's header, which
// stays hidden), and reads a row whole at its reading cell: the club, its offer and its seasons, not the
// club alone; a club's place on the ladder and every figure after it.
void syncGridReading(const forms::Grid& model, GridWidget* table) {
    if (model.fixedRows() == 0) {
        return;
    }
    for (int col = 0; col < model.cols(); ++col) {
        const QString heading = text(model.cell(0, col));
        const QTableWidgetItem* header = table->horizontalHeaderItem(col);
        if (header == nullptr || header->text() != heading) {
            table->setHorizontalHeaderItem(col, new QTableWidgetItem(heading));
        }
    }
    const int keyCol = readingColumn(model);
    if (keyCol < 0) {
        return;
    }
    for (int row = model.fixedRows(); row < model.rows(); ++row) {
        QStringList parts;
        for (int col = 0; col < model.cols(); ++col) {
            const QString cell = text(model.cell(row, col));
            const QString heading = spokenCaption(text(model.cell(0, col)));
            if (!cell.isEmpty()) {
                parts.append(heading.isEmpty() || col == keyCol ? cell : heading + QLatin1Char(' ') + cell);
            }
        }
        QTableWidgetItem* key = table->item(row, keyCol);
        const QString spoken = parts.join(QStringLiteral(", "));
        if (key != nullptr && key->data(Qt::AccessibleTextRole).toString() != spoken) {
            key->setData(Qt::AccessibleTextRole, spoken);
        }
    }
}

void syncGrid(const forms::Grid& model, GridWidget* table) {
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
    syncGridKeys(model, table);
    if (screenReaderListens()) {
        syncGridReading(model, table);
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
    setFrame(panel, design.border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame, kPictureBorderWidth);
    panel->setArtwork(design.artwork);
}

void syncLine(const forms::Line& model, LineWidget* widget) {
    const forms::LineDesign& design = model.design();
    const QPointF from = QPointF(design.x1, design.y1) / forms::kTwipsPerPixel;
    const QPointF to = QPointF(design.x2, design.y2) / forms::kTwipsPerPixel;
    widget->setLine(from, to, qtColour(design.borderColour), design.borderWidth);
}

void syncShape(const forms::Shape& model, ShapeWidget* widget) {
    widget->setShape(model.design(), model.fillColour());
}

// What a player does to one control's widget, handed to the game as the player's own action on the
// screen, through the one place that decides what a player may do.
struct PlayerInput {
    ScreenView* view;
    forms::ScreenRegistry* registry;
    std::string screen;
    std::string name;

    template <class... Args>
    void run(std::string (*action)(forms::ScreenRegistry&, std::string_view, std::string_view, Args...),
             std::decay_t<Args>... args) const {
        view->act(screen, [registry = registry, screen = screen, name = name, action, args...] {
            return action(*registry, screen, name, args...);
        });
    }
    std::function<void()> click() const {
        return [input = *this] { input.run(&forms::input::click); };
    }
    std::function<void(const QString&)> type() const {
        return [input = *this](const QString& typed) { input.run(&forms::input::type, typed.toStdString()); };
    }
};

QWidget* makeLabel(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* label = new CaptionLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->onClick = input.click();
    return label;
}

QWidget* makeButton(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* button = new ColourButton(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, input.click());
    return button;
}

QWidget* makeTextBox(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* edit = new QLineEdit(parent);
    QObject::connect(edit, &QLineEdit::textEdited, edit, input.type());
    return edit;
}

QWidget* makeChoiceList(QWidget* parent, const Control& control, const PlayerInput& input) {
    auto* combo = new ChoiceBox(parent);
    combo->setMaxVisibleItems(kListRows);
    combo->setEditable(as<forms::ChoiceList>(control).editable());
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, &QComboBox::activated, combo, [input, combo](int index) {
        input.run(&forms::input::choose, combo->itemText(index).toStdString());
    });
    if (combo->lineEdit() != nullptr) {
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, input.type());
    }
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { tellEntryStepped(*combo); });
    return combo;
}

QWidget* makeScrollBar(QWidget* parent, const Control& control, const PlayerInput& input) {
    const forms::Rect& g = control.geometry();
    auto* bar = new KeyScrollBar(g.height > g.width ? Qt::Vertical : Qt::Horizontal, parent);
    // The change event comes when a drag ends, as on the platform, not at every step of it.
    bar->setTracking(false);
    // Reached by Tab and moved by the arrow and Page keys, as any scroll bar of the platform's.
    bar->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [input](int value) {
        input.run(&forms::input::setValue, value);
    });
    return bar;
}

QWidget* makeSpinner(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* spinner = new SpinnerWidget(parent);
    spinner->onStep = [input](forms::input::Step direction) { input.run(&forms::input::step, direction); };
    return spinner;
}

QWidget* makeProgressBar(QWidget* parent, const Control&, const PlayerInput&) {
    auto* bar = new CaptionBar(parent);
    bar->setRange(kBarEmpty, kBarFull);
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignCenter);
    return bar;
}

QWidget* makeOptionButton(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* option = new OptionWidget(parent);
    // The screen keeps its groups exclusive; the button only shows what the screen says.
    option->setAutoExclusive(false);
    QObject::connect(option, &QRadioButton::clicked, option, input.click());
    // An arrow key picks the next option a player could click, with the focus, as a click on it does.
    option->onArrow = [input, option](bool forward) {
        const std::string next = forms::input::nextOption(*input.registry, input.screen, input.name,
                                                          forward ? forms::input::Step::Down : forms::input::Step::Up);
        QWidget* holder = option->parentWidget();
        auto* target = next.empty() || holder == nullptr
                           ? nullptr
                           : holder->findChild<QWidget*>(text(next), Qt::FindDirectChildrenOnly);
        if (target == nullptr) {
            return;
        }
        target->setFocus(Qt::TabFocusReason);
        PlayerInput{input.view, input.registry, input.screen, next}.run(&forms::input::click);
    };
    return option;
}

QWidget* makeGrid(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* table = new GridWidget(parent);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(pixels(kGridRowHeightTwips));
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(false);
    table->setGridStyle(Qt::SolidLine);
    const auto click = [input](int row, int col) { input.run(&forms::input::clickCell, row, col); };
    QObject::connect(table, &QTableWidget::cellClicked, table, click);
    table->onPick = click;
    table->picks = [input](int row) {
        return forms::input::picks(*input.registry, input.screen, input.name, row);
    };
    return table;
}

QWidget* makeFrame(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* frame = new FrameWidget(parent);
    frame->onClick = input.click();
    return frame;
}

QWidget* makePicture(QWidget* parent, const Control&, const PlayerInput& input) {
    auto* panel = new PicturePanel(parent);
    panel->onClick = input.click();
    return panel;
}

QWidget* makeLine(QWidget* parent, const Control&, const PlayerInput&) {
    return new LineWidget(parent);
}

QWidget* makeShape(QWidget* parent, const Control&, const PlayerInput&) {
    return new ShapeWidget(parent);
}

// Calls a kind's sync with the control and its widget as the types that kind's row makes.
template <class Model, class Widget>
void callSync(void (*sync)(const Model&, Widget*), const Control& control, QWidget* widget) {
    sync(as<Model>(control), static_cast<Widget*>(widget));
}
template <auto Sync>
void syncAs(const Control& control, QWidget* widget) {
    callSync(Sync, control, widget);
}

// How the view draws one kind of control: the widget it makes (none for a timer), how it brings that
// widget up to date (nothing beyond geometry and state for a spinner), whether the control's font and
// design geometry reach it (a line is drawn from its own end points), whether a player's input on it is
// put back when refused, and whether it holds other controls, whose look then follows its state.
struct KindView {
    ControlKind kind;
    QWidget* (*make)(QWidget* parent, const Control& control, const PlayerInput& input);
    void (*sync)(const Control& control, QWidget* widget);
    bool hasFont;
    bool placed;
    bool takesInput;
    bool holdsControls;
};

constexpr auto kKindViews = std::to_array<KindView>({
    // kind                     make               sync                         font   placed input  holds
    {ControlKind::Label,        &makeLabel,        &syncAs<&syncLabel>,         true,  true,  false, false},
    {ControlKind::Button,       &makeButton,       &syncAs<&syncButton>,        true,  true,  false, false},
    {ControlKind::TextBox,      &makeTextBox,      &syncAs<&syncTextBox>,       true,  true,  true,  false},
    {ControlKind::ChoiceList,   &makeChoiceList,   &syncAs<&syncChoiceList>,    true,  true,  true,  false},
    {ControlKind::ScrollBar,    &makeScrollBar,    &syncAs<&syncRange>,         false, true,  true,  false},
    {ControlKind::Spinner,      &makeSpinner,      nullptr,                     false, true,  false, false},
    {ControlKind::ProgressBar,  &makeProgressBar,  &syncAs<&syncProgressBar>,   false, true,  false, false},
    {ControlKind::OptionButton, &makeOptionButton, &syncAs<&syncOptionButton>,  true,  true,  true,  false},
    {ControlKind::Grid,         &makeGrid,         &syncAs<&syncGrid>,          true,  true,  false, false},
    {ControlKind::Timer,        nullptr,           nullptr,                     false, false, false, false},
    {ControlKind::Frame,        &makeFrame,        &syncAs<&syncFrame>,         true,  true,  false, true},
    {ControlKind::Picture,      &makePicture,      &syncAs<&syncPicture>,       false, true,  false, true},
    {ControlKind::Line,         &makeLine,         &syncAs<&syncLine>,          false, false, false, false},
    {ControlKind::Shape,        &makeShape,        &syncAs<&syncShape>,         false, true,  false, false},
});

// One row per kind, in the kinds' order, so a kind is its row's index.
constexpr bool oneRowPerKind() {
    for (std::size_t row = 0; row < kKindViews.size(); ++row) {
        if (kKindViews[row].kind != static_cast<ControlKind>(row)) {
            return false;
        }
    }
    return kKindViews.size() == static_cast<std::size_t>(ControlKind::Shape) + 1;
}
static_assert(oneRowPerKind());

const KindView& kindView(ControlKind kind) {
    return kKindViews[static_cast<std::size_t>(kind)];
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
    orderTabs();
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, this,
                                    [this](QWidget*, QWidget* now) { noteFocusMove(now); });
}

ScreenWindow::~ScreenWindow() {
    QObject::disconnect(m_focusWatch);
}

// Tab takes the controls in the order a player reads the window (sortReadingOrder). Qt's own order
// is the order the widgets were made in, which put a dialog's own buttons after OK. A screen whose design
// gives its order keeps the order it declares its controls in, which is the order the widgets were made in.
void ScreenWindow::orderTabs() {
    struct Stop {
        QWidget* widget;
        QRect place;
    };
    std::vector<Stop> stops;
    for (const Binding& binding : m_bindings) {
        QWidget* widget = binding.widget;
        // Every control that takes the focus has its place, a Tab stop now or later (an option once picked,
        // a grid once it holds a row to pick or a screen reader listens).
        if (widget != nullptr &&
            (widget->focusPolicy() != Qt::NoFocus || binding.control->kind() == ControlKind::Grid)) {
            stops.push_back(Stop{widget, QRect(widget->mapTo(this, QPoint(0, 0)), widget->size())});
        }
    }
    if (windowFrame(m_screen).tabOrder == TabOrder::OnScreen) {
        sortReadingOrder(stops, [](const Stop& stop) { return stop.place; });
        for (std::size_t i = 1; i < stops.size(); ++i) {
            QWidget::setTabOrder(stops[i - 1].widget, stops[i].widget);
        }
    }
    for (const Stop& stop : stops) {
        m_stops.emplace_back(stop.widget);
    }
    focusFirstStop();
}

// A control Tab takes now: an option button of a group only while it is the group's stop.
bool ScreenWindow::usableStop(const QWidget* stop) const {
    return stop != nullptr && (stop->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && stop->isVisibleTo(this) &&
           stop->isEnabledTo(this);
}

// The window opens with the first usable control of its Tab order holding the focus, when it is built and
// each time it is bound to its screen again: a screen created anew, or shown again after a sync found it
// hidden (the view keeps the hidden window and binds it again). Qt would otherwise start where its own
// order put the first stop, such as a dialog's OK, and a window shown again would keep whatever held the
// focus when it was last used. A screen hidden and shown again inside one handler never leaves its
// window, which keeps its focus. A control the game owes the focus to (Form::owesFocusTo) takes it
// instead when usable, and otherwise gets it back as one the game took it from (keepFocus()).
void ScreenWindow::focusFirstStop() {
    const QScopedValueRollback<bool> placing(m_placingFocus, true);
    const forms::Control* owed = m_form->takeFocusOwed();
    QWidget* owedStop = owed != nullptr ? stopHolding(widgetFor(owed->name())) : nullptr;
    m_focusTakenFrom = nullptr;
    m_focusGivenTo = nullptr;
    if (usableStop(owedStop)) {
        m_focusAt = owedStop;
        owedStop->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (const QPointer<QWidget>& stop : m_stops) {
        if (usableStop(stop)) {
            m_focusAt = stop;
            stop->setFocus(Qt::OtherFocusReason);
            m_focusGivenTo = owedStop != nullptr ? stop.data() : nullptr;
            m_focusTakenFrom = owedStop;
            return;
        }
    }
    m_focusTakenFrom = owedStop;
    // A window with nothing to use (the newspaper's page) holds the focus itself, as a message box's
    // button does, so a screen reader reads it out as it opens.
    setFocus(Qt::OtherFocusReason);
}

// The Tab stop a widget stands for (an editable list's box stands for its list), or null.
QWidget* ScreenWindow::stopHolding(QWidget* widget) const {
    for (QWidget* at = widget; at != nullptr && at != this; at = at->parentWidget()) {
        if (std::find(m_stops.begin(), m_stops.end(), at) != m_stops.end()) {
            return at;
        }
    }
    return nullptr;
}

// The control holding the window's focus, as one of the Tab stops, or null.
QWidget* ScreenWindow::focusedStop() const {
    return stopHolding(focusWidget());
}

// When the game disables or hides the control holding the focus, Qt lets the focus go, or hands it to
// whatever stop happens to be usable at that moment of the sync. The focus goes instead to the next usable
// control in the Tab order after it, once the whole screen stands as the game left it (the quarter button
// disabled and Finish shown in one step). With none usable it waits at its place, and goes to the first
// one usable again from there on; a disabled window holds no focus and gets it back when enabled again.
// The control the focus was taken from gets it back as soon as it is usable again, unless the player has
// moved the focus since: PLAY, disabled under the sponsorship window at rounds 12 and 24 or until a season
// end's contract is signed, holds the focus again when the game gives it back, so Enter plays on.
void ScreenWindow::keepFocus() {
    if (!isEnabled()) {
        return;
    }
    if (usableStop(m_focusTakenFrom)) {
        m_focusAt = m_focusTakenFrom;
        m_focusTakenFrom = nullptr;
        m_focusGivenTo = nullptr;
    }
    const auto from = std::find(m_stops.begin(), m_stops.end(), m_focusAt);
    if (m_focusAt == nullptr || from == m_stops.end()) {
        return;
    }
    const std::size_t start = static_cast<std::size_t>(from - m_stops.begin());
    for (std::size_t step = 0; step < m_stops.size(); ++step) {
        QWidget* stop = m_stops[(start + step) % m_stops.size()];
        if (usableStop(stop)) {
            if (stop != m_focusAt) {
                // Taken on further (the stop it went to disabled in turn), the focus still goes back to
                // where the game first took it from.
                if (m_focusTakenFrom == nullptr) {
                    m_focusTakenFrom = m_focusAt;
                }
                m_focusGivenTo = stop;
            }
            m_focusAt = stop;
            if (focusedStop() != stop) {
                stop->setFocus(Qt::TabFocusReason);
            }
            return;
        }
    }
}

// A move of the focus inside this window that the view did not make is the player's (Tab, a click, an
// arrow key): the control the game took the focus from no longer gets it back. The focus coming back
// with the window's activation is no move.
void ScreenWindow::noteFocusMove(QWidget* now) {
    // On a page that scrolls, the control that takes the focus is scrolled into view, however it came by it.
    if (m_scroller != nullptr && now != nullptr && m_page->isAncestorOf(now)) {
        m_scroller->ensureWidgetVisible(now);
    }
    if (m_placingFocus || m_focusTakenFrom == nullptr || now == nullptr || now->window() != this) {
        return;
    }
    if (stopHolding(now) != m_focusGivenTo) {
        m_focusTakenFrom = nullptr;
        m_focusGivenTo = nullptr;
    }
}

QWidget* ScreenWindow::makeWidget(Control& control) {
    const KindView& kind = kindView(control.kind());
    if (kind.make == nullptr) {
        return nullptr;
    }
    QWidget* widget = kind.make(this, control, PlayerInput{&m_view, &m_view.registry(), m_screen, control.name()});
    widget->setObjectName(text(control.name()));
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

void ScreenWindow::rebind(forms::Form& form) {
    VELTRICK_ASSERT(form.name() == m_screen && form.controls().size() == m_bindings.size());
    m_form = &form;
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        Binding& binding = m_bindings[i];
        // The widget keeps the font it was given: set again only if the new control's differs.
        binding.control = form.controls()[i];
        binding.seen.reset();
    }
    m_revision.reset();
    m_ownerSet = false;
    stackedAt = 0;
    // A window bound anew is read whole as it opens: what its last screen changed is not told.
    m_changed.clear();
    m_usableMoved = false;
    sync(true);
    focusFirstStop();
}

void ScreenWindow::sync(bool force) {
    if (!force && m_revision == m_form->revision()) {
        return;
    }
    const QScopedValueRollback<bool> placing(m_placingFocus, true);
    // A window built or bound anew is read whole as it opens; only what changes in it afterwards is told.
    const QScopedValueRollback<bool> noting(m_noting, !force && screenReaderListens());
    m_revision = m_form->revision();
    // Where the focus stood before the game changed anything: the control it moves on from. Standing
    // elsewhere than the view put it, the player has moved it (in a window not active, unseen by
    // noteFocusMove()).
    if (QWidget* focused = focusedStop(); focused != nullptr) {
        if (focused != m_focusGivenTo) {
            m_focusTakenFrom = nullptr;
            m_focusGivenTo = nullptr;
        }
        m_focusAt = focused;
    }
    if (windowTitle() != text(m_form->caption())) {
        setWindowTitle(text(m_form->caption()));
    }
    syncSize();
    setBackground(this, QPalette::Window, qtColour(m_form->backColour()));
    if (isEnabled() != m_form->enabled()) {
        const EnablingUnheard unheard(*this);
        setEnabled(m_form->enabled());
    }
    // A frame's or picture's state reaches the look of the controls inside it.
    bool all = force;
    for (const Binding& binding : m_bindings) {
        if (!all && binding.widget != nullptr && binding.seen != binding.control->revision() &&
            kindView(binding.control->kind()).holdsControls) {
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
    keepFocus();
    if (screenReaderListens()) {
        nameControls();
    }
}

void ScreenWindow::fitInto(QSize room) {
    if (room != m_room) {
        m_room = room;
        syncSize();
    }
}

// The window is its screen's size, unless that passes the room it is kept inside: then it is as large as
// the room lets it be, and its page scrolls. A bar down one side takes from the page's width, so a window
// cut only in height is widened by that bar where the room allows (and the same across), and a page that
// then fits across has no bar across, whatever size the window manager gives the window. At a scale such
// as 1.5 a bar takes a pixel more than its size says: the window is widened by that pixel too.
void ScreenWindow::syncSize() {
    const QSize drawn(pixels(m_form->width()), pixels(m_form->height()));
    QSize shown = drawn;
    bool down = m_room.isValid() && drawn.height() > m_room.height();
    bool across = m_room.isValid() && drawn.width() > m_room.width();
    if ((down || across) && m_scroller == nullptr) {
        takeIntoScroller();
    }
    if (m_room.isValid() && m_scroller != nullptr) {
        // A bar is rounded up into the server's pixels.
        const int rounding = roundingPixel(devicePixelRatioF());
        const int downBar = m_scroller->verticalScrollBar()->sizeHint().width() + rounding;
        const int acrossBar = m_scroller->horizontalScrollBar()->sizeHint().height() + rounding;
        // One bar may leave too little room for the other way.
        down = down || (across && drawn.height() + acrossBar > m_room.height());
        across = across || (down && drawn.width() + downBar > m_room.width());
        shown = QSize(std::min(drawn.width() + (down ? downBar : 0), m_room.width()),
                      std::min(drawn.height() + (across ? acrossBar : 0), m_room.height()));
    }
    if (m_page != nullptr && (m_page->size() != drawn || m_page->minimumSize() != drawn)) {
        m_page->setFixedSize(drawn);
    }
    if (size() != shown || minimumSize() != shown) {
        setFixedSize(shown);
    }
    if (m_scroller != nullptr) {
        m_scroller->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m_scroller->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        if (m_scroller->geometry() != rect()) {
            m_scroller->setGeometry(rect());
        }
    }
}

// The screen's controls move onto a page in a scrolling area that fills the window, where they stand as
// they stood on the window, each kept shown or hidden and in its place in the Tab order. Only a window
// whose screen has not fitted its room ever has one: every other stays exactly as it is drawn.
void ScreenWindow::takeIntoScroller() {
    const QScopedValueRollback<bool> placing(m_placingFocus, true);
    QWidget* focused = focusWidget();
    m_page = new QWidget;
    m_page->setObjectName(QStringLiteral("page"));
    for (const Binding& binding : m_bindings) {
        if (binding.widget != nullptr && binding.widget->parentWidget() == this) {
            const bool hidden = binding.widget->isHidden();
            binding.widget->setParent(m_page);
            binding.widget->setVisible(!hidden);
        }
    }
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    // The area itself is no Tab stop: Tab goes from control to control, and the page follows the focus.
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setWidget(m_page);
    m_scroller->show();
    if (focused != nullptr && isAncestorOf(focused)) {
        focused->setFocus(Qt::OtherFocusReason);
    }
}

void ScreenWindow::restoreInput() {
    for (Binding& binding : m_bindings) {
        if (kindView(binding.control->kind()).takesInput) {
            syncControl(binding);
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
    const KindView& kind = kindView(control.kind());
    auto* label = control.kind() == ControlKind::Label ? static_cast<CaptionLabel*>(widget) : nullptr;
    // A label shown anew is news as a changed one is (the camp's average rank, shown only at its end), but
    // for a field's caption, which is heard as the name of what it names.
    const bool newsWhenShown =
        label != nullptr && label->isHidden() && !label->caption().trimmed().endsWith(QLatin1Char(':'));
    const QString captionBefore = m_noting && label != nullptr && !newsWhenShown ? label->caption() : QString();
    auto* bar = control.kind() == ControlKind::ProgressBar ? static_cast<CaptionBar*>(widget) : nullptr;
    const QString barBefore = m_noting && bar != nullptr ? bar->text() : QString();
    const bool usableBefore = m_noting && usableStop(widget);
    auto* button = control.kind() == ControlKind::Button ? static_cast<ColourButton*>(widget) : nullptr;
    const QString buttonBefore = m_noting && button != nullptr ? button->text() : QString();
    if (kind.hasFont) {
        syncFont(binding);
    }
    if (kind.placed) {
        syncGeometry(binding);
    }
    if (kind.sync != nullptr) {
        kind.sync(control, widget);
    }
    if (widget->isHidden() == control.visible()) {
        widget->setVisible(control.visible());
        // A label that comes or goes names the controls round it, or stops naming them: the names are
        // planned again (the camp's "Average Rank:", shown at its end, names the average beside it).
        if (label != nullptr) {
            m_namesPlanned = false;
        }
    }
    // The control's own state, given to Qt as its explicit disable: Qt's disabled attribute is set on every
    // widget of a disabled window as well, so a control the game disables while its window is disabled
    // would otherwise come back enabled with the window, drawn usable while the game refuses it.
    if (widget->testAttribute(Qt::WA_ForceDisabled) == control.enabled()) {
        widget->setEnabled(control.enabled());
    }
    setDisabledLook(widget, !enabledWithContainers(control));
    if (m_noting) {
        m_usableMoved = m_usableMoved || usableStop(widget) != usableBefore;
        if (label != nullptr && label->caption() != captionBefore &&
            std::find(m_changed.begin(), m_changed.end(), label) == m_changed.end()) {
            m_changed.emplace_back(label);
        }
        if (button != nullptr && button->text() != buttonBefore && button->hasFocus()) {
            m_focusRenamed = button;
        }
        if (bar != nullptr && bar->text() != barBefore &&
            std::find(m_barsChanged.begin(), m_barsChanged.end(), bar) == m_barsChanged.end()) {
            m_barsChanged.emplace_back(bar);
        }
    }
}

// Every control is named from the design by one rule (planNames), once its widgets stand where the
// design puts them: planned the first time a screen reader listens as the window is synced, and kept.
void ScreenWindow::nameControls() {
    if (m_namesPlanned) {
        applyNames(m_names);
        return;
    }
    std::vector<DesignPart> parts;
    for (const Binding& binding : m_bindings) {
        if (binding.widget != nullptr) {
            parts.push_back(DesignPart{binding.control, binding.widget,
                                       QRect(binding.widget->mapTo(this, QPoint(0, 0)), binding.widget->size())});
        }
    }
    m_names = planNames(parts);
    m_namesPlanned = true;
    markRowsOfFigures(m_names);
    applyNames(m_names);
    m_heading = dynamic_cast<CaptionLabel*>(widgetFor(m_form->spokenHeading()));
}

const CaptionLabel* ScreenWindow::heading() const {
    return m_heading.data();
}

void ScreenWindow::readyForScreenReader() {
    // A kept window's screen may be gone: it is named as it is bound to the screen shown again.
    if (m_view.registry().find(m_screen) != m_form) {
        return;
    }
    for (const Binding& binding : m_bindings) {
        if (binding.widget != nullptr && binding.control->kind() == ControlKind::Grid) {
            syncGridKeys(as<forms::Grid>(*binding.control), static_cast<GridWidget*>(binding.widget));
            syncGridReading(as<forms::Grid>(*binding.control), static_cast<GridWidget*>(binding.widget));
        }
    }
    nameControls();
}

void ScreenWindow::tellChanges(bool playerActed) {
    if (!(playerActed || m_usableMoved)) {
        return;
    }
    // Each bar by its name with the figure it shows, "Boots: 96", in the order they stand.
    QStringList worn;
    if (isVisible() && isEnabled()) {
        std::vector<CaptionBar*> bars;
        for (const QPointer<CaptionBar>& bar : m_barsChanged) {
            if (bar != nullptr && bar->isVisibleTo(this) && !bar->text().isEmpty()) {
                bars.push_back(bar);
            }
        }
        m_barsChanged.clear();
        sortReadingOrder(bars, [this](const QWidget* bar) { return QRect(bar->mapTo(this, QPoint(0, 0)), bar->size()); });
        for (const CaptionBar* bar : bars) {
            worn.append(bar->accessibleName() + QStringLiteral(": ") + bar->text());
        }
    }
    // The button in focus by its new caption, last: what the next press of it does.
    if (m_focusRenamed != nullptr && m_focusRenamed->hasFocus() && isVisible()) {
        worn.append(spokenCaption(static_cast<ColourButton*>(m_focusRenamed.data())->text()));
    }
    m_focusRenamed = nullptr;
    if (m_changed.empty()) {
        tell(*this, worn.join(QLatin1Char('\n')));
        return;
    }
    const auto shown = [this](const CaptionLabel* label) {
        return label != nullptr && label->isVisibleTo(this) && !label->caption().isEmpty() && readable(*label);
    };
    const auto sourceOf = [this](const QWidget* label) {
        const auto source = std::find_if(m_names.begin(), m_names.end(),
                                         [label](const NameSource& name) { return name.widget == label; });
        return source == m_names.end() ? nullptr : &*source;
    };
    std::vector<CaptionLabel*> changed;
    for (const QPointer<CaptionLabel>& label : m_changed) {
        if (shown(label)) {
            changed.push_back(label);
        }
    }
    // A row of figures with no headings of their own (figureAlongRow) is told whole, the figures that
    // stayed as they were (a quarter's 0) too: read along it, each figure stands in its column.
    // Likewise a table's column is told whole: a club that stayed at 0 is heard at 0 beside the other.
    const auto sameColumn = [](const NameSource& one, const NameSource& other) {
        return !one.headings.empty() && one.headings == other.headings;
    };
    // And a line of figures under no headings is told whole, each named by the design or by the line's own
    // name (not another club's row beside it): a picked offer's sum is heard with its club and seasons
    // though the last pick showed the same sum.
    const auto sameLine = [this](const QWidget* one, const QWidget* other) {
        const QRect line(one->mapTo(this, QPoint(0, 0)), one->size());
        const QRect at(other->mapTo(this, QPoint(0, 0)), other->size());
        return one->parentWidget() == other->parentWidget() && at.top() < line.bottom() && line.top() < at.bottom();
    };
    // A label that names a row of such figures (a club's name in the fixture) is the row's name, not a
    // figure of another row: a new club there is told as its row whole, under its own name, and with it
    // every row of its frame, the clubs that stayed where they stood too (the fixture's next round, whole).
    // Each such name, with the number of figures along its row.
    const std::map<const CaptionLabel*, int> figuresAlong = figuresAlongRows(m_names);
    const auto namesRow = [&figuresAlong](const CaptionLabel* label) { return figuresAlong.count(label) > 0; };
    for (std::size_t at = 0; at < changed.size(); ++at) {
        if (namesRow(changed[at])) {
            for (const NameSource& other : m_names) {
                auto* label = dynamic_cast<CaptionLabel*>(other.widget.data());
                if (!shown(label) || std::find(changed.begin(), changed.end(), label) != changed.end()) {
                    continue;
                }
                const bool itsFigure = other.label == changed[at] && figureAlongRow(other);
                const bool anotherRow = label->parentWidget() == changed[at]->parentWidget() && namesRow(label);
                if (itsFigure || anotherRow) {
                    changed.push_back(label);
                }
            }
            continue;
        }
        const NameSource* row = sourceOf(changed[at]);
        if (row == nullptr) {
            continue;
        }
        const bool alongRow = figureAlongRow(*row);
        const bool inColumn = row->label != nullptr && !row->headings.empty();
        for (const NameSource& other : m_names) {
            auto* label = dynamic_cast<CaptionLabel*>(other.widget.data());
            if (!shown(label) || std::find(changed.begin(), changed.end(), label) != changed.end()) {
                continue;
            }
            const bool along = alongRow && other.label == row->label && figureAlongRow(other);
            const bool online = row->headings.empty() && other.headings.empty() &&
                                (!other.spokenName.isEmpty() || other.label == row->label) &&
                                forms::parseNumber(label->caption().trimmed().toStdString()).has_value() &&
                                sameLine(changed[at], label);
            if (along || online || (inColumn && other.label != nullptr && sameColumn(*row, other))) {
                changed.push_back(label);
            }
        }
    }
    m_changed.clear();
    m_usableMoved = false;
    if (!isVisible()) {
        return;
    }
    const auto placeOf = [this](const QWidget* label) { return QRect(label->mapTo(this, QPoint(0, 0)), label->size()); };
    sortReadingOrder(changed, placeOf);
    // Rows of figures are told down each column of rows of their frame and then the next, each whole: the
    // fixture pairs a match's two clubs one above the other, with the next match's below and another four
    // beside them, and read along the screen's lines a club of the next column would come between the two
    // sides of a match. They keep the places they had among the other changes, and a name with a single
    // figure beside it ("Kicking", "Balance after purchase:") stays where the reading order put it.
    const auto rowOf = [&](const CaptionLabel* label) -> const CaptionLabel* {
        const NameSource* source = namesRow(label) ? nullptr : sourceOf(label);
        const CaptionLabel* name = namesRow(label) ? label
                                   : source != nullptr && figureAlongRow(*source) ? source->label.data()
                                                                                       : nullptr;
        const auto along = figuresAlong.find(name);
        return along != figuresAlong.end() && along->second >= 2 ? name : nullptr;
    };
    std::map<const QWidget*, std::vector<std::size_t>> rowSlots;
    for (std::size_t at = 0; at < changed.size(); ++at) {
        if (const CaptionLabel* row = rowOf(changed[at])) {
            rowSlots[row->parentWidget()].push_back(at);
        }
    }
    for (const auto& frameRows : rowSlots) {
        const std::vector<std::size_t>& places = frameRows.second;
        std::vector<CaptionLabel*> rows;
        for (const std::size_t at : places) {
            rows.push_back(changed[at]);
        }
        std::stable_sort(rows.begin(), rows.end(), [&](const CaptionLabel* one, const CaptionLabel* other) {
            const QRect oneRow = placeOf(rowOf(one));
            const QRect otherRow = placeOf(rowOf(other));
            if (oneRow != otherRow) {
                return std::pair(oneRow.left(), oneRow.top()) < std::pair(otherRow.left(), otherRow.top());
            }
            // Along the row, its name first.
            return std::pair(!namesRow(one), placeOf(one).left()) < std::pair(!namesRow(other), placeOf(other).left());
        });
        for (std::size_t at = 0; at < places.size(); ++at) {
            changed[places[at]] = rows[at];
        }
    }
    // Each figure with the name of its row, as a player would read the row: "Kicking: 12". Figures of one
    // row with no heading of their own are read along it, on one line: "Rosebud: 4 8 12 9 140".
    QStringList lines;
    QString lastRow;
    for (const CaptionLabel* label : changed) {
        if (namesRow(label)) {
            lines.append(label->caption() + QLatin1Char(':'));
            lastRow = label->caption();
            continue;
        }
        const NameSource* source = sourceOf(label);
        const QString row = source == nullptr || (source->label == nullptr && source->spokenName.isEmpty())
                                ? QString()
                                : currentName(*source);
        if (!row.isEmpty() && row == lastRow) {
            lines.last().append(QLatin1Char(' ') + label->caption());
            continue;
        }
        lines.append(row.isEmpty() ? label->caption() : row + QStringLiteral(": ") + label->caption());
        lastRow = row;
    }
    tell(*this, (lines + worn).join(QLatin1Char('\n')));
}

bool ScreenWindow::setOwner(ScreenWindow* owner) {
    if (owner == m_owner && m_ownerSet) {
        return false;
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
    return wasShown;
}

void ScreenWindow::changeEvent(QEvent* event) {
    if (!takeEnabledChangeKeepingLook(*this, event, {backgroundRole()})) {
        QWidget::changeEvent(event);
    }
}

// Qt tells a screen reader the window shown only after this.
void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        showAnew(*this);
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
