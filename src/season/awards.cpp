// The awards night: each test's rule, and the night's messages, counters and flags on the career's fields.
#include "season/awards.h"

#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/random.h"
#include "forms/registry.h"
#include "season/brownlow.h"
#include "season/constants.h"
#include "season/storyText.h"

#include <string>

namespace season {

namespace {

forms::Label& label(std::string_view path) {
    return forms::fieldAs<forms::Label>(path);
}

AwardOutcome wonOrMissed(bool won) {
    return won ? AwardOutcome::Won : AwardOutcome::Missed;
}

// The AFL's tests differ from the lower leagues' in their averages and in three ways: eighty goals
// stand in for the average in the under-21 and rookie tests, its rookie must also be under 22 and
// eligible, and its most-goals test is the Coleman Medal with its draw.
AwardOutcome judge(AwardRules rules, AwardTest test, const AwardSeason& s) {
    const bool afl = rules == AwardRules::AFL;
    const AwardAverages& a = afl ? kAFLAverages : kLowerLeagueAverages;
    const bool goalsAbove = s.goals > kAwardGoalsAbove;
    switch (test) {
        case AwardTest::Selection:
            return wonOrMissed(s.average > a.selection || goalsAbove);
        case AwardTest::BestAndFairest:
            if (!(s.average > a.bestAndFairest || goalsAbove)) {
                return AwardOutcome::Missed;
            }
            return s.eligible ? AwardOutcome::Won : AwardOutcome::Uncounted;
        case AwardTest::Under21:
            return wonOrMissed((s.average > a.under21 || (afl && goalsAbove)) && s.age < kUnder21AgeBelow);
        case AwardTest::Rookie:
            if (!afl) {
                return wonOrMissed(s.average > a.rookie && s.leagueMatches < kRookieMatchesBelow);
            }
            if (!(s.average > a.rookie || goalsAbove) ||
                !(s.leagueMatches < kRookieMatchesBelow && s.age < kUnder21AgeBelow)) {
                return AwardOutcome::Missed;
            }
            return s.eligible ? AwardOutcome::Won : AwardOutcome::Uncounted;
        case AwardTest::MostGoals:
            if (!afl) {
                return wonOrMissed(goalsAbove);
            }
            if (s.goals > kColemanCertainAbove) {
                return AwardOutcome::Won;
            }
            return wonOrMissed(goalsAbove && s.colemanDraw != kColemanLosingDraw);
        case AwardTest::LeagueMedal:
            VELTRICK_ASSERT(!afl);
            return wonOrMissed(s.average > a.leagueMedal);
        case AwardTest::BrownlowNight:
            break;
    }
    VELTRICK_ASSERT(false);
    return AwardOutcome::Uncounted;
}

void raise(std::string_view screen, std::string_view counter, int by) {
    forms::Label& field = label(std::string(screen) + "." + std::string(counter));
    field.setCaption(forms::plainText(field.number() + by));
}

// Selections count two matches for the state or the country.
inline constexpr int kSelectionMatches = 2;

}  // namespace

AwardOutcome judgeAward(AwardRules rules, AwardTest test, const AwardSeason& season) {
    return judge(rules, test, season);
}

const AwardNight* awardNight(std::string_view league) {
    for (const AwardNight& night : kAwardNights) {
        if (night.league == league) {
            return &night;
        }
    }
    return nullptr;
}

void Awards() {
    const std::string club = label("frmMain.lblTeam").caption();
    int missed = 0;
    const AwardNight* night = awardNight(label("frmMain.lblLeague").caption());
    if (night == nullptr) {
        return;
    }
    forms::messageBox(std::string(kAwardsOpening));
    AwardSeason season{
        .average = label("frmMain.lblMatchRatingAverage").number(),
        .goals = label("frmMain.lblGoals").number(),
        .age = label("frmMain.lblAge").number(),
        .leagueMatches = label(night->leagueMatches).number(),
        .eligible = label("frmMain.lblBrownlowEligible").caption() == "Y",
    };
    for (const AwardRow& row : night->tests) {
        if (row.test == AwardTest::BrownlowNight) {
            missed += BrownlowNight() ? 1 : 0;
            continue;
        }
        if (night->rules == AwardRules::AFL && row.test == AwardTest::MostGoals) {
            // The Coleman draw is made every AFL season, before the goals are looked at.
            forms::random().reseed();
            season.colemanDraw = forms::random().draw(kColemanDraw);
        }
        switch (judgeAward(night->rules, row.test, season)) {
            case AwardOutcome::Won:
                forms::messageBox(fillIn(row.message, {{"position", label("frmMain.lblPosition").caption()},
                                                       {"state", label("frmMain.lblState").caption()},
                                                       {"club", club}}));
                raise(night->awardScreen, row.counter, 1);
                if (!row.matchesCounter.empty()) {
                    raise(night->awardScreen, row.matchesCounter, kSelectionMatches);
                }
                label("frmMatch." + std::string(row.flag)).setCaption("Y");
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
