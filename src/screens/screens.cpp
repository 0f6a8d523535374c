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
#include "career/frmSetup.h"
#include "career/frmStore.h"
#include "career/frmTeam.h"
#include "career/frmTraining.h"
#include "contracts/fixtureFile.h"
#include "contracts/frmContracts.h"
#include "draft/frmDraft.h"
#include "draft/frmDraftCamp.h"
#include "files/career.h"
#include "files/frmResults.h"
#include "files/resultsFile.h"
#include "match/frmMatch.h"
#include "round/fixture.h"
#include "round/frmLadder.h"
#include "round/frmLadderStats.h"
#include "round/frmMatchRound.h"
#include "season/contractReview.h"
#include "season/frmAFLAwards.h"
#include "season/frmLocalAwards.h"
#include "season/frmRegionalAwards.h"
#include "season/frmSponsorship.h"
#include "season/frmStateAwards.h"
#include "season/historyFiles.h"
#include "season/sponsorOfferScreen.h"
#include "season/sponsors.h"
#include "season/sponsorshipCommand.h"
#include "season/weekClose.h"

#include <array>
#include <memory>
#include <span>

namespace app {

namespace {

// Each instantiation is a plain function without arguments, so its address fits the `make` field
// of a table entry. T needs a default constructor and must derive from `forms::Form`, because the
// returned pointer converts to the base type and the screen is later destroyed through it.
template <class T>
std::unique_ptr<forms::Form> make() {
    return std::make_unique<T>();
}

// The five offer screens are one design with a setting per place.
template <season::SponsorSlot Slot>
std::unique_ptr<forms::Form> makeOffers() {
    // The place is a template argument because a table entry holds only a function pointer and has
    // nowhere to keep a setting. Each place therefore gets its own function, and a further offer
    // screen needs its own instantiation in the table.
    return std::make_unique<season::SponsorOfferScreen>(Slot);
}

// The team records screen is never shown: it has its name and caption and no design of its own.
std::unique_ptr<forms::Form> makeRecordsTeam() {
    // Builds the base form directly, so the name is passed here instead of coming from a screen
    // class. It repeats the name in the table's entry, and the two must change together.
    return std::make_unique<forms::Form>("frmRecordsTeam", forms::FormDesign{.caption = "Veltrick - Records and Statistics"});
}

// Every screen under the name the registry knows it by before it is built (the registry checks that the
// screen it builds carries it); its caption and whether it loads are the screen's own.
inline constexpr auto kScreens = std::to_array<ScreenEntry>({
    {"frmSplash",         &make<FrmSplash>},
    {"frmStart",          &make<FrmStart>},
    {"frmSetup",          &make<career::FrmSetup>},
    {"frmMain",           &make<career::FrmMain>},
    {"frmTeam",           &make<career::FrmTeam>},
    {"frmContracts",      &make<contracts::FrmContracts>},
    {"frmNewspaper",      &make<career::FrmNewspaper>},
    {"frmRecords",        &make<career::FrmRecords>},
    {"frmRecordsTeam",    &makeRecordsTeam},
    {"frmLadder",         &make<rounds::FrmLadder>},
    {"frmLadderStats",    &make<rounds::FrmLadderStats>},
    {"frmResults",        &make<files::FrmResults>},
    {"frmSponsorship",    &make<season::FrmSponsorship>},
    {"frmSponsorMajor",   &makeOffers<season::SponsorSlot::Major>},
    {"frmSponsorJumper",  &makeOffers<season::SponsorSlot::Jumper>},
    {"frmSponsorShorts",  &makeOffers<season::SponsorSlot::Shorts>},
    {"frmSponsorBoots",   &makeOffers<season::SponsorSlot::Boots>},
    {"frmSponsorSocks",   &makeOffers<season::SponsorSlot::Socks>},
    {"frmLocalAwards",    &make<season::FrmLocalAwards>},
    {"frmRegionalAwards", &make<season::FrmRegionalAwards>},
    {"frmStateAwards",    &make<season::FrmStateAwards>},
    {"frmAFLAwards",      &make<season::FrmAFLAwards>},
    {"frmTraining",       &make<career::FrmTraining>},
    {"frmStore",          &make<career::FrmStore>},
    {"frmHealth",         &make<career::FrmHealth>},
    {"frmPosition",       &make<career::FrmPosition>},
    {"frmAbout",          &make<career::FrmAbout>},
    {"frmAboutTeam",      &make<career::FrmAboutTeam>},
    {"frmMatchRound",     &make<rounds::FrmMatchRound>},
    {"frmMatch",          &make<match::FrmMatch>},
    {"frmDraftCamp",      &make<draft::FrmDraftCamp>},
    {"frmDraft",          &make<draft::FrmDraft>},
});
// Catches an entry dropped or added by accident; a deliberate change to the list must change this
// number too. It compares only the count, so a name entered twice in place of another would pass.
static_assert(kScreens.size() == 32);

}  // namespace

// The span views the table itself without copying it. The table has static storage, so the view
// stays valid for the whole run.
std::span<const ScreenEntry> screenTable() {
    return kScreens;
}

// Connects the shared table of calls to the functions of the season, round, files and contracts
// areas, so that code can reach them through `Upcalls` without including their headers. Running it
// again only assigns the same pointers.
void fillUpcalls() {
    // Must be a reference: with a copy, the assignments below would be lost when the function
    // returns.
    Upcalls& calls = upcalls();
    calls.weekClose = &season::WeekClose;
    calls.copyPlayersMatchResult = &rounds::copyPlayersMatchResult;
    calls.resumeContractReview = &season::ResumeContractReview;
    calls.loadedCareerGoesOn = &season::LoadedCareerGoesOn;
    calls.resumeSponsorshipWindow = &season::ResumeSponsorshipWindow;
    calls.loadCareer = &files::LoadCareer;
    calls.forgetCareerFile = &files::forgetCareerFile;
    calls.openSponsorship = &season::openSponsorship;
    calls.startSeasonFixture = &contracts::startSeasonFixture;
    calls.careerFixtureRefusal = &rounds::careerFixtureRefusal;
    calls.notedTemporary = &season::notedTemporary;
}

void registerScreens(forms::ScreenRegistry& registry) {
    // Filled before the first screen is registered, so that no screen built from this registry can
    // run ahead of the calls it may need.
    fillUpcalls();
    for (const ScreenEntry& entry : kScreens) {
        // Hands over the name and the function that builds the screen; no screen is built at this
        // point.
        registry.add(std::string(entry.name), entry.make);
    }
}

// Expects `registerScreens` to have run on the same registry, since the splash screen is asked for
// by name. Only that screen is opened here.
void startGame(forms::ScreenRegistry& registry) {
    // Declared before the dispatch so that it covers all of it, and ended when the function is
    // left, also by an exception.
    forms::ScreenRegistry::Scope scope(registry);
    registry.dispatch([&registry] {
        // The splash screen is created before it is shown, both inside one dispatched step. The
        // lambda can hold `registry` by reference because the caller's object outlives this call.
        registry.create("frmSplash");
        registry.show("frmSplash");
    });
}

}  // namespace app
