// The age decline over the career's fields.
#include "season/ageDecline.h"

#include "career/frmMain.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/registry.h"

#include <algorithm>
#include <string>

namespace season {

namespace {

// Takes one round's ageing losses off the career form. The age label picks a row of the decline
// table, and that row's figures come off three progress bars and five skill captions. Skills are
// kept as caption text, so each is read as a number, lowered and written back.
void lowerBar(forms::ProgressBar& bar, int loss) {
    bar.setValue(bar.value() - loss);
}

void lowerSkill(forms::Label& skill, int loss) {
    skill.setCaption(forms::plainText(skill.number() - loss));
}

}  // namespace

const AgeLosses* ageLosses(double age) {
    // The last row whose age has been reached.
    const auto after = std::upper_bound(kAgeDecline.begin(), kAgeDecline.end(), age,
                                        [](double value, const AgeLosses& row) { return value < row.fromAge; });
    // The search finds the first row above the age, so the row before it applies: 32.5 stops at 33
    // and gives row 32, and 50 runs off the end and gives row 45.
    return after == kAgeDecline.begin() ? nullptr : &*(after - 1);
}

void AgeDecline() {
    career::FrmMain& main = career::frmMain();
    const AgeLosses* losses = ageLosses(main.lblAge.number());
    if (losses == nullptr) {
        return;
    }
    lowerBar(main.pbFitness, losses->fitness);
    lowerBar(main.pbHealth, losses->health);
    lowerBar(main.pbStamina, losses->stamina);
    lowerSkill(main.lblKicking, losses->skill);
    lowerSkill(main.lblHandballing, losses->skill);
    lowerSkill(main.lblMarking, losses->skill);
    lowerSkill(main.lblTackling, losses->skill);
    lowerSkill(main.lblRunning, losses->running);
}

}  // namespace season
