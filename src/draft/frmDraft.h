// The AFL draft: its load forms the AFL season, and each press of its button makes the next pick.
#pragma once

#include "app/shape.h"
#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"

#include <string>

namespace draft {

class FrmDraft : public forms::Form {
public:
    FrmDraft();
    bool hasLoadHandler() const override { return true; }
    void Form_Load() override;

    forms::Label lblTitle;
    forms::Label lblName;

    forms::Frame fraDraft;
    forms::Label lblPickCaption;
    forms::Label lblPick;
    forms::Label lblRoundCaption;
    forms::Label lblRound;
    forms::Label lblTeamCaption;
    forms::Label lblTeam;
    forms::Label lblDraftedByCaption;
    forms::Label lblDraftedBy;
    forms::Label lblNumber;
    forms::Label lblComments;
    forms::Button cmdPick;

    // The draft order: place 1 (lblFirst) makes the first pick of every round.
    forms::Frame fraOrder;
    forms::Family<forms::Label, app::kClubs> lblPlace;
    forms::Family<forms::Label, app::kClubs> lblOrder;

private:
    void cmdPick_Click();
    void Drafted(const std::string& wage);
    void finish();

    // Whether a pick has taken the player: the press that takes him finishes the draft, and the button
    // says "Finish" from then on.
    bool m_drafted = false;
};

FrmDraft& frmDraft();

}  // namespace draft
