#pragma once

#include "engine/HugePages.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

// A hash index over numbered items (0, 1, 2, ...) by a text key that each item has: for a key, the
// items with that key, in increasing order. One flat table and one link per item, so that building an
// index over a few hundred thousand dictionary lines takes no allocation per line.
// `TKeyOf` maps an item number to its key (a view that outlives the index).
template <typename TKeyOf>
class TKeyIndex {
public:
    static constexpr std::uint32_t NoItem = std::numeric_limits<std::uint32_t>::max();

    // An index over the items 0 to itemCount - 1 whose key is not empty.
    TKeyIndex(std::uint32_t itemCount, TKeyOf keyOf)
        : keyOf_(std::move(keyOf))
    {
        const std::size_t slotCount = std::bit_ceil(std::max<std::size_t>(2 * static_cast<std::size_t>(itemCount), 16));
        slots_.resize(slotCount, Empty);
        next_.resize(itemCount, NoItem);
        const std::size_t mask = slots_.size() - 1;
        // Added from the last item back, each in front of its chain, so that chains run in item order.
        for (std::uint32_t item = itemCount; item-- > 0;) {
            const std::string_view key = keyOf_(item);
            if (key.empty()) {
                continue;
            }
            std::size_t slot = Hash(key) & mask;
            while (slots_[slot] != Empty && keyOf_(slots_[slot]) != key) {
                slot = (slot + 1) & mask;
            }
            next_[item] = slots_[slot] == Empty ? NoItem : slots_[slot];
            slots_[slot] = item;
        }
    }

    // The first item with the key, or NoItem.
    std::uint32_t First(std::string_view key) const
    {
        if (key.empty()) {
            return NoItem;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = Hash(key) & mask; slots_[slot] != Empty; slot = (slot + 1) & mask) {
            if (keyOf_(slots_[slot]) == key) {
                return slots_[slot];
            }
        }
        return NoItem;
    }

    // The item after this one with the same key, or NoItem.
    std::uint32_t Next(std::uint32_t item) const { return next_[item]; }

private:
    static constexpr std::uint32_t Empty = NoItem;

    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    TKeyOf keyOf_;
    THugeVector<std::uint32_t> slots_;
    THugeVector<std::uint32_t> next_;
};
