// The career records screen: the player's career figures in each league, opened from the career screen.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <array>
#include <string_view>

namespace career {

// The nine career figures of a league, top to bottom on the screen.
enum class CareerStat { Matches, Disposals, Goals, Behinds, MostDisposals, MostGoals, AverageDisposals, AverageGoals, BOGs };

// The league words of the records' field names, one column each, lowest league first; saved in the career file.
inline constexpr auto kRecordPrefixes = std::to_array<std::string_view>({"Local", "Regional", "State", "AFL"});
// The figure words of the field names, in CareerStat order: lblLocalMatches .. lblAFLBOGs.
inline constexpr auto kCareerStats = std::to_array<std::string_view>({
    "Matches", "Disposals", "Goals", "Behinds", "MostDisposals", "MostGoals", "AverageDisposals", "AverageGoals", "BOGs",
});
static_assert(kCareerStats.size() == static_cast<std::size_t>(CareerStat::BOGs) + 1, "one word per CareerStat");

using RecordColumn = std::array<forms::Label, kCareerStats.size()>;

class FrmRecords : public forms::Form {
public:
    FrmRecords();

    // Figure `stat` of the league column 0 (Local Reserves) .. 3 (AFL).
    forms::Label& record(int column, CareerStat stat);

    forms::Label lblHeading;
    forms::Label lblNameCaption;
    forms::Label lblName;
    forms::Label lblLevel;
    std::array<forms::Label, kRecordPrefixes.size()> lblLevelHeadings;
    std::array<forms::Label, kCareerStats.size()> lblStatTitles;
    // The 36 figures lbl{Prefix}{Stat}, a column per league.
    std::array<RecordColumn, kRecordPrefixes.size()> lblRecords;
    forms::Button cmdOK;

private:
    void cmdOK_Click();
};

FrmRecords& frmRecords();

}  // namespace career
