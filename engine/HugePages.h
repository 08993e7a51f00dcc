#pragma once

#include <cstddef>

// The dictionary and its indexes are about a hundred megabytes of tables written once at start, front to
// back. With 4 KiB pages every page costs the kernel a fault, and on a virtual machine the faults are
// most of the start-up time; with 2 MiB pages they are a few dozen.

// Asks the kernel to back the whole 2 MiB pages inside [data, data + size) with huge pages when they are
// first touched. Memory touched before keeps its pages. A hint: where the kernel cannot, nothing changes.
void AdviseHugePages(const void* data, std::size_t size);

// Reserves room for `count` elements in a vector or string, to be backed by huge pages.
template <typename TContainer>
void ReserveOnHugePages(TContainer& container, std::size_t count)
{
    container.reserve(count);
    AdviseHugePages(container.data(), container.capacity() * sizeof(typename TContainer::value_type));
}
