// The award counters of one league level.
#include "season/awardScreen.h"

namespace season {

AwardScreen::AwardScreen(std::string name, std::string caption)
    : Form(std::move(name), {.caption = std::move(caption), .width = 4200, .height = 1200}),
      lblCaptainTitle{*this, "lblCaptainTitle", {.caption = "Seasons as Captain:"}, {240, 360, 2400, 255}},
      lblCaptain{*this, "lblCaptain", {.caption = "0", .alignment = forms::Alignment::Right}, {2760, 360, 960, 255}} {}

}  // namespace season
