// Reports a broken invariant and stops.
#include "forms/assert.h"

#include <cstdio>
#include <cstdlib>

namespace forms {

void assertionFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace forms
