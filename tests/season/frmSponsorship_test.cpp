// The sponsorship screen: its opening from the career screen, the count per round, and Close.
#include "season/frmSponsorship.h"

#include "app/lifecycle.h"
#include "career/frmMain.h"
#include "forms/input.h"
#include "forms/registry.h"
#include "screens/screens.h"
#include "season/sponsorshipCommand.h"
#include "seasonGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Game = seasontest::CareerGame;

// The four markers and Negotiate, which always move together.
std::vector<forms::Control*> offerWays() {
    // The screen is fetched on each call, so the pointers suit the game that is running now. They
    // own nothing, so ask again after making a new Game instead of keeping the list.
    auto& screen = season::frmSponsorship();
    return {&screen.shpJumper, &screen.shpShorts, &screen.shpBoots, &screen.shpSocks, &screen.cmdNegotiate};
}

// The tests call this inside a registry dispatch, like their other direct changes to controls.
void setOfferWays(bool enabled) {
    for (forms::Control* way : offerWays()) {
        way->setEnabled(enabled);
    }
}

struct CountRow {
    std::string rounds;
    std::optional<std::string> remaining;  // none: the count and the ways keep what they held
    // Read just when `remaining` has a value. In the rows without a count it is a filler false,
    // and the ways are compared with their starting state instead.
    bool offersOpen;
};

}  // namespace

// No round is set and the screen is not opened through the command, so these are the design's own
// values. Close is the default button, which is what lets Enter shut the screen in a later test.
TEST(FrmSponsorship, OpensWithTheDesignCountAndEveryWayOpen) {
    Game game;
    const auto& screen = season::frmSponsorship();
    EXPECT_EQ(screen.caption(), "Veltrick - Sponsorship");
    EXPECT_EQ(screen.lblRemaining.caption(), "8");
    for (const forms::Label* sponsor : {&screen.lblMajor, &screen.lblJumper, &screen.lblShorts, &screen.lblBoots,
                                        &screen.lblSocks}) {
        EXPECT_EQ(sponsor->caption(), "Bob's Bakery");
    }
    for (forms::Control* way : offerWays()) {
        EXPECT_TRUE(way->enabled()) << way->name();
    }
    EXPECT_EQ(screen.defaultButton(), &screen.cmdClose);
    EXPECT_EQ(screen.cmdNegotiate.caption(), "Negotiate");
}

TEST(FrmSponsorship, EachRoundOfTheSeasonGivesItsCountAndOpensTheOffersOnlyInAWindow) {
    // The count runs down to the next window. Rounds 1 to 11 show 12 less the round, so round 5
    // gives 7; rounds 12 to 23 show 24 less the round, so round 13 gives 11. Round 24 starts again
    // at 13 and round 25 shows 12. The offers open in rounds 12 and 24, and rounds 0 and 26 change
    // nothing.
    const std::vector<CountRow> rows = {
        {"0", std::nullopt, false}, {"1", "11", false},  {"2", "10", false},  {"3", "9", false},
        {"4", "8", false},          {"5", "7", false},   {"6", "6", false},   {"7", "5", false},
        {"8", "4", false},          {"9", "3", false},   {"10", "2", false},  {"11", "1", false},
        {"12", "12", true},         {"13", "11", false}, {"14", "10", false}, {"15", "9", false},
        {"16", "8", false},         {"17", "7", false},  {"18", "6", false},  {"19", "5", false},
        {"20", "4", false},         {"21", "3", false},  {"22", "2", false},  {"23", "1", false},
        {"24", "13", true},         {"25", "12", false}, {"26", std::nullopt, false},
        // A count between rounds or past the season matches no round.
        {"12.5", std::nullopt, false}, {"27", std::nullopt, false}, {"-1", std::nullopt, false},
    };
    for (const CountRow& row : rows) {
        // From both starting states, so "left alone" cannot pass for "set".
        for (const bool before : {true, false}) {
            SCOPED_TRACE("rounds " + row.rounds + (before ? ", ways open before" : ", ways shut before"));
            // A new career for each pass, so that no count or lock is carried over from the row
            // before.
            Game game;
            game.setRounds(row.rounds);
            game.registry.dispatch([before] {
                // No row expects 99, so finding it afterwards proves that the count was not
                // written.
                season::frmSponsorship().lblRemaining.setCaption("99");
                setOfferWays(before);
            });
            // A click returns an empty string when it went through and a message when it was
            // refused.
            ASSERT_EQ(game.click("frmMain", "cmdSponsorship"), "");
            EXPECT_EQ(season::frmSponsorship().lblRemaining.caption(), row.remaining.value_or("99"));
            // With a count, the row decides, so even ways that were open get shut. Without one,
            // the ways must be as they were: at round 26, open stays open and shut stays shut.
            const bool expected = row.remaining ? row.offersOpen : before;
            for (forms::Control* way : offerWays()) {
                EXPECT_EQ(way->enabled(), expected) << way->name();
            }
        }
    }
}

// The rule takes a number that may have a fraction and does not round it: 11.999 is neither round
// 11 nor round 12. No value means leave the screen alone, which is different from a count of 0.
TEST(FrmSponsorship, TheCountdownRuleMatchesWholeRoundsOnly) {
    EXPECT_FALSE(season::sponsorshipCountdown(0).has_value());
    EXPECT_FALSE(season::sponsorshipCountdown(11.999).has_value());
    const auto window = season::sponsorshipCountdown(24);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->remaining, 13);
    EXPECT_TRUE(window->offersOpen);
}

// The lock and its release belong together: opening disables the career screen, which refuses a
// second click, and Close enables it again.
TEST(FrmSponsorship, OpeningLocksTheCareerScreenAndCloseGivesItBack) {
    Game game;
    game.setRounds("5");
    ASSERT_EQ(game.click("frmMain", "cmdSponsorship"), "");
    EXPECT_TRUE(season::frmSponsorship().shown());
    EXPECT_FALSE(career::frmMain().enabled());
    // The career screen cannot be used while the sponsorship screen is up.
    EXPECT_NE(game.click("frmMain", "cmdSponsorship"), "");

    // Enter reaches Close as the default button, so this also tests the keyboard's way out.
    ASSERT_EQ(forms::input::keyPress(game.registry, "frmSponsorship", forms::kKeyEnter), "");
    EXPECT_FALSE(season::frmSponsorship().shown());
    // Close hides the screen but does not unload it, so its controls keep their state for the next
    // opening.
    EXPECT_TRUE(game.registry.isLive("frmSponsorship"));
    EXPECT_TRUE(career::frmMain().enabled());
}

TEST(FrmSponsorship, KeyOOnTheCareerScreenOpensItLikeTheButton) {
    Game game;
    game.setRounds("24");
    // The ways are shut first, so finding the socks marker enabled at the end shows that the key
    // ran the whole opening for round 24 and did not merely show the screen.
    game.registry.dispatch([] { setOfferWays(false); });
    ASSERT_EQ(forms::input::keyDown(game.registry, "frmMain", 'O', 0), "");
    EXPECT_TRUE(season::frmSponsorship().shown());
    EXPECT_FALSE(career::frmMain().enabled());
    EXPECT_EQ(season::frmSponsorship().lblRemaining.caption(), "13");
    EXPECT_TRUE(season::frmSponsorship().shpSocks.enabled());
}

// Close looks at the round again. In 12 and 24 it enables Play and resets the button's colour; in
// other rounds it gives back the career screen and leaves both as they were.
TEST(FrmSponsorship, CloseInAWindowGivesPlayAndTheButtonsColourBack) {
    struct Case {
        std::string rounds;
        bool playBack;
    };
    for (const Case& c : {Case{"12", true}, Case{"24", true}, Case{"11", false}, Case{"13", false},
                          Case{"25", false}, Case{"0", false}, Case{"26", false}}) {
        SCOPED_TRACE("rounds " + c.rounds);
        Game game;
        game.setRounds(c.rounds);
        // As the offer engine leaves the career screen at the opening of a window.
        game.registry.dispatch([] {
            auto& main = career::frmMain();
            main.cmdPlay.setEnabled(false);
            main.cmdSponsorship.press();
            // The colour is set after the press, so the highlight is certainly there when Close
            // runs, whatever the opening did to the button.
            main.cmdSponsorship.setBackColour(forms::colours::kHighlight);
        });
        ASSERT_EQ(game.click("frmSponsorship", "cmdClose"), "");
        const auto& main = career::frmMain();
        EXPECT_TRUE(main.enabled());
        EXPECT_EQ(main.cmdPlay.enabled(), c.playBack);
        EXPECT_EQ(main.cmdSponsorship.backColour(),
                  c.playBack ? forms::colours::kButtonFace : forms::colours::kHighlight);
    }
}

// A second opening must not stop at finding the screen already shown. It has to lock the career
// screen again and set the ways from the round, and both were undone in between.
TEST(FrmSponsorship, OpeningAgainWhileShownRunsInFull) {
    Game game;
    game.setRounds("12");
    ASSERT_EQ(game.click("frmMain", "cmdSponsorship"), "");
    // The week close gives the career screen back while the screen stays up; something shut the ways.
    game.registry.dispatch([] {
        // Without this release the next click would be refused, because the career screen is still
        // disabled from the first opening.
        app::CareerScreenLock::releaseAtWeekClose();
        setOfferWays(false);
    });
    ASSERT_EQ(game.click("frmMain", "cmdSponsorship"), "");
    EXPECT_TRUE(season::frmSponsorship().shown());
    EXPECT_FALSE(career::frmMain().enabled());
    EXPECT_TRUE(season::frmSponsorship().cmdNegotiate.enabled());
}

TEST(FrmSponsorship, EachWayOpensItsOfferScreenAndTheScreenStaysUp) {
    Game game;
    // Round 12 is needed here: the ways are enabled in a window, and the clicks below depend on
    // that.
    game.setRounds("12");
    ASSERT_EQ(game.click("frmMain", "cmdSponsorship"), "");
    const std::vector<std::pair<const char*, const char*>> ways = {
        {"shpJumper", "frmSponsorJumper"}, {"shpShorts", "frmSponsorShorts"}, {"shpBoots", "frmSponsorBoots"},
        {"shpSocks", "frmSponsorSocks"},   {"cmdNegotiate", "frmSponsorMajor"},
    };
    // The offer screens open one after another with none closed in between, so they are all up
    // together while the sponsorship screen stays usable beneath them.
    for (const auto& [way, offers] : ways) {
        ASSERT_EQ(game.click("frmSponsorship", way), "") << way;
        EXPECT_TRUE(game.registry.find(offers)->shown()) << offers;
        EXPECT_TRUE(season::frmSponsorship().shown());
    }
    // Close leaves the offer screens up, and they still work.
    ASSERT_EQ(game.click("frmSponsorship", "cmdClose"), "");
    EXPECT_TRUE(game.registry.find("frmSponsorSocks")->shown());
    ASSERT_EQ(game.click("frmSponsorSocks", "cmdOK"), "");
    EXPECT_FALSE(game.registry.find("frmSponsorSocks")->shown());
    // Bob's Bakery's socks offer is 20, five less than the design payment.
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "670");
}
