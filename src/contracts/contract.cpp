// The contract's rules.
#include "contracts/contract.h"

#include "contracts/constants.h"
#include "contracts/contract_table.h"
#include "forms/numtext.h"

#include <algorithm>

namespace contracts {

bool picksAnOffer(int row, int col, std::string_view cellText) {
    // Row 0 is the heading, so the offers are rows 1 to 16.
    if (col != kClubColumn || row < 1 || row > kClubsPerLeague || cellText.empty()) {
        return false;
    }
    // Matches the whole cell text, so "3000" picks nothing while a club's name passes.
    return std::find(kPickIgnoreList.begin(), kPickIgnoreList.end(), cellText) == kPickIgnoreList.end();
}

std::string contractRounds(std::string_view seasonsText) {
    // Two seasons give 2 * 26 = "52".
    return forms::plainText(forms::toNumber(seasonsText, "frmContracts.lblLengthContract") * kRoundsPerSeason);
}

bool contractRunning(std::string_view matchesLeftText) {
    // At "1" the contract still runs, so offersOpen() refuses a new signing until the count falls
    // below 1.
    return forms::toNumber(matchesLeftText, "frmContracts.lblMatches") >= 1;
}

bool isFirstContract(std::string_view localMatchesText) {
    // Compared as a number, whereas Form_Load compares the same caption with the text "0".
    return forms::toNumber(localMatchesText, "frmRecords.lblLocalMatches") == 0;
}

career::Story rookieSigningStory(std::string_view playerName, std::string_view club) {
    // Message and masthead stay empty: no box comes first, and the page keeps its earlier
    // masthead.
    career::Story story;
    story.headline.append(kRookieHeadlineOpening).append(playerName).append(kRookieHeadlineMiddle).append(club);
    story.text.append(kRookieTextOpening)
        .append(playerName)
        .append(kRookieTextMiddle)
        .append(club)
        .append(kRookieTextClosing);
    return story;
}

}  // namespace contracts
