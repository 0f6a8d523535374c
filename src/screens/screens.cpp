// The registry of the game's 32 screens: one line a screen.
#include "screens/screens.h"

#include "app/frmSplash.h"
#include "app/frmStart.h"
#include "app/upcalls.h"
#include "career/frmAbout.h"
#include "career/frmAboutTeam.h"
#include "career/frmHealth.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/frmPosition.h"
#include "career/frmRecords.h"
#include "files/career.h"
#include "files/frmResults.h"
#include "files/resultsFile.h"
#include "career/frmSetup.h"
#include "contracts/fixtureFile.h"
#include "career/frmStore.h"
#include "career/frmTeam.h"
#include "career/frmTraining.h"
#include "contracts/frmContracts.h"
#include "draft/frmDraft.h"
#include "draft/frmDraftCamp.h"
#include "match/frmMatch.h"
#include "round/frmLadder.h"
#include "round/frmLadderStats.h"
#include "round/frmMatchRound.h"
#include "season/contractReview.h"
#include "season/frmAFLAwards.h"
#include "season/frmLocalAwards.h"
#include "season/frmRegionalAwards.h"
#include "season/frmSponsorship.h"
#include "season/frmStateAwards.h"
#include "season/sponsorOfferScreen.h"
#include "season/sponsors.h"
#include "season/sponsorshipCommand.h"
#include "season/weekClose.h"

#include <array>
#include <memory>
#include <span>

namespace app {

namespace {

using K = ScreenKind;

template <class T>
std::unique_ptr<forms::Form> make() {
    return std::make_unique<T>();
}

// The five offer screens are one design with a setting per place.
template <season::SponsorSlot Slot>
std::unique_ptr<forms::Form> makeOffers() {
    return std::make_unique<season::SponsorOfferScreen>(Slot);
}

// Names, window captions, kinds and load handlers of every screen.
inline constexpr auto kScreens = std::to_array<ScreenEntry>({
    {"frmSplash",         "",                                   K::StartUp, false, &make<FrmSplash>},
    {"frmStart",          "Veltrick",                           K::StartUp, false, &make<FrmStart>},
    {"frmSetup",          "Veltrick - Player Setup",            K::Data,    false, &make<career::FrmSetup>},
    {"frmMain",           "Veltrick - Career",                  K::Data,    true, &make<career::FrmMain>},
    {"frmTeam",           "Veltrick - Team",                    K::Data,    false, &make<career::FrmTeam>},
    {"frmContracts",      "Contract Offers",                    K::Data,    true, &make<contracts::FrmContracts>},
    {"frmNewspaper",      "",                                   K::Data,    false, &make<career::FrmNewspaper>},
    {"frmRecords",        "Veltrick - Statistics and Records",  K::Data,    false, &make<career::FrmRecords>},
    {"frmRecordsTeam",    "Veltrick - Records and Statistics",  K::Data,    false, nullptr},
    {"frmLadder",         "Veltrick - Ladder",                  K::Data,    false, &make<rounds::FrmLadder>},
    {"frmLadderStats",    "Ladder Stats",                       K::Data,    false, &make<rounds::FrmLadderStats>},
    {"frmResults",        "Veltrick - Fixture and Results",     K::Data,    false, &make<files::FrmResults>},
    {"frmSponsorship",    "Veltrick - Sponsorship",             K::Data,    false, &make<season::FrmSponsorship>},
    {"frmSponsorMajor",   "Major Sponsor",                      K::Data,    false, &makeOffers<season::SponsorSlot::Major>},
    {"frmSponsorJumper",  "Jumper Sponsorship",                 K::Data,    false, &makeOffers<season::SponsorSlot::Jumper>},
    {"frmSponsorShorts",  "Shorts Sponsorship",                 K::Data,    false, &makeOffers<season::SponsorSlot::Shorts>},
    {"frmSponsorBoots",   "Boot Sponsorship",                   K::Data,    false, &makeOffers<season::SponsorSlot::Boots>},
    {"frmSponsorSocks",   "Sock Sponsorship",                   K::Data,    false, &makeOffers<season::SponsorSlot::Socks>},
    {"frmLocalAwards",    "Local Reserves Awards",              K::Data,    false, &make<season::FrmLocalAwards>},
    {"frmRegionalAwards", "Local Firsts Awards",                K::Data,    false, &make<season::FrmRegionalAwards>},
    {"frmStateAwards",    "State Awards",                       K::Data,    false, &make<season::FrmStateAwards>},
    {"frmAFLAwards",      "AFL Awards",                         K::Data,    false, &make<season::FrmAFLAwards>},
    {"frmTraining",       "Veltrick - Training Centre",         K::Dialog,  false, &make<career::FrmTraining>},
    {"frmStore",          "Veltrick - Football Store",          K::Dialog,  false, &make<career::FrmStore>},
    {"frmHealth",         "Veltrick - Health Care",             K::Dialog,  false, &make<career::FrmHealth>},
    {"frmPosition",       "New Position",                       K::Dialog,  false, &make<career::FrmPosition>},
    {"frmAbout",          "About Veltrick",                     K::Dialog,  true, &make<career::FrmAbout>},
    {"frmAboutTeam",      "About Veltrick",                     K::Dialog,  true, &make<career::FrmAboutTeam>},
    {"frmMatchRound",     "Veltrick - Match Day: Round One",    K::Round,   true, &make<rounds::FrmMatchRound>},
    {"frmMatch",          "Veltrick - Match Day",               K::Round,   true, &make<match::FrmMatch>},
    {"frmDraftCamp",      "Veltrick - AFL Draft Camp",          K::Dialog,  true, &make<draft::FrmDraftCamp>},
    {"frmDraft",          "Veltrick - AFL Draft",               K::Dialog,  true, &make<draft::FrmDraft>},
});
static_assert(kScreens.size() == 32);

// A screen whose own design has not been built yet: its caption and no fields.
forms::ScreenRegistry::Factory placeholder(const ScreenEntry& entry) {
    return [entry] {
        return std::make_unique<forms::Form>(std::string(entry.name), forms::FormDesign{.caption = std::string(entry.caption)});
    };
}


}  // namespace

std::span<const ScreenEntry> screenTable() {
    return kScreens;
}

void fillUpcalls() {
    Upcalls& calls = upcalls();
    calls.weekClose = &season::WeekClose;
    calls.resumeContractReview = &season::ResumeContractReview;
    calls.resumeSponsorshipWindow = &season::ResumeSponsorshipWindow;
    calls.loadCareer = &files::LoadCareer;
    calls.openSponsorship = &season::openSponsorship;
    calls.startSeasonFixture = &contracts::startSeasonFixture;
}

void registerScreens(forms::ScreenRegistry& registry) {
    fillUpcalls();
    for (const ScreenEntry& entry : kScreens) {
        registry.add(std::string(entry.name), entry.make != nullptr ? entry.make : placeholder(entry));
    }
}

void startGame(forms::ScreenRegistry& registry) {
    forms::ScreenRegistry::Scope scope(registry);
    registry.dispatch([&registry] {
        registry.create("frmSplash");
        registry.show("frmSplash");
    });
}

}  // namespace app
