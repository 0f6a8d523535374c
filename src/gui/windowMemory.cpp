// Window memory made ready ahead of the windows (see windowMemory.h).
#include "gui/windowMemory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace gui {

namespace {

// Each window draws into a block of its own size (a 550 by 420 window holds 0.9 MB), taken when it is
// first shown. On a virtual machine the page faults of such a block cost more than all of the window's
// painting: 3 ms for that window, against 0.1 ms once its pages are in. So the blocks come from the heap
// rather than each from a mapping of its own (returned to the system when freed, faulted in again the
// next time), the heap keeps what is freed, and a reserve at its top is faulted in ahead of the windows.
constexpr std::size_t kSeparateMappingAbove = std::size_t{64} << 20;
constexpr std::size_t kKeepFreedUpTo = std::size_t{256} << 20;
// Several times the windows one action opens (the draft's load opens two of about 0.9 MB each).
constexpr std::size_t kReserve = std::size_t{12} << 20;
constexpr std::size_t kPage = 4096;
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

// The free memory at the heap's top, which the next large blocks are cut from.
std::size_t readyAtTop() {
    return mallinfo2().keepcost;
}

void faultInReserve() {
    auto* reserve = static_cast<volatile unsigned char*>(std::malloc(kReserve));
    if (reserve == nullptr) {
        return;
    }
    // One fault per large page instead of one per 4 KB, where the system grants large pages on request.
    const auto start = reinterpret_cast<std::uintptr_t>(reserve);
    const std::uintptr_t alignedStart = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t alignedEnd = (start + kReserve) & ~(kLargePage - 1);
    if (alignedEnd > alignedStart) {
        madvise(reinterpret_cast<void*>(alignedStart), alignedEnd - alignedStart, MADV_HUGEPAGE);
    }
    for (std::size_t at = 0; at < kReserve; at += kPage) {
        reserve[at] = 0;
    }
    std::free(const_cast<unsigned char*>(reserve));
}

}  // namespace

void prepareWindowMemory() {
    static bool tuned = false;
    static bool keeps = true;
    if (!tuned) {
        tuned = true;
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kSeparateMappingAbove));
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeepFreedUpTo));
    }
    if (!keeps || readyAtTop() >= kReserve / 2) {
        return;
    }
    faultInReserve();
    // An allocator other than the C library's (a sanitizer's) keeps nothing at the heap's top for the
    // windows: the reserve would be faulted in again every time, for nothing.
    keeps = readyAtTop() >= kReserve / 2;
}

}  // namespace gui
