// The award counters of one league level: a data screen of the career.
#pragma once

#include "app/league.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "season/awardScreens_table.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace season {

// The four award screens are one design: a heading, a row per counter, and OK.
class AwardScreen : public forms::Form {
public:
    AwardScreen(std::string name, std::string caption, std::string_view heading, std::span<const AwardRowDesign> rows);

    forms::Label lblHeading;
    // Row by row: the title, then its counter, "0" at design.
    std::deque<forms::Label> titles;
    std::deque<forms::Label> counters;
    forms::Button cmdOK;

    // The counter a design row names (lblMVP, lblBrownlow); a name the screen lacks is a programmer error.
    forms::Label& counter(std::string_view name);

private:
    void cmdOK_Click();
};

// The award screen of a league (app::kLeagues names it), created if it is not live.
AwardScreen& awardScreenOf(app::League league);

}  // namespace season
