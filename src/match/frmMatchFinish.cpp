// The match screen's Finish, its second source file beside frmMatch.cpp: the player's bookkeeping, the
// club's record, development and wear, the weekly event, the skill limits and the overall rating, and
// the score into the round's row.
#include "app/league.h"
#include "app/shape.h"
#include "app/upcalls.h"
#include "career/careerFields.h"
#include "career/constants.h"
#include "career/frmHealth.h"
#include "career/frmMain.h"
#include "career/frmNewspaper.h"
#include "career/frmRecords.h"
#include "career/frmStore.h"
#include "career/frmTeam.h"
#include "career/frmTraining.h"
#include "career/skills.h"
#include "forms/assert.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "match/constants.h"
#include "match/events.h"
#include "match/finish.h"
#include "match/frmMatch.h"
#include "match/matchClock.h"
#include "match/stories.h"
#include "match/stories_table.h"

#include <array>
#include <string>

namespace match {

namespace {

using career::CareerStat;
using forms::Label;
using forms::ProgressBar;

// The player's bookkeeping and the club's record write counts and money in the plain number form.
void add(Label& label, double amount) {
    label.setCaption(forms::plainText(label.number() + amount));
}

// An average of a count that may still be 0 (a career loaded mid-season with no match played):
// the average keeps its text rather than showing a division by zero.
void writeAverage(Label& label, double total, double count, std::string_view pattern) {
    if (count != 0) {
        label.setCaption(forms::formatNumber(total / count, pattern));
    }
}

constexpr std::string_view kSeasonAverage = "##0.0";
constexpr std::string_view kCareerAverage = "##0.0#";

// The best-on-ground flag: none drawn, the player, or someone else.
constexpr int kNoBestOnGround = 0;
constexpr int kBestOnGround = 1;

bool playerFit(const career::FrmMain& profile) {
    return fitToPlay(profile.lblInjury.number(), profile.lblSuspension.number());
}

ProgressBar& profileBar(Bar bar) {
    career::FrmMain& profile = career::frmMain();
    switch (bar) {
    case Bar::Boots: return profile.pbBoots;
    case Bar::Jumper: return profile.pbJumper;
    case Bar::Shorts: return profile.pbShorts;
    case Bar::Other: return profile.pbOther;
    case Bar::GearOverall: return profile.pbGearOverall;
    case Bar::Fitness: return profile.pbFitness;
    case Bar::Health: return profile.pbHealth;
    case Bar::Stamina: return profile.pbStamina;
    case Bar::HealthOverall: return profile.pbHealthOverall;
    }
    VELTRICK_ASSERT(false && "a bar of the career screen");
    return profile.pbBoots;
}

void wear(Bar bar, int loss) {
    ProgressBar& target = profileBar(bar);
    target.setValue(changedBar(target.value(), -static_cast<std::int64_t>(loss)));
}

// The group's overall from its members' values as they stand.
template <std::size_t N>
void averageInto(const std::array<Bar, N>& members, Bar overall) {
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = profileBar(members[i]).value();
    }
    profileBar(overall).setValue(barAverage(values));
}
void gearAverage() {
    averageInto(kGearBars, Bar::GearOverall);
}
void conditionAverage() {
    averageInto(kConditionBars, Bar::HealthOverall);
}

// Captions from values, then the warning colour for each bar below 50, read back from its caption.
template <std::size_t N>
void refreshGroup(const std::array<Bar, N>& bars) {
    for (Bar bar : bars) {
        profileBar(bar).setCaption(std::to_string(profileBar(bar).value()));
    }
    for (Bar bar : bars) {
        ProgressBar& shown = profileBar(bar);
        if (forms::toNumber(shown.caption(), shown.path()) < career::kBarWarningLevel) {
            shown.setForeColour(kBarWarningColour);
        }
    }
}

const Label& matchFigure(const FrmMatch& match, MatchFigure figure) {
    switch (figure) {
    case MatchFigure::Goals: return match.lblGoals;
    case MatchFigure::Disposals: return match.lblDisposals;
    case MatchFigure::Behinds: return match.lblBehinds;
    }
    VELTRICK_ASSERT(false && "a figure of the player's line");
    return match.lblGoals;
}

// The five skills in the order the band gain and the limits take them: marking before tackling.
std::array<Label*, 5> skillsInOrder(career::FrmMain& profile) {
    const auto [kicking, handballing, tackling, marking, running] = career::skillLabels(profile);
    return {kicking, handballing, marking, tackling, running};
}

}  // namespace

// The Finish runs its ten stages once each, in this order; only the first and the event may stop
// at a message box, and a story of the first stays up after the Finish.
void FrmMatch::cmdOK_Click() {
    OK2();
    ClubRecordUpdate();
    BandDevelopment();
    ExtraWear();
    BarRefresh();
    Events();
    SkillLimits();
    OverallRating();
    ResultCopy();
    forms::registry().hide("frmMatch");
}

// The match settlement: bookkeeping, career records, the stories, and injuries and suspensions.
void FrmMatch::OK2() {
    const int bestOnGround = SeasonFiguresUpdate();
    CareerRecordsUpdate(bestOnGround);
    MatchAndSeasonStories(bestOnGround);
    CareerMilestoneStories();
    IncidentDraw();
}

// The order of the draws is fixed for replay: the vote draw (rounds 1 to 23), then the coin of a
// rating of 9 or less, each after a reseed, and only in a standout match.
int FrmMatch::SeasonFiguresUpdate() {
    career::FrmMain& profile = career::frmMain();
    forms::registry().enable("frmMatchRound");
    if (playerFit(profile)) {
        add(profile.lblMatchesPlayed, 1);
    }
    profile.lblBankBalance.setCaption(
        forms::plainText(profile.lblBankBalance.number() + profile.lblWages.number() + profile.lblSponsorship.number()));
    // The purchase dialogs show the bank as it stood after the week's pay: each one's "before", then
    // each one's "after".
    for (Label career::PurchaseDialog::*balance :
         {&career::PurchaseDialog::lblBalanceBefore, &career::PurchaseDialog::lblBalanceAfter}) {
        (career::frmTraining().*balance).setCaption(profile.lblBankBalance.caption());
        (career::frmStore().*balance).setCaption(profile.lblBankBalance.caption());
        (career::frmHealth().*balance).setCaption(profile.lblBankBalance.caption());
    }

    int bestOnGround = kNoBestOnGround;
    if (isStandoutMatch(lblDisposals.number(), lblGoals.number())) {
        if (votesDrawn(career::roundsCompleted())) {
            forms::random().reseed();
            const int votes = brownlowVotes(forms::random().draw(static_cast<int>(kBrownlowVotes.size())));
            if (votes > 0) {
                add(profile.lblBrownlow, votes);
            }
        }
        if (lblMatchRating.number() > kBestOnGroundRatingAbove) {
            bestOnGround = kBestOnGround;
        } else {
            forms::random().reseed();
            bestOnGround = forms::random().draw(kBestOnGroundCoinSides);
        }
        if (bestOnGround == kBestOnGround) {
            add(profile.lblBOGs, 1);
        }
    }

    add(profile.lblMatchRating, lblMatchRating.number());
    writeAverage(profile.lblMatchRatingAverage, profile.lblMatchRating.number(), profile.lblMatchesPlayed.number(),
                 kSeasonAverage);
    add(profile.lblDisposals, lblDisposals.number());
    add(profile.lblGoals, lblGoals.number());
    add(profile.lblBehinds, lblBehinds.number());
    if (lblDisposals.number() > profile.lblMostDisposals.number()) {
        profile.lblMostDisposals.setCaption(lblDisposals.caption());
    }
    if (lblGoals.number() > profile.lblMostGoals.number()) {
        profile.lblMostGoals.setCaption(lblGoals.caption());
    }
    writeAverage(profile.lblAverageDisposals, profile.lblDisposals.number(), profile.lblMatchesPlayed.number(), kSeasonAverage);
    writeAverage(profile.lblAverageGoals, profile.lblGoals.number(), profile.lblMatchesPlayed.number(), kSeasonAverage);
    forms::registry().hide("frmMatch");
    return bestOnGround;
}

// The match into the current league's column of the career records, with the league's prize.
void FrmMatch::CareerRecordsUpdate(int bestOnGround) {
    career::FrmMain& profile = career::frmMain();
    // A league text that is none of the four keeps no record and wins no prize.
    const std::optional<app::League> league = career::league();
    if (!league) {
        return;
    }
    career::FrmRecords& records = career::frmRecords();
    const auto record = [&records, &league](CareerStat stat) -> Label& { return records.record(*league, stat); };
    if (playerFit(profile)) {
        add(record(CareerStat::Matches), 1);
    }
    add(record(CareerStat::Disposals), lblDisposals.number());
    add(record(CareerStat::Goals), lblGoals.number());
    add(record(CareerStat::Behinds), lblBehinds.number());
    const double matches = record(CareerStat::Matches).number();
    writeAverage(record(CareerStat::AverageDisposals), record(CareerStat::Disposals).number(), matches, kCareerAverage);
    writeAverage(record(CareerStat::AverageGoals), record(CareerStat::Goals).number(), matches, kCareerAverage);
    if (bestOnGround == kBestOnGround) {
        add(profile.lblBankBalance, leagueRecords(*league).bestOnGroundPrize);
        add(record(CareerStat::BOGs), 1);
    }
}

namespace {

StoryPlayer storyPlayer(const FrmMatch& match) {
    const career::FrmMain& profile = career::frmMain();
    return {.name = career::frmMain().lblName.caption(),
            .team = career::frmMain().lblTeam.caption(),
            .position = profile.lblPosition.caption(),
            .league = career::frmMain().lblLeague.caption(),
            .disposals = match.lblDisposals.caption(),
            .goals = match.lblGoals.caption()};
}

void tell(const Story& story) {
    career::showStory(story);
}

}  // namespace

// Best on ground (the Norm Smith Medal in the grand final), then 100 and 150 season goals.
void FrmMatch::MatchAndSeasonStories(int bestOnGround) {
    const career::FrmMain& profile = career::frmMain();
    const StoryPlayer player = storyPlayer(*this);
    if (bestOnGround == kBestOnGround) {
        tell(career::roundsCompleted() < kGrandFinalRoundsCompleted ? bestOnGroundStory(player) : normSmithStory(player));
    }
    for (const SeasonGoalsStory& story : kSeasonGoalsStories) {
        if (crossedMark(profile.lblGoals.number(), lblGoals.number(), story.mark)) {
            tell(seasonGoalsStory(player, story.mark));
        }
    }
}

// Every 50th game in the league up to the 600th, then 1000 career goals in the league.
void FrmMatch::CareerMilestoneStories() {
    const career::FrmMain& profile = career::frmMain();
    const std::optional<app::League> league = career::league();
    if (!league) {
        return;
    }
    const LeagueRecordRow& words = leagueRecords(*league);
    career::FrmRecords& records = career::frmRecords();
    const StoryPlayer player = storyPlayer(*this);
    if (playerFit(profile)) {
        if (auto milestone = gameMilestone(records.record(*league, CareerStat::Matches).number())) {
            tell(gameMilestoneStory(player, *milestone, words.words));
        }
    }
    if (crossedMark(records.record(*league, CareerStat::Goals).number(), lblGoals.number(), kCareerGoalsMark)) {
        tell(thousandGoalsStory(player, words.words, words.thousandGoalsHeadline));
    }
}

// Only a player clear for two rounds or more is drawn. The five draws are made in this order, each
// after a reseed, before any is looked at: injury, suspension, length, offence, kind of injury.
void FrmMatch::IncidentDraw() {
    career::FrmMain& profile = career::frmMain();
    if (!incidentDrawn(profile.lblInjury.number(), profile.lblSuspension.number())) {
        return;
    }
    forms::Random& random = forms::random();
    const auto drawAfterReseed = [&random](int sides) {
        random.reseed();
        return random.draw(sides);
    };
    const int injury = drawAfterReseed(kInjurySides);
    const int suspension = drawAfterReseed(kSuspensionSides);
    int weeks = drawAfterReseed(kIncidentWeeksSides);
    const int offenceDraw = drawAfterReseed(static_cast<int>(kOffences.size()));
    const int kindDraw = drawAfterReseed(kInjuryKindSides);

    if (injury == kInjuryDraw) {
        profile.lblInjury.setCaption(std::to_string(weeks));
        const InjuryKind& kind = injuryKind(kindDraw);
        if (kindDraw != kSeasonEndingInjuryDraw) {
            forms::messageBox(std::string(kind.text) + profile.lblInjury.caption() + std::string(kMatchesEnding));
        } else {
            weeks = app::kRounds - static_cast<int>(career::roundsCompleted());
            profile.lblInjury.setCaption(std::to_string(weeks));
            forms::messageBox(std::string(kind.text));
            for (ProgressBar* bar : {&profile.pbHealth, &profile.pbFitness, &profile.pbStamina}) {
                bar->setValue(1);
            }
        }
        career::frmMain().cmdPlay.setBackColour(career::kInjuredPlayColour);
    }
    if (suspension == kSuspensionDraw) {
        profile.lblBrownlowEligible.setCaption("N");
        profile.lblSuspension.setCaption(std::to_string(weeks));
        forms::messageBox(std::string(offence(offenceDraw)) + profile.lblSuspension.caption() + std::string(kMatchesEnding));
        career::frmMain().cmdPlay.setBackColour(career::kSuspendedPlayColour);
    }
}

// The match into the club's season record: goals, behinds and result for the side that is the
// player's club (two separate tests of the exact name), and one match whatever the names.
void FrmMatch::ClubRecordUpdate() {
    career::FrmTeam& club = career::frmTeam();
    const auto credit = [&club](const Label& goals, const Label& behinds, const Label& own, const Label& other) {
        add(club.lblGoals, goals.number());
        add(club.lblBehinds, behinds.number());
        if (own.number() > other.number()) {
            add(club.lblWins, 1);
        }
        if (own.number() < other.number()) {
            add(club.lblLosses, 1);
        }
        if (own.number() == other.number()) {
            add(club.lblDraws, 1);
        }
    };
    if (lblTeamOne.caption() == club.lblTeam.caption()) {
        credit(breakGoalsOne[3], breakBehindsOne[3], lblPointsOne, lblPointsTwo);
    }
    if (lblTeamTwo.caption() == club.lblTeam.caption()) {
        credit(breakGoalsTwo[3], breakBehindsTwo[3], lblPointsTwo, lblPointsOne);
    }
    add(club.lblMatches, 1);
}

// The rating's band: skill gain below 30, then wear of the gear and the condition with their overalls.
void FrmMatch::BandDevelopment() {
    const std::optional<RatingBand> band = ratingBand(lblMatchRating.number());
    if (!band) {
        return;
    }
    career::FrmMain& profile = career::frmMain();
    if (profile.lblAge.number() < kSkillGainBelowAge) {
        for (Label* skill : skillsInOrder(profile)) {
            add(*skill, band->skillGain);
        }
    }
    for (Bar bar : kGearBars) {
        wear(bar, band->gearWear);
    }
    gearAverage();
    for (Bar bar : kConditionBars) {
        wear(bar, band->conditionWear);
    }
    conditionAverage();
}

// A big match wears more: each row of the table is its own test, each loss followed by its overall.
void FrmMatch::ExtraWear() {
    for (const ExtraWearRow& row : kExtraWear) {
        if (matchFigure(*this, row.figure).number() < row.atLeast) {
            continue;
        }
        wear(row.gear, row.gearLoss);
        gearAverage();
        wear(row.condition, row.conditionLoss);
        conditionAverage();
    }
}

// Every bar shows its value, and each below 50 takes the warning colour; nothing here turns a colour back.
void FrmMatch::BarRefresh() {
    refreshGroup(kGearGroup);
    refreshGroup(kConditionGroup);
}

// The week's life event. The order of draws is fixed for replay: a reseed and the family draw, a
// reseed and the two lottery draws; the lottery is settled before the family runs.
void FrmMatch::Events() {
    forms::Random& random = forms::random();
    random.reseed();
    const int family = random.draw(static_cast<int>(kFamilies.size()));
    random.reseed();
    const int lotteryA = random.draw(kLotterySides);
    const int lotteryB = random.draw(kLotterySides);
    if (lotteryA == kLotteryNumber && lotteryB == kLotteryNumber) {
        EventMessage(kLotteryMessage);
        BankChange(kLotteryPrize);
    }
    switch (kFamilies[static_cast<std::size_t>(family - 1)]) {
    case Family::Good: EventsGood(); break;
    case Family::Bad: EventsBad(); break;
    case Family::Choice: EventsChoice(); break;
    case Family::Nothing: break;
    }
}

namespace {

// The case draw of a catalogue, after a reseed.
template <class Catalogue>
const auto& drawCase(const Catalogue& catalogue) {
    forms::random().reseed();
    return catalogue[static_cast<std::size_t>(forms::random().draw(static_cast<int>(catalogue.size())) - 1)];
}

}  // namespace

void FrmMatch::EventsGood() {
    runEventCase(drawCase(kGoodEvents), {.disposals = lblDisposals.number(), .goals = lblGoals.number()});
}

void FrmMatch::EventsBad() {
    runEventCase(drawCase(kBadEvents), {.disposals = lblDisposals.number(), .goals = lblGoals.number()});
}

void FrmMatch::EventsChoice() {
    runChoiceCase(drawCase(kChoiceEvents), forms::random());
}

// Upper limits first, then lower limits, each skill on its own; a skill in range is not written.
void FrmMatch::SkillLimits() {
    career::FrmMain& profile = career::frmMain();
    for (Label* skill : skillsInOrder(profile)) {
        if (skill->number() > career::kFullSkill) {
            skill->setCaption(std::to_string(career::kFullSkill));
        }
    }
    for (Label* skill : skillsInOrder(profile)) {
        if (skill->number() < kSkillFloor) {
            skill->setCaption(std::to_string(kSkillFloor));
        }
    }
}

void FrmMatch::OverallRating() {
    career::refreshOverallRating();
}

// The score into the round's row. The round screen sits above the match in the area order: it copies
// the score into its own record, by its members. With the member left empty (only a test leaves it so)
// the row keeps what it showed before the match.
void FrmMatch::ResultCopy() {
    if (app::upcalls().copyPlayersMatchResult != nullptr) {
        app::upcalls().copyPlayersMatchResult();
    }
}

}  // namespace match
