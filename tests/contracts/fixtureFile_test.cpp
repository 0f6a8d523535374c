// The fixture file: the body byte for byte, its name, and a rewrite that drops the last season's finals.
#include "contracts/fixtureFile.h"

#include "contracts/leagueSeasonSetup.h"
#include "forms/errors.h"
#include "forms/textfile.h"
#include "game.h"
#include "support/planted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace contracts;
using contracts_test::expectedFile;
using contracts_test::slurp;

namespace {

long lines(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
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


// A new season writes its fixture over any file under the name, but never over what is no file: a named
// pipe there, which a rename would replace, is left standing and the write is an error.
TEST(FixtureFile, ANewSeasonLeavesWhatIsNoFileUnderItsNameStanding) {
    contracts_test::InTemporaryFolder folder;
    const SlotOrder slots = rotateClubs(kLocalReservesClubs, 16);
    for (const testgame::Planted planted : {testgame::Planted::Fifo, testgame::Planted::Socket}) {
        testgame::plant("AlphaFixture.qzf", planted);
        const std::filesystem::file_type stands = std::filesystem::symlink_status("AlphaFixture.qzf").type();
        EXPECT_FALSE(restoreSeasonFixture(*app::CareerName::from("Alpha"), slots).ok());
        EXPECT_EQ(std::filesystem::symlink_status("AlphaFixture.qzf").type(), stands);
        std::filesystem::remove("AlphaFixture.qzf");
    }
}
