// The change-of-position dialog: the new position at once, two points off each setup skill.
#include "career/frmPosition.h"

#include "career/frmMain.h"
#include "career/frmSetup.h"
#include "career/positionChange.h"
#include "career/setup_table.h"
#include "career/skills.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"

#include <array>
#include <string>
#include <vector>

namespace career {

FrmPosition::FrmPosition()
    : Form("frmPosition", {.caption = "New Position", .width = 4560, .height = 1920}),
      VELTRICK_FIELD(lblPrompt,
                     {.caption = "Choose your new position", .transparent = true, .font = forms::Font{.bold = true}},
                     {240, 180, 4080, 255}),
      // Typed text is taken too; OK refuses anything but the 13 texts either way.
      VELTRICK_FIELD(lstPosition, {.items = std::vector<std::string>(kPositions.begin(), kPositions.end())},
                     {240, 540, 4080, 315}),
      VELTRICK_FIELD(cmdOK, {.caption = "OK", .isDefault = true}, {1560, 1260, 1320, 420}),
      VELTRICK_FIELD(cmdCancel, {.caption = "Cancel"}, {3000, 1260, 1320, 420}) {
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void FrmPosition::cmdOK_Click() {
    if (!isPositionText(lstPosition.text())) {
        forms::messageBox(std::string(kFillOutMessage));
        return;
    }
    frmMain().lblPosition.setCaption(lstPosition.text());
    FrmSetup& setup = frmSetup();
    const std::array<forms::Label*, 5> skills = skillLabels(setup);
    for (forms::Label* skill : skills) {
        skill->setCaption(forms::plainText(skillAfterPositionChange(skill->number())));
    }
    // Each bar that moves runs the setup's own change, which rewrites its label and the setup overall.
    const std::array<forms::ScrollBar*, 5> bars = {&setup.hsbKicking, &setup.hsbHandBalling, &setup.hsbTackling,
                                                   &setup.hsbMarking, &setup.hsbRunning};
    for (std::size_t skill = 0; skill < skills.size(); ++skill) {
        bars[skill]->setValue(static_cast<int>(forms::roundHalfEven(skills[skill]->number())));
    }
    forms::registry().destroy(name());
}

void FrmPosition::cmdCancel_Click() {
    forms::registry().destroy(name());
}

FrmPosition& frmPosition() {
    return forms::screen<FrmPosition>("frmPosition");
}

}  // namespace career
