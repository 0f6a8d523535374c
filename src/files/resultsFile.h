// The results file: its name, the block a round's close appends, and the block of one round as the viewer reads it.
#pragma once

#include "files/constants.h"
#include "forms/textfile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace files {

using ResultsBlock = std::array<std::string, kBlockValues>;

// How many match rows a round uses: eight in rounds 1 to 22, then 4, 2, 2 and 1 in the finals weeks.
int rowsOfRound(int round);
// The finals week of a round 23 to 26; nothing for a home-and-away round.
const FinalsWeek* finalsWeekOf(int round);

// Whether the player's line goes into round `round`'s block: always in a home-and-away round; in a
// finals week only when the club's name is one of the names (side One then Two, row by row) of the
// rows the week plays, compared exactly.
bool playerLineStored(int round, std::span<const std::string> names, std::string_view club);

// The file after round `round`'s close: the first round - 1 blocks of what it held (whole lines only;
// a file holding fewer keeps them all and gets no padding), then the round's block, one quoted value a
// line with CRLF.
std::string resultsWithBlock(std::string_view held, int round, const ResultsBlock& block);

// Results: appends the round just closed to the career's results file, read from the round screen,
// the match screen and the career screen. The whole file is replaced at once, so a failure never
// leaves part of a block.
void Results();

// Why the close of round `round` cannot write the results file, if it cannot: the blocks it keeps with the
// round's added would make a file larger than any game file, which no write makes and no load reads. Asked
// before the close changes anything, so that the close never stops halfway at that write; the screens it
// reads hold the round as Results will read them, since no step of the close before Results changes them.
std::optional<std::string> resultsGrowthRefusal(int round);

// Block `round` (1 to 26) of the file: the k-th block holds the k-th round closed. An error when the
// file is missing, unreadable or ends before the whole block, so a caller never gets half a round;
// a block with a goals or behinds figure that is no number, or whose figures make points beyond any
// number (a goal count of 1e308), is unreadable too.
forms::Result<ResultsBlock> readResultsBlock(const std::filesystem::path& path, int round);

// The viewer's points: six a goal and one a behind at the end of the last quarter.
double matchPoints(double goals, double behinds);

}  // namespace files
