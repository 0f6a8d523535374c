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

// What a screen reader hears of a control: its role and name.
struct Heard {
    QAccessible::Role role;
    std::string name;
    bool operator==(const Heard&) const = default;
};

void noteHeard(const gui::ScreenWindow& window, std::map<std::string, Heard>& heard) {
    const auto note = [&heard](const std::string& path, QObject* object) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
        if (node == nullptr) {
            return;
        }
        QString name = node->text(QAccessible::Name);
        // Qt names a list on Linux by its value, and by the label tied to it (the label-for relation),
        // which a screen reader says first.
        if (node->role() == QAccessible::ComboBox) {
            name.clear();
            for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
                name = gui::spokenCaption(label->text(QAccessible::Name));
            }
        }
        heard[path] = Heard{node->role(), utf8(name)};
    };
    note(window.screenName(), const_cast<gui::ScreenWindow*>(&window));
    for (const forms::Control* control : window.form().controls()) {
        if (QWidget* widget = window.widgetFor(control->name())) {
            note(window.screenName() + "." + control->name(), widget);
        }
    }
}

// Every script that, together, reaches every screen a player reaches, through a view checked after every line.
TEST(AccessibilityScreenReader, EveryWindowAPlayerReachesIsANamedWindowWhoseControlsAllHaveNames) {
    std::set<std::string> faults;
    std::set<std::string> seen;
    std::map<std::string, Heard> heard;
    for (const char* script :
         {"career_team.vsc", "purchase_training.vsc", "purchase_store.vsc", "purchase_health.vsc",
          "sponsorship_offers.vsc", "draft_camp.vsc", "draft_picks.vsc", "season_end.vsc", "round_new_career.vsc",
          "round_captain.vsc", "position_change.vsc"}) {
        CheckedView view;
        // Each window is walked again only once its screen has changed.
        std::map<const gui::ScreenWindow*, std::uint64_t> walked;
        view.alsoCheck = [&faults, &seen, &walked, &heard](const gui::ScreenWindow& window) {
            seen.insert(window.screenName());
            const auto at = walked.find(&window);
            if (at == walked.end() || at->second != window.form().revision()) {
                walked[&window] = window.form().revision();
                collectFaults(window, faults);
                noteHeard(window, heard);
            }
        };
        scenario::Options options;
        options.view = &view;
        std::ostringstream out;
        const scenario::Outcome outcome = scenario::runScript(kScripts / script, out, options);
        EXPECT_EQ(outcome.failed, 0) << script << "\n" << out.str();
    }
    std::string all;
    for (const std::string& fault : faults) {
        all += fault + "\n";
    }
    EXPECT_TRUE(faults.empty()) << all;
    for (const char* screen :
         {"frmSetup", "frmContracts", "frmMain", "frmTeam", "frmTraining", "frmStore", "frmHealth", "frmSponsorship",
          "frmMatchRound", "frmMatch", "frmNewspaper", "frmLadder", "frmRecords", "frmDraftCamp",
          "frmDraft", "frmSponsorMajor", "frmResults", "frmPosition"}) {
        EXPECT_TRUE(seen.count(screen) == 1) << screen << " was never reached";
    }

    // The names come from the labels beside the controls, the frames' captions and the markers' places.
    using enum QAccessible::Role;
    const std::vector<std::pair<std::string, Heard>> expected = {
        {"frmSetup", {Window, "Veltrick - Player Setup"}},
        {"frmSetup.fraDetails", {Grouping, "PLAYER DETAILS"}},
        {"frmSetup.txtName", {EditableText, "Name"}},
        {"frmSetup.txtState", {ComboBox, "State"}},
        {"frmSetup.lstHeight", {ComboBox, "Height"}},
        {"frmSetup.lstPosition", {ComboBox, "Favoured Position"}},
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
    };
    for (const auto& [path, wanted] : expected) {
        const auto found = heard.find(path);
        if (found == heard.end()) {
            ADD_FAILURE() << path << " was never heard";
            continue;
        }
        EXPECT_EQ(found->second.name, wanted.name) << path;
        EXPECT_EQ(found->second.role, wanted.role) << path << " is heard as role " << found->second.role;
    }
}

class AccessibilityTold : public ::testing::Test {
protected:
    AccessibilityTold() : m_options(guitest::withView(m_view)), m_session(kScripts / "here.vsc", m_out, m_options) {}
    void run(const std::string& line) { ASSERT_TRUE(m_session.run(line)) << m_out.str(); }
    std::string caption(const std::string& path) {
        const auto dot = path.find('.');
        return m_session.registry().find(path.substr(0, dot))->findField(path.substr(dot + 1))->value();
    }
    // What a window told last.
    std::string told(const char* screen) {
        const gui::ScreenWindow* window = m_view.view().window(screen);
        return window == nullptr ? std::string() : utf8(window->lastTold());
    }
    QAccessibleInterface* reader(const char* screen, const char* control) {
        return QAccessible::queryAccessibleInterface(m_view.view().widget(screen, control));
    }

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
    run("step frmTraining.udKicking up");
    const std::string figure = caption("frmTraining.lblKicking");
    ASSERT_NE(figure, "0");
    QAccessibleInterface* spinner = reader("frmTraining", "udKicking");
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(spinner->valueInterface(), nullptr);
    EXPECT_EQ(spinner->valueInterface()->currentValue().toString(), QString::fromStdString(figure));
    EXPECT_EQ(utf8(spinner->text(QAccessible::Value)), figure);
    EXPECT_NE(told("frmTraining").find("Kicking: " + figure), std::string::npos) << told("frmTraining");
}

// A quarter pressed tells its line of commentary, and its end the score.
TEST_F(AccessibilityTold, AQuarterTellsItsCommentaryAndItsScore) {
    run("include setups/new_player.vsc");
    run("choose frmSetup.lstPosition Wing");
    run("include setups/signed_rookie.vsc");
    run("include setups/players_match.vsc");
    run("click frmMatch.cmdStart");
    EXPECT_NE(told("frmMatch").find("Comments: " + caption("frmMatch.lblComments")), std::string::npos)
        << told("frmMatch");
    // Each minute the clock runs; the score's last change is told with the score it ends at.
    std::string allTold;
    for (int minute = 0; minute < 30; ++minute) {
        run("tick frmMatch.tmrMatch 1");
        allTold += told("frmMatch") + "\n";
    }
    const std::string score = ": " + caption("frmMatch.lblPointsOne") + "\n";
    EXPECT_NE(allTold.find(score), std::string::npos) << score << " in\n" << allTold;
}

}  // namespace
