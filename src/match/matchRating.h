// The match rating out of 10: the back and midfield rating, the forward rating, and the projection.
#pragma once

#include <string>

namespace match {

// The back and midfield positions rate the disposals alone, around a pivot rated "5".
struct BackRatingRow {
    double pivot = 10;
    double lossBelow = 0.5;
    double gainAbove = 0.2;
    // The back rows write "10" at exactly 35 disposals, where the formula shows "10.0".
    bool tenAtThirtyFive = false;
};

// The rating text of `disposals` running disposals: "5" at the pivot, "10" at the cap, "0.0" patterns otherwise.
std::string backRating(const BackRatingRow& row, double disposals);

enum class TopMark { BothCounts, EitherCount };

// The forwards add a disposal term around 10 disposals and a goal term around 3 goals.
struct ForwardRatingRow {
    double disposalAnchor = 0;
    double disposalLoss = 0;
    double disposalGain = 0;
    double goalAnchor = 0;
    double goalLoss = 0;
    double goalGain = 0;
    // "10" on exactly 35 disposals and (or, by the row) exactly `topMarkGoals` goals.
    TopMark topMark = TopMark::BothCounts;
    double topMarkGoals = 0;
};

// The rating text of the running disposals and goals. Each term is written, and so rounded to one
// decimal, before the next is added; a sum that rounds to minus zero shows "0.0".
std::string forwardRating(const ForwardRatingRow& row, double disposals, double goals);

// The rating shown after the press that started `quarter`: quarters 1 to 3 project the rating to a
// whole match ("0.0"), the fourth shows the rating itself; above 10 (strictly) shows "10".
std::string shownRating(const std::string& rating, double quarter);

}  // namespace match
