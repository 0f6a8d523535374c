// The setup screen: the new player's details and skills, and the career file name.
#pragma once

#include "app/gameFiles.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <string>

namespace career {

class FrmSetup : public forms::Form {
public:
    FrmSetup();

    forms::Frame fraDetails;
    forms::Label lblNameCaption;
    forms::TextBox txtName;
    forms::Label lblCityCaption;
    forms::TextBox txtCity;
    forms::Label lblStateCaption;
    forms::ChoiceList txtState;
    forms::Label lblHeightCaption;
    forms::ChoiceList lstHeight;
    forms::Label lblHeightUnit;
    forms::Label lblWeightCaption;
    forms::ChoiceList lstWeight;
    forms::Label lblWeightUnit;
    forms::Label lblPositionCaption;
    forms::ChoiceList lstPosition;

    forms::Frame fraSkills;
    forms::Label lblKickingCaption;
    forms::ScrollBar hsbKicking;
    forms::Label lblKicking;
    forms::Label lblHandballingCaption;
    forms::ScrollBar hsbHandBalling;
    forms::Label lblHandballing;
    forms::Label lblTacklingCaption;
    forms::ScrollBar hsbTackling;
    forms::Label lblTackling;
    forms::Label lblMarkingCaption;
    forms::ScrollBar hsbMarking;
    forms::Label lblMarking;
    forms::Label lblRunningCaption;
    forms::ScrollBar hsbRunning;
    forms::Label lblRunning;
    forms::Label lblOverallCaption;
    forms::Label lblOverall;

    forms::Frame fraFile;
    forms::Label lblCareerCaption;
    forms::TextBox txtCareer;
    forms::Label lblCareerNote;

    forms::Button cmdStart;
    forms::Button cmdBack;
    forms::Button cmdExit;

private:
    void hsbKicking_Change();
    void hsbHandBalling_Change();
    void hsbTackling_Change();
    void hsbMarking_Change();
    void hsbRunning_Change();
    void cmdStart_Click();
    void cmdBack_Click();
    void cmdExit_Click();

    // The skill bar update: the row's label, then the overall of the five labels.
    void skillChanged(const forms::ScrollBar& bar, forms::Label& label);
    // Checks the entries and, when they pass, builds the career; false when a check refused.
    bool startCareer();
    // Asks before a new career takes an existing career's name, then deletes its career and results files.
    // A name of the career's files under which something other than a file stands refuses the Start first.
    bool clearOldCareer(const app::CareerName& career);
    void applyHiddenNameCodes(bool careerStarted);
};

FrmSetup& frmSetup();

}  // namespace career
