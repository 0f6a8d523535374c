// The career records screen: the player's career figures in each league, opened from the career screen.
#pragma once

#include "app/league.h"
#include "forms/controls.h"
#include "forms/family.h"
#include "forms/form.h"

#include <array>
#include <string_view>

namespace career {

// The nine career figures of a league, top to bottom on the screen.
enum class CareerStat { Matches, Disposals, Goals, Behinds, MostDisposals, MostGoals, AverageDisposals, AverageGoals, BOGs };

// The figure words of the field names, in CareerStat order (lblLocalMatches .. lblAFLBOGs); saved in the career file.
inline constexpr auto kCareerStats = std::to_array<std::string_view>({
    "Matches", "Disposals", "Goals", "Behinds", "MostDisposals", "MostGoals", "AverageDisposals", "AverageGoals", "BOGs",
});
static_assert(kCareerStats.size() == static_cast<std::size_t>(CareerStat::BOGs) + 1, "one word per CareerStat");

inline constexpr std::size_t kLeagueCount = app::kLeagues.size();
using RecordColumn = forms::Family<forms::Label, kCareerStats.size()>;

class FrmRecords : public forms::Form {
public:
    FrmRecords();

    // One figure of the league's column.
    forms::Label& record(app::League league, CareerStat stat);

    forms::Label lblHeading;
    forms::Label lblName;
    forms::Label lblLevel;
    forms::Family<forms::Label, kLeagueCount> lblLevelHeadings;
    forms::Family<forms::Label, kCareerStats.size()> lblStatTitles;
    // The 36 figures lbl{Prefix}{Stat}, a column per league, lowest league first.
    forms::Family<RecordColumn, kLeagueCount> lblRecords;
    // Under each column, the way to that league's award counters.
    forms::Button cmdLocalAwards;
    forms::Button cmdRegionalAwards;
    forms::Button cmdStateAwards;
    forms::Button cmdAFLAwards;
    forms::Button cmdOK;

private:
    void cmdLocalAwards_Click();
    void cmdRegionalAwards_Click();
    void cmdStateAwards_Click();
    void cmdAFLAwards_Click();
    void cmdOK_Click();
};

FrmRecords& frmRecords();

}  // namespace career
