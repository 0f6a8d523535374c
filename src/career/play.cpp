// PLAY on the career screen: opens the week's round.
#include "career/play.h"

namespace career {

void Play() {}

}  // namespace career
