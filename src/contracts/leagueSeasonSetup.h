// Forming a league season: offers, slot order, fresh ladder and fixture file, from one settings value.
#pragma once

#include "contracts/constants.h"
#include "contracts/fixtureFile.h"
#include "contracts/leagues_table.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace forms {
class Grid;
class Random;
}  // namespace forms

namespace contracts {

// The sixteen offer codes, in the order they were drawn.
using OfferCodes = std::array<int, kClubsPerLeague>;
// For offer row 1 to 16, the number (1 to 16) of the drawn code it takes.
using OfferDrawOrder = std::array<int, kClubsPerLeague>;
inline constexpr OfferDrawOrder kInDrawOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Offer row r takes the code drawn (r + 1)-th, and row 16 the first one drawn.
inline constexpr OfferDrawOrder kRowSixteenFirst = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1};

// Places the league's clubs into the slots, given the slot order of the season before; it may draw.
using SlotRule = std::function<SlotOrder(const ClubList& clubs, const SlotOrder& previous)>;

// Where the fresh ladder takes its sixteen names: a league entered has its list, a league that goes on
// keeps the clubs its slots held.
enum class LadderNames { Clubs, PreviousSlots };

// The offers title and the league are written just before the fixture file, or just after it.
enum class CaptionsStep { BeforeFixture, AfterFixture };

struct SeasonSettings {
    OfferScale offerScale{};
    // Contract seasons are drawn from 1 to this.
    int seasonsRange = 1;
    ClubList clubs{};
    // False when the league's clubs are unknown (a home state of no State league): the offers keep the
    // clubs they held, while the slots and the ladder take the sixteen empty names of the list.
    bool offerClubs = true;
    SlotRule slotRule{};
    LadderNames ladderNames = LadderNames::Clubs;
    OfferDrawOrder offerDrawOrder = kInDrawOrder;
    // Written only when set: the heading of the offers and the player's league.
    std::optional<std::string_view> offersTitle{};
    std::optional<std::string_view> league{};
    CaptionsStep captions = CaptionsStep::BeforeFixture;
};

// The first season of a new career, in the Local Reserves; it keeps the design title and league.
const SeasonSettings& localReservesNewCareer();

// The routine, step by step in this order; the draws are made in this order too, which replays rely on.
void LeagueSeasonSetup(const SeasonSettings& settings);
// Its first part alone: the sixteen offers drawn, written, sorted and headed.
void writeSeasonOffers(const SeasonSettings& settings);

// The steps, for set-ups that compose their own order.
// Reseeds, then draws all sixteen codes before any cell is written.
OfferCodes drawOfferCodes(forms::Random& random);
void writeOffers(forms::Grid& offers, const OfferScale& scale, const OfferCodes& codes, const OfferDrawOrder& order);
// Reseeds, then draws each row's seasons, row 1 first.
void drawSeasons(forms::Grid& offers, int seasonsRange, forms::Random& random);
void writeOfferClubs(forms::Grid& offers, const ClubList& clubs);
// Whole rows by offer, highest first; each row keeps its own seasons and club.
void sortOffers(forms::Grid& offers);
void writeOfferHeadings(forms::Grid& offers);

// Slot i takes club ((i - 1 + k) mod 16) + 1 of the list: k = 16 keeps the list as it is.
SlotOrder rotateClubs(const ClubList& clubs, int k);
// Reseeds and draws k from 1 to 16.
SlotOrder slotRotation(const ClubList& clubs, forms::Random& random);
SlotOrder readSlotOrder();
void writeSlotOrder(const SlotOrder& slots);

// The ladder's frame, the same however its rows were filled: the column widths, the headings of row 0 and
// the places of column 0. It comes after the rows are sorted, as a sort moves whole rows.
void frameLadder(forms::Grid& ladder);
// The ladder before a ball is kicked: the clubs in alphabetical order, every figure "0".
void writeFreshLadder(forms::Grid& ladder, std::span<const std::string_view> clubs);

}  // namespace contracts
