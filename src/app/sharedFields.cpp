// The shared fields' paths, written once.
#include "app/sharedFields.h"

#include "forms/assert.h"
#include "forms/errors.h"
#include "forms/registry.h"

#include <string_view>

namespace app {

namespace {

inline constexpr std::string_view kCareerName = "frmSetup.txtCareer";
inline constexpr std::string_view kPlayerName = "frmMain.lblName";
inline constexpr std::string_view kRoundsCompleted = "frmMain.lblMatches";
inline constexpr std::string_view kLeague = "frmMain.lblLeague";
inline constexpr std::string_view kClub = "frmMain.lblTeam";
inline constexpr std::string_view kPlay = "frmMain.cmdPlay";
inline constexpr std::string_view kGearOverall = "frmMain.pbGearOverall";
inline constexpr std::string_view kContractCountdown = "frmContracts.lblMatches";
inline constexpr std::string_view kLadderGrid = "frmLadder.grdLadder";
// The slot order's fields are on this screen, each named "lbl" and a slot word.
inline constexpr std::string_view kSlotScreen = "frmLadderStats";

// Slot n's field name, built once: the match clock reads the slots every minute.
const std::string& slotFieldName(int slot) {
    static const std::array<std::string, kClubs> names = [] {
        std::array<std::string, kClubs> built;
        for (std::size_t i = 0; i < built.size(); ++i) {
            built[i] = "lbl" + std::string(kSlotWords[i]);
        }
        return built;
    }();
    return names[static_cast<std::size_t>(slot - 1)];
}

// The sixteen slot fields of the slot screen, found by name once for each creation of the screen:
// a clock minute, a simulated match and the ladder each read the slot order.
const std::array<forms::Label*, kClubs>& slotFields() {
    static std::uint64_t seen = 0;
    static std::array<forms::Label*, kClubs> fields{};
    forms::Form& screen = forms::registry().get(kSlotScreen);
    if (screen.serial() != seen) {
        for (int slot = 1; slot <= kClubs; ++slot) {
            forms::Control& field = screen.field(slotFieldName(slot));
            VELTRICK_ASSERT(field.kind() == forms::ControlKind::Label);
            fields[static_cast<std::size_t>(slot - 1)] = &forms::as<forms::Label>(field);
        }
        seen = screen.serial();
    }
    return fields;
}

// A name as its field holds it. Only checked names are written there, so one that fails its check
// is a wrong value in the field, never a file name to try.
template <NameOf Kind>
GameName<Kind> heldName(std::string_view path, const std::string& text) {
    if (std::optional<GameName<Kind>> name = GameName<Kind>::from(text)) {
        return *std::move(name);
    }
    throw forms::FieldError(std::string(path) + " holds no name its files can take: \"" + text + "\"");
}

}  // namespace

forms::TextBox& careerNameField() {
    return forms::fieldAs<forms::TextBox>(kCareerName);
}

bool careerNamed() {
    return !careerNameField().text().empty();
}

CareerName careerName() {
    return heldName<NameOf::Career>(kCareerName, careerNameField().text());
}

std::filesystem::path careerFilePath(GameFile file) {
    return gameFilePath(file, careerName());
}

forms::Label& playerNameField() {
    return forms::fieldAs<forms::Label>(kPlayerName);
}

std::string playerName() {
    return playerNameField().caption();
}

PlayerName historyName() {
    return heldName<NameOf::Player>(kPlayerName, playerName());
}

forms::Label& roundsCompletedField() {
    return forms::fieldAs<forms::Label>(kRoundsCompleted);
}

double roundsCompleted() {
    return roundsCompletedField().number();
}

forms::Label& leagueField() {
    return forms::fieldAs<forms::Label>(kLeague);
}

std::optional<League> league() {
    return leagueFromText(leagueField().caption());
}

forms::Label& clubField() {
    return forms::fieldAs<forms::Label>(kClub);
}

std::string club() {
    return clubField().caption();
}

forms::Button& playButton() {
    return forms::fieldAs<forms::Button>(kPlay);
}

forms::ProgressBar& gearOverallBar() {
    return forms::fieldAs<forms::ProgressBar>(kGearOverall);
}

forms::Label& contractCountdownField() {
    return forms::fieldAs<forms::Label>(kContractCountdown);
}

forms::Grid& ladderGrid() {
    return forms::fieldAs<forms::Grid>(kLadderGrid);
}

forms::Label& slotField(int slot) {
    VELTRICK_ASSERT(slot >= 1 && slot <= kClubs);
    return *slotFields()[static_cast<std::size_t>(slot - 1)];
}

int slotOf(std::string_view club) {
    const auto& fields = slotFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]->caption() == club) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

std::array<std::string, kClubs> slotOrder() {
    const auto& fields = slotFields();
    std::array<std::string, kClubs> slots;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        slots[i] = fields[i]->caption();
    }
    return slots;
}

}  // namespace app
