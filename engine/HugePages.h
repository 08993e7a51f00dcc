#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The dictionary and its indexes are about a hundred megabytes of tables written once at start, front to
// back. With 4 KiB pages every page costs the kernel a fault, and on a virtual machine the faults are most
// of the start-up time; with 2 MiB pages they are a few dozen.

// Blocks of a megabyte or more on whole 2 MiB pages of their own, which the kernel is asked to back with
// huge pages (a hint: where it cannot, they get 4 KiB pages as usual); smaller blocks as usual.
void* AllocateOnHugePages(std::size_t size);
void FreeOnHugePages(void* data, std::size_t size) noexcept;

template <typename T>
struct THugePageAllocator {
    using value_type = T;

    THugePageAllocator() = default;
    template <typename TOther>
    THugePageAllocator(const THugePageAllocator<TOther>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateOnHugePages(count * sizeof(T))); }
    void deallocate(T* data, std::size_t count) noexcept { FreeOnHugePages(data, count * sizeof(T)); }

    template <typename TOther>
    bool operator==(const THugePageAllocator<TOther>&) const noexcept
    {
        return true;
    }
};

template <typename T>
using THugeVector = std::vector<T, THugePageAllocator<T>>;

using THugeString = std::basic_string<char, std::char_traits<char>, THugePageAllocator<char>>;
