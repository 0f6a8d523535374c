// The weekly event's operations on the career profile, and the one interpreter of every catalogue case.
#pragma once

#include "forms/controls.h"
#include "forms/random.h"
#include "match/events_table.h"

#include <cstdint>
#include <string_view>

namespace match {

// An OK box with the application's title; the effects after it wait until it is closed.
void EventMessage(std::string_view text);
// The bank plus a signed amount, written back as plain decimal text.
void BankChange(double amount);
// A skill plus a signed amount, with no limit (the Finish limits the skills afterwards).
void SkillChange(forms::Label& skill, int amount);
// A bar's caption plus a signed amount, then the caption read back into its value. The value is
// never read, the group's overall and the colour are left alone.
void BarChange(forms::ProgressBar& bar, std::int64_t amount);
// The choice's Yes/No box: No the default button, no icon, the game's title. True on Yes.
bool EventQuestion(std::string_view question);

// What a case's condition reads of the match just finished.
struct MatchFigures {
    double disposals = 0;
    double goals = 0;
};

// Tests the case's condition on the career profile and the match, then shows its message and applies
// its effects in order; a failed condition does nothing (or runs the case's other branch).
void runEventCase(const EventCase& event, const MatchFigures& match);
// Asks the question; on Yes makes the outcome draw (when the case has one, after a reseed) and runs
// the outcome it names; on No runs the No branch.
void runChoiceCase(const ChoiceCase& choice, forms::Random& random);

}  // namespace match
