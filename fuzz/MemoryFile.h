#pragma once
// What the fuzz targets of the two PDF modules share: the input as a file
// without a name, since the modules open documents by name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace tamblor::fuzz {

class MemoryFile {
public:
    MemoryFile(const std::uint8_t *data, std::size_t size) : fd_(::memfd_create("pdf", 0))
    {
        if (fd_ < 0 || ::write(fd_, data, size) != static_cast<ssize_t>(size))
            std::abort();
        name_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~MemoryFile() { ::close(fd_); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;
    const char *name() const { return name_.c_str(); }

private:
    int fd_;
    std::string name_;
};

} // namespace tamblor::fuzz
