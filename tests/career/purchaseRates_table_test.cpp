// The player's manual prices a unit of every line of Training, the Store and Health in every league: a
// player plans his money on that table, so it must be the one the dialogs charge.
#include "career/purchaseRates_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Line = std::pair<std::string, std::string>;  // the dialog, the line it sells

// The cells of a Markdown table row, each without its blanks: "| a | b |" gives a and b.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> found;
    std::size_t at = 1;
    for (std::size_t bar = row.find('|', at); bar != std::string::npos; bar = row.find('|', at)) {
        std::string cell = row.substr(at, bar - at);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        found.push_back(cell);
        at = bar + 1;
    }
    return found;
}

// A price as the manual writes it, with a comma between thousands: "1,500".
int price(std::string text) {
    std::erase(text, ',');
    return text.empty() || text.find_first_not_of("0123456789") != std::string::npos ? -1 : std::stoi(text);
}

struct ManualPrices {
    std::vector<std::string> leagues;
    std::map<Line, std::vector<int>> lines;
    std::vector<Line> repeated;
};

// The table's head names the leagues; each row names a dialog and its lines ("Store: Boots",
// "Training: Kicking, Handballing") and gives a unit's price in each league.
ManualPrices manualPrices() {
    ManualPrices prices;
    std::ifstream manual(VELTRICK_MANUAL);
    bool inTable = false;
    for (std::string row; std::getline(manual, row);) {
        if (row.starts_with("| per unit ($) |")) {
            const std::vector<std::string> head = cells(row);
            prices.leagues.assign(head.begin() + 1, head.end());
            inTable = true;
            continue;
        }
        inTable = inTable && row.starts_with("|");
        if (!inTable || row.starts_with("| ---")) {
            continue;
        }
        const std::vector<std::string> rowCells = cells(row);
        const std::size_t colon = rowCells.empty() ? std::string::npos : rowCells[0].find(": ");
        if (colon == std::string::npos) {
            ADD_FAILURE() << "a price row that names no dialog: " << row;
            continue;
        }
        const std::string dialog = rowCells[0].substr(0, colon);
        std::vector<int> byLeague;
        for (std::size_t cell = 1; cell < rowCells.size(); ++cell) {
            byLeague.push_back(price(rowCells[cell]));
        }
        std::string items = rowCells[0].substr(colon + 2);
        for (std::size_t start = 0; start != std::string::npos;) {
            const std::size_t comma = items.find(", ", start);
            const Line line{dialog, items.substr(start, comma == std::string::npos ? comma : comma - start)};
            if (!prices.lines.emplace(line, byLeague).second) {
                prices.repeated.push_back(line);
            }
            start = comma == std::string::npos ? comma : comma + 2;
        }
    }
    return prices;
}

template <std::size_t Items, std::size_t Leagues>
void expectSold(ManualPrices& manual, const std::string& dialog, const std::array<const char*, Items>& names,
                const std::array<career::LeagueRates<Items>, Leagues>& rates) {
    for (std::size_t item = 0; item < Items; ++item) {
        const auto found = manual.lines.find({dialog, names[item]});
        if (found == manual.lines.end()) {
            ADD_FAILURE() << "the manual prices no " << dialog << ": " << names[item];
            continue;
        }
        std::vector<int> charged;
        for (const career::LeagueRates<Items>& league : rates) {
            charged.push_back(league.rates[item]);
        }
        EXPECT_EQ(found->second, charged) << dialog << ": " << names[item];
        manual.lines.erase(found);
    }
}

TEST(PurchaseRatesTable, IsThePriceTableOfThePlayersManual) {
    ManualPrices manual = manualPrices();
    std::vector<std::string> leagues;
    for (const auto& league : career::kTrainingRates) {
        leagues.emplace_back(league.league);
    }
    EXPECT_EQ(manual.leagues, leagues) << "the table's columns are not the leagues, lowest first";
    expectSold<5>(manual, "Training", {"Kicking", "Handballing", "Tackling", "Marking", "Running"},
                  career::kTrainingRates);
    expectSold<4>(manual, "Store", {"Boots", "Jumper", "Shorts", "Other"}, career::kStoreRates);
    expectSold<3>(manual, "Health", {"Fitness", "Health", "Stamina"}, career::kHealthRates);
    for (const auto& [line, byLeague] : manual.lines) {
        ADD_FAILURE() << "the manual prices " << line.first << ": " << line.second << ", which no dialog sells";
    }
    for (const Line& line : manual.repeated) {
        ADD_FAILURE() << "the manual prices " << line.first << ": " << line.second << " twice";
    }
}

}  // namespace
