// The award counters of one league level.
#include "season/awardScreen.h"

namespace season {

AwardScreen::AwardScreen(std::string name, std::string caption)
    : Form(std::move(name), {.caption = std::move(caption), .width = 4200, .height = 1200}),
      VELTRICK_FIELD(lblCaptainTitle, {.caption = "Seasons as Captain:"}, {240, 360, 2400, 255}),
      VELTRICK_FIELD(lblCaptain, {.caption = "0", .alignment = forms::Alignment::Right}, {2760, 360, 960, 255}) {}

}  // namespace season
