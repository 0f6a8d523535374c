// Field families: names by pattern in index order, per-element design and geometry, typed indexed access.
#include "forms/family.h"

#include "forms/controls.h"
#include "forms/registry.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using forms::Family;
using forms::Label;
using forms::Rect;

// Builds one screen out of label, option button and progress bar families and checks that an
// element's index, name, design and place agree. The fixture registers a factory for the screen
// and keeps its registry current, since the lookups by text name no registry. Fields join the form
// as its constructor runs, so the order of the members is part of what the tests expect. Indexed
// access and a lookup such as "frmFamilies.lblGoalsOne32" must end at the same object.
inline constexpr std::array<std::string_view, 3> kPlaces = {"First", "Second", "Third"};
inline constexpr std::array<std::string_view, 2> kFigures = {"Wins", "Losses"};

// The figure picks the column and the place the row: cell(1, 2) is {1000, 600, 900, 255}.
Rect cell(std::size_t figure, std::size_t place) {
    return {1000 * static_cast<int>(figure), 300 * static_cast<int>(place), 900, 255};
}

// A screen with one family of each shape the game uses.
class FrmFamilies : public forms::Form {
public:
    // Initializers run in the order the members are declared, after the Form base, which must
    // exist before a field can join it through *this.
    FrmFamilies()
        : Form("frmFamilies", {.caption = "Families"}),
          VELTRICK_FIELD(lblScore, {.caption = "0"}, {0, 0, 600, 255}),
          // lblGoalsOne12 .. lblGoalsOne42: the quarter's number, then the row's.
          lblGoalsOne{*this, forms::numbered("lblGoalsOne", 1, "2"), forms::LabelDesign{.caption = "0"},
                      [](std::size_t q) { return Rect{240 * static_cast<int>(q), 600, 240, 255}; }},
          lblPlace{*this, forms::worded("lbl", kPlaces),
                   [](std::size_t i) { return forms::LabelDesign{.caption = std::string(kPlaces[i])}; },
                   std::array<Rect, 3>{Rect{0, 900, 600, 255}, Rect{0, 1200, 600, 255}, Rect{0, 1500, 600, 255}}},
          tallies{[this](std::size_t figure) {
              // The outer index gives a whole inner family, and its figure becomes the name's
              // ending: figure 1 and place 2 make "lblThirdLosses". The inner function captures
              // the figure because it is handed only the place.
              return Family<Label, 3>{*this, forms::worded("lbl", kPlaces, std::string(kFigures[figure])),
                                      forms::LabelDesign{.caption = "0", .alignment = forms::Alignment::Right},
                                      [figure](std::size_t place) { return cell(figure, place); }};
          }},
          optLeague{*this, forms::numbered("optLeague", 0), forms::OptionButtonDesign{.caption = "League"},
                    Rect{0, 2400, 900, 255}},
          pbSkill{*this, forms::numbered("pbSkill"), forms::ProgressBarDesign{.value = 50}, Rect{0, 2700, 900, 255}} {}

    // Moving a member in this list changes the order of controls() and so the names the first test
    // expects.
    forms::Label lblScore;
    Family<Label, 4> lblGoalsOne;
    Family<Label, 3> lblPlace;
    Family<Family<Label, 3>, 2> tallies;
    // Numbering starts at 0 here, so index and name agree; pbSkill gives no start and begins at 1,
    // so pbSkill[1] is named "pbSkill2".
    Family<forms::OptionButton, 2> optLeague;
    Family<forms::ProgressBar, 2> pbSkill;
};

struct FamilyFixture {
    FamilyFixture() : scope(registry) {
        registry.add("frmFamilies", [] { return std::make_unique<FrmFamilies>(); });
    }
    FrmFamilies& screen() { return forms::screen<FrmFamilies>("frmFamilies"); }

    forms::ScreenRegistry registry;
    // Declared after the registry it refers to, so it is built later and destroyed first.
    forms::ScreenRegistry::Scope scope;
};

std::vector<std::string> namesOf(const forms::Form& form) {
    std::vector<std::string> names;
    for (const forms::Control* control : form.controls()) {
        names.push_back(control->name());
    }
    return names;
}

}  // namespace

TEST(Family, RegistersEveryNameOfThePatternInIndexOrder) {
    FamilyFixture f;
    // The two-level family lists all three places of Wins before the first of Losses.
    const std::vector<std::string> expected = {
        "lblScore",      "lblGoalsOne12", "lblGoalsOne22", "lblGoalsOne32", "lblGoalsOne42", "lblFirst",
        "lblSecond",     "lblThird",      "lblFirstWins",  "lblSecondWins", "lblThirdWins",  "lblFirstLosses",
        "lblSecondLosses", "lblThirdLosses", "optLeague0", "optLeague1",    "pbSkill1",      "pbSkill2",
    };
    EXPECT_EQ(namesOf(f.screen()), expected);
}

TEST(Family, AnElementIsTheFieldItsNameReaches) {
    FamilyFixture f;
    FrmFamilies& s = f.screen();
    EXPECT_EQ(&forms::fieldAs<Label>("frmFamilies.lblGoalsOne32"), &s.lblGoalsOne[2]);
    EXPECT_EQ(&forms::fieldAs<Label>("frmFamilies.lblThirdLosses"), &s.tallies(1, 2));
    EXPECT_EQ(&forms::fieldAs<Label>("frmFamilies.lblSecondWins"), &s.tallies[0][1]);
    // Written through the index and read back through the name, figure 1 and place 0 being
    // "lblFirstLosses".
    s.tallies(1, 0).setCaption("7");
    EXPECT_EQ(forms::fieldAs<Label>("frmFamilies.lblFirstLosses").caption(), "7");
}

TEST(Family, EachElementTakesItsOwnDesignAndGeometry) {
    FamilyFixture f;
    FrmFamilies& s = f.screen();
    // From a function of the index.
    EXPECT_EQ(s.lblGoalsOne[3].geometry(), (Rect{720, 600, 240, 255}));
    EXPECT_EQ(s.lblPlace[1].caption(), "Second");
    // From a table of one entry per element.
    EXPECT_EQ(s.lblPlace[2].geometry(), (Rect{0, 1500, 600, 255}));
    // One value every element shares.
    EXPECT_EQ(s.tallies(1, 2).caption(), "0");
    EXPECT_EQ(s.tallies(1, 2).design().alignment, forms::Alignment::Right);
    EXPECT_EQ(s.tallies(1, 2).geometry(), cell(1, 2));
    EXPECT_EQ(s.pbSkill[1].value(), 50);
}

TEST(Family, OptionButtonsOfAFamilyFormOneGroup) {
    FamilyFixture f;
    FrmFamilies& s = f.screen();
    s.optLeague[0].setValue(true);
    s.optLeague[1].setValue(true);
    EXPECT_FALSE(s.optLeague[0].value());
    EXPECT_TRUE(s.optLeague[1].value());
}

TEST(Family, RangeForVisitsEveryElementInOrder) {
    FamilyFixture f;
    std::string captions;
    for (const Label& place : f.screen().lblPlace) {
        captions += place.caption() + " ";
    }
    EXPECT_EQ(captions, "First Second Third ");
    // size() is static and counts the outer elements: 2 figures, not 6 labels.
    EXPECT_EQ(decltype(f.screen().tallies)::size(), 2u);
}
