#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Small helpers shared by the fuzz targets.

// The fuzzer's bytes as a string view.
inline std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The bytes split at every `separator` (the pieces between them, empty ones included).
inline std::vector<std::string> SplitAt(std::string_view bytes, char separator)
{
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = bytes.find(separator);
        pieces.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            return pieces;
        bytes.remove_prefix(end + 1);
    }
}

// Stops the run with a message when an invariant does not hold; libFuzzer keeps the input that did it.
#define FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition);             \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (false)
