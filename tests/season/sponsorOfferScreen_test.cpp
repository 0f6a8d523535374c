// The offer screens and the offer engine on a career's real screens: OK, Cancel, the income, and the
// windows of rounds 12 and 24 with scripted draws.
#include "season/sponsorOfferScreen.h"

#include "career/frmMain.h"
#include "forms/controls.h"
#include "season/frmSponsorship.h"
#include "season/sponsorOffers_table.h"
#include "season/sponsors.h"
#include "seasonGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using season::SponsorSlot;
using season::sponsorOfferScreen;
using Game = seasontest::CareerGame;

// Positions in the brand arrays of an offer screen, valid for lblBrand and optBrand alike. They
// are not offer ranks: kOfferRank translates a rank into such a position. A change in the brand
// table's order has to be followed here.
constexpr std::size_t kBobsBakery = 0;
constexpr std::size_t kSmithPharmacy = 1;
constexpr std::size_t kAPA = 4;
constexpr std::size_t kWoolworths = 9;
constexpr std::size_t kCommonwealthBank = 11;
constexpr std::size_t kCocaCola = 14;
constexpr std::size_t kNike = 15;

// Lists of payments in the tests below are collected in this order, so the expected values read
// major, jumper, shorts, boots, socks.
constexpr std::array kEverySlot = {SponsorSlot::Major, SponsorSlot::Jumper, SponsorSlot::Shorts, SponsorSlot::Boots,
                                   SponsorSlot::Socks};

// What a brand would pay for the place, which is separate from lblOffer, the payment in force. The
// two can differ for the same brand until OK copies the first into the second.
const std::string& offer(SponsorSlot slot, std::size_t brand) {
    return sponsorOfferScreen(slot).lblBrand[brand].caption();
}

// The result is in brand order, like that of firstRanksEnabled, so the two vectors can be compared
// directly.
std::vector<bool> enabledOptions(SponsorSlot slot) {
    std::vector<bool> enabled;
    for (const forms::OptionButton& option : sponsorOfferScreen(slot).optBrand) {
        enabled.push_back(option.enabled());
    }
    return enabled;
}

// The options of the first n brands of the offer rank enabled, the rest not.
std::vector<bool> firstRanksEnabled(std::size_t n) {
    // Starts with all brands off and switches on the first n by rank. The rank is looked up in
    // kOfferRank because the enabled brands need not be neighbours in brand order. n must not
    // exceed the length of that table.
    std::vector<bool> enabled(season::kSponsorBrandCount, false);
    for (std::size_t rank = 0; rank < n; ++rank) {
        enabled[season::kOfferRank[rank]] = true;
    }
    return enabled;
}

// A career at the close of a round with the given form, as the week close calls the engine.
struct Window : Game {
    // Sets only the four fields a test varies: rounds played, league, rating average and goal
    // average. Nothing opens until sponsors() is called, so a test can still change a screen in
    // between.
    Window(const std::string& rounds, const std::string& league, const std::string& average, const std::string& goals) {
        run([&] {
            auto& main = career::frmMain();
            main.lblMatches.setCaption(rounds);
            main.lblLeague.setCaption(league);
            main.lblMatchRatingAverage.setCaption(average);
            main.lblAverageGoals.setCaption(goals);
        });
    }
    // Queues the engine's draws (message choice, price factor code, and the same again for bands C and D).
    void sponsors(std::initializer_list<int> draws) {
        // All draws are queued before the engine runs, and the check afterwards demands that none
        // is left. In rounds 12 and 24 the tests script four, even where one band alone applies;
        // in other rounds they script two. The first pair belongs to band A, the second to bands C
        // and D.
        for (const int draw : draws) {
            registry.random().queueDraw(draw);
        }
        run([] { season::Sponsors(); });
        EXPECT_FALSE(registry.random().hasQueued()) << "every scripted draw is used";
    }
    // Takes the prompts out of the queue, oldest first, so a second call returns nothing new. A
    // prompt of another kind, such as a question, fails the test but its text is still collected.
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        while (auto message = prompts.takeOldest()) {
            EXPECT_EQ(message->kind, forms::ScriptedPrompts::Kind::Message);
            texts.push_back(message->text);
        }
        return texts;
    }
};

TEST(SponsorOfferScreens, DesignHoldsBaseOffersBobsBakeryAndAnIncomeOf775) {
    Game game;
    const auto& jumper = sponsorOfferScreen(SponsorSlot::Jumper);
    EXPECT_EQ(jumper.caption(), "Jumper Sponsorship");
    EXPECT_EQ(jumper.Label1.caption(), "JUMPER SPONSORSHIP OFFERS");
    EXPECT_EQ(jumper.optBrand[kCocaCola].caption(), "Coca-Cola");
    EXPECT_EQ(jumper.optBrand[kCocaCola].name(), "optCocaCola");
    EXPECT_EQ(jumper.lblBrand[kAPA].name(), "lblAPA");
    EXPECT_EQ(offer(SponsorSlot::Major, kNike), "11200");
    EXPECT_EQ(offer(SponsorSlot::Socks, kBobsBakery), "20");
    // Four brands offer in the design, counted by offer rank.
    EXPECT_EQ(enabledOptions(SponsorSlot::Boots), firstRanksEnabled(4));
    EXPECT_TRUE(jumper.optBrand[kBobsBakery].value());
    EXPECT_EQ(jumper.defaultButton(), &jumper.cmdOK);
    // The design income is not the sum of the design payments (675), and stays until the first OK.
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "775");
    std::vector<std::string> payments;
    for (const SponsorSlot slot : kEverySlot) {
        payments.push_back(sponsorOfferScreen(slot).lblOffer.caption());
    }
    // These add up to 400 + 100 + 50 + 100 + 25 = 675, which is the total an opened window writes.
    EXPECT_EQ(payments, (std::vector<std::string>{"400", "100", "50", "100", "25"}));
}

// Bob's Bakery is already picked in the design, so OK needs no click. Its jumper offer of 50
// replaces the payment of 100, and the income becomes 400 + 50 + 50 + 100 + 25 = 625.
TEST(SponsorOfferScreens, OkWithNoNewPickTakesThePickedOfferAndAddsUpTheFivePayments) {
    Game game;
    game.run([] { forms::registry().show("frmSponsorJumper"); });
    ASSERT_EQ(game.click("frmSponsorJumper", "cmdOK"), "");
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Jumper).lblOffer.caption(), "50");
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Jumper).lblSponsor.caption(), "Bob's Bakery");
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "625");
    EXPECT_FALSE(sponsorOfferScreen(SponsorSlot::Jumper).shown());
}

// Clicking an option changes the pick alone; sponsor, payment and income move on OK. Cancel
// therefore leaves those three as they were but does not undo the click.
TEST(SponsorOfferScreens, OkMakesThePickThePlacesSponsorAndCancelKeepsOnlyThePick) {
    Game game;
    game.run([] { forms::registry().show("frmSponsorBoots"); });
    ASSERT_EQ(game.click("frmSponsorBoots", "optSmithPharmacy"), "");
    ASSERT_EQ(game.click("frmSponsorBoots", "cmdCancel"), "");
    const auto& boots = sponsorOfferScreen(SponsorSlot::Boots);
    EXPECT_EQ(boots.lblSponsor.caption(), "Bob's Bakery");
    EXPECT_EQ(boots.lblOffer.caption(), "100");
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "775");
    EXPECT_TRUE(boots.optBrand[kSmithPharmacy].value());

    // Opened again, the pick is still there and OK takes it without another click.
    game.run([] { forms::registry().show("frmSponsorBoots"); });
    // Enter works as OK because cmdOK is the screen's default button.
    ASSERT_EQ(forms::input::keyPress(game.registry, "frmSponsorBoots", forms::kKeyEnter), "");
    EXPECT_EQ(boots.lblSponsor.caption(), "Smith Pharmacy");
    EXPECT_EQ(boots.lblOffer.caption(), "200");
    EXPECT_EQ(season::frmSponsorship().lblBoots.caption(), "Smith Pharmacy");
    // The total happens to equal the design income, so the sponsor and payment checks above are
    // what show that OK ran.
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "775");  // 400 + 100 + 50 + 200 + 25
}

TEST(SponsorOfferScreens, OkTakesAPickWhateverItsEnabledFlagAndWithNoPickOnlyAddsUp) {
    Game game;
    // A pick the program made on a brand that does not offer here.
    game.run([] {
        sponsorOfferScreen(SponsorSlot::Shorts).optBrand[kNike].setValue(true);
        forms::registry().show("frmSponsorShorts");
    });
    ASSERT_EQ(game.click("frmSponsorShorts", "cmdOK"), "");
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Shorts).lblSponsor.caption(), "Nike");
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Shorts).lblOffer.caption(), "1300");
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "1925");  // 100 + 100 + 400 + 1300 + 25

    // No option picked: the sponsor stays, the income is added up again and the screen's line rewritten.
    game.run([] {
        auto& socks = sponsorOfferScreen(SponsorSlot::Socks);
        // With the last pick removed, OK has no offer to copy. The hand-set payment of 30 must
        // survive and enter the income: 1925 - 25 + 30 = 1930. The line on the sponsorship screen
        // is rewritten from the sponsor field, which replaces "stale".
        socks.optBrand[kBobsBakery].setValue(false);
        socks.lblOffer.setCaption("30");
        season::frmSponsorship().lblSocks.setCaption("stale");
        forms::registry().show("frmSponsorSocks");
    });
    ASSERT_EQ(game.click("frmSponsorSocks", "cmdOK"), "");
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Socks).lblOffer.caption(), "30");
    EXPECT_EQ(season::frmSponsorship().lblSocks.caption(), "Bob's Bakery");
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "1930");
    EXPECT_FALSE(sponsorOfferScreen(SponsorSlot::Socks).shown());
}

// The fraction sits on the socks while OK is pressed on the major screen, so the test also shows
// that one OK reads the payments of all five places. Nothing is rounded on the way into the
// income.
TEST(SponsorOfferScreens, APaymentWithAFractionEntersTheIncomeWithIt) {
    Game game;
    game.run([] { sponsorOfferScreen(SponsorSlot::Socks).lblOffer.setCaption("172.5"); });
    game.run([] { forms::registry().show("frmSponsorMajor"); });
    ASSERT_EQ(game.click("frmSponsorMajor", "optSmithPharmacy"), "");
    ASSERT_EQ(game.click("frmSponsorMajor", "cmdOK"), "");
    EXPECT_EQ(season::frmSponsorship().lblMajor.caption(), "Smith Pharmacy");
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "1022.5");  // 100 + 100 + 600 + 50 + 172.5
}

// The screens are confirmed in the reverse of the order they were opened. If OK used the screen
// opened last instead of its own, the two names would land in the wrong places.
TEST(SponsorOfferScreens, TwoScreensOpenAtOnceEachSetTheirOwnPlace) {
    Game game;
    game.run([] {
        forms::registry().show("frmSponsorShorts");
        forms::registry().show("frmSponsorSocks");
    });
    ASSERT_EQ(game.click("frmSponsorShorts", "optNotJustTennis"), "");
    ASSERT_EQ(game.click("frmSponsorSocks", "optLightningAutoRepairs"), "");
    ASSERT_EQ(game.click("frmSponsorSocks", "cmdOK"), "");
    ASSERT_EQ(game.click("frmSponsorShorts", "cmdOK"), "");
    EXPECT_EQ(season::frmSponsorship().lblShorts.caption(), "Not Just Tennis");
    EXPECT_EQ(season::frmSponsorship().lblSocks.caption(), "Lightning Auto Repairs");
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "725");  // 100 + 100 + 400 + 75 + 50
}

TEST(SponsorOfferScreens, AWindowOpensNothingOutsideRoundsTwelveAndTwentyFour) {
    for (const char* rounds : {"11", "13", "23", "25", "26"}) {
        SCOPED_TRACE(rounds);
        // The league, average and goals would all qualify for band A, so the round alone keeps the
        // window shut.
        Window window(rounds, "AFL", "8", "5");
        // Two draws are used up even though nothing opens, so the random sequence moves on in
        // these rounds as well.
        window.sponsors({3, 7});
        EXPECT_TRUE(window.messages().empty());
        EXPECT_TRUE(career::frmMain().cmdPlay.enabled());
        // The live check comes first so that the screen's accessor is reached only if the screen
        // exists.
        EXPECT_FALSE(window.registry.isLive("frmSponsorship") && season::frmSponsorship().shown());
        // Prices and enabled options must still be the design's; band A would have raised this
        // price to 13200.
        EXPECT_EQ(offer(SponsorSlot::Major, kCocaCola), "12000");
        EXPECT_EQ(enabledOptions(SponsorSlot::Major), firstRanksEnabled(4));
    }
}

TEST(SponsorOfferScreens, TheAflBandAWindowOffersEveryBrandWithCocaColaAsEveryDefault) {
    Window window("24", "AFL", "7.6", "0");
    // Message 1 and price factor code 4, which leaves prices as scaled. The last two draws are for
    // bands C and D, which do not apply here, but they are taken all the same.
    window.sponsors({1, 4, 2, 2});
    // Band A's first message alone reads "new sponsors".
    EXPECT_EQ(window.messages(),
              std::vector<std::string>{
                  "It is time to choose new sponsors. Due to your outstanding performances so far this season, you "
                  "are receiving many offers of good quality. It's up to you to choose the one you believe will "
                  "benefit you the most"});
    const auto& sponsorship = season::frmSponsorship();
    EXPECT_TRUE(sponsorship.shown());
    EXPECT_EQ(sponsorship.lblRemaining.caption(), "13");
    for (const forms::Label* current : {&sponsorship.lblMajor, &sponsorship.lblJumper, &sponsorship.lblShorts,
                                        &sponsorship.lblBoots, &sponsorship.lblSocks}) {
        // The default's name is spelled without a hyphen, unlike the option's caption "Coca-Cola".
        // Code that compares the two texts would not find them equal.
        EXPECT_EQ(current->caption(), "Coca Cola");
    }
    std::vector<std::string> payments;
    for (const SponsorSlot slot : kEverySlot) {
        const auto& screen = sponsorOfferScreen(slot);
        payments.push_back(screen.lblOffer.caption());
        EXPECT_EQ(screen.lblSponsor.caption(), "Coca Cola");
        EXPECT_TRUE(screen.optBrand[kCocaCola].value());
        EXPECT_EQ(enabledOptions(slot), firstRanksEnabled(16));
    }
    // The default payments are scaled by the band: 12000 x 1.1 = 13200 for the major place.
    EXPECT_EQ(payments, (std::vector<std::string>{"13200", "3300", "1650", "6600", "880"}));
    // Price factor code 4: the offers are the band's scaling alone.
    EXPECT_EQ(offer(SponsorSlot::Boots, kCocaCola), "6600");
    EXPECT_EQ(offer(SponsorSlot::Socks, kBobsBakery), "22");
    const auto& main = career::frmMain();
    // Play stays blocked while the new offers wait, and the highlighted sponsorship button points
    // to where to go.
    EXPECT_FALSE(main.cmdPlay.enabled());
    EXPECT_EQ(main.cmdSponsorship.backColour(), forms::colours::kHighlight);
    // The opening locked the career screen; the week close gives it back after the engine.
    EXPECT_FALSE(main.enabled());
    // The income is the sum of the payments from before the window.
    EXPECT_EQ(main.lblSponsorship.caption(), "675");
}

TEST(SponsorOfferScreens, BandAWithPriceFactorsOneAndSevenFloorsEachStep) {
    {
        Window window("12", "State", "8", "0");
        window.sponsors({2, 1, 1, 1});
        // 100 x 1.1 = 110, then x 0.85 for code 1 = 93.5, floored to 93.
        EXPECT_EQ(offer(SponsorSlot::Boots, kBobsBakery), "93");
        EXPECT_EQ(window.messages(), std::vector<std::string>{std::string(season::kSponsorBands[0].messages[1])});
        // The default payment takes the band's 1.1 but not the price factor, so code 1 does not
        // lower it.
        EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Socks).lblOffer.caption(), "440");
        EXPECT_EQ(season::frmSponsorship().lblSocks.caption(), "Commonwealth Bank");
        EXPECT_TRUE(sponsorOfferScreen(SponsorSlot::Socks).optBrand[kCommonwealthBank].value());
    }
    {
        Window window("12", "State", "8", "0");
        window.sponsors({3, 7, 1, 1});
        // 200 x 1.1 = 220, and 220 x 1.15 comes out just under 253 in floating point, so the floor
        // gives 252. Rounding, or a different order of the multiplications, could change this
        // result.
        EXPECT_EQ(offer(SponsorSlot::Boots, kSmithPharmacy), "252");
    }
}

TEST(SponsorOfferScreens, BandDWithPriceFactorSevenAndBandCAlone) {
    {
        Window window("12", "Local Reserves", "0", "0");
        // The first pair of draws is spent on band A without effect; message 3 and code 7 are the
        // ones band D uses.
        window.sponsors({1, 1, 3, 7});
        // 12000 x 0.9 = 10800, and x 1.15 lands a hair below 12420, which the floor turns into
        // 12419.
        EXPECT_EQ(offer(SponsorSlot::Major, kCocaCola), "12419");
        EXPECT_EQ(window.messages(), std::vector<std::string>{std::string(season::kSponsorBands[3].messages[2])});
        // Only Bob's Bakery offers, still picked, at the band's payments.
        EXPECT_EQ(enabledOptions(SponsorSlot::Shorts), firstRanksEnabled(1));
        // Payments keep their fraction, whereas the brands' offers are floored to whole numbers.
        EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Shorts).lblOffer.caption(), "22.5");
    }
    {
        Window window("24", "Local Reserves", "5.0", "0");
        window.sponsors({1, 1, 2, 4});
        // Band C scales by 0.95 and code 4 adds nothing: 100 becomes 95 and the socks' 20 becomes
        // 19.
        EXPECT_EQ(offer(SponsorSlot::Boots, kBobsBakery), "95");
        EXPECT_EQ(offer(SponsorSlot::Socks, kBobsBakery), "19");
        EXPECT_EQ(season::frmSponsorship().lblJumper.caption(), "Smith Pharmacy");
    }
}

TEST(SponsorOfferScreens, GoalsBringBandAOnTopOfTheAveragesBandWhichSetsTheDefault) {
    // An average of 5.0 falls in band C, and 4.1 goals bring in band A as well. Both pairs of
    // draws count this time: message 3 for A, then message 1 for C, shown in that order.
    Window window("12", "State", "5.0", "4.1");
    window.sponsors({3, 4, 1, 4});
    EXPECT_EQ(window.messages(), (std::vector<std::string>{std::string(season::kSponsorBands[0].messages[2]),
                                                           std::string(season::kSponsorBands[2].messages[0])}));
    EXPECT_EQ(enabledOptions(SponsorSlot::Jumper), firstRanksEnabled(12));
    // Band A alone would make Commonwealth Bank the default in this league, as the test above
    // shows. Band C runs second and its default, Woolworths, is the one that stays.
    EXPECT_TRUE(sponsorOfferScreen(SponsorSlot::Jumper).optBrand[kWoolworths].value());
    std::vector<std::string> payments;
    for (const SponsorSlot slot : kEverySlot) {
        payments.push_back(sponsorOfferScreen(slot).lblOffer.caption());
    }
    EXPECT_EQ(payments, (std::vector<std::string>{"5320", "1140", "570", "2280", "285"}));
    // 100 x 1.1 = 110, then x 0.95 = 104 (104.49...).
    EXPECT_EQ(offer(SponsorSlot::Boots, kBobsBakery), "104");
}

TEST(SponsorOfferScreens, ALeagueOfNoRowStillGetsTheMessageAndTheScaling) {
    // The league is compared with its case, so "afl" matches no row. The average still selects
    // band A, whose message and prices do not depend on the league.
    Window window("12", "afl", "8", "0");
    // A sponsor unlike the design's makes it visible whether the engine writes this field.
    window.run([] { sponsorOfferScreen(SponsorSlot::Major).lblSponsor.setCaption("Nike"); });
    window.sponsors({1, 1, 1, 1});
    EXPECT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(offer(SponsorSlot::Boots, kBobsBakery), "93");
    // The options fall from the design's four to the first rank alone, with Bob's Bakery still
    // picked. Neither name is refreshed without a row: the offer screen keeps Nike and the
    // sponsorship screen keeps Bob's Bakery, although they describe the same place.
    EXPECT_EQ(enabledOptions(SponsorSlot::Major), firstRanksEnabled(1));
    EXPECT_TRUE(sponsorOfferScreen(SponsorSlot::Major).optBrand[kBobsBakery].value());
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Major).lblSponsor.caption(), "Nike");
    EXPECT_EQ(season::frmSponsorship().lblMajor.caption(), "Bob's Bakery");
}

TEST(SponsorOfferScreens, TheFirstOkAfterAWindowTakesTheOfferFieldAndTheScreensText) {
    Window window("12", "AFL", "8", "0");
    window.sponsors({1, 1, 1, 1});
    // The window has already picked Coca-Cola on this screen, so OK confirms it without a click.
    window.run([] { forms::registry().show("frmSponsorSocks"); });
    ASSERT_EQ(window.click("frmSponsorSocks", "cmdOK"), "");
    const auto& socks = sponsorOfferScreen(SponsorSlot::Socks);
    // 800 x 1.1 = 880, x 0.85 = 748: the brand's own offer, not the default's 880.
    EXPECT_EQ(socks.lblOffer.caption(), "748");
    // OK takes the name from the option's caption, so the hyphen returns where the default had
    // "Coca Cola".
    EXPECT_EQ(socks.lblSponsor.caption(), "Coca-Cola");
    EXPECT_EQ(season::frmSponsorship().lblSocks.caption(), "Coca-Cola");
    // The other four defaults come into the income with this first OK.
    EXPECT_EQ(career::frmMain().lblSponsorship.caption(), "25498");  // 3300 + 6600 + 13200 + 1650 + 748

    // A pick of another brand the window opened.
    window.run([] { forms::registry().show("frmSponsorMajor"); });
    ASSERT_EQ(window.click("frmSponsorMajor", "optAPA"), "");
    ASSERT_EQ(window.click("frmSponsorMajor", "cmdOK"), "");
    EXPECT_EQ(season::frmSponsorship().lblMajor.caption(), "Australia Physio Association");
    // Compared with the offer field and not a fixed number: whatever price the window left there
    // is what OK must copy.
    EXPECT_EQ(sponsorOfferScreen(SponsorSlot::Major).lblOffer.caption(), offer(SponsorSlot::Major, kAPA));
}

}  // namespace
