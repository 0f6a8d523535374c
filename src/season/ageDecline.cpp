// The age decline over the career's fields.
#include "season/ageDecline.h"

#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/registry.h"

#include <algorithm>
#include <string>

namespace season {

namespace {

void lowerBar(std::string_view path, int loss) {
    auto& bar = forms::fieldAs<forms::ProgressBar>(path);
    bar.setValue(bar.value() - loss);
}

void lowerSkill(std::string_view path, int loss) {
    auto& skill = forms::fieldAs<forms::Label>(path);
    skill.setCaption(forms::plainText(skill.number() - loss));
}

}  // namespace

const AgeLosses* ageLosses(double age) {
    // The last row whose age has been reached.
    const auto after = std::upper_bound(kAgeDecline.begin(), kAgeDecline.end(), age,
                                        [](double value, const AgeLosses& row) { return value < row.fromAge; });
    return after == kAgeDecline.begin() ? nullptr : &*(after - 1);
}

void AgeDecline() {
    const AgeLosses* losses = ageLosses(forms::fieldAs<forms::Label>("frmMain.lblAge").number());
    if (losses == nullptr) {
        return;
    }
    lowerBar("frmMain.pbFitness", losses->fitness);
    lowerBar("frmMain.pbHealth", losses->health);
    lowerBar("frmMain.pbStamina", losses->stamina);
    lowerSkill("frmMain.lblKicking", losses->skill);
    lowerSkill("frmMain.lblHandballing", losses->skill);
    lowerSkill("frmMain.lblMarking", losses->skill);
    lowerSkill("frmMain.lblTackling", losses->skill);
    lowerSkill("frmMain.lblRunning", losses->running);
}

}  // namespace season
