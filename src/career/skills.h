// The player's five skills on the screens that show them, and the overall rating kept beside them.
#pragma once

#include "career/overallRating.h"

namespace career {

// The five skills as a screen shows them: the career screen, or the setup that keeps the ones he
// started with.
template <class Screen>
Skills skillsOn(const Screen& screen) {
    return {.kicking = screen.lblKicking.number(),
            .handballing = screen.lblHandballing.number(),
            .tackling = screen.lblTackling.number(),
            .marking = screen.lblMarking.number(),
            .running = screen.lblRunning.number()};
}

// The career screen's overall rating written again from its five skills, after any of them changed.
void refreshOverallRating();

// The career screen's five skills put back to the setup's, as a move to another league does; the
// rating is left to the caller, since not every move writes it.
void resetSkillsToSetup();

}  // namespace career
