// The weekly event's operations and catalogues, through the one interpreter, on a career profile.
#include "match/events.h"

#include "finishGame.h"
#include "forms/numtext.h"
#include "match/constants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace match {
namespace {

using Events = FinishGame;

const EventCase& good(int n) {
    return kGoodEvents[static_cast<std::size_t>(n - 1)];
}
const EventCase& bad(int n) {
    return kBadEvents[static_cast<std::size_t>(n - 1)];
}
const ChoiceCase& choice(int n) {
    return kChoiceEvents[static_cast<std::size_t>(n - 1)];
}

TEST(EventsCatalogue, TextsAreDistinctWhereTheGameMakesThemDistinct) {
    std::set<std::string_view> goodTexts;
    for (const EventCase& event : kGoodEvents) {
        goodTexts.insert(event.message);
        EXPECT_FALSE(event.message.empty());
    }
    // Cases 1 and 31 share their text.
    EXPECT_EQ(goodTexts.size(), kGoodEvents.size() - 1);
    EXPECT_EQ(good(1).message, good(31).message);
    for (const ChoiceCase& event : kChoiceEvents) {
        EXPECT_TRUE(event.question.ends_with("?")) << event.question;
    }
}

TEST_F(Events, BankChangeWritesThePlainNumber) {
    struct Case {
        const char* bank;
        double change;
        const char* after;
    };
    for (const Case& c : std::to_array<Case>({{"15000", 300, "15300"},
                                              {"-200", 100, "-100"},
                                              {"15000.25", 500, "15500.25"},
                                              {"100", -300, "-200"}})) {
        set("frmMain.lblBankBalance", c.bank);
        BankChange(c.change);
        EXPECT_EQ(text("frmMain.lblBankBalance"), c.after) << c.bank;
    }
}

TEST_F(Events, BarChangeGoesThroughTheCaptionAndLeavesOverallAndColour) {
    bar("pbHealth").setForeColour(kBarWarningColour);
    setBar("pbHealth", 48);
    BarChange(bar("pbHealth"), 5);
    EXPECT_EQ(bar("pbHealth").caption(), "53");
    EXPECT_EQ(bar("pbHealth").value(), 53);
    EXPECT_EQ(bar("pbHealth").foreColour(), kBarWarningColour);
    // The value is never read: the caption is the source.
    bar("pbBoots").setValue(7);
    BarChange(bar("pbBoots"), 5);
    EXPECT_EQ(bar("pbBoots").value(), 105);
    EXPECT_EQ(bar("pbGearOverall").value(), 100);
}

TEST_F(Events, GoodCasesBelowTheAFLOnlyDoNothingInTheAFL) {
    set("frmMain.lblLeague", "AFL");
    set("frmMain.lblInjury", "-3");
    set("frmMain.lblSuspension", "-3");
    set("frmMain.lblBankBalance", "1000");
    for (int n : {1, 24, 29, 31, 32, 33, 35, 37, 40}) {
        runEventCase(good(n), {.disposals = 20, .goals = 2});
        EXPECT_EQ(text("frmMain.lblBankBalance"), "1000") << n;
        EXPECT_EQ(text("frmMain.lblRunning"), "50") << n;
    }
    EXPECT_TRUE(prompts.records().empty());
    // Case 25 still tells its story in the AFL, and gives the money back.
    runEventCase(good(25), {});
    EXPECT_EQ(messages().back(),
              "While at the milk bar buying some low fat milk, you are accidentally given $300 extra change. You don't need "
              "the money and give it back to the owner");
    EXPECT_EQ(text("frmMain.lblBankBalance"), "1000");
}

TEST_F(Events, GoodCasesOfTheAFLAndOfTheMatch) {
    set("frmMain.lblBankBalance", "1000");
    runEventCase(good(4), {});
    EXPECT_EQ(text("frmMain.lblBankBalance"), "1000");
    // A fit player with no disposals takes no mark of the week.
    runEventCase(good(2), {.disposals = 0, .goals = 0});
    EXPECT_EQ(text("frmMain.lblBankBalance"), "1000");
    runEventCase(good(2), {.disposals = 1, .goals = 0});
    EXPECT_EQ(text("frmMain.lblBankBalance"), "1500");
    // Case 29 below the AFL: two skills, then the money.
    set("frmMain.lblRunning", "50");
    set("frmMain.lblTackling", "60");
    runEventCase(good(29), {});
    EXPECT_EQ(text("frmMain.lblRunning"), "53");
    EXPECT_EQ(text("frmMain.lblTackling"), "63");
    EXPECT_EQ(text("frmMain.lblBankBalance"), "1800");
}

TEST_F(Events, GoodNineteenRaisesAColouredBootBarButKeepsItsColour) {
    setBar("pbBoots", 47);
    bar("pbBoots").setForeColour(kBarWarningColour);
    bar("pbGearOverall").setValue(88);
    runEventCase(good(19), {});
    EXPECT_EQ(messages().back(), "Your boots supplier has discovered technology which will improve the sturdiness of your boots");
    EXPECT_EQ(bar("pbBoots").caption(), "52");
    EXPECT_EQ(bar("pbBoots").value(), 52);
    EXPECT_EQ(bar("pbBoots").foreColour(), kBarWarningColour);
    EXPECT_EQ(bar("pbGearOverall").value(), 88);
}

TEST_F(Events, BadThirtyFourNeedsAnAgeAboveEighteen) {
    set("frmMain.lblBankBalance", "5000");
    set("frmMain.lblAge", "18");
    runEventCase(bad(34), {});
    EXPECT_EQ(text("frmMain.lblBankBalance"), "5000");
    EXPECT_TRUE(prompts.records().empty());
    set("frmMain.lblAge", "19");
    runEventCase(bad(34), {});
    EXPECT_EQ(text("frmMain.lblBankBalance"), "4000");
    EXPECT_EQ(messages().back(), "You have to pay $1000 in car repairs");
}

TEST_F(Events, BadCasesOfAFitPlayerAndOfTheLeague) {
    set("frmMain.lblBankBalance", "15000");
    set("frmMain.lblInjury", "0");
    for (int n : {2, 5, 10, 11}) {
        runEventCase(bad(n), {});
    }
    EXPECT_EQ(text("frmMain.lblBankBalance"), "15000");
    set("frmMain.lblInjury", "-1");
    for (int n : {2, 10, 11}) {
        runEventCase(bad(n), {});
    }
    EXPECT_EQ(text("frmMain.lblBankBalance"), "12000");
    runEventCase(bad(5), {});  // the massage is an AFL player's
    runEventCase(bad(8), {});
    EXPECT_EQ(text("frmMain.lblBankBalance"), "12000");
    // Case 35 below the AFL; case 28 takes a skill below 1, which the Finish limits later.
    setBar("pbStamina", 80);
    setBar("pbHealth", 60);
    runEventCase(bad(35), {});
    EXPECT_EQ(bar("pbStamina").value(), 78);
    EXPECT_EQ(bar("pbHealth").caption(), "58");
    set("frmMain.lblKicking", "1");
    runEventCase(bad(28), {});
    EXPECT_EQ(text("frmMain.lblKicking"), "-1");
}

TEST_F(Events, ChoiceTwentyFiveAnsweredNoCostsANightAtTheCasino) {
    set("frmMain.lblBankBalance", "5000");
    prompts.queueAnswer(forms::Answer::No);
    runChoiceCase(choice(25), registry.random());
    ASSERT_EQ(prompts.records().size(), 2U);
    const auto& question = prompts.records()[0];
    EXPECT_EQ(question.kind, forms::ScriptedPrompts::Kind::Question);
    EXPECT_EQ(question.title, "Veltrick");
    EXPECT_EQ(question.defaultButton, forms::Answer::No);
    EXPECT_EQ(question.icon, forms::Icon::None);
    EXPECT_EQ(prompts.records()[1].text, "Your coach is disappointed but understanding. You go out and lose $3000");
    EXPECT_EQ(text("frmMain.lblBankBalance"), "2000");
    EXPECT_EQ(text("frmMain.lblKicking"), "50");
}

TEST_F(Events, ChoiceYesRunsTheOneOutcomeItsDrawNames) {
    set("frmMain.lblBankBalance", "500");
    prompts.queueAnswer(forms::Answer::Yes);
    draws({2});
    runChoiceCase(choice(18), registry.random());
    EXPECT_EQ(text("frmMain.lblBankBalance"), "-500");
    // Case 25 with r of 2 to 4 raises kicking by 3, r = 1 by 1.
    set("frmMain.lblKicking", "200");
    prompts.queueAnswer(forms::Answer::Yes);
    draws({4});
    runChoiceCase(choice(25), registry.random());
    EXPECT_EQ(text("frmMain.lblKicking"), "203");
    prompts.queueAnswer(forms::Answer::Yes);
    draws({1});
    runChoiceCase(choice(25), registry.random());
    EXPECT_EQ(text("frmMain.lblKicking"), "204");
    // Cases 1 to 3 pay silently and draw nothing.
    const std::size_t shown = prompts.records().size();
    prompts.queueAnswer(forms::Answer::Yes);
    runChoiceCase(choice(1), registry.random());
    EXPECT_EQ(prompts.records().size(), shown + 1);
    EXPECT_EQ(text("frmMain.lblBankBalance"), "-1500");
    // Case 9, r = 1: the three bars first, then the money.
    setBar("pbFitness", 5);
    prompts.queueAnswer(forms::Answer::Yes);
    draws({1});
    runChoiceCase(choice(9), registry.random());
    EXPECT_EQ(bar("pbFitness").caption(), "-5");
    EXPECT_EQ(bar("pbFitness").value(), -5);
    EXPECT_EQ(text("frmMain.lblBankBalance"), "-1450");
    EXPECT_FALSE(registry.random().hasQueued());
}

TEST_F(Events, EveryChoiceAnsweredNoShowsAtMostOneMessageAndOnlyTheCasinoCosts) {
    for (std::size_t n = 0; n < kChoiceEvents.size(); ++n) {
        set("frmMain.lblBankBalance", "10000");
        const std::size_t before = prompts.records().size();
        prompts.queueAnswer(forms::Answer::No);
        runChoiceCase(kChoiceEvents[n], registry.random());
        const int caseNumber = static_cast<int>(n) + 1;
        const bool casino = caseNumber == 25 || caseNumber >= 27;
        EXPECT_EQ(text("frmMain.lblBankBalance"), casino ? "7000" : "10000") << caseNumber;
        EXPECT_EQ(prompts.records().size() - before, caseNumber <= 8 ? 1U : 2U) << caseNumber;
    }
}

// The weekly event of a whole Finish, pinned for a few seeds: the case the draws pick and the bank the
// week leaves. A case added to or taken from any catalogue, or a draw moved, changes what every seeded
// replay plays from that week on; this is where such a change is seen. Every question is answered Yes.
struct SeededWeek {
    std::uint64_t seed;
    const char* event;  // "good N", "bad N", "choice N" or "none"
    const char* bank;
};

class EventsWeekly : public FinishGame, public ::testing::WithParamInterface<SeededWeek> {
protected:
    // The first case whose text the week showed, as its catalogue counts it from 1.
    std::string drawnEvent() const {
        for (const auto& record : prompts.records()) {
            for (std::size_t n = 0; n < kGoodEvents.size(); ++n) {
                if (record.text == kGoodEvents[n].message || record.text == kGoodEvents[n].otherwise) {
                    return "good " + std::to_string(n + 1);
                }
            }
            for (std::size_t n = 0; n < kBadEvents.size(); ++n) {
                if (record.text == kBadEvents[n].message || record.text == kBadEvents[n].otherwise) {
                    return "bad " + std::to_string(n + 1);
                }
            }
            for (std::size_t n = 0; n < kChoiceEvents.size(); ++n) {
                if (record.text == kChoiceEvents[n].question) {
                    return "choice " + std::to_string(n + 1);
                }
            }
        }
        return "none";
    }
};

TEST_P(EventsWeekly, ASeedDrawsTheSameCaseAndLeavesTheSameBank) {
    const SeededWeek& week = GetParam();
    seed(week.seed);
    set("frmMain.lblBankBalance", "10000");
    prompts.setStandingAnswer(forms::Answer::Yes);
    finishedMatch();
    ASSERT_EQ(forms::input::click(registry, "frmMatch", "cmdOK"), "");
    EXPECT_EQ(drawnEvent(), week.event) << "seed " << week.seed;
    EXPECT_EQ(text("frmMain.lblBankBalance"), week.bank) << "seed " << week.seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventsWeekly, ::testing::Values(
    SeededWeek{2,  "none",      "10775"},   // the week's pay and sponsorship alone
    SeededWeek{1,  "good 1",    "11075"},
    SeededWeek{44, "good 35",   "12775"},
    SeededWeek{23, "good 36",   "11775"},
    SeededWeek{8,  "bad 31",    "10275"},
    SeededWeek{39, "bad 34",    "9775"},
    SeededWeek{66, "choice 5",  "10275"},
    SeededWeek{18, "choice 11", "12775"},
    SeededWeek{53, "choice 15", "9775"}),
    // "Seed44_Good35": the seed and the case it draws, as words a test name may hold.
    [](const ::testing::TestParamInfo<SeededWeek>& info) {
        std::string name = "Seed" + std::to_string(info.param.seed) + "_";
        for (const char c : std::string_view(info.param.event)) {
            if (c != ' ') {
                name += name.back() == '_' ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            }
        }
        return name;
    });

}  // namespace
}  // namespace match
