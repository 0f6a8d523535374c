// CareerExit's two destroy orders and the career screen lock.
#include "app/lifecycle.h"

#include "app/upcalls.h"
#include "forms/controls.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <array>
#include <string_view>

namespace app {

namespace {

// The career's screens in the order the career screen's Exit destroys them; the dialogs that could
// outlive a career (position change, draft camp, draft) go too, or they would write into the next one.
inline constexpr auto kCareerScreens = std::to_array<std::string_view>({
    "frmSetup",        "frmMatch",          "frmSponsorship",   "frmStore",         "frmTraining",
    "frmHealth",       "frmRecords",        "frmLadderStats",   "frmMatchRound",    "frmTeam",
    "frmLadder",       "frmResults",        "frmRecordsTeam",   "frmContracts",     "frmAFLAwards",
    "frmStateAwards",  "frmRegionalAwards", "frmLocalAwards",   "frmNewspaper",     "frmSponsorBoots",
    "frmSponsorJumper", "frmSponsorMajor",  "frmSponsorShorts", "frmSponsorSocks",  "frmPosition",
    "frmDraftCamp",    "frmDraft",          "frmMain",
});
static_assert(kCareerScreens.size() == 28);

}  // namespace

void CareerExit(ExitFrom from) {
    using forms::Answer;
    if (forms::ask("Are you sure you want to quit ?", "Veltrick Exit", forms::Icon::None, Answer::No) != Answer::Yes) {
        return;
    }
    forms::registry().show("frmStart");
    destroyCareerScreens(from);
}

void destroyCareerScreens(ExitFrom from) {
    auto& screens = forms::registry();
    // From the club screen the same list runs with frmMain in the tenth place and frmTeam last.
    for (std::string_view name : kCareerScreens) {
        if (from == ExitFrom::ClubScreen && name == "frmTeam") {
            screens.destroy("frmMain");
            continue;
        }
        if (from == ExitFrom::ClubScreen && name == "frmMain") {
            screens.destroy("frmTeam");
            continue;
        }
        if (from == ExitFrom::RefusedStart && name == "frmSetup") {
            continue;
        }
        screens.destroy(name);
    }
    // Without the files area there is no career file on record to forget.
    if (upcalls().forgetCareerFile != nullptr) {
        upcalls().forgetCareerFile();
    }
}

void CareerScreenLock::open(std::string_view dialog, std::string_view hub) {
    auto& screens = forms::registry();
    screens.show(dialog);
    screens.disable(hub);
}

void CareerScreenLock::lock(std::string_view hub) {
    forms::registry().disable(hub);
}

void CareerScreenLock::release(std::string_view hub) {
    if (hub == "frmMain" && (roundOpen() || draftRunning())) {
        return;
    }
    forms::registry().enable(hub);
}

void CareerScreenLock::releaseAtWeekClose() {
    if (draftRunning()) {
        return;
    }
    forms::registry().enable("frmMain");
}

bool CareerScreenLock::draftRunning() {
    const forms::Form* career = forms::registry().find("frmMain");
    if (career == nullptr) {
        return false;
    }
    const auto* draft = dynamic_cast<const forms::Label*>(career->findField("lblDraft"));
    return draft != nullptr && draft->caption() != "0";
}

bool CareerScreenLock::roundOpen() {
    return forms::registry().isLive("frmMatchRound");
}

}  // namespace app
