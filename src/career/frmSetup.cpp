// The setup screen's design, its skill bars and Start.
#include "career/frmSetup.h"

#include "app/gameFiles.h"
#include "app/lifecycle.h"
#include "app/palette.h"
#include "career/constants.h"
#include "career/frmMain.h"
#include "career/setupChecks.h"
#include "career/setup_table.h"
#include "career/skills.h"
#include "forms/assert.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace career {

namespace {

using forms::Colour;
using forms::Font;

template <std::size_t N>
std::vector<std::string> entries(const std::array<std::string_view, N>& texts) {
    return {texts.begin(), texts.end()};
}

forms::LabelDesign captionLabel(std::string text, std::string container) {
    return {.caption = std::move(text), .transparent = true, .container = std::move(container)};
}

forms::LabelDesign skillValue() {
    return {.caption = "1",
            .alignment = forms::Alignment::Right,
            .border = true,
            .font = Font{.bold = true},
            .container = "fraSkills"};
}

forms::RangeDesign skillBar() {
    return {.min = kSkillMin,
            .max = kSkillMax,
            .smallChange = kSkillSmallStep,
            .largeChange = kSkillLargeStep,
            .value = kSkillMin,
            .container = "fraSkills"};
}

forms::FrameDesign frame(std::string text) {
    return {.caption = std::move(text), .foreColour = app::palette::kNavy, .font = Font{.bold = true}};
}

// A Start that another user's file stopped mid-way: what it says, and the way on.
constexpr std::string_view kStartStopped = "The career could not be started";
constexpr std::string_view kEnterAnotherName = "Please enter another career name.";

// Rows of the two upper frames, in twips within their frame.
constexpr int kRowTop = 360;
constexpr int kRowStep = 480;
constexpr int rowTop(int row) {
    return kRowTop + row * kRowStep;
}

}  // namespace

FrmSetup::FrmSetup()
    : Form("frmSetup", {.caption = "Veltrick - Player Setup", .width = 9120, .height = 5940}),
      VELTRICK_FIELD(fraDetails, frame("PLAYER DETAILS"), {120, 120, 4500, 3480}),
      VELTRICK_FIELD(lblNameCaption, captionLabel("Name:", "fraDetails"), {180, rowTop(0) + 45, 1500, 255}),
      VELTRICK_FIELD(txtName, {.container = "fraDetails"}, {1740, rowTop(0), 2580, 315}),
      VELTRICK_FIELD(lblCityCaption, captionLabel("City:", "fraDetails"), {180, rowTop(1) + 45, 1500, 255}),
      VELTRICK_FIELD(txtCity, {.container = "fraDetails"}, {1740, rowTop(1), 2580, 315}),
      VELTRICK_FIELD(lblStateCaption, captionLabel("State:", "fraDetails"), {180, rowTop(2) + 45, 1500, 255}),
      VELTRICK_FIELD(txtState, {.items = entries(kStates), .container = "fraDetails"}, {1740, rowTop(2), 2580, 315}),
      VELTRICK_FIELD(lblHeightCaption, captionLabel("Height:", "fraDetails"), {180, rowTop(3) + 45, 1500, 255}),
      VELTRICK_FIELD(lstHeight, {.items = heightEntries(), .editable = false, .container = "fraDetails"},
                     {1740, rowTop(3), 1080, 315}),
      VELTRICK_FIELD(lblHeightUnit, captionLabel("cm", "fraDetails"), {2880, rowTop(3) + 45, 480, 255}),
      VELTRICK_FIELD(lblWeightCaption, captionLabel("Weight:", "fraDetails"), {180, rowTop(4) + 45, 1500, 255}),
      VELTRICK_FIELD(lstWeight, {.items = weightEntries(), .editable = false, .container = "fraDetails"},
                     {1740, rowTop(4), 1080, 315}),
      VELTRICK_FIELD(lblWeightUnit, captionLabel("kg", "fraDetails"), {2880, rowTop(4) + 45, 480, 255}),
      VELTRICK_FIELD(lblPositionCaption, captionLabel("Favoured Position:", "fraDetails"),
                     {180, rowTop(5) + 45, 1500, 255}),
      VELTRICK_FIELD(lstPosition, {.items = entries(kPositions), .editable = false, .container = "fraDetails"},
                     {1740, rowTop(5), 2580, 315}),
      VELTRICK_FIELD(fraSkills, frame("SKILLS"), {4740, 120, 4260, 3480}),
      VELTRICK_FIELD(lblKickingCaption, captionLabel("Kicking:", "fraSkills"), {180, rowTop(0) + 30, 1080, 255}),
      VELTRICK_FIELD(hsbKicking, skillBar(), {1320, rowTop(0), 2100, 285}),
      VELTRICK_FIELD(lblKicking, skillValue(), {3540, rowTop(0), 540, 285}),
      VELTRICK_FIELD(lblHandballingCaption, captionLabel("Handballing:", "fraSkills"),
                     {180, rowTop(1) + 30, 1080, 255}),
      VELTRICK_FIELD(hsbHandBalling, skillBar(), {1320, rowTop(1), 2100, 285}),
      VELTRICK_FIELD(lblHandballing, skillValue(), {3540, rowTop(1), 540, 285}),
      VELTRICK_FIELD(lblTacklingCaption, captionLabel("Tackling:", "fraSkills"), {180, rowTop(2) + 30, 1080, 255}),
      VELTRICK_FIELD(hsbTackling, skillBar(), {1320, rowTop(2), 2100, 285}),
      VELTRICK_FIELD(lblTackling, skillValue(), {3540, rowTop(2), 540, 285}),
      VELTRICK_FIELD(lblMarkingCaption, captionLabel("Marking:", "fraSkills"), {180, rowTop(3) + 30, 1080, 255}),
      VELTRICK_FIELD(hsbMarking, skillBar(), {1320, rowTop(3), 2100, 285}),
      VELTRICK_FIELD(lblMarking, skillValue(), {3540, rowTop(3), 540, 285}),
      VELTRICK_FIELD(lblRunningCaption, captionLabel("Running:", "fraSkills"), {180, rowTop(4) + 30, 1080, 255}),
      VELTRICK_FIELD(hsbRunning, skillBar(), {1320, rowTop(4), 2100, 285}),
      VELTRICK_FIELD(lblRunning, skillValue(), {3540, rowTop(4), 540, 285}),
      VELTRICK_FIELD(lblOverallCaption,
                     {.caption = "Player's Overall Skill:",
                      .alignment = forms::Alignment::Right,
                      .transparent = true,
                      .font = Font{.bold = true},
                      .container = "fraSkills"},
                     {180, rowTop(5) + 300, 3240, 255}),
      VELTRICK_FIELD(lblOverall, skillValue(), {3540, rowTop(5) + 270, 540, 285}),
      VELTRICK_FIELD(fraFile, frame("FILE OPTIONS"), {120, 3720, 8880, 1440}),
      VELTRICK_FIELD(lblCareerCaption, captionLabel("Career File Name:", "fraFile"), {180, 405, 1500, 255}),
      VELTRICK_FIELD(txtCareer, {.container = "fraFile"}, {1740, 360, 2580, 315}),
      VELTRICK_FIELD(lblCareerNote,
                     {.caption = "You career will automatically be saved to a file with the above name after every "
                                 "match, so make sure it's unique (Eg. career1)",
                      .wordWrap = true,
                      .transparent = true,
                      .container = "fraFile"},
                     {180, 810, 8520, 480}),
      VELTRICK_FIELD(cmdStart, {.caption = "Start", .isDefault = true}, {4920, 5340, 1260, 420}),
      VELTRICK_FIELD(cmdBack, {.caption = "Back"}, {6300, 5340, 1260, 420}),
      VELTRICK_FIELD(cmdExit, {.caption = "Exit"}, {7680, 5340, 1260, 420}) {
    hsbKicking.onChange = [this] { hsbKicking_Change(); };
    hsbHandBalling.onChange = [this] { hsbHandBalling_Change(); };
    hsbTackling.onChange = [this] { hsbTackling_Change(); };
    hsbMarking.onChange = [this] { hsbMarking_Change(); };
    hsbRunning.onChange = [this] { hsbRunning_Change(); };
    cmdStart.onClick = [this] { cmdStart_Click(); };
    cmdBack.onClick = [this] { cmdBack_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
}

void FrmSetup::hsbKicking_Change() {
    skillChanged(hsbKicking, lblKicking);
}

void FrmSetup::hsbHandBalling_Change() {
    skillChanged(hsbHandBalling, lblHandballing);
}

void FrmSetup::hsbTackling_Change() {
    skillChanged(hsbTackling, lblTackling);
}

void FrmSetup::hsbMarking_Change() {
    skillChanged(hsbMarking, lblMarking);
}

void FrmSetup::hsbRunning_Change() {
    skillChanged(hsbRunning, lblRunning);
}

void FrmSetup::cmdStart_Click() {
    const bool started = startCareer();
    applyHiddenNameCodes(started);
}

void FrmSetup::cmdBack_Click() {
    auto& screens = forms::registry();
    screens.create("frmStart");
    screens.show("frmStart");
    screens.destroy("frmSetup");
}

void FrmSetup::cmdExit_Click() {
    forms::registry().end();
}

void FrmSetup::skillChanged(const forms::ScrollBar& bar, forms::Label& label) {
    label.setCaption(std::to_string(bar.value()));
    lblOverall.setCaption(overallRatingText(skillsOn(*this)));
}

bool FrmSetup::clearOldCareer(const app::CareerName& career) {
    // The Start deletes the old career and results and writes the new fixture: something under one of
    // those names that it can neither delete nor write over would stop the game there, after the old
    // career had gone. It is found before the question, and nothing is deleted.
    if (const std::optional<app::InTheWay> inTheWay =
            app::inTheWay({app::FileStep::NewCareerStart}, {.career = career})) {
        // No other name mends a folder that is gone or that the game cannot write in.
        forms::messageBox(inTheWay->name == app::CareerFileName::Folder
                              ? app::refusalText(*inTheWay, "no career can be started in it")
                              : "The folder holds " + inTheWay->file + ", which " + inTheWay->why +
                                    ": please enter another career name.");
        return false;
    }
    const std::filesystem::path careerFile = app::gameFilePath(app::GameFile::Career, career);
    // Looked at through the game's folder, as every call on a name in it.
    const forms::NameLook::Found standing = forms::lookAtName(careerFile, true, false, false).found;
    if (standing != forms::NameLook::Found::Nothing && standing != forms::NameLook::Found::LinkToNothing &&
        standing != forms::NameLook::Found::Refused &&
        forms::ask("A career named " + career.text() + " already exists. Replace it?", "Veltrick", forms::Icon::Question,
                   forms::Answer::No) == forms::Answer::No) {
        return false;
    }
    // No old career file or results may be paired with the new career's fixture.
    // Another user's file put under either name after the look, in a shared folder with the sticky bit,
    // cannot be deleted: the Start is refused as for a name found in its way, with no fixture written.
    const app::StepRun run(app::FileStep::NewCareerStart, {.career = career});
    if (const std::optional<std::string> stopped = app::stoppedByAnotherUsersFile(
            [&] {
                forms::removeFileIfPresent(careerFile).value();
                forms::removeFileIfPresent(app::gameFilePath(app::GameFile::Results, career)).value();
            },
            kStartStopped, kEnterAnotherName)) {
        forms::messageBox(*stopped);
        return false;
    }
    return true;
}

bool FrmSetup::startCareer() {
    const SetupEntries entered{.name = txtName.text(),
                               .career = txtCareer.text(),
                               .city = txtCity.text(),
                               .state = txtState.text(),
                               .height = lstHeight.text(),
                               .weight = lstWeight.text(),
                               .position = lstPosition.text()};
    if (auto refusal = setupRefusal(entered)) {
        forms::messageBox(std::string(*refusal));
        return false;
    }
    // The refusal above has checked the name: from here on it is the career's value.
    const std::optional<app::CareerName> career = app::CareerName::from(txtCareer.text());
    VELTRICK_ASSERT(career.has_value());
    if (!clearOldCareer(*career)) {
        return false;
    }
    auto& screens = forms::registry();
    screens.hide("frmSetup");
    // The contract screen's load writes the new career's fixture, the Start's last file. Another user's
    // file put under its name after the look, in a shared folder with the sticky bit, stops the write's
    // rename: the Start is refused as for its deletes, its screens taken away again and the setup back with
    // what the player entered. No career file has been written, so nothing is left that a load would take up.
    if (const std::optional<std::string> stopped = app::stoppedByAnotherUsersFile(
            [&] {
                for (std::string_view name : kNewCareerScreens) {
                    screens.create(name);
                }
            },
            kStartStopped, kEnterAnotherName)) {
        app::destroyCareerScreens(app::ExitFrom::RefusedStart);
        screens.show("frmSetup");
        forms::messageBox(*stopped);
        return false;
    }
    screens.show("frmContracts");
    return true;
}

void FrmSetup::applyHiddenNameCodes(bool careerStarted) {
    for (const HiddenNameCode& code : kHiddenNameCodes) {
        if (txtName.text() != code.name) {
            continue;
        }
        if (!code.message.empty()) {
            forms::messageBox(std::string(code.message));
        }
        // Writing before a successful Start would build the career screen from an unfinished setup.
        if (!careerStarted) {
            continue;
        }
        for (int i = 0; i < code.writeCount; ++i) {
            const CodeWrite& write = code.writes[static_cast<std::size_t>(i)];
            (frmMain().*write.field).setCaption(std::string(write.value));
        }
    }
}

FrmSetup& frmSetup() {
    return forms::screen<FrmSetup>("frmSetup");
}

}  // namespace career
