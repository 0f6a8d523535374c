// The career file's list of fields, its writing and its strict reading.
#include "files/careerFile.h"

#include "app/gameFiles.h"
#include "app/league.h"
#include "app/shape.h"
#include "career/frmRecords.h"
#include "career/setup_table.h"
#include "contracts/clubs_table.h"
#include "contracts/fixtureFile.h"
#include "contracts/leagueMovement.h"
#include "forms/assert.h"
#include "forms/control.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "round/frmLadderStats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace files {

namespace {

using Kind = ValueKind;
using Rule = ValueRule;

// The sponsor offer screens in the file's order, and the brands in the order each screen lists them.
inline constexpr auto kSponsorScreens = std::to_array<std::string_view>({
    "frmSponsorBoots", "frmSponsorJumper", "frmSponsorMajor", "frmSponsorShorts", "frmSponsorSocks",
});
inline constexpr auto kBrandStems = std::to_array<std::string_view>({
    "BobsBakery", "SmithPharmacy", "NotJustTennis", "LightningAutoRepairs", "APA", "WorkSafe", "SportsWear",
    "BendigoBank", "Mayne", "Woolworths", "Puma", "CommonwealthBank", "Panadol", "Coles", "CocaCola", "Nike",
});

struct AwardScreenFields {
    std::string_view screen;
    std::array<std::string_view, 8> fields;  // an empty name ends a screen's list
};
inline constexpr auto kAwardCounters = std::to_array<AwardScreenFields>({
    {"frmLocalAwards", {"lblMVP", "lblGoals", "lblRookie", "lblU21", "lblBestAndFairest", "lblAllStar", "lblCaptain", ""}},
    {"frmRegionalAwards", {"lblMVP", "lblGoals", "lblRookie", "lblU21", "lblBestAndFairest", "lblAllStar", "lblCaptain", ""}},
    {"frmStateAwards",
     {"lblMVP", "lblGoals", "lblRookie", "lblU21", "lblBestAndFairest", "lblVictorian", "lblCaptain", "lblMatches"}},
    {"frmAFLAwards",
     {"lblBrownlow", "lblColeman", "lblRisingStar", "lblU21", "lblBestAndFairest", "lblAllAustralian", "lblCaptain",
      "lblMatches"}},
});

inline constexpr std::size_t kSections = static_cast<std::size_t>(CareerSection::Rest) + 1;

struct CareerLayout {
    std::vector<CareerEntry> entries;
    std::array<SectionBounds, kSections> sections;
};

class ListBuilder {
public:
    // Starts the next section at the next entry; the sections come in file order, none skipped.
    void section(CareerSection section) {
        const auto index = static_cast<std::size_t>(section);
        VELTRICK_ASSERT(index == m_started);
        if (m_started > 0) {
            m_layout.sections[m_started - 1].end = m_layout.entries.size();
        }
        m_layout.sections[index].first = m_layout.entries.size();
        ++m_started;
    }
    void caption(std::string_view screen, std::string_view field, Rule rule) {
        add(screen, field, "Caption", Kind::Text, rule);
    }
    void enabled(std::string_view screen, std::string_view field) {
        add(screen, field, "Enabled", Kind::Flag, Rule::Flag);
    }
    void value(std::string_view screen, std::string_view field) {
        add(screen, field, "Value", Kind::Flag, Rule::Flag);
    }
    void bar(std::string_view screen, std::string_view field) {
        add(screen, field, "Caption", Kind::Text, Rule::Decimal);
        add(screen, field, "Value", Kind::Number, Rule::BarValue);
    }
    void add(std::string_view screen, std::string_view field, std::string_view property, Kind kind,
             Rule rule) {
        VELTRICK_ASSERT(m_started > 0);
        m_layout.entries.push_back({std::string(screen), std::string(field), property, kind, rule});
    }
    CareerLayout take() {
        VELTRICK_ASSERT(m_started == kSections);
        m_layout.sections.back().end = m_layout.entries.size();
        return std::move(m_layout);
    }

private:
    CareerLayout m_layout;
    std::size_t m_started = 0;
};

CareerLayout buildList() {
    ListBuilder list;
    constexpr std::string_view main = "frmMain";
    list.section(CareerSection::Profile);
    // The profile, the season and the finances.
    list.caption(main, "lblName", Rule::PlayerName);
    list.caption(main, "lblTeam", Rule::AnyText);
    list.caption(main, "lblState", Rule::HomeState);
    list.caption(main, "lblLeague", Rule::League);
    for (std::string_view field : {"lblHeight", "lblWeight", "lblAge"}) {
        list.caption(main, field, Rule::Whole);
    }
    list.caption(main, "lblPosition", Rule::Position);
    for (std::string_view field :
         {"lblKicking", "lblHandballing", "lblTackling", "lblMarking", "lblRunning", "lblOverall"}) {
        list.caption(main, field, Rule::Whole);
    }
    list.caption(main, "lblMatches", Rule::RoundsCompleted);
    for (std::string_view field :
         {"lblDisposals", "lblGoals", "lblBehinds", "lblMostDisposals", "lblMostGoals"}) {
        list.caption(main, field, Rule::Whole);
    }
    list.caption(main, "lblAverageDisposals", Rule::Decimal);
    list.caption(main, "lblAverageGoals", Rule::Decimal);
    list.caption(main, "lblBOGs", Rule::Whole);
    for (std::string_view field : {"lblMatchRating", "lblMatchRatingAverage", "lblWages", "lblSponsorship",
                                   "lblOtherIncome", "lblBankBalance"}) {
        list.caption(main, field, Rule::Decimal);
    }
    // The nine bars, each its caption then its value.
    for (std::string_view bar : {"pbBoots", "pbJumper", "pbShorts", "pbOther", "pbGearOverall", "pbFitness",
                                 "pbHealth", "pbStamina", "pbHealthOverall"}) {
        list.bar(main, bar);
    }
    // The commands a career's state greys.
    for (std::string_view button : {"cmdContract", "cmdSponsorship", "cmdPlay"}) {
        list.enabled(main, button);
    }
    list.section(CareerSection::ContractAndSponsors);
    // The offer last picked and the contract.
    constexpr std::string_view contracts = "frmContracts";
    list.caption(contracts, "lblOfferContract", Rule::AnyText);
    list.enabled(contracts, "cmdSign");
    list.caption(contracts, "lblTeam", Rule::AnyText);
    list.caption(contracts, "lblCurrent", Rule::Decimal);
    list.caption(contracts, "lblLength", Rule::Whole);
    list.caption(contracts, "lblMatches", Rule::Whole);
    // Each sponsor screen's sixteen options (usable, then picked), then its sixteen offers.
    for (std::string_view screen : kSponsorScreens) {
        for (std::string_view brand : kBrandStems) {
            const std::string option = "opt" + std::string(brand);
            list.enabled(screen, option);
            list.value(screen, option);
        }
        for (std::string_view brand : kBrandStems) {
            list.caption(screen, "lbl" + std::string(brand), Rule::Decimal);
        }
    }
    // Each slot's current sponsor and what it pays.
    for (std::string_view screen : kSponsorScreens) {
        list.caption(screen, "lblSponsor", Rule::AnyText);
        list.caption(screen, "lblOffer", Rule::Decimal);
    }
    list.section(CareerSection::Records);
    // The career records of the four leagues.
    for (const app::LeagueInfo& league : app::kLeagues) {
        for (std::string_view figure : career::kCareerStats) {
            const bool average = figure.starts_with("Average");
            list.caption("frmRecords", "lbl" + std::string(league.recordsPrefix) + std::string(figure),
                         average ? Rule::Decimal : Rule::Whole);
        }
    }
    list.section(CareerSection::Rest);
    // The award counters.
    for (const AwardScreenFields& awards : kAwardCounters) {
        for (std::string_view field : awards.fields) {
            if (!field.empty()) {
                list.caption(awards.screen, field, Rule::Whole);
            }
        }
    }
    // The sponsors the player holds.
    for (std::string_view field : {"lblMajor", "lblJumper", "lblShorts", "lblBoots", "lblSocks"}) {
        list.caption("frmSponsorship", field, Rule::AnyText);
    }
    // The setup skills, in an order of their own.
    for (std::string_view field :
         {"lblKicking", "lblHandballing", "lblMarking", "lblTackling", "lblRunning", "lblOverall"}) {
        list.caption("frmSetup", field, Rule::Whole);
    }
    // Suspension, injury, the Brownlow and the matches played.
    for (std::string_view field : {"lblSuspension", "lblInjury", "lblBrownlow"}) {
        list.caption(main, field, Rule::Whole);
    }
    list.caption(main, "lblBrownlowEligible", Rule::YesNo);
    list.caption(main, "lblMatchesPlayed", Rule::Whole);
    // The career's name.
    list.add("frmSetup", "txtCareer", "Text", Kind::Text, Rule::CareerName);
    // The slot order, then the tallies grouped by figure.
    for (std::string_view slot : app::kSlotWords) {
        list.caption("frmLadderStats", "lbl" + std::string(slot), Rule::AnyText);
    }
    for (std::string_view tally : rounds::kTallyWords) {
        for (std::string_view slot : app::kSlotWords) {
            list.caption("frmLadderStats", "lbl" + std::string(slot) + std::string(tally), Rule::Whole);
        }
    }
    // The club's season.
    for (std::string_view field :
         {"lblMatches", "lblWins", "lblLosses", "lblDraws", "lblGoals", "lblBehinds"}) {
        list.caption("frmTeam", field, Rule::Whole);
    }
    return list.take();
}

const CareerLayout& careerLayout() {
    static const CareerLayout layout = buildList();
    return layout;
}

bool isWhole(double value) {
    return std::isfinite(value) && value == std::trunc(value);
}

bool oneOf(std::string_view text, std::span<const std::string_view> texts) {
    return std::ranges::find(texts, text) != texts.end();
}

bool ruleHolds(ValueRule rule, const std::string& text) {
    const std::optional<double> number = forms::parseNumber(text);
    switch (rule) {
    case Rule::AnyText:
        return true;
    case Rule::Whole:
        return number && isWhole(*number);
    case Rule::Decimal:
        return number.has_value();
    case Rule::RoundsCompleted:
        return number && isWhole(*number) && *number >= 0 && *number <= app::kRounds;
    case Rule::League:
        return app::leagueFromText(text).has_value();
    case Rule::HomeState:
        return oneOf(text, career::kStates);
    case Rule::YesNo:
        return text == "Y" || text == "N";
    case Rule::Position:
        return oneOf(text, app::kPositions);
    case Rule::PlayerName:
        return app::isPlayerName(text);
    case Rule::CareerName:
        return app::isCareerName(text);
    case Rule::BarValue:
        return number && isWhole(*number) && *number >= std::numeric_limits<std::int32_t>::min() &&
               *number <= std::numeric_limits<std::int32_t>::max();
    case Rule::Flag:
        return true;
    }
    return false;
}

// The value of a field's entry, found as the list names it; every entry asked for is in the list.
const std::string& valueOf(const std::vector<forms::RecordValue>& values, std::string_view screen,
                           std::string_view field) {
    const std::vector<CareerEntry>& entries = careerFieldList();
    const auto entry = std::ranges::find_if(
        entries, [&](const CareerEntry& e) { return e.screen == screen && e.field == field; });
    VELTRICK_ASSERT(entry != entries.end());
    return values[static_cast<std::size_t>(entry - entries.begin())].text;
}

// A career's slots hold the sixteen clubs of its league, each once: both simulations find a club's
// strength by its slot and the tally credits every slot of a name, so an empty, repeated or foreign
// name would play a season of clubs that are not there. The setup's code that names the AFL over a
// new career's first season leaves the Local Reserves' clubs in an AFL career until its season ends.
bool slotOrderFits(const std::vector<forms::RecordValue>& values) {
    const contracts::SlotOrder slots = slotOrderIn(values);
    const std::optional<app::League> league = app::leagueFromText(valueOf(values, "frmMain", "lblLeague"));
    VELTRICK_ASSERT(league.has_value());
    const contracts::ClubList* listed = contracts::kLeagueClubs[static_cast<std::size_t>(*league)].clubs;
    const std::optional<contracts::ClubList> clubs =
        listed != nullptr ? std::optional(*listed)
                          : contracts::stateLeagueClubs(valueOf(values, "frmMain", "lblState"));
    return (clubs && contracts::namesTakeDistinctClubs(slots, *clubs)) ||
           (*league == app::League::AFL &&
            contracts::namesTakeDistinctClubs(slots, contracts::kLocalReservesClubs));
}

}  // namespace

contracts::SlotOrder slotOrderIn(const std::vector<forms::RecordValue>& values) {
    contracts::SlotOrder slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        slots[slot] = valueOf(values, "frmLadderStats", "lbl" + std::string(app::kSlotWords[slot]));
    }
    return slots;
}

const std::vector<CareerEntry>& careerFieldList() {
    return careerLayout().entries;
}

SectionBounds careerSection(CareerSection section) {
    return careerLayout().sections[static_cast<std::size_t>(section)];
}

bool acceptable(const CareerEntry& entry, const forms::RecordValue& value) {
    return value.kind == entry.kind && ruleHolds(entry.rule, value.text);
}

std::string careerFileContents() {
    forms::RecordWriter writer;
    // Every week's close writes the whole list: each field is reached by its screen and name, and its
    // path is spelled out only for an error.
    // The list runs screen by screen: each screen is found once for its run of fields. Reading a field
    // runs no handler, so a screen found stays live through its run.
    forms::ScreenRegistry& screens = forms::registry();
    forms::Form* form = nullptr;
    std::string_view formName;
    for (const CareerEntry& entry : careerFieldList()) {
        if (form == nullptr || entry.screen != formName) {
            form = &screens.get(entry.screen);
            formName = entry.screen;
        }
        const std::string text = form->field(entry.field).property(entry.property);
        switch (entry.kind) {
        case Kind::Text:
            writer.quoted(text);
            break;
        case Kind::Number: {
            const std::optional<double> parsed = forms::parseNumber(text);
            const double number = parsed ? *parsed : forms::toNumber(text, entry.path());
            writer.number(forms::plainText(static_cast<double>(forms::roundHalfEven(number))));
            break;
        }
        case Kind::Flag:
            writer.flag(forms::parseFlag(text));
            break;
        }
    }
    return writer.contents();
}

forms::Result<std::vector<forms::RecordValue>> readCareerValues(std::string_view contents,
                                                                const std::string& source) {
    forms::Result<forms::RecordReader> reader = forms::RecordReader::fromText(contents, source);
    if (!reader) {
        return reader.error();
    }
    std::vector<forms::RecordValue> values;
    values.reserve(careerFieldList().size());
    for (const CareerEntry& entry : careerFieldList()) {
        forms::Result<forms::RecordValue> value = reader->any();
        if (!value) {
            return value.error();
        }
        if (!acceptable(entry, *value)) {
            return forms::FileError(source + ": value " + std::to_string(values.size() + 1) +
                                    " does not fit " + entry.path());
        }
        values.push_back(*value);
    }
    if (!slotOrderFits(values)) {
        return forms::FileError(source + ": the slots do not hold the sixteen clubs of the career's league");
    }
    return values;
}

}  // namespace files
