// The weekly event's operations and the interpreter of the good, bad and choice catalogues.
#include "match/events.h"

#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/assert.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "match/constants.h"
#include "match/finish.h"
#include "match/matchClock.h"

#include <string>

namespace match {

namespace {

// Turns one effect into a change on the profile form. The two group targets call this function
// again for each member, so skills(-3) makes five separate SkillChange calls of -3. The switch has
// no default, so a Target without a case here would change nothing.
void applyOne(Target target, int amount) {
    career::FrmMain& profile = career::frmMain();
    switch (target) {
    case Target::Bank: BankChange(amount); break;
    case Target::Kicking: SkillChange(profile.lblKicking, amount); break;
    case Target::Handballing: SkillChange(profile.lblHandballing, amount); break;
    case Target::Marking: SkillChange(profile.lblMarking, amount); break;
    case Target::Tackling: SkillChange(profile.lblTackling, amount); break;
    case Target::Running: SkillChange(profile.lblRunning, amount); break;
    case Target::Skills:
        for (Target skill : {Target::Kicking, Target::Handballing, Target::Marking, Target::Tackling, Target::Running}) {
            applyOne(skill, amount);
        }
        break;
    case Target::Fitness: BarChange(profile.pbFitness, amount); break;
    case Target::Health: BarChange(profile.pbHealth, amount); break;
    case Target::Stamina: BarChange(profile.pbStamina, amount); break;
    case Target::ConditionBars:
        for (Target bar : {Target::Fitness, Target::Health, Target::Stamina}) {
            applyOne(bar, amount);
        }
        break;
    case Target::Boots: BarChange(profile.pbBoots, amount); break;
    case Target::Jumper: BarChange(profile.pbJumper, amount); break;
    case Target::Shorts: BarChange(profile.pbShorts, amount); break;
    case Target::Other: BarChange(profile.pbOther, amount); break;
    }
}

void apply(const Effects& effects) {
    for (const Effect& effect : effects.items()) {
        applyOne(effect.target, effect.amount);
    }
}

// True when the two sets share a bit. Always is 0 and shares none, so a row with Always skips each
// test in conditionHolds and the case runs.
bool asks(Needs needs, Needs test) {
    return (static_cast<unsigned>(needs) & static_cast<unsigned>(test)) != 0;
}

// A requested test can only turn the result to false, so the bits of one row combine as "and". A
// row asking for both InAFL and BelowAFL could therefore never hold.
bool conditionHolds(Needs needs, const MatchFigures& match) {
    career::FrmMain& profile = career::frmMain();
    // The league's text is read exactly, case included: any text but "AFL" is below the AFL.
    const auto inAFL = [] { return career::league() == app::League::AFL; };
    if (asks(needs, when::InAFL) && !inAFL()) {
        return false;
    }
    if (asks(needs, when::BelowAFL) && inAFL()) {
        return false;
    }
    if (asks(needs, when::FitToPlay) && !fitToPlay(profile.lblInjury.number(), profile.lblSuspension.number())) {
        return false;
    }
    if (asks(needs, when::Disposals) && !(match.disposals > 0)) {
        return false;
    }
    if (asks(needs, when::Goals) && !(match.goals > 0)) {
        return false;
    }
    if (asks(needs, when::AgeBelow18) && !(profile.lblAge.number() < kEventAgeLimit)) {
        return false;
    }
    if (asks(needs, when::AgeAbove18) && !(profile.lblAge.number() > kEventAgeLimit)) {
        return false;
    }
    return true;
}

}  // namespace

void EventMessage(std::string_view text) {
    forms::messageBox(std::string(text));
}

void BankChange(double amount) {
    forms::Label& bank = career::frmMain().lblBankBalance;
    bank.setCaption(forms::plainText(bank.number() + amount));
}

void SkillChange(forms::Label& skill, int amount) {
    skill.setCaption(forms::plainText(skill.number() + amount));
}

void BarChange(forms::ProgressBar& bar, std::int64_t amount) {
    const std::string field = bar.path();
    // The caption is the figure of record here. The cast below drops any fraction towards zero
    // before changedBar gets it.
    const double caption = forms::toNumber(bar.caption(), field);
    bar.setCaption(std::to_string(changedBar(static_cast<int>(caption), amount)));
    // Must come after the caption is set: the value is read from the new caption, and the reverse
    // order would leave the bar drawn at its old figure.
    bar.setValue(static_cast<int>(forms::toNumber(bar.caption(), field)));
}

bool EventQuestion(std::string_view question) {
    return forms::ask(std::string(question), forms::kApplicationTitle, forms::Icon::None, forms::Answer::No) ==
           forms::Answer::Yes;
}

void runEventCase(const EventCase& event, const MatchFigures& match) {
    if (conditionHolds(event.needs, match)) {
        EventMessage(event.message);
        apply(event.effects);
    } else if (!event.otherwise.empty()) {
        EventMessage(event.otherwise);
        apply(event.otherwiseEffects);
    }
}

void runChoiceCase(const ChoiceCase& choice, forms::Random& random) {
    if (!EventQuestion(choice.question)) {
        // An empty text skips only the box; the No effects below are applied either way.
        if (!choice.no.empty()) {
            EventMessage(choice.no);
        }
        apply(choice.noEffects);
        return;
    }
    // Without a draw r stays 1, so the outcome whose range holds 1 runs and the random source is
    // left untouched.
    int r = 1;
    if (choice.sides > 0) {
        random.reseed();
        r = random.draw(choice.sides);
    }
    for (const Outcome& outcome : choice.yes.items()) {
        // Both ends count. In a four-sided case with the ranges 1..1 and 2..4, a draw of 3 fails
        // the first (3 <= 1 is false) and runs the second.
        if (outcome.from <= r && r <= outcome.to) {
            if (!outcome.message.empty()) {
                EventMessage(outcome.message);
            }
            apply(outcome.effects);
            // Stops after the first match, so leaving the loop normally means that no range held
            // r.
            return;
        }
    }
    // For the rows of kChoiceEvents, outcomesCoverTheirDraws rules this out at compile time for
    // draws within 1..sides. A ChoiceCase built elsewhere gets no such check.
    VELTRICK_ASSERT(false && "every outcome draw has its outcome");
}

}  // namespace match
