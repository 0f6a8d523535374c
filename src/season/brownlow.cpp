// The Brownlow night: the draws, the message of the margin's case, and a win's medal and story.
#include "season/brownlow.h"

#include "app/lifecycle.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "match/frmMatch.h"
#include "season/awardScreen.h"
#include "season/constants.h"
#include "season/storyText.h"

#include <algorithm>
#include <string>

namespace season {

namespace {

// Plays out the medal count. It draws the winner's total and a place, writes them with the
// player's votes to the match screen, and chooses a message by the margin between total and votes.
// A win also raises the AFL award counter, sets the match screen's flag and puts a story in the
// newspaper.
void raise(forms::Label& counter, int by) {
    counter.setCaption(forms::plainText(counter.number() + by));
}

// Reads the votes from the match screen, so it must run after BrownlowNight() has written them
// there.
void BrownlowStory() {
    const career::FrmMain& main = career::frmMain();
    const std::string name = main.lblName.caption();
    const std::string headline = fillIn(kBrownlowHeadline, {{"name", name}});
    const std::string text = fillIn(kBrownlowStory, {{"club", main.lblTeam.caption()},
                                                     {"position", main.lblPosition.caption()},
                                                     {"name", name},
                                                     {"disposals", main.lblAverageDisposals.caption()},
                                                     {"goals", main.lblGoals.caption()},
                                                     {"votes", match::frmMatch().lblBrownlowVotes.caption()}});
    career::showStory({.headline = headline, .text = text});
}

}  // namespace

const BrownlowCase& brownlowCase(int margin) {
    const auto found = std::find_if(kBrownlowCases.begin(), kBrownlowCases.end(),
                                    [margin](const BrownlowCase& row) { return margin >= row.marginAtLeast; });
    // Dereferenced without an end check: the last row accepts any int, so a row is always found.
    return *found;
}

int brownlowPlace(int drawn) {
    return std::max(drawn, kBrownlowLowestDrawnPlace);
}

bool BrownlowNight() {
    const int votes = static_cast<int>(career::frmMain().lblBrownlow.number());
    // The winner's total is drawn before the place; replays rely on this order.
    forms::Random& random = forms::random();
    random.reseed();
    const int total = kBrownlowWinnerBase + random.draw(kBrownlowWinnerSpread);
    random.reseed();
    const int place = brownlowPlace(random.draw(kBrownlowPlaceDraw));

    match::FrmMatch& night = match::frmMatch();
    night.lblBrownlowTopVotes.setCaption(forms::plainText(total));
    night.lblBrownlowVotes.setCaption(forms::plainText(votes));
    night.lblBrownlowPosition.setCaption(forms::plainText(place));
    // The texts are read back from the labels, so the message quotes exactly what the match screen
    // holds.
    const std::string votesText = night.lblBrownlowVotes.caption();
    const std::string placeText = night.lblBrownlowPosition.caption();
    const std::string totalText = night.lblBrownlowTopVotes.caption();

    // Tested after the draws and captions, so an ineligible player uses up the same random draws
    // and still sees his votes.
    if (career::frmMain().lblBrownlowEligible.caption() != "Y") {
        forms::messageBox(fillIn(kBrownlowIneligible, {{"votes", votesText}, {"total", totalText}}));
        return false;
    }
    // Votes three short of the total give margin 3, a loss; equal votes give 0, which wins.
    const BrownlowCase& outcome = brownlowCase(total - votes);
    forms::messageBox(fillIn(outcome.message, {{"votes", votesText}, {"place", placeText}, {"total", totalText}}));
    if (!outcome.won) {
        return true;
    }
    // The name must match a row of kAFLAwardRows, or counter() asserts.
    raise(awardScreenOf(app::League::AFL).counter("lblBrownlow"), 1);
    match::frmMatch().lblBrownlow.setCaption("Y");
    BrownlowStory();
    return false;
}

}  // namespace season
