// The purchase dialogs as screens: the rates by league, what the match payment leaves in them, closing, and the nested wrap-round.
#include "career/frmHealth.h"
#include "career/frmMain.h"
#include "career/frmStore.h"
#include "career/frmTraining.h"
#include "careerGame.h"
#include "forms/input.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using careertest::Game;

// Drives the three purchase dialogs through a whole game: career values are set inside a dispatch,
// a command on the career screen opens a dialog, and its labels are then read back. An opening
// works out the rates and balances from the career screen as it stands at that moment, so league,
// levels and bank balance have to be set before the click. While a dialog is open the career
// screen is disabled, and a cancel destroys the dialog and enables the screen again.
TEST(PurchaseDialog, AnOpeningOverwritesTheBalancesThePaymentLeftInAHiddenDialog) {
    Game game;
    game.showCareerScreen();
    // The match payment writes the new bank balance into each dialog, creating it hidden.
    game.registry.dispatch([] {
        for (const char* dialog : {"frmTraining", "frmStore", "frmHealth"}) {
            forms::fieldAs<forms::Label>(std::string(dialog) + ".lblBalanceBefore").setCaption("999");
            forms::fieldAs<forms::Label>(std::string(dialog) + ".lblBalanceAfter").setCaption("999");
        }
        career::frmMain().lblBankBalance.setCaption("15000");
        // Ten points are missing from the boots bar, and the opening already counts them as
        // chosen: 10 at the Local Reserves rate of 225 is 2250, which leaves 12750 of the 15000.
        career::frmMain().pbBoots.setValue(90);
    });
    EXPECT_FALSE(game.registry.find("frmStore")->shown());
    forms::input::click(game.registry, "frmMain", "cmdStore");
    const auto& store = career::frmStore();
    EXPECT_TRUE(store.shown());
    EXPECT_EQ(store.lblBalanceBefore.caption(), "15000");
    EXPECT_EQ(store.lblBalanceAfter.caption(), "12750");
}

TEST(PurchaseDialog, EveryDialogIsDestroyedOnCloseAndComesBackAtItsDesign) {
    Game game;
    game.showCareerScreen();
    for (const char* dialog : {"frmTraining", "frmStore", "frmHealth"}) {
        // Wrapping one side in std::string makes this compare the text; two plain char pointers
        // would compare addresses.
        const std::string command = dialog == std::string("frmTraining") ? "cmdTraining"
                                    : dialog == std::string("frmStore")  ? "cmdStore"
                                                                         : "cmdHealth";
        // With the league at AFL the opening writes rates unlike the design's, such as 5000 for
        // kicking, so the 1500 read at the end can come from a newly made dialog but not from a
        // kept one.
        game.registry.dispatch([] { career::frmMain().lblLeague.setCaption("AFL"); });
        ASSERT_EQ(forms::input::click(game.registry, "frmMain", command), "") << dialog;
        EXPECT_FALSE(game.registry.find("frmMain")->enabled()) << dialog;
        ASSERT_EQ(forms::input::click(game.registry, dialog, "cmdCancel"), "") << dialog;
        EXPECT_FALSE(game.registry.isLive(dialog)) << dialog;
        EXPECT_TRUE(game.registry.find("frmMain")->enabled()) << dialog;
    }
    // A fresh dialog holds the Local Reserves rates again until an opening writes its league's.
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmTraining.lblKickingRate").caption(), "1500");
    // The dialog was destroyed by its cancel, so naming one of its fields makes it anew without an
    // opening, and the rate read is the design's.
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmStore.lblOtherRate").caption(), "350");
    EXPECT_EQ(forms::fieldAs<forms::Label>("frmHealth.lblHealthRate").caption(), "350");
}

TEST(PurchaseDialog, EachLeagueOpensWithItsOwnRatesInEveryItemsRow) {
    struct Rates {
        const char* dialog;
        const char* command;
        // Each item is the middle of a label's name: "Boots" is read from lblBootsRate.
        std::vector<std::string> items;
        // Local Reserves, Local Firsts, State, AFL.
        std::vector<std::vector<std::string>> byLeague;
    };
    const std::vector<Rates> cases{
        {"frmTraining",
         "cmdTraining",
         {"Kicking", "Handballing", "Tackling", "Marking", "Running"},
         {{"1500", "1500", "1000", "1000", "1000"},
          {"1750", "1750", "1250", "1250", "1250"},
          {"2550", "2550", "1750", "1750", "1750"},
          {"5000", "5000", "3500", "3500", "3500"}}},
        {"frmStore",
         "cmdStore",
         {"Boots", "Jumper", "Shorts", "Other"},
         {{"225", "150", "100", "350"}, {"250", "175", "125", "375"}, {"350", "275", "225", "475"},
          {"700", "550", "450", "950"}}},
        {"frmHealth",
         "cmdHealth",
         {"Fitness", "Health", "Stamina"},
         {{"200", "350", "150"}, {"250", "400", "200"}, {"350", "500", "300"}, {"700", "1000", "600"}}},
    };
    // The order has to match the rows of byLeague, since one index picks both the league's text
    // and its expected rates.
    const std::vector<std::string> leagues{"Local Reserves", "Local Firsts", "State", "AFL"};
    Game game;
    game.showCareerScreen();
    for (const Rates& rates : cases) {
        for (std::size_t league = 0; league < leagues.size(); ++league) {
            // The league is written before the click because the rates are set by the opening.
            game.registry.dispatch([&] { career::frmMain().lblLeague.setCaption(leagues[league]); });
            ASSERT_EQ(forms::input::click(game.registry, "frmMain", rates.command), "") << rates.dialog;
            for (std::size_t item = 0; item < rates.items.size(); ++item) {
                EXPECT_EQ(forms::fieldAs<forms::Label>(std::string(rates.dialog) + ".lbl" + rates.items[item] + "Rate")
                              .caption(),
                          rates.byLeague[league][item])
                    << rates.dialog << ' ' << leagues[league] << ' ' << rates.items[item];
            }
            // The dialog has to close before the next round of the loop: the career screen, whose
            // command opens the next one, is disabled until then.
            ASSERT_EQ(forms::input::click(game.registry, rates.dialog, "cmdCancel"), "") << rates.dialog;
        }
    }
}

// Kicking at 195 of 200 leaves 5 units to buy, so the spinner's range is 0 to 5 and a step past
// either end comes round to the other. At 1500 a unit, all 5 cost 7500 and leave 2500 of the
// 10000.
TEST(PurchaseDialog, AStepBelowZeroRunsTheChangeAgainNestedForTheFullAmount) {
    Game game;
    game.showCareerScreen();
    game.registry.dispatch([] {
        career::frmMain().lblKicking.setCaption("195");
        career::frmMain().lblBankBalance.setCaption("10000");
    });
    forms::input::click(game.registry, "frmMain", "cmdTraining");
    auto& training = career::frmTraining();
    // Watch every units-chosen text the changes write, in order.
    std::vector<std::string> written;
    // The dialog's own handler is kept and called from the wrapper. When that handler sets the
    // spinner's value, the change comes back through the wrapper, so the nested run is recorded
    // too.
    auto step = training.udKicking.onChange;
    training.udKicking.onChange = [&] {
        written.push_back("change " + std::to_string(training.udKicking.value()));
        step();
        written.push_back("chosen " + training.lblKicking.caption() + " after " + training.lblBalanceAfter.caption());
    };
    ASSERT_EQ(forms::input::setValue(game.registry, "frmTraining", "udKicking", -1), "");
    // The value -1 makes the handler set 5, which runs a second change inside the first. The inner
    // run writes its line first, and the outer one then reads the same labels, so the last line
    // appears twice.
    EXPECT_EQ(written,
              (std::vector<std::string>{"change -1", "change 5", "chosen 5 after 2500", "chosen 5 after 2500"}));
    // The step below 0 had the balance at 11500 for a moment, in the in-credit colour; the nested run settles it.
    EXPECT_EQ(training.lblBalanceAfter.foreColour().text(), "128,128,255");
    written.clear();
    // One above the 5 available goes round to 0, where nothing is bought and the full 10000 is
    // left.
    ASSERT_EQ(forms::input::setValue(game.registry, "frmTraining", "udKicking", 6), "");
    EXPECT_EQ(written,
              (std::vector<std::string>{"change 6", "change 0", "chosen 0 after 10000", "chosen 0 after 10000"}));
}
