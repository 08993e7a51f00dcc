#include "engine/HugePages.h"

#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePageSize = std::size_t{2} << 20;
constexpr std::size_t SmallestOnHugePages = HugePageSize / 2;

std::size_t WholeHugePages(std::size_t size) { return (size + HugePageSize - 1) & ~(HugePageSize - 1); }

} // namespace

void* AllocateOnHugePages(std::size_t size)
{
    if (size < SmallestOnHugePages) {
        return ::operator new(size);
    }
    void* data = ::operator new(WholeHugePages(size), std::align_val_t{HugePageSize});
    // The advice fails only where huge pages are not built into the kernel: then 4 KiB pages it is.
    madvise(data, WholeHugePages(size), MADV_HUGEPAGE);
    return data;
}

void FreeOnHugePages(void* data, std::size_t size) noexcept
{
    // The unsized forms: not every compiler declares the sized ones by default.
    if (size < SmallestOnHugePages) {
        ::operator delete(data);
    } else {
        ::operator delete(data, std::align_val_t{HugePageSize});
    }
}
