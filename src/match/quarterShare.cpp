// The quarter share: a quarter of the scaled whole-match line, moved by draws, added to the running line.
#include "match/quarterShare.h"

#include "match/constants.h"
#include "match/figures.h"

#include <algorithm>
#include <span>

namespace match {

namespace {

// The leagues from the lowest up, as the career profile writes them.
constexpr std::array<std::string_view, 2> kLowLeagues{"Local Reserves", "Local Firsts"};

int share(int figure, int divisor) {
    return patternedWhole(static_cast<double>(figure) / divisor, kSharePattern);
}

bool topGoalArmCounts(const ShareRule& rule, std::string_view league) {
    const auto low = std::span(kLowLeagues).first(static_cast<std::size_t>(rule.lowLeaguesWithoutTopGoalArm));
    return std::ranges::find(low, league) == low.end();
}

}  // namespace

PlayerMatchLine quarterShare(const ShareRule& rule, const PlayerMatchLine& saved, const PlayerMatchLine& whole,
                             std::string_view league, forms::Random& random) {
    PlayerMatchLine line;

    int disposalShare = share(whole.disposals, rule.divisors[0]);
    random.reseed();
    disposalShare += rule.disposalArms[static_cast<std::size_t>(random.draw(kShareRollSides) - 1)];
    line.disposals = saved.disposals + disposalShare;

    int goalShare = share(whole.goals, rule.divisors[1]);
    if (rule.goalRollSides > 0) {
        random.reseed();
        const int roll = random.draw(rule.goalRollSides);
        const bool isTopArm = roll == static_cast<int>(rule.goalArms.size());
        if (!isTopArm || topGoalArmCounts(rule, league)) {
            goalShare += rule.goalArms[static_cast<std::size_t>(roll - 1)];
        }
    }
    line.goals = saved.goals + goalShare;

    line.behinds = saved.behinds + share(whole.behinds, rule.divisors[2]);

    // A share moved below zero never takes disposals away; a share of exactly 0 is left alone.
    if (saved.disposals > line.disposals) {
        line.disposals = saved.disposals + random.drawZero(kFloorSpread);
    }
    return line;
}

}  // namespace match
