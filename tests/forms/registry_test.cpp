// The screen registry: AutoLoad, load handlers, destroy and recreate, deferred deletion, end of program.
#include "forms/errors.h"
#include "testforms.h"

#include <gtest/gtest.h>

using namespace testforms;

TEST(Registry, AReferenceCreatesTheScreenHiddenAndRunsItsLoadOnce) {
    Fixture f;
    EXPECT_FALSE(f.registry.isLive("frmAlpha"));
    // field() brings the screen to life, and its load handler replaces the design caption "0"
    // before the value is read.
    EXPECT_EQ(f.registry.field("frmAlpha.lblScore").value(), "loaded");
    EXPECT_TRUE(f.registry.isLive("frmAlpha"));
    EXPECT_FALSE(f.alpha().shown());
    EXPECT_TRUE(f.alpha().enabled());
    f.alpha().lblScore.setCaption("7");
    // On a live screen neither create nor show loads again, so the "7" set above survives and the
    // count stays at 1.
    f.registry.create("frmAlpha");
    f.registry.show("frmAlpha");
    EXPECT_EQ(counters.loads, 1);
    EXPECT_EQ(f.alpha().lblScore.caption(), "7");
}

TEST(Registry, DestroyNeverCreatesAndTheNextReferenceStartsFromTheDesign) {
    Fixture f;
    // Destroying a screen that is not live does nothing; in particular it does not load the screen
    // just to remove it.
    f.registry.destroy("frmAlpha");
    EXPECT_FALSE(f.registry.isLive("frmAlpha"));
    EXPECT_EQ(counters.loads, 0);

    f.alpha().lblGoalsOne12.setCaption("99");
    f.registry.show("frmAlpha");
    f.registry.destroy("frmAlpha");
    EXPECT_FALSE(f.registry.isLive("frmAlpha"));
    // This reference makes a second screen, so the caption is the design's "12" and not "99", and
    // the load count reaches 2.
    EXPECT_EQ(f.alpha().lblGoalsOne12.caption(), "12");
    EXPECT_FALSE(f.alpha().shown());
    EXPECT_EQ(counters.loads, 2);
}

TEST(Registry, FieldsAreReachedByTheirExactNames) {
    Fixture f;
    EXPECT_EQ(f.registry.field("frmAlpha.lblGoalsOne").value(), "G");
    EXPECT_EQ(f.registry.field("frmAlpha.lblGoalsOne12").value(), "12");
    try {
        // This name lies between two real ones, lblGoalsOne and lblGoalsOne12, so a match on a
        // prefix would wrongly find a field.
        f.registry.field("frmAlpha.lblGoalsOne1");
        FAIL() << "an unknown field was found";
    } catch (const forms::FieldError& error) {
        EXPECT_STREQ(error.what(), "frmAlpha has no field lblGoalsOne1");
    }
    EXPECT_THROW(f.registry.field("frmNowhere.lblScore"), forms::FieldError);
}

TEST(Registry, FindingAFieldNeverCreatesItsScreen) {
    Fixture f;
    // Unlike field(), findField answers null for a screen that is not live, and also for an
    // unknown name or one without a field part.
    EXPECT_EQ(f.registry.findField("frmAlpha.lblScore"), nullptr);
    EXPECT_FALSE(f.registry.isLive("frmAlpha"));
    EXPECT_EQ(counters.loads, 0);
    f.registry.create("frmAlpha");
    EXPECT_EQ(f.registry.findField("frmAlpha.lblScore"), &f.alpha().lblScore);
    EXPECT_EQ(f.registry.findField("frmAlpha.lblGoalsOne1"), nullptr);
    EXPECT_EQ(f.registry.findField("frmAlpha"), nullptr);
    EXPECT_EQ(f.registry.findField("frmNowhere.lblScore"), nullptr);
}

TEST(Registry, AHandlerMayDestroyItsOwnScreenAndTheObjectOutlivesTheHandler) {
    Fixture f;
    f.registry.show("frmAlpha");
    f.registry.show("frmBeta");
    FrmAlpha* before = &f.alpha();
    f.alpha().cmdGo.onClick = [&] {
        f.registry.destroy("frmAlpha");
        // The destroyed screen still owns the onClick that is running now, so deleting it here
        // would pull the handler out from under itself.
        EXPECT_EQ(counters.deleted, 0);
        // Still safe to touch: deletion waits for the end of the handler.
        before->lblScore.setCaption("still here");
        f.registry.create("frmAlpha");
    };
    f.registry.dispatch([&] { before->cmdGo.press(); });
    EXPECT_EQ(counters.deleted, 1);
    // The new screen was made while the old one still existed, so the two cannot share an address.
    EXPECT_NE(&f.alpha(), before);
    EXPECT_EQ(counters.loads, 2);
}

TEST(Registry, TheProgramEndsOnlyBetweenHandlersWithNoScreenLive) {
    Fixture f;
    f.registry.dispatch([&] { f.registry.show("frmAlpha"); });
    f.registry.dispatch([&] {
        f.registry.destroy("frmAlpha");
        // No screen is live at this moment, but the check waits for the handler to finish, and by
        // then frmBeta is up.
        EXPECT_FALSE(f.registry.ended());
        f.registry.show("frmBeta");
    });
    EXPECT_FALSE(f.registry.ended());
    f.registry.dispatch([&] { f.registry.destroy("frmBeta"); });
    EXPECT_TRUE(f.registry.ended());
}

TEST(Registry, AnExplicitEndStopsTheRestOfTheHandler) {
    Fixture f;
    f.registry.show("frmAlpha");
    bool ranOn = false;
    f.registry.dispatch([&] {
        // Control does not come back from end(), yet dispatch returns normally to the test.
        f.registry.end();
        ranOn = true;
    });
    EXPECT_TRUE(f.registry.ended());
    EXPECT_FALSE(ranOn);
}

TEST(Registry, AnErrorInAHandlerPassesOnAndTheRegistryIsTidied) {
    Fixture f;
    f.registry.show("frmAlpha");
    EXPECT_THROW(f.registry.dispatch([&] {
        f.registry.destroy("frmAlpha");
        // The reference recreates the screen just destroyed, and 500 is outside the scroll bar's 1
        // to 100, so the error leaves the handler with a deletion still pending.
        f.alpha().hsbSkill.setValue(500);
    }),
                 forms::FieldError);
    EXPECT_FALSE(f.registry.busy());
    // Only the destroyed screen is gone; the one recreated in the handler lives on until the
    // fixture ends.
    EXPECT_EQ(counters.deleted, 1);
}
