// The setup screen's fixed entries, its messages, the hidden name codes and the screens a new career creates.
#pragma once

#include "app/gameFiles.h"
#include "app/shape.h"
#include "career/frmMain.h"
#include "forms/controls.h"

#include <array>
#include <string_view>

namespace career {

inline constexpr std::string_view kFillOutMessage = "Please fill out the information correctly";
inline constexpr std::string_view kCareerNameMissingMessage = "Please enter the career name you wish to use";
inline constexpr std::string_view kCareerNamePlainMessage =
    "Please enter a career name using only letters, digits, spaces, '-' and '_'";
// The names' length limits are the game's own, so their refusals say what is wrong.
inline constexpr std::string_view kNameTooLongMessage = "Please enter a name of at most 64 letters";
inline constexpr std::string_view kNameTooLongForFilesMessage =
    "Please enter a shorter name: this one is too long for a file name on this computer";
inline constexpr std::string_view kCareerNameTooLongMessage = "Please enter a career name of at most 64 letters";
static_assert(app::kMaxNameCharacters == 64, "the messages say the limit");

inline constexpr auto kStates = std::to_array<std::string_view>({
    "ACT",
    "New South Wales",
    "Northern Territory",
    "Queensland",
    "South Australia",
    "Tasmania",
    "Victoria",
    "Western Australia",
});
static_assert(kStates.size() == 8);

// In the order the setup's list offers them.
using app::kPositions;

// A career-screen field a name code writes.
struct CodeWrite {
    forms::Label FrmMain::*field;
    std::string_view value;
};

// Player names with a fixed effect, tested in this order; an empty message shows nothing.
struct HiddenNameCode {
    std::string_view name;
    std::string_view message;
    std::array<CodeWrite, 2> writes;
    int writeCount;
};

inline constexpr auto kHiddenNameCodes = std::to_array<HiddenNameCode>({
    {"Gold Hoop",        "Dang... Well done", {{{&FrmMain::lblBankBalance, "1000000000"}, {}}},                 1},
    {"Quick Elf",        "Nice try mate ;)",  {{{}, {}}},                                                       0},
    {"Rapid Comet Wolf", "",                  {{{&FrmMain::lblLeague, "AFL"}, {}}},                             1},
    {"73 Month Big Ox",  "",                  {{{&FrmMain::lblAge, "40"}, {&FrmMain::lblBankBalance, "1000000000"}}}, 2},
});
static_assert(kHiddenNameCodes.size() == 4);

// The data screens of a new career, created in this order: the contract screen's load forms the first
// season before the career screen's load copies the setup.
inline constexpr auto kNewCareerScreens = std::to_array<std::string_view>({
    "frmSponsorJumper", "frmSponsorShorts",  "frmSponsorBoots", "frmSponsorSocks", "frmSponsorMajor",
    "frmContracts",     "frmLocalAwards",    "frmRegionalAwards", "frmStateAwards", "frmAFLAwards",
    "frmMain",          "frmSponsorship",    "frmRecords",      "frmRecordsTeam",  "frmResults",
    "frmLadder",        "frmLadderStats",    "frmTeam",
});
static_assert(kNewCareerScreens.size() == 18);

}  // namespace career
