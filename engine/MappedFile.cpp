/*
 * Maps a regular file for the object's lifetime; an empty file counts as open but has no mapping
 * to release.
 */
#include "engine/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

TMappedFile::TMappedFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        size_ = static_cast<std::size_t>(status.st_size);
        // mmap rejects a length of zero, so an empty file skips it and passes the check below with
        // null data.
        void* data = size_ == 0 ? nullptr : mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (data != MAP_FAILED) {
            data_ = static_cast<const char*>(data);
            open_ = true;
        }
    }
    close(fd);
}

TMappedFile::~TMappedFile()
{
    if (data_ != nullptr) {
        munmap(const_cast<char*>(data_), size_);
    }
}
