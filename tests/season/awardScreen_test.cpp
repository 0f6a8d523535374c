// The four award screens, as the records screen shows them: their headings and every row at zero.
#include "season/awardScreen.h"

#include "season/awardScreens_table.h"
#include "season/seasonGame.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

TEST(AwardScreens, EachShowsItsHeadingAndEveryRowAtZero) {
    struct Case {
        const char* screen;
        const char* heading;
        // A view of the season's own table, so tables of different lengths fit one case type.
        std::span<const season::AwardRowDesign> rows;
    };
    const Case cases[] = {
        {"frmLocalAwards", "Local Reserves League Awards", season::kLocalAwardRows},
        {"frmRegionalAwards", "Local Firsts League Awards", season::kRegionalAwardRows},
        {"frmStateAwards", "State League Awards", season::kStateAwardRows},
        {"frmAFLAwards", "AFL League Awards", season::kAFLAwardRows},
    };
    seasontest::Game game;
    game.run([&game] {
        game.registry.show("frmMain");
        game.registry.show("frmRecords");
        game.registry.disable("frmMain");
    });
    for (const Case& c : cases) {
        // The four screens share one class and are told apart by name; the test reads them without
        // showing them.
        auto& screen = forms::screen<season::AwardScreen>(c.screen);
        EXPECT_EQ(screen.lblHeading.caption(), c.heading);
        // Fatal on a mismatch, so rows are not compared by index when the counts differ.
        ASSERT_EQ(screen.counters.size(), c.rows.size()) << c.screen;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(screen.titles[row].caption(), c.rows[row].title);
            // The counter is reached by its path, such as frmLocalAwards and a dot before the
            // row's counter name, so the name in the table must match a real field.
            EXPECT_EQ(game.label(std::string(c.screen) + "." + std::string(c.rows[row].counter)).caption(), "0");
        }
    }
    // The loop takes its expected counts from these tables, so two of the sizes are pinned here as
    // plain numbers.
    EXPECT_EQ(season::kLocalAwardRows.size(), 7u);
    EXPECT_EQ(season::kAFLAwardRows.size(), 8u);
}

}  // namespace
