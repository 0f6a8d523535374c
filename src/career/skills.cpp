// The player's five skills on the career screen: the rating refresh and the reset to the setup's.
#include "career/skills.h"

#include "career/frmMain.h"
#include "career/frmSetup.h"

namespace career {

void refreshOverallRating() {
    FrmMain& main = frmMain();
    main.lblOverall.setCaption(overallRatingText(skillsOn(main)));
}

void resetSkillsToSetup() {
    const auto shown = skillLabels(frmMain());
    const auto started = skillLabels(frmSetup());
    for (std::size_t skill = 0; skill < shown.size(); ++skill) {
        shown[skill]->setCaption(started[skill]->caption());
    }
}

}  // namespace career
