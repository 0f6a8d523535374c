// The training centre's design, its Max Skills, and what a purchase raises: the skills and the overall rating.
#include "career/frmTraining.h"

#include "career/constants.h"
#include "career/frmMain.h"
#include "career/purchase.h"
#include "career/purchaseRates_table.h"
#include "career/skills.h"
#include "forms/numtext.h"
#include "forms/registry.h"

#include <array>

namespace career {

namespace {

namespace layout = purchase_layout;

// Fits the general purchase dialog to the five skills of the training centre. The constructor
// hands the base its settings and five rows of controls, the spinners report back to the base by
// item number, and the overrides give it the league's rates, read the skills and raise them on the
// career screen. These item numbers index the rates, the layout rows, the bound rows and the skill
// labels alike, so one order must hold in all of them.
enum Item : std::size_t { Kicking, Handballing, Tackling, Marking, Running };

// Design text only, taken from the first entry of the table; the rates for a given league come
// from ratesFor.
std::string designRate(Item item) {
    return std::to_string(kTrainingRates[0].rates[item]);
}

// The career screen's skills, in the dialog's item order.
std::array<forms::Label*, 5> skills() {
    // The pointers lead to the career screen's own labels, not to copies, so a write through them
    // shows there at once.
    return skillLabels(frmMain());
}

// A free function because the result is needed before the base exists: it is the base
// constructor's argument, and is built again to place the Max Skills button. The item count must
// match the Item values and the rows bound below.
PurchaseSettings settings() {
    return {.name = "frmTraining",
            .caption = "Veltrick - Training Centre",
            .heading = "TRAINING CENTRE RATES",
            .unitsHeading = "Available Units",
            .chooserHeading = "UNITS YOU INTEND TO DEVELOP",
            .refusal = "You do not have enough cash for that amount of training!",
            .items = 5,
            .fullLevel = kFullSkill,
            .openingBalance = OpeningBalance::Preview,
            .preselect = false,
            .buttons = 3};
}

}  // namespace

FrmTraining::FrmTraining()
    : PurchaseDialog(settings()),
      VELTRICK_FIELD(lblKickingRow, layout::rowCaptionDesign("Kicking:"), layout::rowCaption(Kicking)),
      VELTRICK_FIELD(lblKickingUnits, layout::numberDesign("0"), layout::units(Kicking)),
      VELTRICK_FIELD(lblKickingRate, layout::numberDesign(designRate(Kicking)), layout::rate(Kicking)),
      VELTRICK_FIELD(lblKickingAmount, layout::numberDesign("0"), layout::amount(Kicking)),
      VELTRICK_FIELD(lblHandballingRow, layout::rowCaptionDesign("Handballing:"), layout::rowCaption(Handballing)),
      VELTRICK_FIELD(lblHandballingUnits, layout::numberDesign("0"), layout::units(Handballing)),
      VELTRICK_FIELD(lblHandballingRate, layout::numberDesign(designRate(Handballing)), layout::rate(Handballing)),
      VELTRICK_FIELD(lblHandballingAmount, layout::numberDesign("0"), layout::amount(Handballing)),
      VELTRICK_FIELD(lblTacklingRow, layout::rowCaptionDesign("Tackling:"), layout::rowCaption(Tackling)),
      VELTRICK_FIELD(lblTacklingUnits, layout::numberDesign("0"), layout::units(Tackling)),
      VELTRICK_FIELD(lblTacklingRate, layout::numberDesign(designRate(Tackling)), layout::rate(Tackling)),
      VELTRICK_FIELD(lblTacklingAmount, layout::numberDesign("0"), layout::amount(Tackling)),
      VELTRICK_FIELD(lblMarkingRow, layout::rowCaptionDesign("Marking:"), layout::rowCaption(Marking)),
      VELTRICK_FIELD(lblMarkingUnits, layout::numberDesign("0"), layout::units(Marking)),
      VELTRICK_FIELD(lblMarkingRate, layout::numberDesign(designRate(Marking)), layout::rate(Marking)),
      VELTRICK_FIELD(lblMarkingAmount, layout::numberDesign("0"), layout::amount(Marking)),
      VELTRICK_FIELD(lblRunningRow, layout::rowCaptionDesign("Running:"), layout::rowCaption(Running)),
      VELTRICK_FIELD(lblRunningUnits, layout::numberDesign("0"), layout::units(Running)),
      VELTRICK_FIELD(lblRunningRate, layout::numberDesign(designRate(Running)), layout::rate(Running)),
      VELTRICK_FIELD(lblRunningAmount, layout::numberDesign("0"), layout::amount(Running)),
      VELTRICK_FIELD(lblKickingCaption, layout::chosenCaptionDesign("Kicking:"), layout::chosenCaption(Kicking)),
      VELTRICK_FIELD(lblKicking, layout::chosenDesign(), layout::chosen(Kicking)),
      VELTRICK_FIELD(udKicking, layout::spinnerDesign(), layout::spinner(Kicking)),
      VELTRICK_FIELD(lblHandballingCaption, layout::chosenCaptionDesign("Handballing:"),
                     layout::chosenCaption(Handballing)),
      VELTRICK_FIELD(lblHandballing, layout::chosenDesign(), layout::chosen(Handballing)),
      VELTRICK_FIELD(udHandballing, layout::spinnerDesign(), layout::spinner(Handballing)),
      VELTRICK_FIELD(lblTacklingCaption, layout::chosenCaptionDesign("Tackling:"), layout::chosenCaption(Tackling)),
      VELTRICK_FIELD(lblTackling, layout::chosenDesign(), layout::chosen(Tackling)),
      VELTRICK_FIELD(udTackling, layout::spinnerDesign(), layout::spinner(Tackling)),
      VELTRICK_FIELD(lblMarkingCaption, layout::chosenCaptionDesign("Marking:"), layout::chosenCaption(Marking)),
      VELTRICK_FIELD(lblMarking, layout::chosenDesign(), layout::chosen(Marking)),
      VELTRICK_FIELD(udMarking, layout::spinnerDesign(), layout::spinner(Marking)),
      VELTRICK_FIELD(lblRunningCaption, layout::chosenCaptionDesign("Running:"), layout::chosenCaption(Running)),
      VELTRICK_FIELD(lblRunning, layout::chosenDesign(), layout::chosen(Running)),
      VELTRICK_FIELD(udRunning, layout::spinnerDesign(), layout::spinner(Running)),
      VELTRICK_FIELD(cmdMax, {.caption = "Max Skills"}, layout::button(settings(), 1)) {
    // Runs in the body, when all the controls exist. The position in this list is the item number:
    // with two rows swapped, a spinner would report one skill and change the figures of another.
    bindRows({
        {lblKickingUnits, lblKickingRate, lblKickingAmount, lblKicking, udKicking},
        {lblHandballingUnits, lblHandballingRate, lblHandballingAmount, lblHandballing, udHandballing},
        {lblTacklingUnits, lblTacklingRate, lblTacklingAmount, lblTackling, udTackling},
        {lblMarkingUnits, lblMarkingRate, lblMarkingAmount, lblMarking, udMarking},
        {lblRunningUnits, lblRunningRate, lblRunningAmount, lblRunning, udRunning},
    });
    // Attached after bindRows, so that a change reported by a spinner finds its row already bound.
    udKicking.onChange = [this] { udKicking_Change(); };
    udHandballing.onChange = [this] { udHandballing_Change(); };
    udTackling.onChange = [this] { udTackling_Change(); };
    udMarking.onChange = [this] { udMarking_Change(); };
    udRunning.onChange = [this] { udRunning_Change(); };
    cmdMax.onClick = [this] { cmdMax_Click(); };
}

// The five spinner handlers differ only in the item they pass; the base does the work on the row
// bound under that number.
void FrmTraining::udKicking_Change() {
    spinnerChanged(Kicking);
}

void FrmTraining::udHandballing_Change() {
    spinnerChanged(Handballing);
}

void FrmTraining::udTackling_Change() {
    spinnerChanged(Tackling);
}

void FrmTraining::udMarking_Change() {
    spinnerChanged(Marking);
}

void FrmTraining::udRunning_Change() {
    spinnerChanged(Running);
}

void FrmTraining::cmdMax_Click() {
    // The money is not considered, and the spinners stay where they are.
    chooseEveryUnit();
    // Comes after the choice and before the colouring, so that the balance shown and its colour
    // belong to the units just chosen.
    previewBalance();
    colourBalance();
}

// The result may be empty, so a caller must test it before reading. The span is only a view and
// owns none of the rates.
std::optional<std::span<const int>> FrmTraining::ratesFor(std::string_view league) const {
    return leagueRates(kTrainingRates, league);
}

// Read from the label at each call, so it takes in earlier raises. The item must be 0 to 4, as the
// array access is unchecked.
double FrmTraining::level(std::size_t item) const {
    return skills()[item]->number();
}

// Adds to what the career screen shows: a skill of 150 with 20 units becomes 170. Calling it twice
// for one purchase would count the units twice.
void FrmTraining::raise(std::size_t item, double units) {
    forms::Label& skill = *skills()[item];
    // No cap: the units chosen never take a skill past 200.
    skill.setCaption(forms::plainText(skill.number() + units));
}

// The rating weighs all five skills together, so it belongs after the last raise. Ten units of
// kicking add 10 * 1.25 / 5 = 2.5 to it before rounding.
void FrmTraining::writeOverall() {
    refreshOverallRating();
}

// The lookup name must match the name in settings().
FrmTraining& frmTraining() {
    return forms::screen<FrmTraining>("frmTraining");
}

}  // namespace career
