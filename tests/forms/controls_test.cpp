// Controls: change events nested in the caller, option groups, the grid's sort and Tab stop, value checks.
#include "forms/errors.h"
#include "testforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testforms;

TEST(Controls, AValueSetFromCodeRunsTheChangeHandlerNestedAndOnlyOnAChange) {
    Fixture f;
    auto& bar = f.alpha().hsbSkill;
    std::vector<std::string> trace;
    // The purchase dialogs wrap their spinners round from inside the change handler itself.
    bar.onChange = [&] {
        trace.push_back("change " + std::to_string(bar.value()));
        if (bar.value() == 100) {
            bar.setValue(1);
        }
    };
    trace.push_back("before");
    bar.setValue(100);
    trace.push_back("after");
    bar.setValue(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "change 100", "change 1", "after"}));
}

TEST(Controls, AValueOutsideTheRangeIsAFieldError) {
    Fixture f;
    EXPECT_THROW(f.alpha().hsbSkill.setValue(0), forms::FieldError);
    EXPECT_THROW(f.alpha().hsbSkill.setProperty("Value", "abc"), forms::FieldError);
    EXPECT_EQ(f.alpha().hsbSkill.value(), 1);
}

TEST(Controls, SettingAnOptionClearsOnlyItsOwnGroupAndRunsItsClick) {
    Fixture f;
    auto& a = f.alpha();
    int clicks = 0;
    a.optTwo.onClick = [&] { ++clicks; };
    a.optTwo.setEnabled(false);
    a.optTwo.setValue(true);  // code may set a disabled one
    EXPECT_TRUE(a.optTwo.value());
    EXPECT_FALSE(a.optOne.value());
    EXPECT_TRUE(a.optOther.value());
    a.optTwo.setValue(true);
    EXPECT_EQ(clicks, 1);
}

TEST(Controls, ButtonValueTrueRunsTheClickToItsEnd) {
    Fixture f;
    int clicks = 0;
    f.alpha().cmdGo.onClick = [&] { ++clicks; };
    f.alpha().cmdGo.setProperty("Value", "True");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.alpha().cmdGo.accessKey(), 'g');
}

TEST(Controls, TheGridSortIsStableAndComparesNumbersByValue) {
    Fixture f;
    auto& grid = f.beta().grdLadder;
    const char* rows[4][2] = {{"Hawks", "12"}, {"Cats", "8"}, {"Lions", "12"}, {"Swans", "100"}};
    for (int r = 0; r < 4; ++r) {
        grid.setCell(r + 1, 1, rows[r][0]);
        grid.setCell(r + 1, 2, rows[r][1]);
    }
    grid.setCell(0, 1, "Team");
    grid.setCol(2);
    grid.sort(forms::SortOrder::Descending);
    std::vector<std::string> order;
    for (int r = 1; r < 5; ++r) {
        order.push_back(grid.cell(r, 1));
    }
    // 100 above 12 by value; the two 12s keep their order.
    EXPECT_EQ(order, (std::vector<std::string>{"Swans", "Hawks", "Lions", "Cats"}));
    EXPECT_EQ(grid.cell(0, 1), "Team");

    grid.setCol(1);
    grid.setProperty("Sort", "1");
    EXPECT_EQ(grid.cell(1, 1), "Cats");
    // Text against text goes by character codes: capitals before small letters.
    grid.setCell(1, 1, "apple");
    grid.setCell(2, 1, "Zebra");
    grid.sort(forms::SortOrder::Ascending);
    EXPECT_EQ(grid.cell(1, 1), "Lions");
    EXPECT_EQ(grid.cell(4, 1), "apple");
}

// A sort needs one order over all cells, or its result hangs on the order the rows stood in: numbers by
// value beside texts by characters ran in a circle, "2" < "10" < "1a" < "2".
TEST(Controls, TheGridSortGivesOneOrderFromEveryStartingOrder) {
    Fixture f;
    auto& grid = f.beta().grdLadder;
    grid.setCol(2);
    const std::vector<std::vector<std::string>> sorted = {
        {"", "2", "10", "1a"},
        {"-3", "2", "1a", "abc"},
        {"", "-0.5", "100", "Zebra"},
    };
    for (const std::vector<std::string>& expected : sorted) {
        std::vector<std::string> start = expected;
        std::sort(start.begin(), start.end());
        do {
            for (int r = 0; r < 4; ++r) {
                grid.setCell(r + 1, 2, start[static_cast<std::size_t>(r)]);
            }
            grid.sort(forms::SortOrder::Ascending);
            std::vector<std::string> order;
            for (int r = 1; r < 5; ++r) {
                order.push_back(grid.cell(r, 2));
            }
            EXPECT_EQ(order, expected) << "from " << ::testing::PrintToString(start);
        } while (std::next_permutation(start.begin(), start.end()));
    }
}

// Only a key cell under the fixed rows makes a row one to pick; the keys have nothing to move to before one.
TEST(Controls, TheGridIsATabStopOnceARowUnderTheFixedOnesHoldsAKey) {
    Fixture f;
    auto& grid = f.beta().grdLadder;
    EXPECT_FALSE(grid.tabStop());
    grid.setCell(0, 1, "Team");
    grid.setCell(4, 0, "5");
    grid.setCell(4, 2, "12");
    EXPECT_FALSE(grid.tabStop()) << "a fixed row's key cell, or a cell beside the key column";
    grid.setCell(4, 1, "Swans");
    EXPECT_TRUE(grid.tabStop()) << "the last row counts";
    EXPECT_TRUE(grid.holdsPick(4));
    EXPECT_FALSE(grid.holdsPick(3));
    grid.setCell(4, 1, "");
    EXPECT_FALSE(grid.tabStop());
}

TEST(Controls, TheGridKeepsItsCurrentCellAndRefusesCellsItHasNot) {
    Fixture f;
    auto& grid = f.beta().grdLadder;
    grid.setRow(3);
    grid.setCol(2);
    grid.setText("x");
    EXPECT_EQ(grid.cell(3, 2), "x");
    EXPECT_EQ(grid.property("Row"), "3");
    EXPECT_THROW(grid.setRow(5), forms::FieldError);
    EXPECT_THROW(grid.cell(0, 3), forms::FieldError);
}

TEST(Controls, TextsListsAndLabelsCheckWhatTheyAreGiven) {
    Fixture f;
    auto& b = f.beta();
    b.txtName.setText("Jonathan");
    EXPECT_EQ(b.txtName.text(), "Jonat");
    EXPECT_THROW(b.lstHeight.setText("190 cm"), forms::FieldError);
    b.lstHeight.setText("180 cm");
    EXPECT_EQ(b.lstHeight.listIndex(), 1);
    EXPECT_THROW(b.lblText.number(), forms::FieldError);
}

TEST(Controls, ColoursReadAndWriteAsRedGreenBlue) {
    Fixture f;
    auto& label = f.alpha().lblScore;
    EXPECT_EQ(label.property("BackColor"), "212,208,200");  // the system button face
    label.setProperty("ForeColor", "255,0,0");
    EXPECT_EQ(label.foreColour(), forms::Colour::rgb(255, 0, 0));
    label.setProperty("BackColor", "&H8000000F");
    EXPECT_EQ(label.backColour(), forms::colours::kButtonFace);
    EXPECT_THROW(label.setProperty("ForeColor", "256,0,0"), forms::FieldError);
    EXPECT_THROW(label.setProperty("Colour", "1,2,3"), forms::FieldError);
}

// The career file writes each property as its kind says: quoted text, a bare number, a flag or a colour.
TEST(Controls, EveryPropertyDeclaresTheKindTheCareerFileWritesItAs) {
    Fixture f;
    struct Case {
        const forms::Control* control;
        const char* property;
        forms::PropertyKind kind;
    };
    using K = forms::PropertyKind;
    const auto& a = f.alpha();
    const auto& b = f.beta();
    const Case cases[] = {
        {&a.lblScore, "Caption", K::Text},    {&a.lblScore, "ForeColor", K::Colour}, {&a.cmdGo, "Value", K::Flag},
        {&a.hsbSkill, "Value", K::Number},    {&a.optOne, "Value", K::Flag},         {&b.txtName, "Text", K::Text},
        {&b.lstHeight, "ListIndex", K::Number}, {&b.grdLadder, "Rows", K::Number},   {&b.tmrClock, "Enabled", K::Flag},
        {&a.lblScore, "Visible", K::Flag},    {&a.lblScore, "Left", K::Number},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->propertyKind(c.property), c.kind) << c.control->name() << "." << c.property;
    }
    // A bare field's value is its main property, so its kind is that property's.
    EXPECT_EQ(a.hsbSkill.mainKind(), K::Number);
    EXPECT_EQ(a.optOne.mainKind(), K::Flag);
    EXPECT_EQ(a.lblScore.mainKind(), K::Text);
    EXPECT_THROW((void)a.lblScore.propertyKind("Colour"), forms::FieldError);
}
