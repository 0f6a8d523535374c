// The game's windows as a screen reader reads them: the naming rule, the interfaces of the widgets the game
// draws itself, and the telling of what the game changes.
#include "gui/accessibility.h"

#include "forms/controls.h"
#include "forms/numtext.h"
#include "gui/captionBar.h"
#include "gui/captionLabel.h"
#include "gui/choiceBox.h"
#include "gui/frameWidget.h"
#include "gui/gridWidget.h"
#include "gui/optionWidget.h"
#include "gui/readingOrder.h"
#include "gui/screenwindow.h"
#include "gui/spinnerWidget.h"
#include "gui/view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QVersionNumber>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace gui {

namespace {

using forms::ControlKind;

// A label's edge may touch the field it names, or overlap it by a pixel or two of its border.
constexpr int kTouching = 3;

// Whether a screen reader listens (screenReaderListens()), and the handler of events installed before the
// game's, which the game's hands what it sends: none but a test's, which counts it.
bool g_listening = false;
QAccessible::UpdateHandler g_nextHandler = nullptr;
// The FocusUnheard standing.
int g_focusUnheard = 0;
// The window an EnablingUnheard stands for, or none.
const QWidget* g_windowEnabling = nullptr;

// A notification a window shows to tell a change: it has no size, so it is never seen, and a screen
// reader speaks it as it appears. Every Qt has it (an announcement needs Qt 6.8); it is made only while a
// screen reader listens, as is all a screen reader alone reads. Each telling is a notification of its own,
// never renamed: a screen reader reads a notification's text when it comes to its event, which may be a
// while after it was shown.
class NewsLabel : public QLabel {
public:
    explicit NewsLabel(QWidget* window) : QLabel(window) {
        setObjectName(QStringLiteral("news"));
        setTextFormat(Qt::PlainText);
        setGeometry(0, 0, 0, 0);
    }

protected:
    // Put away with its window: a window shown again tells nothing it told before.
    void hideEvent(QHideEvent* event) override {
        QLabel::hideEvent(event);
        if (!isHidden()) {
            hide();
        }
    }
};

// The tellings a window keeps: enough that a screen reader some way behind still finds the text of each
// it has yet to read.
constexpr int kNewsKept = 16;

std::optional<double> figureOf(const QString& caption) {
    return forms::parseNumber(caption.trimmed().toStdString());
}

// Whether the widget is a notification of a telling.
bool isNews(const QObject* object) {
    return dynamic_cast<const NewsLabel*>(object) != nullptr;
}

// The widgets a screen reader walks inside a container, as a player reads them.
QList<QWidget*> readingChildren(const QWidget& parent) {
    std::vector<QWidget*> children;
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && !isNews(widget)) {
            children.push_back(widget);
        }
    }
    sortReadingOrder(children, [](const QWidget* widget) { return widget->geometry(); });
    return QList<QWidget*>(children.begin(), children.end());
}

// A container whose children are walked in reading order rather than in the order they were made.
class ReadingContainer : public QAccessibleWidget {
public:
    ReadingContainer(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    int childCount() const override { return static_cast<int>(readingChildren(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = readingChildren(*widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        return static_cast<int>(readingChildren(*widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

// The labels a player reads in a window, in reading order.
std::vector<const CaptionLabel*> shownLabels(const QWidget& window) {
    std::vector<const CaptionLabel*> labels;
    // A caption label is told by its type, not Qt's meta-object: it declares none of its own, so Qt's cast
    // would take any label for one (and Qt 6.8 refuses to compile the look).
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const CaptionLabel*>(child);
        if (label != nullptr && label->isVisibleTo(&window) && !label->caption().isEmpty() && readable(*label)) {
            labels.push_back(label);
        }
    }
    sortReadingOrder(labels, [&window](const CaptionLabel* label) {
        return QRect(label->mapTo(&window, QPoint(0, 0)), label->size());
    });
    return labels;
}

// A screen's window: a frame, or a dialog when it belongs to another, named by its caption. A window with
// no caption (the newspaper's page) is named by its first line. One a player only reads is read whole: a
// dialog by its labels, which a screen reader reads after its name as the dialog's text, and a frame, whose
// labels it does not read so, by a description of all it shows.
class WindowAccessible : public ReadingContainer {
public:
    explicit WindowAccessible(ScreenWindow* window) : ReadingContainer(window, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return static_cast<const ScreenWindow*>(widget())->owner() != nullptr ? QAccessible::Dialog
                                                                               : QAccessible::Window;
    }
    QString text(QAccessible::Text which) const override {
        const QWidget& window = *widget();
        if (which == QAccessible::Name && !window.windowTitle().isEmpty()) {
            // The heading first: what names the week, where the caption says the same every week.
            const CaptionLabel* heading = static_cast<const ScreenWindow&>(window).heading();
            return heading != nullptr && heading->isVisibleTo(&window) && !heading->caption().isEmpty()
                       ? heading->caption() + QStringLiteral(" - ") + window.windowTitle()
                       : window.windowTitle();
        }
        const std::vector<const CaptionLabel*> labels = shownLabels(window);
        if (which == QAccessible::Name) {
            return labels.empty() ? QString() : labels.front()->caption();
        }
        // A dialog given a description as well is heard twice over: Orca reads its labels, then the description.
        if (which == QAccessible::Description && window.focusWidget() == &window && role() == QAccessible::Window) {
            QStringList lines;
            for (const CaptionLabel* label : labels) {
                lines.append(label->caption());
            }
            return lines.join(QLatin1Char('\n'));
        }
        return ReadingContainer::text(which);
    }
};

// A frame: a group named by its caption, as the frame draws it in its top edge.
class FrameAccessible : public ReadingContainer {
public:
    explicit FrameAccessible(FrameWidget* frame) : ReadingContainer(frame, QAccessible::Grouping) {}
    QAccessible::Role role() const override {
        return static_cast<const FrameWidget*>(widget())->rowsOfFigures() ? QAccessible::Table : QAccessible::Grouping;
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return spokenCaption(static_cast<const FrameWidget*>(widget())->caption());
        }
        return ReadingContainer::text(which);
    }
};

// An option button: a radio button, whatever the exclusivity Qt is told (the screen keeps its groups).
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(OptionWidget* option) : QAccessibleWidget(option, QAccessible::RadioButton) {}
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // Read with its row's figure: "Bob's Bakery Offers ($): 40".
            if (option().figure != nullptr && option().figure->isVisibleTo(widget()->window())) {
                if (QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(option().figure.data())) {
                    return figure->text(QAccessible::Name);
                }
            }
            return spokenCaption(option().text());
        }
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option().isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            option().click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    OptionWidget& option() const { return *static_cast<OptionWidget*>(widget()); }
};

// A spinner: a spin box whose value is the figure it changes, stepped by its actions as by its arrows.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(SpinnerWidget* spinner) : QAccessibleWidget(spinner, QAccessible::SpinBox) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value) {
            return spinner().figure != nullptr ? spinner().figure->caption() : QString();
        }
        return QAccessibleWidget::text(which);
    }
    // The arrows are the spinner's own drawing; the spin box's actions stand for them.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        const bool up = action == increaseAction();
        if ((up || action == decreaseAction()) && spinner().onStep) {
            spinner().onStep(up ? forms::input::Step::Up : forms::input::Step::Down);
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    QVariant currentValue() const override {
        const std::optional<double> figure = spinner().figure != nullptr ? figureOf(spinner().figure->caption())
                                                                         : std::nullopt;
        return figure.value_or(0.0);
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return QVariant(); }
    QVariant minimumValue() const override { return QVariant(); }
    QVariant minimumStepSize() const override { return 1.0; }

private:
    SpinnerWidget& spinner() const { return *static_cast<SpinnerWidget*>(widget()); }
};

// A bar: its value is the figure it shows, which may run past the end it is drawn to (Stamina 111 on a
// full bar), so a screen reader says the figure a player reads, not the bar's length.
class BarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit BarAccessible(CaptionBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        return which == QAccessible::Value ? bar().text() : QAccessibleWidget::text(which);
    }
    QVariant currentValue() const override {
        return figureOf(bar().text()).value_or(static_cast<double>(bar().value()));
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar().maximum(); }
    QVariant minimumValue() const override { return bar().minimum(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    const CaptionBar& bar() const { return *static_cast<const CaptionBar*>(widget()); }
};

// The Qt release a test stands in for the one the game runs on; null when none does.
QVersionNumber g_standInQt;

// Orca 48 reads a closed list's entry from the list's "valuetext" attribute, else from the row its popup
// has selected, else it says the list's name in the entry's place. Qt passes an interface's attributes to
// the bus from 6.8 on; a game built against an earlier Qt has no such interface to give, yet may run on
// Qt 6.8 or later (a Debian 12 build on Debian 13), beside an Orca that reads attributes. There the list
// keeps its popup's selected row on its entry. An earlier Qt's bridge passes no attributes of anyone's,
// and the Orca it goes with reads a list's entry from its text.
bool entryByPopupRow() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return false;
#else
    return runningQtRelease() >= QVersionNumber(6, 8);
#endif
}

// A list: a combo box named by the label beside it, whose value is the entry it shows. Qt's own reading
// names a combo box on Linux by that entry ("176"), so a player would never hear "Height". Its popup list
// (and an editable list's box) stay its children, so the entries can still be browsed.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    , public QAccessibleAttributesInterface
#endif
{
public:
    explicit ListAccessible(ChoiceBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) { keepEntryRow(*list); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface) {
            return static_cast<QAccessibleAttributesInterface*>(this);
        }
#endif
        return QAccessibleWidget::interface_cast(type);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The entry as the list's "valuetext" too (Qt 6.8 passes an interface's own attributes to the bus):
    // Orca 48 reads a closed list's entry from it first, else from the row its popup has selected, and
    // else says the list's name in the entry's place: "Height: combo box Height." for a list showing none.
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom) {
            return QVariant();
        }
        return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), entry()}});
    }
#endif
    QString text(QAccessible::Text which) const override {
        return which == QAccessible::Value ? entry() : QAccessibleWidget::text(which);
    }
    // The entry is read as the list's text too, where a screen reader looks for what a combo box shows.
    QString text(int startOffset, int endOffset) const override { return entry().mid(startOffset, endOffset - startOffset); }
    int characterCount() const override { return static_cast<int>(entry().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        return QString();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list().view()->isVisible();
        state.editable = list().isEditable();
        return state;
    }
    int childCount() const override { return list().lineEdit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(list().view());
        }
        return index == 1 && list().lineEdit() != nullptr ? QAccessible::queryAccessibleInterface(list().lineEdit())
                                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) {
            return -1;
        }
        if (child->object() == list().view()) {
            return 0;
        }
        return list().lineEdit() != nullptr && child->object() == list().lineEdit() ? 1 : -1;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            list().showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    ChoiceBox& list() const { return *static_cast<ChoiceBox*>(widget()); }
    QString entry() const { return list().lineEdit() != nullptr ? list().lineEdit()->text() : list().currentText(); }
};

// What a label or a button shows.
QString shownText(const QWidget& widget) {
    if (const auto* label = dynamic_cast<const CaptionLabel*>(&widget)) {
        return label->caption();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    return QString();
}

// A caption as read, without the "&" that marks its access letter ("&&" is an "&").
QString withoutAccessMark(const QString& caption) {
    QString read;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption.at(at) == QLatin1Char('&') && at + 1 < caption.size()) {
            ++at;
        }
        read.append(caption.at(at));
    }
    return read;
}

// A row's name with its column's headings, the widest first: "Gisborne Q1 G".
QString rowName(const QWidget& row, const std::vector<QPointer<CaptionLabel>>& headings) {
    QStringList words{spokenCaption(shownText(row))};
    for (const QPointer<CaptionLabel>& heading : headings) {
        if (heading != nullptr) {
            words.append(spokenCaption(heading->caption()));
        }
    }
    words.removeAll(QString());
    return words.join(QLatin1Char(' '));
}

// What names a label's figure where a player reads it: the design's own name for it, else its field's or
// row's name and its column's headings ("Gisborne Q1 G"); empty where nothing does.
QString readingName(const CaptionLabel::Reading& reading) {
    if (!reading.spokenName.isEmpty()) {
        return reading.spokenName;
    }
    return reading.row == nullptr ? QString() : rowName(*reading.row, reading.headings);
}

// A label: its caption whole (drawn cut short, it is read in full), a figure with the name a player reads it
// by ("Best Rookie: 1"), and a marker a player presses a button. A screen reader reads a dialog's labels
// of a few words as it opens and passes over the short ones and those that label something: so a figure
// alone ("2") would never be said, and its caption, which labels it, is not said twice. What a click on it
// does, a screen reader's press does (the splash's "Click to Continue...").
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(CaptionLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QAccessible::Role role() const override {
        return label().reading.pressable && label().caption().isEmpty() && label().focusPolicy() != Qt::NoFocus
                   ? QAccessible::Button
                   : QAccessible::StaticText;
    }
    QString text(QAccessible::Text which) const override {
        if (which != QAccessible::Name || !widget()->accessibleName().isEmpty()) {
            return QAccessibleWidget::text(which);
        }
        QString shown = label().caption();
        // A label tied to a list reads as Qt reads it, without its access letter's mark.
        if (label().buddy() != nullptr) {
            shown = withoutAccessMark(shown);
        }
        const QString name = readingName(label().reading);
        return name.isEmpty() ? shown : name + QStringLiteral(": ") + shown;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            for (QWidget* named : {label().buddy(), static_cast<QWidget*>(label().reading.names.data())}) {
                if (QAccessibleInterface* other = named != nullptr ? QAccessible::queryAccessibleInterface(named)
                                                                   : nullptr) {
                    found.append({other, QAccessible::Labelled});
                }
            }
        }
        return found;
    }
    QStringList actionNames() const override {
        return label().reading.pressable ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                                         : QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && label().reading.pressable) {
            // As a mouse, which a disabled label (or one in a disabled window) does not hear.
            if (widget()->isEnabled() && label().onClick) {
                label().onClick();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    CaptionLabel& label() const { return *static_cast<CaptionLabel*>(widget()); }
};

// A telling stands outside the window's tree, its parent the application: a screen reader speaks what a
// notification stands in before it, and a dialog's heading told with each change hides the change.
class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(NewsLabel* news) : QAccessibleWidget(news, QAccessible::Notification) {}
    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(which);
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// Whether a window is up on the screen: shown, and its native window mapped. A window that opens shows its
// controls before its native window.
bool onScreen(const QWidget& window) {
    return window.isVisible() && window.windowHandle() != nullptr && window.windowHandle()->isVisible();
}

// Whether an event of a control is news to a screen reader. A screen reader takes events one by one, and
// every event it need not take holds back the window that opens, so only what changes where the player is
// goes out. A window not up on the screen, or disabled under another (the career screen under the round),
// changes its controls unheard: a window that opens is read whole as it is activated, and its hundred
// controls each shown as it opens would only hold that back, as would a window's controls turning
// insensitive as it is disabled, or sensitive again as it is enabled (EnablingUnheard). A hidden control is
// heard of only as it goes, not its changes while hidden; the controls inside a container that goes, or a
// window, go with it unheard.
bool newsOfControl(const QWidget& control, const QAccessibleEvent& event) {
    const QAccessible::Event type = event.type();
    const QWidget* window = control.window();
    if (!onScreen(*window) || !window->isEnabled()) {
        return false;
    }
    if (type == QAccessible::StateChanged && window == g_windowEnabling) {
        QAccessible::State sensitivity;
        sensitivity.disabled = true;
        if (static_cast<const QAccessibleStateChangeEvent&>(event).changedStates() == sensitivity) {
            return false;
        }
    }
    if (type == QAccessible::ObjectHide) {
        return control.parentWidget() != nullptr && control.parentWidget()->isVisible();
    }
    if (!control.isVisible()) {
        return false;
    }
    // A bar's new length is heard as a bare "99 percent": only where the player is, as he buys.
    return type != QAccessible::ValueChanged || qobject_cast<const QProgressBar*>(&control) == nullptr ||
           window->isActiveWindow();
}

// The child of an item view's interface that stands for the entry in focus in it, or -1: none, or a grid's
// heading, which the focus stands on only until a row is reached.
int entryInFocus(QAbstractItemView& items) {
    const QModelIndex at = items.currentIndex();
    if (!at.isValid() || at.parent() != items.rootIndex()) {
        return -1;
    }
    if (const auto* grid = dynamic_cast<const GridWidget*>(&items); grid != nullptr && !grid->onRow()) {
        return -1;
    }
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&items);
    QAccessibleTableInterface* table = view != nullptr ? view->tableInterface() : nullptr;
    QAccessibleInterface* cell = table != nullptr ? table->cellAt(at.row(), at.column()) : nullptr;
    return cell != nullptr ? view->indexOfChild(cell) : -1;
}

void fromPlayersWindows(QAccessibleEvent* event);

// An item view taking the focus is told with its entry in focus (the Open dialog's one file, a ladder's
// first club): Qt tells the view alone after its entry, and a screen reader then says only "Files tree".
bool toldWithEntry(QAccessibleEvent& event) {
    auto* items = qobject_cast<QAbstractItemView*>(event.object());
    if (event.type() != QAccessible::Focus || event.child() >= 0 || items == nullptr) {
        return false;
    }
    const int entry = entryInFocus(*items);
    if (entry < 0) {
        return false;
    }
    QAccessibleEvent withEntry(items, QAccessible::Focus);
    withEntry.setChild(entry);
    fromPlayersWindows(&withEntry);
    return true;
}

// Only what is news to a screen reader goes to it (Qt calls the handler only while its bridge listens).
// Each window itself, and each telling, is told wherever it stands.
void fromPlayersWindows(QAccessibleEvent* event) {
    // The control the last focus event named: a text box's caret, placed as Tab reaches it, moves before
    // Qt tells the focus, and Orca, taking the caret's event for the move, would never say the box's name.
    static QPointer<QObject> focusTold;
    const auto* widget = qobject_cast<const QWidget*>(event->object());
    if (event->type() == QAccessible::Focus) {
        focusTold = event->object();
    }
    if ((event->type() == QAccessible::TextCaretMoved || event->type() == QAccessible::TextSelectionChanged) &&
        widget != nullptr && widget == QApplication::focusWidget() && focusTold != event->object()) {
        return;
    }
    if (widget != nullptr && !widget->isWindow() && !isNews(widget) && !newsOfControl(*widget, *event)) {
        return;
    }
    if (event->type() == QAccessible::Focus && g_focusUnheard > 0) {
        return;
    }
    if (toldWithEntry(*event)) {
        return;
    }
    if (g_nextHandler != nullptr) {
        g_nextHandler(event);
        return;
    }
    // Passed on to the bridge to the bus, as Qt does with no handler.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&fromPlayersWindows);
}

// Follows whether a screen reader listens. One that starts is given what the game made only for a screen
// reader in each window already built, shown or kept.
class ListeningWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        g_listening = active;
        if (!active) {
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<ScreenWindow*>(widget)) {
                window->readyForScreenReader();
            }
        }
    }
};

// Qt asks the factory for each class of an object, the most derived first; the game's widgets declare
// no classes of their own to Qt, so they are told apart by their types.
QAccessibleInterface* gameWidgetInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto* window = dynamic_cast<ScreenWindow*>(widget)) {
        return new WindowAccessible(window);
    }
    if (auto* frame = dynamic_cast<FrameWidget*>(widget)) {
        return new FrameAccessible(frame);
    }
    if (auto* option = dynamic_cast<OptionWidget*>(widget)) {
        return new OptionAccessible(option);
    }
    if (auto* spinner = dynamic_cast<SpinnerWidget*>(widget)) {
        return new SpinnerAccessible(spinner);
    }
    if (auto* list = dynamic_cast<ChoiceBox*>(widget)) {
        return new ListAccessible(list);
    }
    if (auto* news = dynamic_cast<NewsLabel*>(widget)) {
        return new NewsAccessible(news);
    }
    if (auto* label = dynamic_cast<CaptionLabel*>(widget)) {
        return new LabelAccessible(label);
    }
    if (auto* bar = dynamic_cast<CaptionBar*>(widget)) {
        return new BarAccessible(bar);
    }
    return nullptr;
}

QString captionOf(const DesignPart* part) {
    return shownText(*part->widget);
}

// Whether a label stands on a part's first line: a label beside a tall part (a list, a wrapped comment)
// names it only on its top line, not every line it spans.
bool sameRow(const QRect& label, const QRect& part) {
    const QRect line(part.left(), part.top(), part.width(), std::min(part.height(), label.height()));
    const int overlap = std::min(label.bottom(), line.bottom()) - std::max(label.top(), line.top()) + 1;
    return overlap > 0 && 2 * overlap >= line.height();
}

// Which labels may name a part: any (a spinner's figure), or any but a figure (a name).
enum class Naming { Any, Words };

// A name has a word in it: a figure names nothing, nor does a sign standing alone ("$" before a sum).
bool isName(const QString& caption) {
    return !figureOf(caption) && std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetter(); });
}

bool names(const QString& caption, Naming naming) {
    return naming == Naming::Any || isName(caption);
}

// A sign standing alone ("$" before a sum): read as it is, the figure beside it carrying the field's name.
bool isSign(const std::string& caption) {
    return !caption.empty() && std::none_of(caption.begin(), caption.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
}

// A field's caption: a name ending in a colon ("Current Contract:"), which names what stands on its right.
bool isFieldCaption(const QString& caption) {
    return caption.trimmed().endsWith(QLatin1Char(':'));
}

// The nearest label on the part's left on its row that may name it.
const DesignPart* besideLeft(const DesignPart& part, const std::vector<const DesignPart*>& labels, Naming naming) {
    const DesignPart* best = nullptr;
    for (const DesignPart* label : labels) {
        const QString caption = captionOf(label);
        if (label == &part || !sameRow(label->place, part.place) ||
            label->place.right() > part.place.left() + kTouching || !names(caption, naming)) {
            continue;
        }
        if (best == nullptr || label->place.right() > best->place.right()) {
            best = label;
        }
    }
    return best;
}

// The nearest label standing over the part, within two of its own lines.
const DesignPart* above(const DesignPart& part, const std::vector<const DesignPart*>& labels) {
    const DesignPart* best = nullptr;
    for (const DesignPart* label : labels) {
        const QString caption = captionOf(label);
        const bool overColumn = label->place.left() < part.place.right() && label->place.right() > part.place.left();
        const int gap = part.place.top() - label->place.bottom();
        if (label == &part || !overColumn || gap < -kTouching || gap > 2 * label->place.height() || !isName(caption)) {
            continue;
        }
        if (best == nullptr || label->place.bottom() > best->place.bottom()) {
            best = label;
        }
    }
    return best;
}

// A label's own name: the caption on its left or the one heading its column, whichever stands nearer
// ("Comments:" over the commentary, not the "Goals:" of the row beside its first line).
const DesignPart* nearestName(const DesignPart& part, const std::vector<const DesignPart*>& labels) {
    const DesignPart* left = besideLeft(part, labels, Naming::Words);
    const DesignPart* over = above(part, labels);
    // The value of the field above, standing right of its caption ("Team: North Coburg"), names nothing
    // under it: the value under it is the next field's ("Current Contract:").
    if (const DesignPart* overLeft = over != nullptr ? besideLeft(*over, labels, Naming::Any) : nullptr;
        overLeft != nullptr && isFieldCaption(captionOf(overLeft))) {
        over = nullptr;
    }
    if (over == nullptr || std::abs(over->place.left() - part.place.left()) > kTouching) {
        return left != nullptr ? left : over;
    }
    if (left == nullptr) {
        return over;
    }
    return part.place.top() - over->place.bottom() < part.place.left() - left->place.right() ? over : left;
}

bool sameContainer(const DesignPart& one, const DesignPart& other) {
    return one.widget->parentWidget() == other.widget->parentWidget();
}

// The label standing next over the part (its top higher) within two of its own lines and as wide, edge to
// edge; with `spanning`, one standing over it and wider, as a heading over several columns.
const DesignPart* stackedOver(const DesignPart& part, const std::vector<const DesignPart*>& labels, bool spanning) {
    const DesignPart* best = nullptr;
    for (const DesignPart* label : labels) {
        const QRect& over = label->place;
        const int gap = part.place.top() - over.bottom();
        const bool sameEdges = std::abs(over.left() - part.place.left()) <= kTouching &&
                               std::abs(over.right() - part.place.right()) <= kTouching;
        const bool spans = over.left() <= part.place.left() + kTouching &&
                           over.right() >= part.place.right() - kTouching && over.width() > part.place.width() + kTouching;
        if (label == &part || !sameContainer(*label, part) || over.top() >= part.place.top() || gap < -kTouching ||
            gap > 2 * over.height() || !(spanning ? spans : sameEdges)) {
            continue;
        }
        if (best == nullptr || over.bottom() > best->place.bottom()) {
            best = label;
        }
    }
    return best;
}

// Whether a caption heads a row of column headings ("Level:" before the records' four levels) rather than
// a field's one value: several names stand beside it on its row.
bool headsColumns(const DesignPart& caption, const std::vector<const DesignPart*>& labels) {
    return std::count_if(labels.begin(), labels.end(), [&caption](const DesignPart* label) {
               return label != &caption && sameContainer(*label, caption) && sameRow(caption.place, label->place) &&
                      label->place.left() >= caption.place.right() && isName(captionOf(label));
           }) > 1;
}

// A cell of a table, a figure, and what names it: its row's name on its left, and its column's headings, the
// widest first. The column is found up through the cells over the part, figures as wide as it, to the label
// heading them; a label beside a field's caption ("Name:") is that field, not a heading. A heading over
// several columns stands over the table's columns alone, not its row names (a screen's title does not).
struct Cell {
    const DesignPart* row = nullptr;
    std::vector<const DesignPart*> headings;
};

std::optional<Cell> tableCell(const DesignPart& part, const std::vector<const DesignPart*>& labels,
                              const std::vector<const DesignPart*>& options) {
    if (!figureOf(captionOf(&part))) {
        return std::nullopt;
    }
    Cell cell;
    // A row is named by its label, or picked by an option standing where its label would.
    cell.row = besideLeft(part, labels, Naming::Words);
    if (cell.row == nullptr) {
        cell.row = besideLeft(part, options, Naming::Words);
    }
    if (cell.row == nullptr || !sameContainer(*cell.row, part)) {
        return std::nullopt;
    }
    const DesignPart* heading = stackedOver(part, labels, false);
    while (heading != nullptr && figureOf(captionOf(heading))) {
        heading = stackedOver(*heading, labels, false);
    }
    if (heading == nullptr) {
        return std::nullopt;
    }
    if (const DesignPart* field = besideLeft(*heading, labels, Naming::Words);
        field != nullptr && isFieldCaption(captionOf(field)) && !headsColumns(*field, labels)) {
        return std::nullopt;
    }
    for (const DesignPart* over = heading; over != nullptr; over = stackedOver(*over, labels, true)) {
        if (figureOf(captionOf(over)) || (over != heading && over->place.left() < cell.row->place.right())) {
            break;
        }
        cell.headings.insert(cell.headings.begin(), over);
    }
    return cell;
}

// "shpJumper" is "Jumper", "udKicking" "Kicking": the design name without its kind's lower-case mark,
// its words parted at their capitals.
QString fromDesignName(const std::string& name) {
    const auto first = std::find_if(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (first == name.end()) {
        return QString::fromStdString(name);
    }
    QString words;
    for (auto at = first; at != name.end(); ++at) {
        if (*at >= 'A' && *at <= 'Z' && at != first) {
            words.append(QLatin1Char(' '));
        }
        words.append(QLatin1Char(*at));
    }
    return words;
}

bool takesRowName(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ChoiceList:
    case ControlKind::ScrollBar:
    case ControlKind::Spinner:
    case ControlKind::ProgressBar:
    case ControlKind::Grid:
        return true;
    default:
        return false;
    }
}

// The field a marker stands for, the caption its design name begins ("Jumper Sponsor:" for "shpJumper"):
// the marker is read with what the field shows.
const DesignPart* fieldNamed(const QString& designName, const std::vector<const DesignPart*>& labels) {
    for (const DesignPart* label : labels) {
        const QString caption = captionOf(label);
        const QString name = spokenCaption(caption);
        if (isFieldCaption(caption) && (name == designName || name.startsWith(designName + QLatin1Char(' ')))) {
            return label;
        }
    }
    return nullptr;
}

// Whether another button of the window shows the same caption (the records' four "Awards"): each is
// then told apart by the heading of its column.
bool sharesCaption(const DesignPart& button, const std::vector<DesignPart>& parts) {
    return std::any_of(parts.begin(), parts.end(), [&button](const DesignPart& other) {
        return &other != &button && other.control->kind() == ControlKind::Button && other.control->visible() &&
               captionOf(&other) == captionOf(&button);
    });
}

// The nearest name standing over a part's column, however far above it: the heading of its column.
const DesignPart* columnHeading(const DesignPart& part, const std::vector<const DesignPart*>& labels) {
    const DesignPart* best = nullptr;
    const int middle = part.place.center().x();
    for (const DesignPart* label : labels) {
        const QRect& over = label->place;
        if (over.bottom() > part.place.top() || over.left() > middle || over.right() < middle ||
            !isName(captionOf(label))) {
            continue;
        }
        if (best == nullptr || over.bottom() > best->place.bottom()) {
            best = label;
        }
    }
    return best;
}

// A figure is read with its field's or row's name, which then labels it rather than being read apart.
// An option picking the row is read with the figure too.
void readWith(const DesignPart& figure, const DesignPart* row, std::vector<QPointer<CaptionLabel>> headings) {
    auto* label = static_cast<CaptionLabel*>(figure.widget);
    label->reading.row = row->widget;
    label->reading.headings = std::move(headings);
    if (auto* name = dynamic_cast<CaptionLabel*>(row->widget); name != nullptr && name->reading.names == nullptr) {
        name->reading.names = label;
    }
    if (auto* option = dynamic_cast<OptionWidget*>(row->widget); option != nullptr && option->figure == nullptr) {
        option->figure = label;
    }
}

}  // namespace

void followScreenReader() {
    static ListeningWatch watch;
    static const bool following = [] {
        QAccessible::installActivationObserver(&watch);
        return true;
    }();
    (void)following;
}

void installAccessibility() {
    followScreenReader();
    static const bool installed = [] {
        QAccessible::installFactory(&gameWidgetInterface);
        g_listening = QAccessible::isActive();
        return true;
    }();
    (void)installed;
    if (const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&fromPlayersWindows);
        previous != &fromPlayersWindows) {
        g_nextHandler = previous;
    }
}

QVersionNumber runningQtRelease() {
    return g_standInQt.isNull() ? QLibraryInfo::version() : g_standInQt;
}

void standInQtRelease(const QVersionNumber& release) {
    g_standInQt = release;
}

bool screenReaderListens() {
    return g_listening;
}

void listenAsScreenReader(bool listening) {
    QAccessible::setActive(listening);
}

QString spokenCaption(const QString& caption) {
    QString spoken = withoutAccessMark(caption).trimmed();
    while (spoken.endsWith(QLatin1Char(':'))) {
        spoken.chop(1);
    }
    return spoken.trimmed();
}

std::vector<NameSource> planNames(const std::vector<DesignPart>& parts) {
    std::vector<const DesignPart*> labels;
    std::vector<const DesignPart*> options;
    for (const DesignPart& part : parts) {
        if (auto* label = dynamic_cast<CaptionLabel*>(part.widget)) {
            label->reading = {};
        }
        if (auto* option = dynamic_cast<OptionWidget*>(part.widget)) {
            option->figure = nullptr;
            if (part.control->visible()) {
                options.push_back(&part);
            }
        }
        if (part.control->kind() == ControlKind::Label && part.control->visible() && readable(*part.widget)) {
            labels.push_back(&part);
        }
    }
    const auto captionLabel = [](const DesignPart* part) {
        return part == nullptr ? nullptr : dynamic_cast<CaptionLabel*>(part->widget);
    };
    std::vector<NameSource> sources;
    for (const DesignPart& part : parts) {
        const ControlKind kind = part.control->kind();
        NameSource source;
        source.widget = part.widget;
        source.designName = fromDesignName(part.control->name());
        source.frame = dynamic_cast<FrameWidget*>(part.widget->parentWidget());
        if (takesRowName(kind)) {
            const DesignPart* label = besideLeft(part, labels, Naming::Words);
            source.label = captionLabel(label != nullptr ? label : above(part, labels));
        } else if (kind == ControlKind::Label) {
            const auto& model = forms::as<forms::Label>(*part.control);
            CaptionLabel::Reading& reading = static_cast<CaptionLabel*>(part.widget)->reading;
            // A marker, a label a player presses that shows no caption, is named by its place.
            source.named = model.caption().empty() && model.design().tabStop;
            source.spokenName = QString::fromStdString(model.design().spokenName);
            reading.spokenName = source.spokenName;
            reading.pressable = static_cast<bool>(model.onClick);
            if (!source.spokenName.isEmpty() || !readable(*part.widget)) {
                // Named by the design, or read by no one.
            } else if (source.named) {
                source.label = captionLabel(fieldNamed(source.designName, labels));
            } else if (const std::optional<Cell> cell = tableCell(part, labels, options)) {
                source.label = captionLabel(cell->row);
                for (const DesignPart* heading : cell->headings) {
                    source.headings.emplace_back(captionLabel(heading));
                }
                readWith(part, cell->row, source.headings);
            } else {
                const DesignPart* name = nearestName(part, labels);
                source.label = captionLabel(name);
                // A field's value, or a figure along a row headed by its name ("Rosebud: 4 8 12 9 140") or
                // standing under its name as wide as it (the sponsor's offer under the sponsor).
                const bool figure = figureOf(captionOf(&part)).has_value();
                const bool namesFigure = name != nullptr && figure &&
                                         (sameRow(name->place, part.place) || name == stackedOver(part, labels, false));
                // A caption is a name itself, never read as another field's value ("Balance after purchase:"
                // under "Balance before purchase:").
                const bool value = !isSign(model.caption()) && !isFieldCaption(captionOf(&part));
                if (name != nullptr && (isFieldCaption(captionOf(name)) || namesFigure) && value) {
                    readWith(part, name, {});
                }
            }
        } else if (kind == ControlKind::Button && sharesCaption(part, parts)) {
            source.label = captionLabel(columnHeading(part, labels));
            if (source.label == nullptr) {
                continue;
            }
        } else {
            continue;
        }
        if (kind == ControlKind::Spinner) {
            const DesignPart* figure = besideLeft(part, labels, Naming::Any);
            if (figure != nullptr && figureOf(captionLabel(figure)->caption())) {
                source.figure = captionLabel(figure);
                source.figureTold = source.figure->caption();
                static_cast<SpinnerWidget*>(part.widget)->figure = source.figure;
            }
        }
        sources.push_back(std::move(source));
    }
    return sources;
}

QString currentName(const NameSource& source) {
    if (!source.spokenName.isEmpty()) {
        return source.spokenName;
    }
    if (source.label != nullptr && !source.headings.empty()) {
        return rowName(*source.label, source.headings);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(source.widget.data());
        button != nullptr && source.label != nullptr) {
        return spokenCaption(source.label->caption()) + QLatin1Char(' ') + spokenCaption(button->text());
    }
    if (source.label != nullptr) {
        if (QString name = spokenCaption(source.label->caption()); !name.isEmpty()) {
            // A marker is read with what its field shows: "Jumper Sponsor: Bob's Bakery".
            const bool marker = source.named && dynamic_cast<const CaptionLabel*>(source.widget.data()) != nullptr;
            if (const CaptionLabel* shows = marker ? source.label->reading.names.data() : nullptr;
                shows != nullptr && shows != source.widget && !shows->caption().isEmpty()) {
                name += QStringLiteral(": ") + shows->caption();
            }
            return name;
        }
    }
    if (source.frame != nullptr) {
        if (QString name = spokenCaption(source.frame->caption()); !name.isEmpty()) {
            return name;
        }
    }
    return source.designName;
}

void applyNames(std::vector<NameSource>& sources) {
    for (NameSource& source : sources) {
        if (source.widget == nullptr || !source.named) {
            continue;
        }
        const QString name = currentName(source);
        // A list is tied to the label that names it as well (the label-for relation), as a toolkit ties a
        // field to its label, for a screen reader that looks the label up that way.
        if (auto* combo = qobject_cast<QComboBox*>(source.widget.data());
            combo != nullptr && source.label != nullptr && source.label->buddy() != combo) {
            source.label->setBuddy(combo);
        }
        if (source.widget->accessibleName() != name) {
            source.widget->setAccessibleName(name);
            // An editable list's box holds the focus for it, and is named with it.
            if (auto* combo = qobject_cast<QComboBox*>(source.widget.data()); combo != nullptr && combo->lineEdit()) {
                combo->lineEdit()->setAccessibleName(name);
            }
        }
        if (source.figure != nullptr && source.figure->caption() != source.figureTold) {
            source.figureTold = source.figure->caption();
            QAccessibleValueChangeEvent event(source.widget, figureOf(source.figureTold).value_or(0.0));
            QAccessible::updateAccessibility(&event);
        }
    }
}

bool figureAlongRow(const NameSource& source) {
    const auto* figure = dynamic_cast<const CaptionLabel*>(source.widget.data());
    return figure != nullptr && source.label != nullptr && source.headings.empty() && source.spokenName.isEmpty() &&
           forms::parseNumber(figure->caption().trimmed().toStdString()).has_value();
}

std::map<const CaptionLabel*, int> figuresAlongRows(const std::vector<NameSource>& sources) {
    std::map<const CaptionLabel*, int> figuresAlong;
    for (const NameSource& source : sources) {
        if (figureAlongRow(source)) {
            ++figuresAlong[source.label.data()];
        }
    }
    return figuresAlong;
}

void markRowsOfFigures(const std::vector<NameSource>& sources) {
    std::map<FrameWidget*, int> rows;
    for (const auto& [name, figures] : figuresAlongRows(sources)) {
        if (auto* frame = dynamic_cast<FrameWidget*>(name->parentWidget()); frame != nullptr && figures >= 2) {
            ++rows[frame];
        }
    }
    for (const auto& [frame, count] : rows) {
        const QList<QWidget*> inside = frame->findChildren<QWidget*>();
        const bool nothingToFocus = std::none_of(inside.begin(), inside.end(), [](const QWidget* widget) {
            return (widget->focusPolicy() & Qt::TabFocus) != 0;
        });
        frame->setRowsOfFigures(count >= 2 && nothingToFocus);
    }
}

namespace {

// Tells again the entry an arrow key leaves where it was in a list (the Open dialog's only file), as a
// sighted player sees it still marked: Qt tells a move only, and the key would be met with silence.
class EntryStaying : public QObject {
public:
    explicit EntryStaying(QAbstractItemView& items) : QObject(&items), m_items(items) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !g_listening) {
            return false;
        }
        switch (static_cast<const QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            break;
        default:
            return false;
        }
        const QPersistentModelIndex before = m_items.currentIndex();
        // Looked at once the view has taken the key.
        QMetaObject::invokeMethod(
            this,
            [this, before] {
                if (before.isValid() && m_items.hasFocus() && m_items.currentIndex() == before) {
                    tell(*m_items.window(), before.data(Qt::DisplayRole).toString());
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QAbstractItemView& m_items;
};

}  // namespace

void readEntriesByKeys(QWidget& dialog) {
    for (QAbstractItemView* items : dialog.findChildren<QAbstractItemView*>()) {
        items->installEventFilter(new EntryStaying(*items));
    }
}

void tellEntryStepped(QWidget& list) {
    auto* box = dynamic_cast<ChoiceBox*>(&list);
    if (box != nullptr) {
        keepEntryRow(*box);
    }
    // An editable list's box tells its own text as it changes.
    if (box == nullptr || !box->hasFocus() || box->lineEdit() != nullptr || box->view()->isVisible()) {
        return;
    }
    tell(*box->window(), box->currentText());
}

void keepEntryRow(QComboBox& list) {
    if (!g_listening || !entryByPopupRow() || list.view()->isVisible()) {
        return;
    }
    QItemSelectionModel* selection = list.view()->selectionModel();
    const QModelIndex entry = list.model()->index(list.currentIndex(), list.modelColumn(), list.rootModelIndex());
    if (entry.isValid()) {
        selection->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
    } else {
        selection->clear();
    }
}

bool readable(const QWidget& label) {
    return 2 * label.height() >= label.fontMetrics().height();
}

void showAnew(QWidget& window) {
    if (!g_listening) {
        return;
    }
    // Their next interfaces, made as Qt tells the window shown and a screen reader asks, are ones no screen
    // reader has asked about yet. Nothing is sent: a screen reader learns of them as it reads the window.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (isNews(widget)) {
            continue;
        }
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
        }
    }
}

void tell(QWidget& window, const QString& text) {
    if (text.isEmpty() || !g_listening) {
        return;
    }
    std::vector<NewsLabel*> kept;
    for (QObject* child : window.children()) {
        if (auto* found = dynamic_cast<NewsLabel*>(child)) {
            kept.push_back(found);
        }
    }
    // The oldest go, long read: children stay in the order they were made.
    for (std::size_t at = 0; at + kNewsKept <= kept.size(); ++at) {
        delete kept[at];
    }
    // The text is given once the label is whole: an event from its constructor would have Qt read it as
    // a plain label for good.
    auto* news = new NewsLabel(&window);
    news->setText(text);
    news->show();
}

EnablingUnheard::EnablingUnheard(const QWidget& window) : m_outer(std::exchange(g_windowEnabling, &window)) {}

EnablingUnheard::~EnablingUnheard() {
    g_windowEnabling = m_outer;
}

FocusUnheard::FocusUnheard(bool unheard) : m_unheard(unheard) {
    g_focusUnheard += m_unheard ? 1 : 0;
}

FocusUnheard::~FocusUnheard() {
    g_focusUnheard -= m_unheard ? 1 : 0;
}

}  // namespace gui
