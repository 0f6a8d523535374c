// The contract review at a season's end: the season judged, then stay, promotion, draft camp,
// demotion or retirement, each with its message, story, offers title and league movement.
#pragma once

#include "season/contractReview_table.h"

#include <string>
#include <string_view>

namespace season {

enum class SeasonBand { Good, Middle, Poor };

// A season's band by its match-rating average and goals.
bool goodSeason(double average, double goals);
SeasonBand seasonBand(double average, double goals);

// The branch the review takes for a finished contract; none for a league text that is none of the four.
const ReviewBranch* reviewBranch(SeasonBand band, std::string_view league, double age);

// The text of a league-move story about the named player of the club, in his position.
std::string leagueMoveText(const LeagueMoveStory& story, std::string_view name, std::string_view club,
                           std::string_view position);

// Step six of the week close: a contract that still runs keeps the player in his league without a
// word; one that is over is reviewed.
void ContractReviewStep();

// After a career load: a season saved with its contract over and PLAY held back is taken on from its
// review. A retired player's commands stay disabled, a State player of a good season goes to the draft
// camp with the AFL offers title, and anyone else (a player promoted to the State league among them)
// gets the offers of the league he is in drawn again.
void ResumeContractReview();

// Whether a career just loaded has a way on: PLAY, the sponsorship window that gives PLAY back, or
// the review taken up (offers to sign, the draft camp, a retirement). A file that leaves none was
// edited or damaged: nothing the game saves stops there.
bool LoadedCareerGoesOn();

// The five skills go back to those chosen at setup after a move to another league.
void SkillReset();

}  // namespace season
