// The scripts that write the expected fixture files type the clubs again on purpose, as a second reading;
// these tests hold that reading to the game's club tables, so a renamed club cannot leave a fixture
// generator (and the files it wrote) behind.
#include "contracts/clubs_table.h"

#include "contracts/leagues_table.h"
#include "forms/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string readScript(const std::string& name) {
    return forms::readWholeFile(std::filesystem::path(VELTRICK_FIXTURES_DIR) / name).value();
}

// The strings of the script's list `NAME = [...]`, in order.
std::vector<std::string> scriptList(const std::string& script, const std::string& name) {
    const std::regex list("\\n" + name + R"( = \[([^\]]*)\])");
    std::smatch found;
    if (!std::regex_search(script, found, list)) {
        return {};
    }
    const std::string body = found[1];
    std::vector<std::string> items;
    const std::regex item(R"re("([^"]*)")re");
    for (std::sregex_iterator it(body.begin(), body.end(), item), end; it != end; ++it) {
        items.push_back((*it)[1]);
    }
    return items;
}

std::vector<std::string> tableList(const contracts::ClubList& clubs) {
    return {clubs.begin(), clubs.end()};
}

struct GeneratorList {
    const char* script;
    const char* list;
    const contracts::ClubList* clubs;
};

}  // namespace

TEST(ClubsTable, TypeEveryLeaguesClubsAsTheClubTablesHoldThem) {
    // Victoria's State league is group 5.
    const GeneratorList lists[] = {
        {"make_contracts_fixture.py", "CLUBS", &contracts::kLocalReservesClubs},
        {"make_league_fixtures.py", "LOCAL_RESERVES", &contracts::kLocalReservesClubs},
        {"make_league_fixtures.py", "LOCAL_FIRSTS", &contracts::kLocalFirstsClubs},
        {"make_league_fixtures.py", "VICTORIA", &contracts::kStateLeagueClubs[4]},
        {"make_league_fixtures.py", "AFL", &contracts::kAFLClubs},
    };
    for (const GeneratorList& generator : lists) {
        EXPECT_EQ(scriptList(readScript(generator.script), generator.list), tableList(*generator.clubs))
            << generator.script << " " << generator.list;
    }
}
