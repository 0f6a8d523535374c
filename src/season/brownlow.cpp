// The Brownlow night: the draws, the message of the margin's case, and a win's medal and story.
#include "season/brownlow.h"

#include "app/lifecycle.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "season/constants.h"
#include "season/newspaperStory.h"
#include "season/storyText.h"

#include <algorithm>
#include <string>

namespace season {

namespace {

forms::Label& label(std::string_view path) {
    return forms::fieldAs<forms::Label>(path);
}

void raise(forms::Label& counter, int by) {
    counter.setCaption(forms::plainText(counter.number() + by));
}

void BrownlowStory() {
    const std::string name = label("frmMain.lblName").caption();
    const std::string headline = fillIn(kBrownlowHeadline, {{"name", name}});
    const std::string text = fillIn(kBrownlowStory, {{"club", label("frmMain.lblTeam").caption()},
                                                     {"position", label("frmMain.lblPosition").caption()},
                                                     {"name", name},
                                                     {"disposals", label("frmMain.lblAverageDisposals").caption()},
                                                     {"goals", label("frmMain.lblGoals").caption()},
                                                     {"votes", label("frmMatch.lblBrownlowVotes").caption()}});
    label("frmNewspaper.lblHeadline").setCaption(headline);
    label("frmNewspaper.lblText").setCaption(text);
}

}  // namespace

const BrownlowCase& brownlowCase(int margin) {
    const auto found = std::find_if(kBrownlowCases.begin(), kBrownlowCases.end(),
                                    [margin](const BrownlowCase& row) { return margin >= row.marginAtLeast; });
    return *found;
}

int brownlowPlace(int drawn) {
    return std::max(drawn, kBrownlowLowestDrawnPlace);
}

bool BrownlowNight() {
    const int votes = static_cast<int>(label("frmMain.lblBrownlow").number());
    // The winner's total is drawn before the place; replays rely on this order.
    forms::Random& random = forms::random();
    random.reseed();
    const int total = kBrownlowWinnerBase + random.draw(kBrownlowWinnerSpread);
    random.reseed();
    const int place = brownlowPlace(random.draw(kBrownlowPlaceDraw));

    label("frmMatch.lblBrownlowTopVotes").setCaption(forms::plainText(total));
    label("frmMatch.lblBrownlowVotes").setCaption(forms::plainText(votes));
    label("frmMatch.lblBrownlowPosition").setCaption(forms::plainText(place));
    const std::string votesText = label("frmMatch.lblBrownlowVotes").caption();
    const std::string placeText = label("frmMatch.lblBrownlowPosition").caption();
    const std::string totalText = label("frmMatch.lblBrownlowTopVotes").caption();

    if (label("frmMain.lblBrownlowEligible").caption() != "Y") {
        forms::messageBox(fillIn(kBrownlowIneligible, {{"votes", votesText}, {"total", totalText}}));
        return false;
    }
    const BrownlowCase& outcome = brownlowCase(total - votes);
    forms::messageBox(fillIn(outcome.message, {{"votes", votesText}, {"place", placeText}, {"total", totalText}}));
    if (!outcome.won) {
        return true;
    }
    raise(label("frmAFLAwards.lblBrownlow"), 1);
    forms::registry().show("frmNewspaper");
    app::CareerScreenLock::lock();
    label("frmMatch.lblBrownlow").setCaption("Y");
    BrownlowStory();
    return false;
}

}  // namespace season
