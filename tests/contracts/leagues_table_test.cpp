// The leagues' club lists: names that take a list's clubs once each.
#include "contracts/leagues_table.h"

#include "contracts/clubs_table.h"
#include "contracts/fixtureFile.h"
#include "contracts/leagueSeasonSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace contracts;

namespace {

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

TEST(LeaguesTable, EachNameTakesOneClubOfTheListNotYetTaken) {
    const ClubList unknownLeague{};
    const ClubList* const reserves = &kLocalReservesClubs;
    std::vector<std::string> reversed = reservesClubs();
    std::ranges::reverse(reversed);
    std::vector<std::string> seventeen = reservesClubs();
    seventeen.push_back("West Coburg");
    const std::vector<std::string> emptyNames(kClubsPerLeague);
    struct Case {
        const char* what;
        std::vector<std::string> names;
        const ClubList* clubs;
        bool takes;
    };
    const Case cases[] = {
        {"the sixteen clubs in another order", reversed, reserves, true},
        {"a short list: a finals group leaves clubs over", reservesClubs(6), reserves, true},
        {"no names at all", {}, reserves, true},
        {"a name of another league", with(reservesClubs(), 3, std::string(kAFLClubs[3])), reserves, false},
        {"a name twice, another club left out", with(reservesClubs(), 15, "West Coburg"), reserves, false},
        {"a name twice in a short list", {"Lalor", "Seaford", "Lalor"}, reserves, false},
        {"more names than clubs", seventeen, reserves, false},
        {"an empty name against a league of clubs", with(reservesClubs(), 0, ""), reserves, false},
        // A league of unknown clubs holds sixteen empty names: they take them, and nothing else does.
        {"sixteen empty names against a league of empty names", emptyNames, &unknownLeague, true},
        {"a club against a league of empty names", with(emptyNames, 0, "Lalor"), &unknownLeague, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(namesTakeDistinctClubs(c.names, *c.clubs), c.takes);
        // The same answer when the clubs are a slot order's names, as the round's reads hold them.
        const SlotOrder slots = rotateClubs(*c.clubs, kClubsPerLeague);
        EXPECT_EQ(namesTakeDistinctClubs(c.names, std::span<const std::string>(slots)), c.takes);
    }
}
