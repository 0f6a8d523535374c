// What a screen reader learns of the game, read in the process through Qt's accessibility layer: every
// window a frame or dialog with a name, every control a player uses named from the design, and what the
// game changes told.
#include "gui/accessibility.h"

#include "checkedView.h"
#include "forms/control.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/numtext.h"
#include "gui/captionLabel.h"
#include "gui/frameWidget.h"
#include "gui/qtprompts.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "scenario.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using guitest::CheckedView;

const std::filesystem::path kScripts = VELTRICK_SCENARIO_DIR;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A screen reader listening while it stands, as Qt's bridge to the bus tells the game when one starts and
// stops (the game follows it from its first view on). The game makes what only a screen reader reads only
// while one listens.
struct Listening {
    Listening() {
        gui::installAccessibility();
        QAccessible::setActive(true);
    }
    ~Listening() { QAccessible::setActive(false); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// What a screen reader would stumble on in a window: a window that is not a frame or dialog, or has no
// name; a control it could focus with no name; children read in another order than the screen's.
void collectFaults(const gui::ScreenWindow& window, std::set<std::string>& faults) {
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(const_cast<gui::ScreenWindow*>(&window));
    const std::string screen = window.screenName();
    if (top == nullptr) {
        faults.insert(screen + ": not on the accessibility tree");
        return;
    }
    if (top->role() != QAccessible::Window && top->role() != QAccessible::Dialog) {
        faults.insert(screen + ": not a frame or dialog");
    }
    if (top->text(QAccessible::Name).isEmpty()) {
        faults.insert(screen + ": a window without a name");
    }
    const std::function<void(QAccessibleInterface*, const std::string&)> walk = [&](QAccessibleInterface* node,
                                                                                      const std::string& path) {
        const QAccessible::State state = node->state();
        if (state.invisible) {
            return;
        }
        auto* widget = qobject_cast<QWidget*>(node->object());
        const bool usable = widget != nullptr && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
        if (state.focusable && usable && node->text(QAccessible::Name).isEmpty()) {
            faults.insert(screen + ": " + path + " has no name");
        }
        // A table shown is reached by keys, however little a player picks from it, and names each column
        // by the heading over it.
        if (QAccessibleTableInterface* table = node->tableInterface();
            table != nullptr && node->role() == QAccessible::Table && widget != nullptr && widget->isEnabled()) {
            if (!state.focusable) {
                faults.insert(screen + ": " + path + " is a table no key reaches");
            }
            auto* items = qobject_cast<QTableWidget*>(widget);
            for (int col = 0; items != nullptr && items->rowCount() > 0 && col < table->columnCount(); ++col) {
                const QTableWidgetItem* heading = items->item(0, col);
                if (heading != nullptr && table->columnDescription(col) != heading->text()) {
                    faults.insert(screen + ": " + path + " names column " + std::to_string(col) + " \"" +
                                  utf8(table->columnDescription(col)) + "\"");
                }
            }
        }
        // A table's cells and a list's rows carry their own text; the table itself is checked above. A frame
        // of rows of figures, a table to a screen reader, is walked as any frame is.
        if (node->tableInterface() != nullptr || node->role() == QAccessible::ComboBox ||
            node->role() == QAccessible::List) {
            return;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child != nullptr) {
                walk(child, path + "/" + utf8(child->object() ? child->object()->objectName() : QString()));
            }
        }
    };
    walk(top, screen);
    // Each figure the window shows is read with what names it on the screen, never bare: "2" alone says
    // nothing, and a screen reader passes over a dialog's labels of fewer than three words.
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const gui::CaptionLabel*>(child);
        if (label == nullptr) {
            continue;
        }
        const QString caption = label->caption().trimmed();
        if (!label->isVisibleTo(&window) || !gui::readable(*label) || caption.isEmpty() ||
            !forms::parseNumber(caption.toStdString())) {
            continue;
        }
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<gui::CaptionLabel*>(label));
        const QString name = read != nullptr ? read->text(QAccessible::Name) : QString();
        if (!name.contains(caption) || name.trimmed() == caption) {
            faults.insert(screen + "." + utf8(label->objectName()) + " is read as \"" + utf8(name) + "\"");
        }
    }
}

// What a screen reader hears of a control: its role and name, and a list's value, the entry it shows.
struct Heard {
    QAccessible::Role role;
    std::string name;
    std::string value = {};
};

void noteHeard(const gui::ScreenWindow& window, std::map<std::string, Heard>& heard) {
    const auto note = [&heard](const std::string& path, QObject* object) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
        if (node == nullptr) {
            return;
        }
        heard[path] = Heard{node->role(), utf8(node->text(QAccessible::Name)),
                            node->role() == QAccessible::ComboBox ? utf8(node->text(QAccessible::Value)) : ""};
    };
    note(window.screenName(), const_cast<gui::ScreenWindow*>(&window));
    for (const forms::Control* control : window.form().controls()) {
        if (QWidget* widget = window.widgetFor(control->name())) {
            note(window.screenName() + "." + control->name(), widget);
        }
    }
}

// What the walk found: the faults, the screens seen and what was heard of their controls.
struct Walk {
    std::set<std::string> faults;
    std::set<std::string> seen;
    std::map<std::string, Heard> heard;
    // Each window is walked again only once its screen has changed.
    std::map<const gui::ScreenWindow*, std::uint64_t> walked;

    void watch(CheckedView& view) {
        walked.clear();
        view.alsoCheck = [this](const gui::ScreenWindow& window) {
            seen.insert(window.screenName());
            const auto at = walked.find(&window);
            if (at == walked.end() || at->second != window.form().revision()) {
                walked[&window] = window.form().revision();
                collectFaults(window, faults);
                noteHeard(window, heard);
            }
        };
    }
};

// Every script that, together, reaches every screen a player reaches, through a view checked after every line.
TEST(AccessibilityScreenReader, EveryWindowAPlayerReachesIsANamedWindowWhoseControlsAllHaveNames) {
    const Listening listening;
    Walk walk;
    for (const char* script :
         {"career_team.vsc", "purchase_training.vsc", "purchase_store.vsc", "purchase_health.vsc",
          "sponsorship_offers.vsc", "draft_camp.vsc", "draft_picks.vsc", "season_end.vsc", "round_new_career.vsc",
          "round_captain.vsc", "position_change.vsc"}) {
        CheckedView view;
        walk.watch(view);
        std::ostringstream out;
        const scenario::Outcome outcome = scenario::runScript(kScripts / script, out, guitest::withView(view));
        EXPECT_EQ(outcome.failed, 0) << script << "\n" << out.str();
    }
    // The ladder's tallies are shown by a button the career screen keeps hidden; shown, they are read as
    // any window is.
    {
        CheckedView view;
        walk.watch(view);
        std::ostringstream out;
        const scenario::Options options = guitest::withView(view);
        scenario::Session session(kScripts / "here.vsc", out, options);
        for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Wing",
                                 "include setups/signed_rookie.vsc", "show frmLadderStats",
                                 "click frmMain.cmdRecords", "click frmRecords.cmdLocalAwards"}) {
            EXPECT_TRUE(session.run(line)) << line << "\n" << out.str();
        }
    }
    const std::set<std::string>& faults = walk.faults;
    const std::set<std::string>& seen = walk.seen;
    const std::map<std::string, Heard>& heard = walk.heard;
    std::string all;
    for (const std::string& fault : faults) {
        all += fault + "\n";
    }
    EXPECT_TRUE(faults.empty()) << all;
    for (const char* screen :
         {"frmSetup", "frmContracts", "frmMain", "frmTeam", "frmTraining", "frmStore", "frmHealth", "frmSponsorship",
          "frmMatchRound", "frmMatch", "frmNewspaper", "frmLadder", "frmRecords", "frmDraftCamp",
          "frmDraft", "frmSponsorMajor", "frmResults", "frmPosition", "frmLadderStats", "frmLocalAwards"}) {
        EXPECT_TRUE(seen.count(screen) == 1) << screen << " was never reached";
    }

    // The names come from the labels beside the controls, the frames' captions and the markers' places; a
    // list is named by its label, never by the entry it shows, which is its value.
    using enum QAccessible::Role;
    const std::vector<std::pair<std::string, Heard>> expected = {
        {"frmSetup", {Window, "Veltrick - Player Setup"}},
        {"frmSetup.fraDetails", {Grouping, "PLAYER DETAILS"}},
        // A frame of clubs' rows of figures, and nothing to press, is a table: a screen reader opening the
        // window does not look through its hundred and more labels for some to read out. One of a single row
        // of figures (the player's line) is a frame as any other.
        {"frmResults.fraMatches", {Table, "Other Matches"}},
        {"frmMatchRound.Frame3", {Table, "Other Matches"}},
        {"frmResults.fraIndividual", {Grouping, "Individual"}},
        {"frmMatch.Frame2", {Grouping, "Team"}},
        {"frmSetup.txtName", {EditableText, "Name"}},
        {"frmSetup.txtState", {ComboBox, "State", "Victoria"}},
        {"frmSetup.lstHeight", {ComboBox, "Height", "185"}},
        {"frmSetup.lstPosition", {ComboBox, "Favoured Position", "Wing"}},
        {"frmSetup.hsbKicking", {ScrollBar, "Kicking"}},
        {"frmSetup.txtCareer", {EditableText, "Career File Name"}},
        {"frmTraining.udKicking", {SpinBox, "Kicking"}},
        {"frmStore.udBoots", {SpinBox, "Boots"}},
        {"frmHealth.udFitness", {SpinBox, "Fitness"}},
        {"frmSponsorship.shpJumper", {Button, "Jumper Sponsor: Coca Cola"}},
        {"frmSponsorMajor", {Dialog, "Major Sponsor"}},
        {"frmMain.pbBoots", {ProgressBar, "Boots"}},
        {"frmMain.pbGearOverall", {ProgressBar, "Overall"}},
        {"frmSponsorBoots.optNike", {RadioButton, "Nike Offers ($): 5142"}},
        {"frmNewspaper", {Dialog, "Local Times"}},
        {"frmContracts.grdContracts", {Table, "LOCAL RESERVES CLUB OFFERS"}},
        {"frmLadderStats", {Dialog, "Ladder Stats"}},
        {"frmLocalAwards.lblGoals", {StaticText, "Most Goals: 0"}},
        {"frmRecords.lblStateGoals", {StaticText, "Goals State: 0"}},
        {"frmTraining.lblBalanceAfter", {StaticText, "Balance after purchase: 0"}},
        {"frmTraining.lblBalanceAfterCaption", {StaticText, "Balance after purchase:"}},
        {"frmMatch.Label1", {StaticText, "Comments:"}},
    };
    for (const auto& [path, wanted] : expected) {
        const auto found = heard.find(path);
        if (found == heard.end()) {
            ADD_FAILURE() << path << " was never heard";
            continue;
        }
        EXPECT_EQ(found->second.name, wanted.name) << path;
        EXPECT_EQ(found->second.role, wanted.role) << path << " is heard as role " << found->second.role;
        EXPECT_EQ(found->second.value, wanted.value) << path;
    }
}

// Every screen the game registers, shown over a signed rookie's career as the game's code shows it, is read
// without a fault: whatever a player reaches it by, no list of screens leaves one out.
TEST(AccessibilityScreenReader, EveryRegisteredScreenShownIsReadWithoutAFault) {
    const Listening listening;
    Walk walk;
    CheckedView view;
    walk.watch(view);
    std::ostringstream out;
    const scenario::Options options = guitest::withView(view);
    scenario::Session session(kScripts / "here.vsc", out, options);
    for (const char* line : {"auto yes", "include setups/new_player.vsc", "choose frmSetup.lstPosition Wing",
                             "include setups/signed_rookie.vsc"}) {
        ASSERT_TRUE(session.run(line)) << line << "\n" << out.str();
    }
    const std::vector<std::string> screens = session.registry().screenNames();
    for (const std::string& screen : screens) {
        EXPECT_TRUE(session.run("show " + screen)) << screen << "\n" << out.str();
        EXPECT_TRUE(walk.seen.count(screen) == 1) << screen << " never shown";
    }
    std::string all;
    for (const std::string& fault : walk.faults) {
        all += fault + "\n";
    }
    EXPECT_TRUE(walk.faults.empty()) << all;
}

// A window drawn for the naming rule alone: labels and a field where a case puts them, in pixels, in the
// window or in a frame that fills it.
class Layout {
public:
    Layout() = default;
    explicit Layout(bool framed) {
        if (framed) {
            m_frame = new gui::FrameWidget(&m_window);
            m_frame->setGeometry(0, 0, 640, 480);
        }
    }

    struct Part {
        std::string caption;
        QRect place;
        bool tabStop = false;
        std::string spokenName = {};
    };

    // The name the rule gives the last part (a text box where `field` is set, else a label), as told: a
    // label's row name with its headings, a field's own name.
    std::string nameOfLast(const std::vector<Part>& parts, bool field = false) {
        std::vector<gui::DesignPart> design;
        for (std::size_t at = 0; at < parts.size(); ++at) {
            const Part& part = parts[at];
            const std::string name = "lblPart" + std::to_string(at);
            const forms::Rect geometry{part.place.left() * 15, part.place.top() * 15, part.place.width() * 15,
                                       part.place.height() * 15};
            if (field && at + 1 == parts.size()) {
                m_boxes.emplace_back(m_form, "txtField", forms::TextBoxDesign{}, geometry);
                auto* widget = new QWidget(parent());
                widget->setGeometry(part.place);
                design.push_back(gui::DesignPart{&m_boxes.back(), widget, part.place});
                continue;
            }
            m_labels.emplace_back(m_form, name,
                                  forms::LabelDesign{.caption = part.caption, .tabStop = part.tabStop,
                                                     .spokenName = part.spokenName},
                                  geometry);
            auto* label = new gui::CaptionLabel(parent());
            label->setGeometry(part.place);
            label->setCaption(QString::fromStdString(part.caption));
            design.push_back(gui::DesignPart{&m_labels.back(), label, part.place});
        }
        m_sources = gui::planNames(design);
        gui::markRowsOfFigures(m_sources);
        gui::applyNames(m_sources);
        QWidget* last = design.back().widget;
        for (const gui::NameSource& source : m_sources) {
            if (source.widget == last) {
                return utf8(source.named ? last->accessibleName() : gui::currentName(source));
            }
        }
        return "(no source)";
    }
    // The accessible name the last part was given, as a screen reader reads it.
    std::string accessibleNameOfLast() const { return utf8(m_sources.back().widget->accessibleName()); }
    // What a screen reader is told the frame is.
    QAccessible::Role frameRole() const { return QAccessible::queryAccessibleInterface(m_frame)->role(); }
    QWidget* parent() { return m_frame != nullptr ? static_cast<QWidget*>(m_frame) : &m_window; }

private:
    forms::Form m_form{"frmLayout", {.caption = "Layout"}};
    QWidget m_window;
    std::deque<forms::Label> m_labels;
    std::deque<forms::TextBox> m_boxes;
    std::vector<gui::NameSource> m_sources;
    gui::FrameWidget* m_frame = nullptr;
};

struct NamingCase {
    const char* what;
    std::vector<Layout::Part> parts;
    bool field;
    std::string name;
};

// Each figure by its own name, as the screen shows it: never by the figure or sign beside it, nor by the
// value of the field above; each case the one layout where a branch of the rule decides.
TEST(AccessibilityNaming, EachFigureAndFieldIsNamedByItsOwnCaption) {
    const std::vector<NamingCase> cases = {
        {"a value under another field's value is its own caption's",
         {{"Team:", {0, 0, 120, 17}}, {"None", {136, 0, 180, 17}}, {"Current Contract:", {0, 20, 120, 17}},
          {"0", {136, 20, 180, 17}}},
         false, "Current Contract"},
        {"a sign between a caption and its figure names nothing",
         {{"Bank Balance:", {0, 0, 100, 17}}, {"$", {104, 0, 10, 17}}, {"15000", {118, 0, 60, 17}}},
         false, "Bank Balance"},
        {"a figure named by the design where its heading stands apart",
         {{"Kangaroo Flat", {0, 0, 100, 17}}, {"1500", {120, 0, 100, 17}, false, "Offer ($)"}}, false, "Offer ($)"},
        {"a label standing on a field's row by exactly half its line names it",
         {{"City:", {0, 10, 80, 20}}, {"", {90, 0, 120, 20}}}, true, "City"},
        {"a figure under a field's value is no cell of a table",
         {{"Name:", {0, 0, 80, 17}}, {"Jack", {84, 0, 60, 17}}, {"Goals:", {0, 20, 80, 17}},
          {"3", {84, 20, 60, 17}}},
         false, "Goals"},
        {"a title wider than a table heads none of its columns",
         {{"ROUND ONE", {0, 0, 300, 17}}, {"Q1", {100, 20, 40, 17}}, {"Gisborne", {0, 40, 90, 17}},
          {"3", {100, 40, 40, 17}}},
         false, "Gisborne Q1"},
        {"a heading over the columns alone heads them all",
         {{"FIRST HALF", {100, 0, 100, 17}}, {"Q1", {100, 20, 40, 17}}, {"Gisborne", {0, 40, 90, 17}},
          {"3", {100, 40, 40, 17}}},
         false, "Gisborne FIRST HALF Q1"},
    };
    for (const NamingCase& naming : cases) {
        Layout layout;
        EXPECT_EQ(layout.nameOfLast(naming.parts, naming.field), naming.name) << naming.what;
    }
}

// A frame of two or more clubs' rows of figures, and nothing a player can focus, is a table to a screen
// reader, which then need not look through each of its labels as the window opens; any other frame is a
// group of controls.
TEST(AccessibilityNaming, AFrameOfRowsOfFiguresAndNothingToPressIsATable) {
    const Listening listening;
    using enum QAccessible::Role;
    const std::vector<Layout::Part> twoRows = {{"Rosebud", {0, 20, 90, 17}}, {"4", {100, 20, 30, 17}},
                                               {"28", {140, 20, 30, 17}}, {"Lalor", {0, 40, 90, 17}},
                                               {"2", {100, 40, 30, 17}}, {"14", {140, 40, 30, 17}}};
    Layout rows(true);
    rows.nameOfLast(twoRows);
    EXPECT_EQ(rows.frameRole(), Table);

    Layout pressable(true);
    auto* button = new QPushButton(QStringLiteral("OK"), pressable.parent());
    button->setFocusPolicy(Qt::StrongFocus);
    pressable.nameOfLast(twoRows);
    EXPECT_EQ(pressable.frameRole(), Grouping) << "a frame with a button in it";

    Layout oneRow(true);
    oneRow.nameOfLast({twoRows.begin(), twoRows.begin() + 3});
    EXPECT_EQ(oneRow.frameRole(), Grouping) << "a frame of one row";

    Layout oneFigureEach(true);
    oneFigureEach.nameOfLast({twoRows[0], twoRows[1], twoRows[3], twoRows[4]});
    EXPECT_EQ(oneFigureEach.frameRole(), Grouping) << "captions with a figure each";

    Layout words(true);
    words.nameOfLast({{"Name:", {0, 20, 90, 17}}, {"Jack", {100, 20, 30, 17}}, {"Smith", {140, 20, 30, 17}},
                      {"Team:", {0, 40, 90, 17}}, {"North", {100, 40, 30, 17}}, {"Coburg", {140, 40, 30, 17}}});
    EXPECT_EQ(words.frameRole(), Grouping) << "rows of words";
}

// A label with no caption is named by its place only where a player presses it (a Tab stop, the
// Sponsorship markers); a blank label that is no Tab stop is nothing a player meets, and stays nameless.
TEST(AccessibilityNaming, OnlyABlankLabelThatIsATabStopIsNamedByItsPlace) {
    Layout marker;
    marker.nameOfLast({{"", {0, 0, 40, 40}, true}});
    EXPECT_EQ(marker.accessibleNameOfLast(), "Part0");
    Layout blank;
    blank.nameOfLast({{"", {0, 0, 40, 40}, false}});
    EXPECT_EQ(blank.accessibleNameOfLast(), "");
}

// A label too small to show a line of its text (the career screen's match ratings, drawn as dots) is not
// read: it names nothing, and a window's reading leaves it out.
TEST(AccessibilityNaming, ALabelTooSmallToReadNamesNothing) {
    Layout layout;
    EXPECT_EQ(layout.nameOfLast({{"Tackling:", {0, 0, 80, 17}}, {"Dot", {84, 0, 2, 2}}, {"", {90, 0, 40, 17}}}, true),
              "Tackling");
    gui::CaptionLabel dot(nullptr);
    dot.setGeometry(0, 0, 2, 2);
    EXPECT_FALSE(gui::readable(dot));
    dot.setGeometry(0, 0, 60, 17);
    EXPECT_TRUE(gui::readable(dot));
}

// What a screen reader hears told: a notification appearing, which it speaks unasked. Each widget's
// appearance is watched for, and read through Qt's accessibility layer as a screen reader reads it.
class Hearing : public QObject {
public:
    Hearing() { QCoreApplication::instance()->installEventFilter(this); }
    ~Hearing() override { QCoreApplication::instance()->removeEventFilter(this); }
    // All told since the last take, one telling a line.
    std::string take() { return std::exchange(m_told, std::string()); }
    // The tellings whose notification now says other than it said as it appeared: a screen reader reads
    // a notification when it comes to its event, and would speak the later text for the earlier.
    std::string renamed() const {
        std::string faults;
        for (const auto& [notification, text] : m_shown) {
            QAccessibleInterface* now = notification != nullptr ? QAccessible::queryAccessibleInterface(notification)
                                                                 : nullptr;
            if (now != nullptr && utf8(now->text(QAccessible::Name)) != text) {
                faults += text + " became " + utf8(now->text(QAccessible::Name)) + "\n";
            }
        }
        return faults;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            if (shown != nullptr && shown->role() == QAccessible::Notification) {
                m_told += utf8(shown->text(QAccessible::Name)) + "\n";
                m_shown.emplace_back(watched, utf8(shown->text(QAccessible::Name)));
            }
        }
        return false;
    }

private:
    std::string m_told;
    std::vector<std::pair<QPointer<QObject>, std::string>> m_shown;
};

// Whether Qt's bridge to the accessibility bus listens, which it tells a moment after the application starts:
// only then does Qt give the game's handler the events of its widgets. Where the suites run on a bus of
// their own (onBus.sh) it must; offscreen there is no bridge.
bool bridgeListens() {
    if (qEnvironmentVariableIsSet("VELTRICK_ON_BUS")) {
        EXPECT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000)) << "the bridge never listened";
    }
    return QAccessible::isActive();
}

// What the game sends a screen reader, as Qt's bridge to the bus takes it: a handler of Qt's installed
// before the view, which the game's handler, installed by the view on top of it, hands each event it sends
// on. Each event is noted with whether its control stood shown, and its window, as it went.
class Sent {
public:
    struct Event {
        QAccessible::Event type;
        std::string control;
        // A widget inside a window, not a window.
        bool inWindow = false;
        const QWidget* window = nullptr;
        bool shown = false;
        bool parentShown = false;
    };

    Sent() {
        s_sent = this;
        QAccessible::installUpdateHandler(&note);
    }
    // The next view installs the game's handler with none under it.
    ~Sent() {
        QAccessible::installUpdateHandler(nullptr);
        s_sent = nullptr;
    }
    Sent(const Sent&) = delete;
    Sent& operator=(const Sent&) = delete;
    std::vector<Event> take() { return std::exchange(m_events, {}); }

private:
    static void note(QAccessibleEvent* event) {
        auto* widget = qobject_cast<QWidget*>(event->object());
        if (s_sent == nullptr || widget == nullptr) {
            return;
        }
        Event sent{event->type(), utf8(widget->objectName())};
        sent.window = widget->window();
        sent.inWindow = !widget->isWindow();
        sent.shown = widget->isVisible();
        sent.parentShown = widget->parentWidget() != nullptr && widget->parentWidget()->isVisible();
        s_sent->m_events.push_back(sent);
    }
    static inline Sent* s_sent = nullptr;
    std::vector<Event> m_events;
};

// The game played by script lines, with what it sends a screen reader counted from the start.
struct CountedGame {
    Sent sent;
    CheckedView view;
    std::ostringstream out;
    scenario::Options options = guitest::withView(view);
    scenario::Session session{kScripts / "here.vsc", out, options};
    void run(const std::string& line) { ASSERT_TRUE(session.run(line)) << line << "\n" << out.str(); }
};

// A window that opens is read whole as it is activated: a screen reader takes events one by one, and one
// for each control shown as the window opened held the round back behind 166 of them. Nor is a hidden
// control heard of while it stays hidden (the round's match labels, named as the round goes on).
TEST(AccessibilityOnBus, AWindowOpeningSendsItselfAndNothingOfItsControlsOrOfHiddenOnes) {
    if (!bridgeListens()) {
        GTEST_SKIP() << "no bridge to an accessibility bus: gui.program.events_sent runs this on one";
    }
    CountedGame game;
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Wing",
                             "include setups/signed_rookie.vsc"}) {
        game.run(line);
    }
    game.sent.take();
    game.run("click frmMain.cmdPlay");
    const gui::ScreenWindow* round = game.view.view().window("frmMatchRound");
    ASSERT_NE(round, nullptr);
    std::vector<Sent::Event> events = game.sent.take();
    const bool roundSent = std::any_of(events.begin(), events.end(), [round](const Sent::Event& event) {
        return !event.inWindow && event.window == round;
    });
    EXPECT_TRUE(roundSent) << "the round's window itself was never sent";
    std::string faults;
    for (const Sent::Event& event : events) {
        if (event.inWindow && event.type == QAccessible::ObjectShow && event.window == round) {
            faults += event.control + " shown as the round opened\n";
        }
    }
    // Two of the round's matches played, which name labels the round keeps hidden.
    game.run("seed 15");
    for (int match = 1; match <= 2; ++match) {
        game.run("click frmMatchRound.cmdStart");
        for (const Sent::Event& event : game.sent.take()) {
            const bool heard = event.shown || (event.type == QAccessible::ObjectHide && event.parentShown);
            if (event.inWindow && event.control != "news" && !heard) {
                faults += event.control + " hidden, sent event " + std::to_string(event.type) + "\n";
            }
        }
    }
    EXPECT_EQ(faults, "");
}

// Signing the first offer opens the rookie's story and leaves Sign disabled, which moves the focus on to the
// offers' OK beneath the story. A screen reader takes a new window's events ahead of a focus event sent
// before them: told, the move was heard after the story opened, the offers and their OK read over it, and
// then the story again. No focus beneath the story is told; the offers are read with their focus when
// the player comes back to them.
TEST(AccessibilityOnBus, AWindowOpeningOverTheFocusTellsNoFocusMovedBeneathIt) {
    if (!bridgeListens()) {
        GTEST_SKIP() << "no bridge to an accessibility bus: gui.program.events_sent runs this on one";
    }
    CountedGame game;
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Wing",
                             "type frmSetup.txtCareer career1", "key frmSetup Enter",
                             "click frmContracts.grdContracts(1,3)"}) {
        game.run(line);
    }
    QWidget* sign = game.view.view().widget("frmContracts", "cmdSign");
    ASSERT_NE(sign, nullptr);
    sign->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([sign] { return QApplication::activeWindow() == sign->window(); }));
    sign->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([sign] { return sign->hasFocus(); }));
    game.sent.take();
    game.run("click frmContracts.cmdSign");
    ASSERT_NE(game.view.view().window("frmNewspaper"), nullptr) << "no story opened";
    ASSERT_NE(QApplication::focusWidget(), sign) << "the focus stayed on Sign: nothing to tell of";
    std::string told;
    for (const Sent::Event& event : game.sent.take()) {
        if (event.type == QAccessible::Focus && event.window == sign->window()) {
            told += event.control + "\n";
        }
    }
    EXPECT_EQ(told, "") << "focus told beneath the story";
}

// The round's Finish gives the career screen back, enabled again while the round still stands over it: each
// of its hundred controls turning sensitive, told one by one, held the window the close opens (the sponsors'
// at round 12) back behind them for most of a second. The window is read whole as the player comes back to
// it; a control enabled or disabled on its own is told as ever.
TEST(AccessibilityOnBus, AWindowEnabledAgainUnderAnotherTellsNoneOfItsControls) {
    if (!bridgeListens()) {
        GTEST_SKIP() << "no bridge to an accessibility bus: gui.program.events_sent runs this on one";
    }
    CountedGame game;
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Wing",
                             "include setups/signed_rookie.vsc", "click frmMain.cmdPlay",
                             "set frmMatchRound.cmdOK.Visible = True", "set frmMatchRound.cmdOK.Enabled = True"}) {
        game.run(line);
    }
    const QWidget* career = game.view.view().window("frmMain");
    ASSERT_NE(career, nullptr);
    ASSERT_FALSE(career->isEnabled()) << "the career screen stood enabled under the round";
    game.sent.take();
    game.run("click frmMatchRound.cmdOK");
    ASSERT_EQ(game.view.view().window("frmMatchRound"), nullptr) << "the round never closed";
    ASSERT_TRUE(career->isEnabled()) << "the career screen was not given back";
    std::string told;
    for (const Sent::Event& event : game.sent.take()) {
        if (event.type == QAccessible::StateChanged && event.inWindow && event.window == career) {
            told += event.control + "\n";
        }
    }
    EXPECT_EQ(told, "") << "controls told as the career screen was enabled under the round";
    game.run("set frmMain.cmdTraining.Enabled = False");
    const std::vector<Sent::Event> events = game.sent.take();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const Sent::Event& event) {
        return event.type == QAccessible::StateChanged && event.control == "cmdTraining";
    })) << "a button disabled on its own was not told";
}

// What only a screen reader reads is made only while one listens: without one, the windows' controls have
// no names of their own and nothing is told. One that starts listening with windows up finds every window
// whole, and hears what changes from then on.
TEST(AccessibilityScreenReader, AScreenReaderStartingLateFindsTheWindowsUpWholeAndHearsWhatChanges) {
    CheckedView view;
    std::ostringstream out;
    const scenario::Options options = guitest::withView(view);
    scenario::Session session(kScripts / "here.vsc", out, options);
    Hearing hearing;
    const auto run = [&session, &out](const std::string& line) {
        ASSERT_TRUE(session.run(line)) << line << "\n" << out.str();
    };
    const auto faults = [&view] {
        std::set<std::string> found;
        for (const gui::ScreenWindow* window : view.view().windows()) {
            collectFaults(*window, found);
        }
        return found;
    };
    run("click frmSplash.Label1");
    run("show frmMain");
    run("set frmMain.lblBankBalance = 15000");
    run("key frmMain Alt+T");
    run("step frmTraining.udKicking up");
    EXPECT_EQ(hearing.take(), "");
    EXPECT_FALSE(faults().empty()) << "the controls were named with no one listening";

    const Listening listening;
    EXPECT_EQ(faults(), std::set<std::string>());
    EXPECT_EQ(utf8(view.view().widget("frmMain", "pbBoots")->accessibleName()), "Boots");
    run("step frmTraining.udKicking up");
    const std::string figure = session.registry().find("frmTraining")->findField("lblKicking")->value();
    EXPECT_NE(hearing.take().find("Kicking: " + figure), std::string::npos);
}

// A window shown again is a new object to a screen reader. One keeps what it learnt of a window asked about
// while hidden, neither showing nor visible, and Qt tells it again only that the window is showing: Orca
// took the contract offers, shown at a new career and again after a league move, for a window not visible,
// said none of the labels under the grid and reviewed it as "blank".
TEST(AccessibilityScreenReader, AWindowShownAgainIsNotTheOneAScreenReaderAskedAboutWhileHidden) {
    const Listening listening;
    CheckedView view;
    std::ostringstream out;
    const scenario::Options options = guitest::withView(view);
    scenario::Session session(kScripts / "here.vsc", out, options);
    const auto run = [&session, &out](const std::string& line) {
        ASSERT_TRUE(session.run(line)) << line << "\n" << out.str();
    };
    for (const char* line : {"include setups/new_player.vsc", "choose frmSetup.lstPosition Wing",
                             "include setups/signed_rookie.vsc"}) {
        run(line);
    }
    // The offers' window, kept hidden for the next time they are shown.
    gui::ScreenWindow* offers = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<gui::ScreenWindow*>(widget);
        if (window != nullptr && window->screenName() == "frmContracts") {
            offers = window;
        }
    }
    ASSERT_NE(offers, nullptr);
    ASSERT_FALSE(offers->isVisible());
    // The window and a figure under the grid, the current contract, as asked about hidden.
    const auto figure = [offers] { return offers->widgetFor("lblCurrent"); };
    std::map<std::string, QAccessible::Id> askedHidden;
    for (const auto& [part, widget] : std::map<std::string, QWidget*>{{"window", offers}, {"figure", figure()}}) {
        QAccessibleInterface* hidden = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(hidden, nullptr) << part;
        EXPECT_TRUE(hidden->state().invisible) << part;
        askedHidden[part] = QAccessible::uniqueId(hidden);
    }

    run("show frmContracts");
    ASSERT_EQ(view.view().window("frmContracts"), offers) << "the offers shown again in a window of their own";
    ASSERT_TRUE(offers->isVisible());
    for (const auto& [part, widget] : std::map<std::string, QWidget*>{{"window", offers}, {"figure", figure()}}) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_NE(QAccessible::uniqueId(shown), askedHidden[part]) << "the " << part << " asked about hidden";
        EXPECT_FALSE(shown->state().invisible) << part;
    }
    // Named by its heading too, which says the league whose clubs offer.
    EXPECT_EQ(utf8(QAccessible::queryAccessibleInterface(offers)->text(QAccessible::Name)),
              "LOCAL RESERVES CLUB OFFERS - Contract Offers");
    const std::string current = session.registry().find("frmContracts")->findField("lblCurrent")->value();
    EXPECT_EQ(utf8(QAccessible::queryAccessibleInterface(figure())->text(QAccessible::Name)),
              "Current Contract: " + current);
}

// The entry a screen reader is told has the focus, as the bridge to the bus takes each focus event: the
// cell's own name where the event names one, else the control's.
class FocusHeard {
public:
    FocusHeard() {
        s_heard = this;
        QAccessible::installUpdateHandler(&note);
        gui::installAccessibility();
    }
    ~FocusHeard() {
        QAccessible::installUpdateHandler(nullptr);
        gui::installAccessibility();
        s_heard = nullptr;
    }
    FocusHeard(const FocusHeard&) = delete;
    FocusHeard& operator=(const FocusHeard&) = delete;
    std::string last() const { return m_last; }

private:
    static void note(QAccessibleEvent* event) {
        if (s_heard == nullptr || event->type() != QAccessible::Focus) {
            return;
        }
        QAccessibleInterface* focused = event->accessibleInterface();
        s_heard->m_last = focused != nullptr ? utf8(focused->text(QAccessible::Name)) : std::string();
    }
    static inline FocusHeard* s_heard = nullptr;
    std::string m_last;
};

// The Open dialog over a folder holding one career: its list taking the focus says the file in focus, not
// the list alone, and Up and Down, which have nowhere to move it, say the file again.
TEST(AccessibilityOnBus, TheOpenDialogsListSaysTheFileInFocusAndTheArrowsSayItAgain) {
    if (!bridgeListens()) {
        GTEST_SKIP() << "no bridge to an accessibility bus: gui.program.events_sent runs this on one";
    }
    const Listening listening;
    const FocusHeard focus;
    Hearing hearing;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile career(folder.filePath(QStringLiteral("Sam Jones.qzs")));
    ASSERT_TRUE(career.open(QIODevice::WriteOnly));
    career.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no Open dialog came up";
            return;
        }
        QAbstractItemView* list = nullptr;
        for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
            if (view->isVisible() && qobject_cast<QFileSystemModel*>(view->model()) != nullptr &&
                qobject_cast<QHeaderView*>(view) == nullptr) {
                list = view;
            }
        }
        if (list == nullptr) {
            ADD_FAILURE() << "the Open dialog shows no list of files";
            dialog->reject();
            return;
        }
        const QModelIndex root = list->rootIndex();
        EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(root) == 1; }, 20000));
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        list->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(focus.last(), "Sam Jones.qzs");
        hearing.take();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            QTest::keyClick(list, key);
            EXPECT_TRUE(QTest::qWaitFor([&] { return hearing.take() == "Sam Jones.qzs\n"; }, 20000)) << key;
        }
        inspected = true;
        dialog->reject();
    });
    gui::QtPrompts prompts;
    EXPECT_EQ(prompts.openFile("Veltrick Save files (*.qzs)|*.qzs"), std::nullopt);
    QDir::setCurrent(before);
    EXPECT_TRUE(inspected);
}

class AccessibilityTold : public ::testing::Test {
protected:
    AccessibilityTold() : m_options(guitest::withView(m_view)), m_session(kScripts / "here.vsc", m_out, m_options) {}
    void run(const std::string& line) { ASSERT_TRUE(m_session.run(line)) << m_out.str(); }
    std::string caption(const std::string& path) {
        const auto dot = path.find('.');
        return m_session.registry().find(path.substr(0, dot))->findField(path.substr(dot + 1))->value();
    }
    bool shown(const std::string& screen) {
        const forms::Form* form = m_session.registry().find(screen);
        return form != nullptr && form->shown();
    }
    QAccessibleInterface* reader(const char* screen, const char* control) {
        return QAccessible::queryAccessibleInterface(widget(screen, control));
    }
    // The control's widget, or the window itself where no control is named.
    QWidget* widget(const char* screen, const char* control) {
        return control == nullptr ? static_cast<QWidget*>(m_view.view().window(screen))
                                  : m_view.view().widget(screen, control);
    }

    Hearing m_hearing;

private:
    Listening m_listening;
    std::ostringstream m_out;
    CheckedView m_view;
    scenario::Options m_options;

protected:
    scenario::Session m_session;
};

// What a click on a label does, a screen reader's press does: the splash passes as a click passes it. A
// label a click does nothing on offers no press.
TEST_F(AccessibilityTold, ALabelAClickActsOnIsPressedAsAClickPressesIt) {
    QAccessibleInterface* splash = reader("frmSplash", "Label1");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->actionInterface(), nullptr);
    ASSERT_TRUE(splash->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    splash->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(shown("frmSplash"));
    EXPECT_TRUE(shown("frmStart"));
    run("show frmMain");
    QAccessibleInterface* figure = reader("frmMain", "lblBankBalance");
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// A list's entry reaches a screen reader as the Qt the game runs on lets it, whatever Qt it was built
// against: where the build can give the entry as the list's attribute, as that; else, on a Qt whose
// bridge passes attributes (6.8 on), as the row its closed popup has selected, following each step.
TEST_F(AccessibilityTold, AListsEntryReachesAReaderAsTheQtItRunsOnReadsIt) {
    struct StandIn {
        ~StandIn() { gui::standInQtRelease(QVersionNumber()); }
    } standIn;
    run("click frmSplash.Label1");
    run("click frmStart.cmdNew");
    auto* list = qobject_cast<QComboBox*>(widget("frmSetup", "lstHeight"));
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* reading = reader("frmSetup", "lstHeight");
    ASSERT_NE(reading, nullptr);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Built against a Qt with no attributes to give, the entry is read as the popup's selected row.
    const auto selectedRow = [list] {
        const QModelIndexList rows = list->view()->selectionModel()->selectedRows(list->modelColumn());
        return rows.size() == 1 ? list->itemText(rows.front().row()) : QStringLiteral("(%1 rows)").arg(rows.size());
    };
#endif
    for (const auto& [release, entries] : {std::pair(QVersionNumber(6, 4, 2), std::pair("185", "184")),
                                           std::pair(QVersionNumber(6, 8, 2), std::pair("190", "189"))}) {
        gui::standInQtRelease(release);
        // Set by the game, then stepped to by a player's key.
        run(std::string("choose frmSetup.lstHeight ") + entries.first);
        for (const char* entry : {entries.first, entries.second}) {
            if (entry == entries.second) {
                QTest::keyClick(list, Qt::Key_Down);
            }
            ASSERT_EQ(utf8(list->currentText()), entry);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            ASSERT_NE(reading->attributesInterface(), nullptr);
            const auto attributes = reading->attributesInterface()
                                        ->attributeValue(QAccessible::Attribute::Custom)
                                        .value<QHash<QString, QString>>();
            EXPECT_EQ(utf8(attributes.value(QStringLiteral("valuetext"))), entry) << release.toString().toStdString();
#else
            if (release >= QVersionNumber(6, 8)) {
                EXPECT_EQ(utf8(selectedRow()), entry) << release.toString().toStdString();
            } else {
                EXPECT_NE(utf8(selectedRow()), entry) << release.toString().toStdString();
            }
#endif
        }
    }
}

// The records' four Awards buttons are each named with the level heading their column.
TEST_F(AccessibilityTold, EachAwardsButtonIsNamedWithItsLevel) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("click frmMain.cmdRecords");
    for (const auto& [button, name] : {std::pair("cmdLocalAwards", "Local Reserves Awards"),
                                       std::pair("cmdRegionalAwards", "Local Firsts Awards"),
                                       std::pair("cmdStateAwards", "State Awards"), std::pair("cmdAFLAwards", "AFL Awards")}) {
        EXPECT_EQ(utf8(reader("frmRecords", button)->text(QAccessible::Name)), name) << button;
    }
}

// A bar's value is the figure it shows, past the end the bar is drawn to as well as within it.
TEST_F(AccessibilityTold, ABarsValueIsTheFigureItShows) {
    run("click frmSplash.Label1");
    run("show frmMain");
    for (const char* figure : {"111", "70"}) {
        run(std::string("set frmMain.pbStamina = ") + figure);
        run(std::string("set frmMain.pbStamina.Caption = ") + figure);
        QAccessibleInterface* bar = reader("frmMain", "pbStamina");
        ASSERT_NE(bar->valueInterface(), nullptr);
        EXPECT_EQ(bar->valueInterface()->currentValue().toString(), figure);
        EXPECT_EQ(utf8(bar->text(QAccessible::Name)), "Stamina");
    }
}

// The round's caption says "Round One" every week, as designed; its heading names the week, and the
// window's name carries it to a screen reader, whatever the week.
TEST_F(AccessibilityTold, TheRoundIsNamedByTheHeadingOfItsWeek) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("click frmMain.cmdPlay");
    run("set frmMatchRound.lblTitle = GRAND FINAL MATCHES");
    EXPECT_EQ(utf8(reader("frmMatchRound", nullptr)->text(QAccessible::Name)),
              "GRAND FINAL MATCHES - Veltrick - Match Day: Round One");
}

// A spinner reads the figure it changes as its value, and its press tells the figure with its row's name,
// then what it costs.
TEST_F(AccessibilityTold, ASpinnersPressTellsTheFigureItChanged) {
    run("click frmSplash.Label1");
    run("show frmMain");
    run("set frmMain.lblBankBalance = 15000");
    run("key frmMain Alt+T");
    m_hearing.take();
    run("step frmTraining.udKicking up");
    const std::string figure = caption("frmTraining.lblKicking");
    ASSERT_NE(figure, "0");
    QAccessibleInterface* spinner = reader("frmTraining", "udKicking");
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(spinner->valueInterface(), nullptr);
    EXPECT_EQ(spinner->valueInterface()->currentValue().toString(), QString::fromStdString(figure));
    EXPECT_EQ(utf8(spinner->text(QAccessible::Value)), figure);
    // In the screen's order: the skill's row, then the balance under the table (each a name with one figure,
    // told where a player reads it).
    const std::string told = m_hearing.take();
    EXPECT_TRUE(told.starts_with("Kicking: " + figure + "\nBalance after purchase: ")) << told;
    // Opened again, a window tells nothing it told before.
    run("click frmTraining.cmdCancel");
    run("key frmMain Alt+T");
    const std::string reopened = m_hearing.take();
    EXPECT_EQ(reopened.find("Kicking"), std::string::npos) << reopened;
}

// The ladder a player only reads is reached by keys while a screen reader listens: it takes the focus as the
// window opens, on its first club, and Up and Down read each club's row whole with the column headings, as a
// sighted player reads across it; Enter still closes the window, and Tab reaches OK.
TEST_F(AccessibilityTold, TheLadderOpensOnItsFirstRowAndTheArrowsReadEachRowWithItsHeadings) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("click frmMain.cmdTeamDetails");
    run("click frmTeam.cmdLadder");
    QWidget* grid = widget("frmLadder", "grdLadder");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->window()->focusWidget(), grid) << "the ladder does not hold the focus as it opens";
    const auto& ladder = forms::as<forms::Grid>(*m_session.registry().find("frmLadder")->findField("grdLadder"));
    const auto rowRead = [&ladder](int row) {
        std::string read = ladder.cell(row, 0);
        for (int col = 1; col < ladder.cols(); ++col) {
            read += ", " + ladder.cell(0, col) + " " + ladder.cell(row, col);
        }
        return read;
    };
    QAccessibleInterface* table = reader("frmLadder", "grdLadder");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const auto focusedCell = [table] {
        QAccessibleInterface* cell = table->focusChild();
        return cell == nullptr ? std::string("(none)") : utf8(cell->text(QAccessible::Name));
    };
    EXPECT_EQ(focusedCell(), rowRead(1));
    EXPECT_EQ(focusedCell().rfind("1st, Team Belmont, Played 0, Wins 0", 0), 0u) << focusedCell();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(focusedCell(), rowRead(2));
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(focusedCell(), rowRead(16));
    // Each column is named by its heading too, for a screen reader that reads cell by cell.
    for (int col = 0; col < ladder.cols(); ++col) {
        EXPECT_EQ(utf8(table->tableInterface()->columnDescription(col)), ladder.cell(0, col)) << col;
    }
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->window()->focusWidget(), widget("frmLadder", "cmdOK"));
    QTest::keyClick(grid->window()->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(grid->window()->focusWidget(), grid);
    run("key frmLadder Enter");
    EXPECT_FALSE(shown("frmLadder"));
}

// A picked offer is told as a row whole, as a sighted player reads it under the grid: the club, its offer
// and its seasons, the figure the last pick left as it was too.
TEST_F(AccessibilityTold, APickedOfferIsToldWholeThoughItsSumIsTheLastPicksSum) {
    run("click frmSplash.Label1");
    run("include setups/contract_offers.vsc");
    run("click frmContracts.grdContracts(1,3)");
    m_hearing.take();
    // Two offers of one sum for different seasons.
    ASSERT_EQ(caption("frmContracts.lblOfferContract"), "4000");
    run("click frmContracts.grdContracts(3,3)");
    ASSERT_EQ(caption("frmContracts.lblOfferContract"), "4000");
    EXPECT_EQ(m_hearing.take(), caption("frmContracts.lblTeamContract") + "\nOffer ($): 4000\nSeasons: " +
                                    caption("frmContracts.lblLengthContract") + "\n");
}

// The wear a round puts on the gear and the body, which the career screen's bars show as it comes back, is
// told then, each bar with its figure, once: the bars changed while the player was in the round.
TEST_F(AccessibilityTold, TheWearOfARoundIsToldAsTheCareerScreenComesBack) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    const auto bar = [this](const char* name) {
        const auto& shown = forms::as<forms::ProgressBar>(*m_session.registry().find("frmMain")->findField(name));
        return shown.caption();
    };
    const std::string bootsBefore = bar("pbBoots");
    m_hearing.take();
    run("include setups/week.vsc");
    ASSERT_TRUE(shown("frmMain"));
    ASSERT_NE(bar("pbBoots"), bootsBefore) << "the week wore no boots";
    const std::string told = m_hearing.take();
    EXPECT_NE(told.find("Boots: " + bar("pbBoots") + "\n"), std::string::npos) << told;
    EXPECT_NE(told.find("Overall: " + bar("pbGearOverall") + "\n"), std::string::npos) << told;
}

// A quarter pressed tells its line of commentary, and its end the score, once.
TEST_F(AccessibilityTold, AQuarterTellsItsCommentaryAndItsScore) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("include setups/players_match.vsc");
    m_hearing.take();
    run("click frmMatch.cmdStart");
    const std::string begun = m_hearing.take();
    EXPECT_NE(begun.find("Comments: " + caption("frmMatch.lblComments")), std::string::npos) << begun;
    // The clock runs its minutes untold, though the totals change on the screen.
    run("tick frmMatch.tmrMatch 29");
    EXPECT_EQ(m_hearing.take(), "");
    // The quarter's end tells the score once, each cell by its club and its column.
    run("tick frmMatch.tmrMatch all");
    std::string score;
    for (const char* side : {"One", "Two"}) {
        const std::string club = caption(std::string("frmMatch.lblTeam") + side);
        score += club + " Q1 G: " + caption(std::string("frmMatch.lblGoals") + side + "1") + "\n" + club +
                 " Q1 B: " + caption(std::string("frmMatch.lblBehinds") + side + "1") + "\n" + club +
                 " Total: " + caption(std::string("frmMatch.lblPoints") + side) + "\n";
    }
    EXPECT_EQ(m_hearing.take(), score);
    // The quarter's figures told before the score are still there to be read, not renamed to it.
    EXPECT_EQ(m_hearing.renamed(), "");
}

// A match of the round played tells each club's row on one line, read along it as the screen shows it: the
// row has no headings, so its nine figures follow the club once, not nine times, and a figure that stayed
// 0 is told in its place, so that each after it stands in its column.
TEST_F(AccessibilityTold, AMatchOfTheRoundTellsEachClubsRowWhole) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("click frmMain.cmdPlay");
    m_hearing.take();
    // A seed whose first match leaves a club's first quarter at the 0 the row showed before it.
    run("seed 15");
    bool zeroTold = false;
    for (int match = 1; match <= 2; ++match) {
        run("click frmMatchRound.cmdStart");
        ASSERT_FALSE(shown("frmMatch")) << "the player's match came first";
        // Row n's labels end in its number, row 1's in none: lblGoalsOne12 is row 2's first quarter.
        const std::string n = match == 1 ? "" : std::to_string(match);
        std::string rows;
        for (const std::string side : {"One", "Two"}) {
            std::string row = caption("frmMatchRound.lblTeam" + side + n) + ":";
            for (int quarter = 1; quarter <= 4; ++quarter) {
                row += " " + caption("frmMatchRound.lblGoals" + side + std::to_string(quarter) + n) + " " +
                       caption("frmMatchRound.lblBehinds" + side + std::to_string(quarter) + n);
            }
            rows += row + " " + caption("frmMatchRound.lblPoints" + side + n) + "\n";
            zeroTold = zeroTold || (row + " ").find(" 0 ") != std::string::npos;
        }
        EXPECT_EQ(m_hearing.take(), rows) << "match " << match;
    }
    EXPECT_TRUE(zeroTold) << "no row of the seeded matches kept a 0";
}

// The fixture's next round, its bar moved on: each club's row is told whole under the club's own name, as
// the round's are as its matches are played ("Spotswood: 0 0 0 0 0 0 0 0 0"), never a club named by another;
// and match by match, down the left column and then the right, as a player reads who plays whom (read along
// the screen's lines, a club would come between the two sides of each match).
TEST_F(AccessibilityTold, TheFixturesNextRoundTellsEachClubsRowWholeMatchByMatch) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("click frmMain.cmdTeamDetails");
    run("click frmTeam.cmdResults");
    m_hearing.take();
    run("value frmResults.hsbRound 2");
    const std::string heard = m_hearing.take();
    std::vector<std::string> rows;
    for (int match = 1; match <= 8; ++match) {
        const std::string n = match == 1 ? "" : std::to_string(match);
        for (const std::string side : {"One", "Two"}) {
            std::string row = caption("frmResults.lblTeam" + side + n) + ":";
            for (int quarter = 1; quarter <= 4; ++quarter) {
                row += " " + caption("frmResults.lblGoals" + side + std::to_string(quarter) + n) + " " +
                       caption("frmResults.lblBehinds" + side + std::to_string(quarter) + n);
            }
            rows.push_back(row + " " + caption("frmResults.lblPoints" + side + n));
        }
    }
    std::vector<std::string> toldRows;
    for (std::size_t at = 0, end = 0; at < heard.size(); at = end + 1) {
        end = heard.find('\n', at);
        end = end == std::string::npos ? heard.size() : end;
        if (std::find(rows.begin(), rows.end(), heard.substr(at, end - at)) != rows.end()) {
            toldRows.push_back(heard.substr(at, end - at));
        }
    }
    EXPECT_EQ(toldRows, rows) << "heard:\n" << heard;
}

// The draft camp pressed through: the first press gives the button under the focus a new caption, told
// last, as nothing else says it; the last shows the average rank, unchanged since the last session, with
// its caption beside it in the board's Rank column: the figure is told, by its row and column as the
// board's others are (named while the caption was hidden, it took the comments' text for its name).
TEST_F(AccessibilityTold, TheCampsRenamedButtonAndItsAverageRankAreToldByTheirOwnNames) {
    run("set frmContracts.lblTitle = LOCAL RESERVES CLUB OFFERS");
    run("set frmSetup.txtCareer = camp");
    run("set frmMain.lblName = Jack Thompson-Reynolds");
    run("set frmMain.lblMatchRatingAverage = 7.6");
    run("show frmDraftCamp");
    QWidget* start = widget("frmDraftCamp", "cmdStart");
    start->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([start] { return QApplication::activeWindow() == start->window(); }));
    start->setFocus();
    ASSERT_TRUE(start->hasFocus());
    m_hearing.take();
    run("click frmDraftCamp.cmdStart");
    const std::string first = m_hearing.take();
    EXPECT_TRUE(first.ends_with("\nNext Session\n")) << first;
    for (int press = 2; press <= 8; ++press) {
        run("click frmDraftCamp.cmdStart");
    }
    ASSERT_EQ(caption("frmDraftCamp.lblActivity"), "Conclusion");
    const std::string last = m_hearing.take();
    EXPECT_NE(last.find("\nAverage Rank Rank: " + caption("frmDraftCamp.lblRankAverage") + "\n"), std::string::npos)
        << last;
    EXPECT_EQ(last.find("Average Rank:\n"), std::string::npos) << last;
}

}  // namespace
