// The career screen's way into the sponsorship screen (its Sponsorship button and key O).
#pragma once

namespace career {

void openSponsorship();

}  // namespace career
