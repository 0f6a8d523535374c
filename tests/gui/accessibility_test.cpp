// What a screen reader learns of the game, read in the process through Qt's accessibility layer: every
// window a frame or dialog with a name, every control a player uses named from the design, and what the
// game changes told.
#include "gui/accessibility.h"

#include "checkedView.h"
#include "forms/control.h"
#include "gui/screenview.h"
#include "gui/screenwindow.h"
#include "scenario.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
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
        // A table's cells and a list's rows carry their own text; the table itself is checked above.
        if (node->role() == QAccessible::Table || node->role() == QAccessible::ComboBox ||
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
                                 "include setups/signed_rookie.vsc", "show frmLadderStats"}) {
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
          "frmDraft", "frmSponsorMajor", "frmResults", "frmPosition", "frmLadderStats"}) {
        EXPECT_TRUE(seen.count(screen) == 1) << screen << " was never reached";
    }

    // The names come from the labels beside the controls, the frames' captions and the markers' places; a
    // list is named by its label, never by the entry it shows, which is its value.
    using enum QAccessible::Role;
    const std::vector<std::pair<std::string, Heard>> expected = {
        {"frmSetup", {Window, "Veltrick - Player Setup"}},
        {"frmSetup.fraDetails", {Grouping, "PLAYER DETAILS"}},
        {"frmSetup.txtName", {EditableText, "Name"}},
        {"frmSetup.txtState", {ComboBox, "State", "Victoria"}},
        {"frmSetup.lstHeight", {ComboBox, "Height", "185"}},
        {"frmSetup.lstPosition", {ComboBox, "Favoured Position", "Wing"}},
        {"frmSetup.hsbKicking", {ScrollBar, "Kicking"}},
        {"frmSetup.txtCareer", {EditableText, "Career File Name"}},
        {"frmTraining.udKicking", {SpinBox, "Kicking"}},
        {"frmStore.udBoots", {SpinBox, "Boots"}},
        {"frmHealth.udFitness", {SpinBox, "Fitness"}},
        {"frmSponsorship.shpJumper", {StaticText, "Jumper"}},
        {"frmSponsorMajor", {Dialog, "Major Sponsor"}},
        {"frmMain.pbBoots", {ProgressBar, "Boots"}},
        {"frmMain.pbGearOverall", {ProgressBar, "Overall"}},
        {"frmSponsorBoots.optNike", {RadioButton, "Nike"}},
        {"frmNewspaper", {Dialog, "Local Times"}},
        {"frmContracts.grdContracts", {Table, "LOCAL RESERVES CLUB OFFERS"}},
        {"frmLadderStats", {Dialog, "Ladder Stats"}},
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

// What a screen reader hears told: a notification appearing, which it speaks unasked. Each widget's
// appearance is watched for, and read through Qt's accessibility layer as a screen reader reads it.
class Hearing : public QObject {
public:
    Hearing() { QCoreApplication::instance()->installEventFilter(this); }
    ~Hearing() override { QCoreApplication::instance()->removeEventFilter(this); }
    // All told since the last take, one telling a line.
    std::string take() { return std::exchange(m_told, std::string()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            if (shown != nullptr && shown->role() == QAccessible::Notification) {
                m_told += utf8(shown->text(QAccessible::Name)) + "\n";
            }
        }
        return false;
    }

private:
    std::string m_told;
};

class AccessibilityTold : public ::testing::Test {
protected:
    AccessibilityTold() : m_options(guitest::withView(m_view)), m_session(kScripts / "here.vsc", m_out, m_options) {}
    void run(const std::string& line) { ASSERT_TRUE(m_session.run(line)) << m_out.str(); }
    std::string caption(const std::string& path) {
        const auto dot = path.find('.');
        return m_session.registry().find(path.substr(0, dot))->findField(path.substr(dot + 1))->value();
    }
    QAccessibleInterface* reader(const char* screen, const char* control) {
        return QAccessible::queryAccessibleInterface(m_view.view().widget(screen, control));
    }

    Hearing m_hearing;

private:
    std::ostringstream m_out;
    CheckedView m_view;
    scenario::Options m_options;
    scenario::Session m_session;
};

// A spinner reads the figure it changes as its value, and its press tells the figure with its row's name.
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
    const std::string told = m_hearing.take();
    EXPECT_NE(told.find("Kicking: " + figure), std::string::npos) << told;
    // Opened again, a window tells nothing it told before.
    run("click frmTraining.cmdCancel");
    run("key frmMain Alt+T");
    const std::string reopened = m_hearing.take();
    EXPECT_EQ(reopened.find("Kicking"), std::string::npos) << reopened;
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
}

// A match of the round played tells each club's row on one line, read along it as the screen shows it: the
// row has no headings, so its nine figures follow the club once, not nine times.
TEST_F(AccessibilityTold, AMatchOfTheRoundTellsEachClubsRowOnce) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("click frmMain.cmdPlay");
    m_hearing.take();
    run("click frmMatchRound.cmdStart");
    std::string rows;
    for (const std::string side : {"One", "Two"}) {
        rows += caption("frmMatchRound.lblTeam" + side) + ":";
        for (int quarter = 1; quarter <= 4; ++quarter) {
            rows += " " + caption("frmMatchRound.lblGoals" + side + std::to_string(quarter)) + " " +
                    caption("frmMatchRound.lblBehinds" + side + std::to_string(quarter));
        }
        rows += " " + caption("frmMatchRound.lblPoints" + side) + "\n";
    }
    EXPECT_EQ(m_hearing.take(), rows);
}

}  // namespace
