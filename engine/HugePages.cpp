#include "HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace {

constexpr std::uintptr_t HugePageSize = std::uintptr_t{2} << 20;

} // namespace

void AdviseHugePages(const void* data, std::size_t size)
{
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + HugePageSize - 1) & ~(HugePageSize - 1);
    const std::uintptr_t end = (start + size) & ~(HugePageSize - 1);
    if (first < end) {
        // The advice fails only where huge pages are not built into the kernel: then 4 KiB pages it is.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
}
