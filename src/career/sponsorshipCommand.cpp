// The sponsorship screen's opening; the screen is still to come, so for now nothing opens.
#include "career/sponsorshipCommand.h"

namespace career {

void openSponsorship() {}

}  // namespace career
