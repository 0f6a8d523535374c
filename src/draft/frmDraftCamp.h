// The AFL draft camp: an introduction, six physical tests and a conclusion, one stage a press.
#pragma once

#include "draft/campTests_table.h"
#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"

#include <array>

namespace draft {

class FrmDraftCamp : public forms::Form {
public:
    FrmDraftCamp();
    bool hasLoadHandler() const override { return true; }
    void Form_Load() override;

    forms::Label lblName;
    forms::Label lblHeading;

    forms::Frame fraTests;
    forms::Label lblActivityCaption;
    forms::Label lblActivity;
    forms::Label lblResultCaption;
    forms::Label lblResult;
    forms::Label lblUnit;
    forms::Label lblRankCaption;
    forms::Label lblRank;
    forms::Label lblRankOutOf;
    forms::Label lblCommentsCaption;
    forms::Label lblComments;

    // The results board: a row a test, in camp order.
    forms::Frame fraResults;
    forms::Label lblResultHeading;
    forms::Label lblRankHeading;
    forms::Family<forms::Label, kCampTestCount> lblTestCaption;
    forms::Family<forms::Label, kCampTestCount> lblResultRow;
    forms::Family<forms::Label, kCampTestCount> lblRankRow;
    forms::Label lblRankAverage2;
    forms::Label lblRankAverage;

    forms::Button cmdStart;
    forms::Label lblTest;
    forms::Button cmdOK;

    // The board's result and rank of test 1 to 6.
    forms::Label& boardResult(int test) { return lblResultRow[static_cast<std::size_t>(test - 1)]; }
    forms::Label& boardRank(int test) { return lblRankRow[static_cast<std::size_t>(test - 1)]; }

private:
    void cmdOK_Click();
    void cmdStart_Click();

    void introduction();
    void runTest(int test, double jitter);
    void rankClamp();
    void conclusion();
};

FrmDraftCamp& frmDraftCamp();

}  // namespace draft
