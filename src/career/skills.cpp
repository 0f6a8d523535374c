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
    FrmMain& main = frmMain();
    const FrmSetup& setup = frmSetup();
    main.lblKicking.setCaption(setup.lblKicking.caption());
    main.lblHandballing.setCaption(setup.lblHandballing.caption());
    main.lblMarking.setCaption(setup.lblMarking.caption());
    main.lblTackling.setCaption(setup.lblTackling.caption());
    main.lblRunning.setCaption(setup.lblRunning.caption());
}

}  // namespace career
