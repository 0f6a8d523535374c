// The one assertion for broken invariants: a programmer error stops with file, line and condition.
#pragma once

namespace forms {
[[noreturn]] void assertionFailed(const char* condition, const char* file, int line);
}

#define VELTRICK_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::forms::assertionFailed(#condition, __FILE__, __LINE__))
