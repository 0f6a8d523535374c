// The league season set-up and its steps.
#include "contracts/leagueSeasonSetup.h"

#include "app/shape.h"
#include "app/sharedFields.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "contracts/frmContracts.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/random.h"
#include "forms/registry.h"

#include <algorithm>
#include <string>

namespace contracts {

namespace {

// A title or league that is not set leaves its label's text as it was.
void writeCaptions(const SeasonSettings& settings) {
    if (settings.offersTitle) {
        frmContracts().lblTitle.setCaption(std::string(*settings.offersTitle));
    }
    if (settings.league) {
        career::frmMain().lblLeague.setCaption(std::string(*settings.league));
    }
}

}  // namespace

// Built once, on the first call, and shared by reference afterwards. Its slot rule ignores the
// previous order, since a new career has no slots to carry on from.
const SeasonSettings& localReservesNewCareer() {
    static const SeasonSettings settings{
        .offerScale = kLocalReservesOffers,
        .seasonsRange = kNewCareerSeasonsRange,
        .clubs = kLocalReservesClubs,
        .slotRule = [](const ClubList& clubs, const SlotOrder&) { return slotRotation(clubs, forms::random()); },
    };
    return settings;
}

// The order matters: the clubs go in before the sort, and the "Team" labels after it, so that the
// labels number the rows as sorted.
void writeSeasonOffers(const SeasonSettings& settings) {
    forms::Random& random = forms::random();
    forms::Grid& offers = frmContracts().grdContracts;
    const OfferCodes codes = drawOfferCodes(random);
    writeOffers(offers, settings.offerScale, codes, settings.offerDrawOrder);
    drawSeasons(offers, settings.seasonsRange, random);
    if (settings.offerClubs) {
        writeOfferClubs(offers, settings.clubs);
    } else {
        // writeOfferClubs sets this same width, so the column is equally wide on both paths.
        offers.setColWidth(kClubColumn, kClubColumnWidth);
    }
    sortOffers(offers);
    writeOfferHeadings(offers);
}

// Forms a season in steps: offers, slots, ladder, then the fixture file from the slots.
void LeagueSeasonSetup(const SeasonSettings& settings) {
    writeSeasonOffers(settings);

    // Must be read before the next line overwrites the slots: a permutation rule and the ladder's
    // PreviousSlots case both need the old order.
    const SlotOrder previous = readSlotOrder();
    writeSlotOrder(settings.slotRule(settings.clubs, previous));
    if (settings.ladderNames == LadderNames::Clubs) {
        writeFreshLadder(app::ladderGrid(), settings.clubs);
    } else {
        // These views borrow the strings in previous, which therefore has to outlive the ladder
        // call.
        std::array<std::string_view, kClubsPerLeague> held;
        std::copy(previous.begin(), previous.end(), held.begin());
        writeFreshLadder(app::ladderGrid(), held);
    }

    // The file is the slots as the season will read them, read back once before anything else is written.
    const SlotOrder slots = readSlotOrder();
    if (settings.captions == CaptionsStep::BeforeFixture) {
        writeCaptions(settings);
    }
    // Offers, slots and ladder are already written at this point; captions set to AfterFixture
    // follow only once this line has completed.
    writeSeasonFixture(career::careerName(), slots).value();
    if (settings.captions == CaptionsStep::AfterFixture) {
        writeCaptions(settings);
    }
}

// Each code runs from 1 to kOfferCodes, so readers take one off to index the scale.
OfferCodes drawOfferCodes(forms::Random& random) {
    random.reseed();
    OfferCodes codes{};
    for (int& code : codes) {
        code = random.draw(kOfferCodes);
    }
    return codes;
}

// Row r takes the code drawn at place order[r - 1]. If order[0] is 16 and codes[15] is 3, row 1
// shows scale[2].
void writeOffers(forms::Grid& offers, const OfferScale& scale, const OfferCodes& codes, const OfferDrawOrder& order) {
    for (int row = 1; row <= kClubsPerLeague; ++row) {
        const int drawn = order[row - 1];
        VELTRICK_ASSERT(drawn >= 1 && drawn <= kClubsPerLeague);
        offers.setCell(row, kOfferColumn, std::string(scale[codes[drawn - 1] - 1]));
    }
}

// Reseeds apart from the offer codes; a range of 4 gives each row "1" to "4".
void drawSeasons(forms::Grid& offers, int seasonsRange, forms::Random& random) {
    random.reseed();
    for (int row = 1; row <= kClubsPerLeague; ++row) {
        offers.setCell(row, kSeasonsColumn, std::to_string(random.draw(seasonsRange)));
    }
}

void writeOfferClubs(forms::Grid& offers, const ClubList& clubs) {
    offers.setColWidth(kClubColumn, kClubColumnWidth);
    for (int row = 1; row <= kClubsPerLeague; ++row) {
        offers.setCell(row, kClubColumn, std::string(clubs[row - 1]));
    }
}

// The sort call names no column, so the current column has to be set to the offers first.
void sortOffers(forms::Grid& offers) {
    offers.setCol(kOfferColumn);
    offers.sort(forms::SortOrder::Descending);
}

void writeOfferHeadings(forms::Grid& offers) {
    for (int col = 0; col < kOfferGridCols; ++col) {
        offers.setCell(0, col, std::string(kOfferHeadings[col]));
    }
    for (int row = 1; row <= kClubsPerLeague; ++row) {
        offers.setCell(row, 0, "Team " + std::to_string(row));
    }
    // The last label written is the current cell the set-up leaves, whatever a click chose before.
    offers.setRow(kClubsPerLeague);
    offers.setCol(0);
}

// Slot 1 takes clubs[k], and the modulo wraps the end: with k = 1, slot 16 takes clubs[16 % 16],
// the first club. With k = 16 the list keeps its own order.
SlotOrder rotateClubs(const ClubList& clubs, int k) {
    VELTRICK_ASSERT(k >= 1 && k <= kClubsPerLeague);
    SlotOrder slots;
    for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
        slots[slot - 1] = std::string(clubs[(slot - 1 + k) % kClubsPerLeague]);
    }
    return slots;
}

SlotOrder slotRotation(const ClubList& clubs, forms::Random& random) {
    random.reseed();
    return rotateClubs(clubs, random.draw(kClubsPerLeague));
}

// Returns copies of the captions, so writing the slots later does not change the result.
SlotOrder readSlotOrder() {
    SlotOrder slots;
    for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
        slots[slot - 1] = app::slotField(slot).caption();
    }
    return slots;
}

void writeSlotOrder(const SlotOrder& slots) {
    for (int slot = 1; slot <= kClubsPerLeague; ++slot) {
        app::slotField(slot).setCaption(slots[slot - 1]);
    }
}

// Writes only widths, headings and place labels, leaving clubs and figures alone.
void frameLadder(forms::Grid& ladder) {
    ladder.setColWidth(0, kLadderPlaceWidth);
    ladder.setColWidth(kLadderTeamColumn, kLadderTeamWidth);
    for (int col = kLadderPlayedColumn; col < kLadderCols; ++col) {
        ladder.setColWidth(col, kLadderFigureWidth);
    }
    for (int col = 0; col < kLadderCols; ++col) {
        ladder.setCell(0, col, std::string(kLadderHeadings[static_cast<std::size_t>(col)]));
    }
    for (int row = 1; row <= kClubsPerLeague; ++row) {
        ladder.setCell(row, 0, std::string(app::kLadderPlaces[static_cast<std::size_t>(row - 1)]));
    }
}

// Sorts the clubs by name first; the place labels and zeros follow, so the places read in order
// down the sorted rows.
void writeFreshLadder(forms::Grid& ladder, std::span<const std::string_view> clubs) {
    // The span carries its size only at run time, and its subscript is unchecked.
    VELTRICK_ASSERT(clubs.size() == static_cast<std::size_t>(kClubsPerLeague));
    for (int row = 1; row <= kClubsPerLeague; ++row) {
        ladder.setCell(row, kLadderTeamColumn, std::string(clubs[row - 1]));
    }
    ladder.setCol(kLadderTeamColumn);
    ladder.sort(forms::SortOrder::Ascending);
    frameLadder(ladder);
    for (int col = kLadderPlayedColumn; col < kLadderCols; ++col) {
        for (int row = 1; row <= kClubsPerLeague; ++row) {
            ladder.setCell(row, col, "0");
        }
    }
    // The last "0" written is the current cell the fresh ladder leaves.
    ladder.setRow(kClubsPerLeague);
    ladder.setCol(kLadderCols - 1);
}

}  // namespace contracts
