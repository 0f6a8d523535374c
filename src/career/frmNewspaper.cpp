// The newspaper page's design and its close, which waits while the draft runs.
#include "career/frmNewspaper.h"

#include "app/lifecycle.h"
#include "app/palette.h"
#include "career/frmMain.h"
#include "forms/registry.h"

namespace career {

namespace {

using forms::Colour;
using forms::Font;

// Tells a story as a full page and takes it down again. showStory fills the labels, shows the page
// and, unless told otherwise, locks the career screen. Clicks on the page or its labels and key
// presses all end in closePage, which refuses while the career screen's draft label is not 0, and
// otherwise releases the lock and hides the page.
constexpr Colour kPaper = app::palette::kPaper;
constexpr Colour kInk = app::palette::kBlack;

// Fixes ink, wrapping and container for the page's four labels, leaving text, alignment and font
// to the caller. The container is given by name, so renaming fraPage means changing this string
// too.
forms::LabelDesign print(std::string text, forms::Alignment alignment, Font font) {
    return {.caption = std::move(text),
            .foreColour = kInk,
            .backColour = kPaper,
            .alignment = alignment,
            .wordWrap = true,
            .transparent = true,
            .font = std::move(font),
            .container = "fraPage"};
}

}  // namespace

// Without a title bar the page depends on its click and key handlers to be closed. The border sits
// 90 in from each edge: 90 + 7500 = 7590, which is 90 short of 7680, and 90 + 5580 = 5670, which
// is 90 short of 5760.
FrmNewspaper::FrmNewspaper()
    : Form("frmNewspaper",
           {.caption = "", .width = 7680, .height = 5760, .titleBar = false, .keyPreview = true, .backColour = kPaper}),
      VELTRICK_FIELD(fraPage, {.backColour = kPaper, .border = false}, {0, 0, 7680, 5760}),
      VELTRICK_FIELD(shpBorder, {.borderColour = kInk, .container = "fraPage"}, {90, 90, 7500, 5580}),
      VELTRICK_FIELD(
          lblNewspaperName,
          print("Local Times", forms::Alignment::Centre, Font{.face = "Times New Roman", .size = 30, .bold = true}),
          {240, 180, 7200, 780}),
      VELTRICK_FIELD(linMasthead, {.x1 = 240,
                                   .y1 = 1020,
                                   .x2 = 7440,
                                   .y2 = 1020,
                                   .borderColour = kInk,
                                   .borderWidth = 2,
                                   .container = "fraPage"}),
      VELTRICK_FIELD(lblHeadline,
                     print("Local Junior Takes Out Best And Fairest", forms::Alignment::Centre,
                           Font{.face = "Arial", .size = 15.75, .bold = true}),
                     {240, 1110, 7200, 1080}),
      VELTRICK_FIELD(lblText,
                     print("A young local footballer was last night named the league's best and fairest player, "
                           "capping off a remarkable season for the club.",
                           forms::Alignment::Left, Font{.face = "Times New Roman", .size = 12}),
                     {360, 2280, 6960, 2820}),
      VELTRICK_FIELD(Label1,
                     print("Press any key to continue", forms::Alignment::Centre, Font{.size = 8.25, .italic = true}),
                     {240, 5220, 7200, 255}) {
    // fraPage covers the form from edge to edge, so clicks on bare paper land on the frame and
    // have to be passed on to the form's handler.
    fraPage.onClick = [this] { Form_Click(); };
    Label1.onClick = [this] { Label1_Click(); };
    lblHeadline.onClick = [this] { lblHeadline_Click(); };
    lblNewspaperName.onClick = [this] { lblNewspaperName_Click(); };
    lblText.onClick = [this] { lblText_Click(); };
}

void FrmNewspaper::Form_KeyPress(int& keyAscii) {
    (void)keyAscii;
    closePage();
}

void FrmNewspaper::Form_Click() {
    closePage();
}

void FrmNewspaper::Label1_Click() {
    closePage();
}

void FrmNewspaper::lblHeadline_Click() {
    closePage();
}

void FrmNewspaper::lblNewspaperName_Click() {
    closePage();
}

void FrmNewspaper::lblText_Click() {
    closePage();
}

void FrmNewspaper::closePage() {
    // While the draft runs its stories must stay up until its finish step.
    if (frmMain().lblDraft.number() != 0) {
        // Page and lock both stay as they are, so a later click or key simply asks again.
        return;
    }
    // Always the career screen, whichever screen was up when the story came.
    app::CareerScreenLock::release("frmMain");
    forms::registry().hide("frmNewspaper");
}

FrmNewspaper& frmNewspaper() {
    return forms::screen<FrmNewspaper>("frmNewspaper");
}

void showStory(const Story& story, UnderThePage under) {
    if (!story.message.empty()) {
        forms::messageBox(story.message);
    }
    FrmNewspaper& page = frmNewspaper();
    page.lblHeadline.setCaption(story.headline);
    page.lblText.setCaption(story.text);
    if (!story.masthead.empty()) {
        // A story without a masthead leaves the caption alone, so a name set by an earlier story
        // stays in place.
        page.lblNewspaperName.setCaption(story.masthead);
    }
    forms::registry().show("frmNewspaper");
    if (under == UnderThePage::LockCareerScreen) {
        // closePage releases this same name whichever value of under was passed, so a story told
        // with LeaveCareerScreen also ends with a release.
        app::CareerScreenLock::lock("frmMain");
    }
}

}  // namespace career
