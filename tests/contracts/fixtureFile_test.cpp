// The fixture file: the body byte for byte, its name, its rewrite, and names taking the league's clubs once each.
#include "contracts/fixtureFile.h"

#include "contracts/clubs_table.h"
#include "contracts/leagueSeasonSetup.h"
#include "forms/errors.h"
#include "forms/textfile.h"
#include "game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace contracts;
using contracts_test::expectedFile;
using contracts_test::slurp;

namespace {

long lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

// The Local Reserves' clubs in list order, the first `count` of them.
std::vector<std::string> reservesClubs(std::size_t count = kClubsPerLeague) {
    return {kLocalReservesClubs.begin(), kLocalReservesClubs.begin() + static_cast<std::ptrdiff_t>(count)};
}

// A copy of `names` with the name at `index` replaced.
std::vector<std::string> with(std::vector<std::string> names, std::size_t index, std::string name) {
    names[index] = std::move(name);
    return names;
}

}  // namespace

TEST(FixtureFile, TheBodyMatchesTheDrawByteForByte) {
    // The expected file was written by a separate script from the draw, for the rotation k = 5.
    EXPECT_EQ(fixtureBody(rotateClubs(kLocalReservesClubs, 5)), expectedFile("contracts_fixture_k5.qzf"));
}

TEST(FixtureFile, HoldsRoundOneFirstAndEndsWithSlotSevenAgainstSlotEight) {
    SlotOrder slots;
    for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
        slots[slot - 1] = "S" + std::to_string(slot);
    }
    const std::string body = fixtureBody(slots);
    EXPECT_EQ(lines(body), kFixtureValues);
    EXPECT_EQ(body.substr(0, 30), "\"S1\"\r\n\"S2\"\r\n\"S3\"\r\n\"S4\"\r\n\"S5\"\r\n");
    EXPECT_TRUE(body.ends_with("\"S8\"\r\n\"S7\"\r\n"));
}

TEST(FixtureFile, ARewriteReplacesTheFinalsOfTheSeasonBefore) {
    contracts_test::InTemporaryFolder folder;
    const SlotOrder slots = rotateClubs(kLocalReservesClubs, 16);
    ASSERT_TRUE(writeFixtureFile(*app::CareerName::from("Alpha"), slots).ok());
    ASSERT_TRUE(forms::appendToFile(forms::gamePath("AlphaFixture.qzf"), "\"West Coburg\"\r\n\"Lilydale\"\r\n").ok());
    ASSERT_TRUE(writeFixtureFile(*app::CareerName::from("Alpha"), slots).ok());
    const std::string written = slurp(forms::gamePath("AlphaFixture.qzf"));
    EXPECT_EQ(lines(written), kFixtureValues);
    EXPECT_EQ(written, fixtureBody(slots));
}


TEST(FixtureFile, EachNameTakesOneClubOfTheLeagueNotYetTaken) {
    const ClubList unknownLeague{};
    std::vector<std::string> reversed = reservesClubs();
    std::ranges::reverse(reversed);
    std::vector<std::string> seventeen = reservesClubs();
    seventeen.push_back("West Coburg");
    struct Case {
        const char* what;
        std::vector<std::string> names;
        const ClubList* clubs;
        bool takes;
    };
    const Case cases[] = {
        {"the sixteen clubs in another order", reversed, &kLocalReservesClubs, true},
        {"a short list: a finals group leaves clubs over", reservesClubs(6), &kLocalReservesClubs, true},
        {"no names at all", {}, &kLocalReservesClubs, true},
        {"a name of another league", with(reservesClubs(), 3, std::string(kAFLClubs[3])), &kLocalReservesClubs, false},
        {"a name twice, another club left out", with(reservesClubs(), 15, "West Coburg"), &kLocalReservesClubs, false},
        {"a name twice in a short list", {"Lalor", "Seaford", "Lalor"}, &kLocalReservesClubs, false},
        {"more names than clubs", seventeen, &kLocalReservesClubs, false},
        {"an empty name against a league of clubs", with(reservesClubs(), 0, ""), &kLocalReservesClubs, false},
        // A league of unknown clubs holds sixteen empty names: they take them, and nothing else does.
        {"sixteen empty names against a league of empty names", std::vector<std::string>(16), &unknownLeague, true},
        {"a club against a league of empty names", with(std::vector<std::string>(16), 0, "Lalor"), &unknownLeague,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(namesTakeDistinctClubs(c.names, *c.clubs), c.takes);
        // The same answer when the clubs are a slot order's names, as the round's reads hold them.
        const SlotOrder slots = rotateClubs(*c.clubs, kClubsPerLeague);
        EXPECT_EQ(namesTakeDistinctClubs(c.names, std::span<const std::string>(slots)), c.takes);
    }
}
