// The award counters of one league level: a data screen of the career.
#pragma once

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

private:
    void cmdOK_Click();
};

}  // namespace season
