// The player's five skills on the screens that show them, and the overall rating kept beside them.
#pragma once

#include "career/overallRating.h"
#include "forms/controls.h"

#include <array>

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

// The five skill labels of a screen that shows them (the career screen, the setup), in the screens'
// order: kicking, handballing, tackling, marking, running.
template <class Screen>
std::array<forms::Label*, 5> skillLabels(Screen& screen) {
    return {&screen.lblKicking, &screen.lblHandballing, &screen.lblTackling, &screen.lblMarking, &screen.lblRunning};
}

// The career screen's overall rating written again from its five skills, after any of them changed.
void refreshOverallRating();

// The career screen's five skills put back to the setup's, as a move to another league does; the
// rating is left to the caller, since not every move writes it.
void resetSkillsToSetup();

}  // namespace career
