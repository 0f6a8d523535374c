// A round file written with CR LF line ends, one include continued over two lines and the last line
// ending in a continuation, which the compiler reads as if a newline followed.
#include \
    "season/weekClose.h"
#include "season/weekClose.h" \
