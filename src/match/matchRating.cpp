// The match rating out of 10: the back and midfield rating, the forward rating, and the projection.
#include "match/matchRating.h"

#include "forms/numtext.h"
#include "match/constants.h"
#include "match/figures.h"

#include <array>

namespace match {

namespace {

// A rating travels as text from the running figures to the screen. backRating and forwardRating
// build that text from a table row, and shownRating takes such a text and scales it by the
// quarter. Each of the three ends in capped, which parses the text again to compare it with the
// limit.
constexpr double kPivotRating = 5;
constexpr std::string_view kPivotText = "5";
constexpr std::string_view kCapText = "10";
constexpr double kTopMarkDisposals = 35;
constexpr double kDisposalAnchorCount = 10;
constexpr double kGoalAnchorCount = 3;

// Every step reads back the text the step before wrote, as the rating field holds it.
double valueOf(const std::string& text) {
    return forms::toNumber(text, "frmMatch.lblMatchRating");
}

// Only a value above the cap is replaced, so a text of "10.0" passes through unchanged.
std::string capped(std::string text) {
    if (valueOf(text) > kRatingCap) {
        return std::string(kCapText);
    }
    return text;
}

// Both counts are matched by equality, so 36 disposals do not earn the mark that 35 do.
bool topMarkHolds(const ForwardRatingRow& row, double disposals, double goals) {
    const bool onDisposals = disposals == kTopMarkDisposals;
    const bool onGoals = goals == row.topMarkGoals;
    return row.topMark == TopMark::BothCounts ? onDisposals && onGoals : onDisposals || onGoals;
}

}  // namespace

std::string backRating(const BackRatingRow& row, double disposals) {
    std::string text;
    if (disposals == row.pivot) {
        text = kPivotText;
    }
    // With pivot 10, loss 0.5 and gain 0.2, 6 disposals give 5 - 4 * 0.5 = 3.0 and 20 give 5 + 10
    // * 0.2 = 7.0.
    if (disposals < row.pivot) {
        text = forms::formatNumber(kPivotRating - (row.pivot - disposals) * row.lossBelow, kRatingPattern);
    }
    if (disposals > row.pivot) {
        text = forms::formatNumber(kPivotRating + (disposals - row.pivot) * row.gainAbove, kRatingPattern);
    }
    if (row.tenAtThirtyFive && disposals == kTopMarkDisposals) {
        text = kCapText;
    }
    return capped(text);
}

std::string forwardRating(const ForwardRatingRow& row, double disposals, double goals) {
    std::string text;
    if (disposals == kDisposalAnchorCount) {
        text = forms::plainText(row.disposalAnchor);
    } else if (disposals < kDisposalAnchorCount) {
        text = ratingText(row.disposalAnchor - (kDisposalAnchorCount - disposals) * row.disposalLoss);
    } else {
        text = ratingText((disposals - kDisposalAnchorCount) * row.disposalGain + row.disposalAnchor);
    }

    // Reading the rounded text back changes results: on the flank row 11 disposals give 3.465,
    // written 3.5, and one goal adds 1.7 - 2 * 0.567 = 0.566, so the rating is 4.1 where the
    // unrounded sum would show 4.0.
    const double sofar = valueOf(text);
    if (goals == kGoalAnchorCount) {
        text = ratingText(sofar + row.goalAnchor);
    } else if (goals < kGoalAnchorCount) {
        text = ratingText(sofar + (row.goalAnchor - (kGoalAnchorCount - goals) * row.goalLoss));
    } else {
        text = ratingText(sofar + ((goals - kGoalAnchorCount) * row.goalGain + row.goalAnchor));
    }

    // This comes after both terms because it overwrites their sum, whatever it was.
    if (topMarkHolds(row, disposals, goals)) {
        text = kCapText;
    }
    return capped(text);
}

std::string shownRating(const std::string& rating, double quarter) {
    constexpr std::array kProjections{kProjectionQuarterOne, kProjectionQuarterTwo, kProjectionQuarterThree};
    std::string text = rating;
    for (std::size_t i = 0; i < kProjections.size(); ++i) {
        // The quarter can equal at most one index, so a single factor applies; any other quarter
        // leaves the rating unscaled.
        if (quarter == static_cast<double>(i + 1)) {
            text = forms::formatNumber(valueOf(text) * kProjections[i], kRatingPattern);
        }
    }
    return capped(text);
}

}  // namespace match
