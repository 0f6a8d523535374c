// The awards night: each test's rule, and the night's messages, counters and flags on the career's fields.
#include "season/awards.h"

#include "career/careerFields.h"
#include "career/frmMain.h"
#include "career/frmRecords.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "season/awardScreen.h"
#include "season/brownlow.h"
#include "season/constants.h"
#include "season/storyText.h"

#include <optional>
#include <string>

namespace season {

namespace {

// Runs the end-of-season awards: Awards() takes the season's figures from the career form, walks
// the league's tests in table order and has each one judged. A win shows its message, raises
// counters on the league's award screen and sets a flag on the match screen. Misses are tallied
// for the closing message. The Brownlow row bypasses the judge, since BrownlowNight() does its own
// messages, counter and flag.
AwardOutcome wonOrMissed(bool won) {
    return won ? AwardOutcome::Won : AwardOutcome::Missed;
}

// The AFL's tests differ from the lower leagues' in their averages and in three ways: eighty goals
// stand in for the average in the under-21 and rookie tests, its rookie must also be under 22 and
// eligible, and its most-goals test is the Coleman Medal with its draw.
AwardOutcome judge(AwardRules rules, AwardTest test, const AwardSeason& s) {
    const bool afl = rules == AwardRules::AFL;
    const AwardAverages& a = afl ? kAFLAverages : kLowerLeagueAverages;
    // The comparison is strict, so 80 goals pass and 79 do not.
    const bool goalsAbove = s.goals > kAwardGoalsAbove;
    switch (test) {
    case AwardTest::Selection:
        return wonOrMissed(s.average > a.selection || goalsAbove);
    case AwardTest::BestAndFairest:
        if (!(s.average > a.bestAndFairest || goalsAbove)) {
            return AwardOutcome::Missed;
        }
        // Eligibility is looked at only after the figures are met: a suspended player who falls
        // short is still Missed, and one who qualifies is Uncounted.
        return s.eligible ? AwardOutcome::Won : AwardOutcome::Uncounted;
    case AwardTest::Under21:
        // A 20-year-old with 80 goals and an average of 6.0 wins in the AFL but misses in a lower
        // league; at 22 he misses in both.
        return wonOrMissed((s.average > a.under21 || (afl && goalsAbove)) && s.age < kUnder21AgeBelow);
    case AwardTest::Rookie:
        if (!afl) {
            return wonOrMissed(s.average > a.rookie && s.leagueMatches < kRookieMatchesBelow);
        }
        // Both halves must hold: 25 league matches at age 21 can win, while a 26th match or a 22nd
        // birthday rules the player out whatever his average.
        if (!(s.average > a.rookie || goalsAbove) ||
            !(s.leagueMatches < kRookieMatchesBelow && s.age < kUnder21AgeBelow)) {
            return AwardOutcome::Missed;
        }
        return s.eligible ? AwardOutcome::Won : AwardOutcome::Uncounted;
    case AwardTest::MostGoals:
        if (!afl) {
            return wonOrMissed(goalsAbove);
        }
        // Above this figure the draw has no say; from 80 goals up to it, the losing draw still
        // costs the medal.
        if (s.goals > kColemanCertainAbove) {
            return AwardOutcome::Won;
        }
        return wonOrMissed(goalsAbove && s.colemanDraw != kColemanLosingDraw);
    // The AFL's average for this test is 0, which any positive rating would beat, so an AFL night
    // must not reach it.
    case AwardTest::LeagueMedal:
        VELTRICK_ASSERT(!afl);
        return wonOrMissed(s.average > a.leagueMedal);
    // Awards() handles this row before judging, so arriving here is a programmer error.
    case AwardTest::BrownlowNight:
        break;
    }
    VELTRICK_ASSERT(false);
    return AwardOutcome::Uncounted;
}

void raise(app::League league, std::string_view counter, int by) {
    forms::Label& field = awardScreenOf(league).counter(counter);
    field.setCaption(forms::plainText(field.number() + by));
}

// Selections count two matches for the state or the country.
inline constexpr int kSelectionMatches = 2;

}  // namespace

AwardOutcome judgeAward(AwardRules rules, AwardTest test, const AwardSeason& season) {
    return judge(rules, test, season);
}

const AwardNight& awardNight(app::League league) {
    return kAwardNights[static_cast<std::size_t>(league)];
}

void Awards() {
    const career::FrmMain& main = career::frmMain();
    const std::string club = main.lblTeam.caption();
    int missed = 0;
    const std::optional<app::League> league = career::league();
    // Without a league there is no night to run, so this returns before the opening message.
    if (!league) {
        return;
    }
    const AwardNight& night = awardNight(*league);
    forms::messageBox(std::string(kAwardsOpening));
    // The figures are read once, before any test. The draw keeps its default until the AFL's
    // most-goals row sets it.
    AwardSeason season{
        .average = main.lblMatchRatingAverage.number(),
        .goals = main.lblGoals.number(),
        .age = main.lblAge.number(),
        .leagueMatches = career::frmRecords().record(*league, career::CareerStat::Matches).number(),
        .eligible = main.lblBrownlowEligible.caption() == "Y",
    };
    for (const AwardRow& row : night.tests) {
        if (row.test == AwardTest::BrownlowNight) {
            // True means beaten. A win and an ineligible night both return false and add nothing
            // to the tally.
            missed += BrownlowNight() ? 1 : 0;
            continue;
        }
        if (night.rules == AwardRules::AFL && row.test == AwardTest::MostGoals) {
            // The Coleman draw is made every AFL season, before the goals are looked at.
            forms::random().reseed();
            season.colemanDraw = forms::random().draw(kColemanDraw);
        }
        switch (judgeAward(night.rules, row.test, season)) {
        case AwardOutcome::Won:
            forms::messageBox(fillIn(row.message, {{"position", main.lblPosition.caption()},
                                                   {"state", main.lblState.caption()},
                                                   {"club", club}}));
            raise(*league, row.counter, 1);
            // An empty name means the award has no second counter; only the State and AFL
            // selections give one.
            if (!row.matchesCounter.empty()) {
                raise(*league, row.matchesCounter, kSelectionMatches);
            }
            (match::frmMatch().*row.flag).setCaption("Y");
            break;
        case AwardOutcome::Missed:
            ++missed;
            break;
        case AwardOutcome::Uncounted:
            break;
        }
    }
    if (missed == kAwardTests) {
        forms::messageBox(std::string(kAwardsEmptyHanded));
    }
}

}  // namespace season
