// The award counters of one league level: a data screen of the career.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <string>

namespace season {

// The four award screens hold the same counters, one screen per league level.
class AwardScreen : public forms::Form {
public:
    AwardScreen(std::string name, std::string caption);

    forms::Label lblCaptainTitle;
    // Seasons as club captain at this level; only PLAY's captaincy selection raises it.
    forms::Label lblCaptain;
};

}  // namespace season
