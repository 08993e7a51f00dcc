#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A regular file mapped read-only: the page cache's own pages, read without a copy, and mapped whole
// at once (MAP_POPULATE) rather than a fault per page as the reader walks it.
class TMappedFile {
public:
    // A file that cannot be opened, or is no regular file, is left unopened.
    explicit TMappedFile(const std::string& path);
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;
    ~TMappedFile();

    bool IsOpen() const { return open_; }
    std::string_view Bytes() const { return {data_, data_ == nullptr ? 0 : size_}; }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool open_ = false;
};
