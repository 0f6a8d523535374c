// The sponsorship screen: the five current sponsors, the matches to the next offers, the ways to the offers.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "season/sponsorBrands_table.h"

namespace season {

class FrmSponsorship : public forms::Form {
public:
    FrmSponsorship();

    forms::Button cmdClose;
    // The player in kit, drawn from plain shapes.
    forms::Picture Picture1;
    forms::Shape shpKitHead;
    forms::Shape shpKitArmLeft;
    forms::Shape shpKitArmRight;
    forms::Shape shpKitJumper;
    forms::Shape shpKitShorts;
    forms::Shape shpKitLegLeft;
    forms::Shape shpKitLegRight;
    forms::Shape shpKitSockLeft;
    forms::Shape shpKitSockRight;
    forms::Shape shpKitBootLeft;
    forms::Shape shpKitBootRight;
    forms::Line Line1;
    forms::Line Line2;
    forms::Line Line3;
    forms::Line Line4;
    forms::Line Line5;
    forms::Line Line6;
    forms::Line Line7;
    forms::Line Line8;
    // The markers are small bordered squares that take a click.
    forms::Label shpJumper;
    forms::Label shpShorts;
    forms::Label shpBoots;
    forms::Label shpSocks;
    forms::Button cmdNegotiate;
    forms::Label lblMajorCaption;
    forms::Label lblMajor;
    forms::Label lblJumperCaption;
    forms::Label lblJumper;
    forms::Label lblShortsCaption;
    forms::Label lblShorts;
    forms::Label lblBootsCaption;
    forms::Label lblBoots;
    forms::Label lblSocksCaption;
    forms::Label lblSocks;
    forms::Label lblRemainingCaption;
    forms::Label lblRemaining;

private:
    void cmdClose_Click();
    void shpJumper_Click();
    void shpShorts_Click();
    void shpBoots_Click();
    void shpSocks_Click();
    void cmdNegotiate_Click();
    static void showOffers(SponsorSlot slot);
};

FrmSponsorship& frmSponsorship();

}  // namespace season
