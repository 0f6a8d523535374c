// The fixture file as the round reads it, and the finals draw that appends to it.
#include "round/fixture.h"

#include "forms/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using rounds::PlayedRow;

// Binary mode keeps the CRLF line ends exactly as given. The stream is a temporary, so the file is
// flushed and closed before the path is returned, and a second call with the same name replaces
// the earlier contents.
std::filesystem::path writeFile(const std::string& name, const std::string& contents) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

// Builds count quoted values, each ended by CRLF and numbered from first: quotedLines(6, 5) gives
// V5 to V10. The number shows which line of the file a value was read from.
std::string quotedLines(int count, int first = 1) {
    std::string text;
    for (int value = first; value < first + count; ++value) {
        text += "\"V" + std::to_string(value) + "\"\r\n";
    }
    return text;
}

// A span is a 0-based first value and a count. Round n starts at 16 * (n - 1), so round 22 starts
// at 336 and ends just before 352. The finals groups follow without a gap: 352 + 8 = 360, 360 + 6
// = 366, 366 + 4 = 370.
TEST(Fixture, HomeAndAwayRoundsTakeTheirSixteenValuesAndFinalsWeeksTheirGroup) {
    EXPECT_EQ(rounds::homeAndAwaySpan(1), (rounds::FixtureSpan{0, 16}));
    EXPECT_EQ(rounds::homeAndAwaySpan(22), (rounds::FixtureSpan{336, 16}));
    EXPECT_EQ(rounds::finalsSpan("23"), (rounds::FixtureSpan{352, 8}));
    EXPECT_EQ(rounds::finalsSpan("24"), (rounds::FixtureSpan{360, 6}));
    EXPECT_EQ(rounds::finalsSpan("25"), (rounds::FixtureSpan{366, 4}));
    EXPECT_EQ(rounds::finalsSpan("26"), (rounds::FixtureSpan{370, 2}));
    // The week is matched as exact text, so a decimal part, a leading space or an empty string
    // gives no span.
    for (const char* other : {"22", "1", "27", "23.0", " 23", ""}) {
        EXPECT_FALSE(rounds::finalsSpan(other)) << other;
    }
}

TEST(Fixture, ReadsValuesByPositionIgnoringWhatFollows) {
    // 352 home-and-away values and groups of 8, 6, 4 and 2 make 372 lines. Values are numbered
    // from 1 but spans from 0, so the span at 336 begins with V337.
    const auto path = writeFile("veltrick-fixture-read.qzf", quotedLines(372));
    const auto round22 = rounds::readFixtureValues(path, rounds::homeAndAwaySpan(22));
    ASSERT_TRUE(round22);
    EXPECT_EQ(round22.value().front(), "V337");
    EXPECT_EQ(round22.value().back(), "V352");
    const auto grandFinal = rounds::readFixtureValues(path, *rounds::finalsSpan("26"));
    ASSERT_TRUE(grandFinal);
    EXPECT_EQ(grandFinal.value(), (std::vector<std::string>{"V371", "V372"}));
    const auto qualifying = rounds::readFixtureValues(path, *rounds::finalsSpan("23"));
    EXPECT_EQ(qualifying.value().back(), "V360");
    std::filesystem::remove(path);
}

TEST(Fixture, AShortOrMissingFileIsAnError) {
    // Round 3 covers values 32 to 47, so 48 lines are just enough and 47 are one too few.
    const auto exact = writeFile("veltrick-fixture-short.qzf", quotedLines(16 * 3));
    EXPECT_TRUE(rounds::readFixtureValues(exact, rounds::homeAndAwaySpan(3)));
    const auto shortFile = writeFile("veltrick-fixture-short.qzf", quotedLines(16 * 3 - 1));
    EXPECT_FALSE(rounds::readFixtureValues(shortFile, rounds::homeAndAwaySpan(3)));
    EXPECT_FALSE(rounds::readFixtureValues(shortFile, *rounds::finalsSpan("23")));
    // Both files were written under the same name, so one removal clears them.
    std::filesystem::remove(shortFile);
    EXPECT_FALSE(rounds::readFixtureValues(std::filesystem::temp_directory_path() / "veltrick-no-such.qzf",
                                           rounds::homeAndAwaySpan(1)));
}

TEST(Fixture, ARoundsPairingsNameEachOfTheLeaguesClubsOnce) {
    std::vector<std::string> league;
    for (int value = 1; value <= 16; ++value) {
        league.push_back("V" + std::to_string(value));
    }
    const std::vector<std::string> unknownLeague(16, "");
    struct Case {
        const char* what;
        std::string contents;
        rounds::FixtureSpan span;
        const std::vector<std::string>* clubs;
        bool read;
    };
    // A home-and-away round must hold the whole league: fifteen values and V1 again lack V16, and
    // V2 to V17 bring in a stranger. A finals group needs distinct clubs of the league but not all
    // of them, so V5 to V10 pass while V1, V2, V3 given twice do not.
    const Case cases[] = {
        {"a round of the sixteen", quotedLines(16), rounds::homeAndAwaySpan(1), &league, true},
        {"a club twice, another missing", quotedLines(15) + "\"V1\"\r\n", rounds::homeAndAwaySpan(1), &league, false},
        {"a name of no club", quotedLines(16, 2), rounds::homeAndAwaySpan(1), &league, false},
        {"a finals group of distinct clubs", quotedLines(6, 5), {0, 6}, &league, true},
        {"a finals group with a club twice", quotedLines(3) + quotedLines(3), {0, 6}, &league, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = writeFile("veltrick-fixture-pairings.qzf", c.contents);
        // The span alone decides which values are read; the 7 is there for the error message,
        // which names the file without its directory.
        const auto names = rounds::readRoundPairings(path, c.span, *c.clubs, 7);
        EXPECT_EQ(names.ok(), c.read);
        if (!names) {
            EXPECT_EQ(std::string(names.error().what()),
                      "veltrick-fixture-pairings.qzf: round 7 does not pair the league's clubs, each once");
        }
        std::filesystem::remove(path);
    }
    // A league of unknown clubs holds sixteen empty names, and its rounds pair them.
    std::string empties;
    for (int value = 0; value < 16; ++value) {
        empties += "\"\"\r\n";
    }
    const auto path = writeFile("veltrick-fixture-pairings.qzf", empties);
    // Sixteen empty values match sixteen empty club names one for one, although they repeat; the
    // same file fails against the named league.
    EXPECT_TRUE(rounds::readRoundPairings(path, rounds::homeAndAwaySpan(1), unknownLeague, 1));
    EXPECT_FALSE(rounds::readRoundPairings(path, rounds::homeAndAwaySpan(1), league, 1));
    std::filesystem::remove(path);
}

// The argument is the number of rounds completed before the Finish, so 21 stands for the Finish of
// round 22 and gives the size of round 23's group. At 25 the grand final is ending and no week
// follows; a fraction such as 21.5 also gives 0.
TEST(FixtureFinalsDraw, WritesNothingOutsideTheFinishOfRounds22To25) {
    for (double roundsCompleted : {0.0, 20.0, 25.0, 26.0, 21.5}) {
        EXPECT_EQ(rounds::finalsGroupSize(roundsCompleted), 0) << roundsCompleted;
    }
    EXPECT_EQ(rounds::finalsGroupSize(21), 8);
    EXPECT_EQ(rounds::finalsGroupSize(22), 6);
    EXPECT_EQ(rounds::finalsGroupSize(23), 4);
    EXPECT_EQ(rounds::finalsGroupSize(24), 2);
}

TEST(FixtureFinalsDraw, TheQualifyingFinalsPairTheLadderOneFourTwoThreeFiveEightSixSeven) {
    // Records each ladder place the draw asks for, which shows both the order of the calls and,
    // later, that none were made.
    std::vector<int> asked;
    const std::array<PlayedRow, 4> rows{};
    const auto names = rounds::finalEightDraw(
        21, [&](int place) { asked.push_back(place); return "P" + std::to_string(place); }, std::span<const PlayedRow, 4>(rows));
    EXPECT_EQ(names, (std::vector<std::string>{"P1", "P4", "P2", "P3", "P5", "P8", "P6", "P7"}));
    EXPECT_EQ(asked, (std::vector<int>{1, 4, 2, 3, 5, 8, 6, 7}));
    // Later weeks never look at the ladder.
    asked.clear();
    (void)rounds::finalEightDraw(22, [&](int place) { asked.push_back(place); return std::string(); },
                                 std::span<const PlayedRow, 4>(rows));
    EXPECT_TRUE(asked.empty());
}

TEST(FixtureFinalsDraw, LaterWeeksComeFromTheRoundJustPlayed) {
    auto noLadder = [](int) { return std::string(); };
    // Round 23: 1 v 4 won by 4, 2 v 3 won by 2, 5 v 8 level (8 goes through), 6 v 7 won by 6.
    const std::array<PlayedRow, 4> qualifying{{{"P1", "P4", 50, 60}, {"P2", "P3", 70, 40},
                                               {"P5", "P8", 55, 55}, {"P6", "P7", 80, 20}}};
    // The loser of row 1 meets the winner of row 3 and the loser of row 2 meets the winner of row
    // 4; the winners of rows 1 and 2 come last as the resting pair.
    EXPECT_EQ(rounds::finalEightDraw(22, noLadder, std::span<const PlayedRow, 4>(qualifying)),
              (std::vector<std::string>{"P1", "P8", "P3", "P6", "P4", "P2"}));
    // Round 24: the resting pair comes back from row 3 whatever its points; a level semi goes to Two.
    const std::array<PlayedRow, 4> semis{{{"P1", "P8", 40, 40}, {"P3", "P6", 90, 10}, {"P4", "P2", 99, 0}, {"Team One:", "Opposition", 0, 0}}};
    // Each resting club meets the winner of the other semi: P4 from row 3 gets row 2's winner P3,
    // and P2 gets row 1's P8.
    EXPECT_EQ(rounds::finalEightDraw(23, noLadder, std::span<const PlayedRow, 4>(semis)),
              (std::vector<std::string>{"P4", "P3", "P2", "P8"}));
    // Two winners remain, 31 to 30 and 45 to 44; rows 3 and 4 stay empty because this week has no
    // use for them.
    const std::array<PlayedRow, 4> preliminary{{{"P4", "P3", 30, 31}, {"P2", "P8", 45, 44}, {}, {}}};
    EXPECT_EQ(rounds::finalEightDraw(24, noLadder, std::span<const PlayedRow, 4>(preliminary)),
              (std::vector<std::string>{"P3", "P2"}));
}

TEST(FixtureFinalsDraw, ALevelQualifyingFinalStillGivesTwoDifferentClubs) {
    // On level points the second side is the winner and the first the loser. The two answers must
    // differ, or the draw would name one club twice and lose the other.
    const PlayedRow level{"P1", "P4", 66, 66};
    EXPECT_EQ(rounds::winnerOf(level), "P4");
    EXPECT_EQ(rounds::loserOf(level), "P1");
    const std::array<PlayedRow, 4> qualifying{{{"P1", "P4", 66, 66}, {"P2", "P3", 50, 50}, {"P5", "P8", 1, 0}, {"P6", "P7", 0, 1}}};
    auto names = rounds::finalEightDraw(22, [](int) { return std::string(); }, std::span<const PlayedRow, 4>(qualifying));
    EXPECT_EQ(names, (std::vector<std::string>{"P1", "P5", "P2", "P7", "P4", "P3"}));
    // Sorting puts equal names side by side, so adjacent_find would catch a club drawn twice
    // anywhere in the group.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

// The last line ends with CRLF too, so the next group can be appended directly behind it.
TEST(FixtureFinalsDraw, AGroupIsOneQuotedNameALineWithCrlf) {
    const std::vector<std::string> names{"North Hobart", "Clarence"};
    EXPECT_EQ(rounds::finalsGroupText(names), "\"North Hobart\"\r\n\"Clarence\"\r\n");
}

}  // namespace
