// The league movements as the review calls them. Until the promotion and demotion set-ups are built,
// every movement forms a new season of the player's own league with the staying set-up's draws
// (sixteen offer codes, sixteen seasons, then one slot draw), so scripted draws keep their places
// once the real movements take over.
#include "season/leagueMovements.h"

#include "contracts/fixtureFile.h"
#include "contracts/frmLadderStats.h"
#include "contracts/leagueSeasonSetup.h"
#include "forms/controls.h"
#include "forms/random.h"
#include "forms/registry.h"

#include <array>
#include <string>
#include <string_view>

namespace season {

namespace {

struct StayingLeague {
    std::string_view league;
    contracts::OfferScale offers;
    int seasonsRange;
};

inline constexpr auto kStayingLeagues = std::to_array<StayingLeague>({
    {"Local Reserves", {"2000", "2500", "3000", "3500", "4000", "1500"},       3},
    {"Local Firsts",   {"4000", "5000", "6000", "7000", "8000", "3000"},       3},
    {"State",          {"8000", "10000", "12000", "14000", "16000", "6000"},   4},
    {"AFL",            {"16000", "20000", "24000", "28000", "32000", "12000"}, 5},
});

// The stay's slot step draws one of four re-orderings; the stand-in draws it and keeps the order.
inline constexpr int kStayPermutations = 4;

void stayingSetUp() {
    const std::string league = forms::fieldAs<forms::Label>("frmMain.lblLeague").caption();
    for (const StayingLeague& row : kStayingLeagues) {
        if (row.league != league) {
            continue;
        }
        // The clubs are held here, so the offers and the ladder never read captions being rewritten.
        const contracts::SlotOrder held = contracts::readSlotOrder(contracts::frmLadderStats());
        contracts::ClubList clubs{};
        for (std::size_t slot = 0; slot < clubs.size(); ++slot) {
            clubs[slot] = held[slot];
        }
        contracts::SeasonSettings settings{
            .offerScale = row.offers,
            .seasonsRange = row.seasonsRange,
            .clubs = clubs,
            .slotRule =
                [](const contracts::ClubList&, const contracts::SlotOrder& previous) {
                    forms::random().reseed();
                    forms::random().draw(kStayPermutations);
                    return previous;
                },
        };
        contracts::LeagueSeasonSetup(settings);
        return;
    }
}

}  // namespace

void StayInLeague() {
    stayingSetUp();
}

void Promotion() {
    stayingSetUp();
}

void Demotion() {
    stayingSetUp();
}

void Draft() {
    auto& screens = forms::registry();
    screens.show("frmDraftCamp");
    forms::fieldAs<forms::Label>("frmMain.lblDraft").setCaption("1");
    screens.disable("frmMain");
}

}  // namespace season
