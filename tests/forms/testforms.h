// Small screens for the forms layer's tests.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/registry.h"

#include <array>
#include <memory>

namespace testforms {

// Counts how often any screen's load handler ran and how many screens were deleted.
struct Counters {
    // Only FrmAlpha adds to this, as FrmBeta has no load handler; both destructors add to the
    // deletions.
    int loads = 0;
    int deleted = 0;
};
// One object shared by every source file that includes this header. Fixture sets it back to zero,
// so tests must read it while their own fixture lives.
inline Counters counters;

// The screen most registry tests use. Two label names share a prefix to test exact lookup, and two
// options start chosen because optOther sits in a frame of its own. Tests rely on the design
// values in the constructor, so changing one can break them.
class FrmAlpha : public forms::Form {
public:
    FrmAlpha()
        : Form("frmAlpha", {.caption = "Alpha"}),
          VELTRICK_FIELD(lblScore, {.caption = "0"}, {0, 0, 600, 255}),
          VELTRICK_FIELD(lblGoalsOne, {.caption = "G"}, {0, 300, 600, 255}),
          VELTRICK_FIELD(lblGoalsOne12, {.caption = "12"}, {0, 600, 600, 255}),
          VELTRICK_FIELD(cmdGo, {.caption = "&Go", .isDefault = true}, {0, 900, 600, 255}),
          VELTRICK_FIELD(cmdBack, {.caption = "&Back", .isCancel = true}, {700, 900, 600, 255}),
          VELTRICK_FIELD(hsbSkill, {.min = 1, .max = 100, .value = 1}, {0, 1200, 1200, 255}),
          VELTRICK_FIELD(optOne, {.caption = "One", .value = true}, {0, 1500, 600, 255}),
          VELTRICK_FIELD(optTwo, {.caption = "Two"}, {700, 1500, 600, 255}),
          VELTRICK_FIELD(optOther, {.caption = "Other", .value = true, .container = "fraOther"}, {0, 0, 600, 255}),
          VELTRICK_FIELD(fraOther, {.caption = "Other"}, {0, 1800, 1200, 600}) {}
    ~FrmAlpha() override { ++counters.deleted; }
    bool hasLoadHandler() const override { return true; }
    // Sets a caption unlike the design's "0", so a test can tell a loaded screen from a merely
    // built one.
    void Form_Load() override {
        ++counters.loads;
        lblScore.setCaption("loaded");
    }

    forms::Label lblScore;
    forms::Label lblGoalsOne;
    forms::Label lblGoalsOne12;
    forms::Button cmdGo;
    forms::Button cmdBack;
    forms::ScrollBar hsbSkill;
    forms::OptionButton optOne;
    forms::OptionButton optTwo;
    forms::OptionButton optOther;
    forms::Frame fraOther;
};

class FrmBeta : public forms::Form {
public:
    FrmBeta()
        : Form("frmBeta", {.caption = "Beta", .keyPreview = true}),
          VELTRICK_FIELD(lblText, {.caption = "design"}, {0, 0, 600, 255}),
          VELTRICK_FIELD(grdLadder, {.rows = 5, .cols = 3, .keyCol = 1}, {0, 300, 3000, 1500}),
          VELTRICK_FIELD(txtName, {.maxLength = 5}, {0, 2000, 1200, 285}),
          VELTRICK_FIELD(lstHeight, {.items = {"170 cm", "180 cm"}, .editable = false}, {0, 2400, 1200, 285}),
          VELTRICK_FIELD(tmrClock, {.enabled = true, .interval = 1}) {}
    ~FrmBeta() override { ++counters.deleted; }
    // Keeps the last key for tests to read and leaves keyAscii, passed by reference, unchanged.
    void Form_KeyPress(int& keyAscii) override { lastKey = keyAscii; }

    forms::Label lblText;
    forms::Grid grdLadder;
    forms::TextBox txtName;
    forms::ChoiceList lstHeight;
    forms::Timer tmrClock;
    int lastKey = 0;
};

// A registry with the two test screens, current for the test's life.
struct Fixture {
    Fixture() : scope(registry) {
        // Screens still live when an earlier fixture ended added to the deletions as they went, so
        // the counts start afresh here.
        counters = {};
        // Only the way to make the screen is handed over; none is built until a test first refers
        // to it.
        registry.add("frmAlpha", [] { return std::make_unique<FrmAlpha>(); });
        registry.add("frmBeta", [] { return std::make_unique<FrmBeta>(); });
        registry.setPrompts(&prompts);
    }
    // Creates the screen if it is not live, so use isLive to test for absence. After a destroy it
    // answers with a different object, and a reference kept from before must not be taken for the
    // current screen.
    FrmAlpha& alpha() { return forms::screen<FrmAlpha>("frmAlpha"); }
    FrmBeta& beta() { return forms::screen<FrmBeta>("frmBeta"); }

    // Must stay above scope, which is built from it: members are built in this order and destroyed
    // in reverse, so the scope ends before its registry does.
    forms::ScreenRegistry registry;
    forms::ScreenRegistry::Scope scope;
    forms::ScriptedPrompts prompts;
};

}  // namespace testforms
