#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace velkor {

File::~File() { close(); }

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool File::open(const std::string& path, Mode mode) {
    close();
    int flags = (mode == Mode::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    fd_ = ::open(path.c_str(), flags);
    return fd_ >= 0;
}

bool File::create(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

std::size_t File::read_at(std::int64_t offset, std::span<std::uint8_t> out) const {
    std::size_t done = 0;
    while (fd_ >= 0 && done < out.size()) {
        ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::size_t File::write_at(std::int64_t offset, std::span<const std::uint8_t> data) const {
    std::size_t done = 0;
    while (fd_ >= 0 && done < data.size()) {
        ssize_t n = ::pwrite(fd_, data.data() + done, data.size() - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::int64_t File::seek(std::int64_t offset) const {
    return fd_ < 0 ? -1 : ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
}

std::int64_t File::length() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool File::set_length(std::int64_t length) const {
    return fd_ >= 0 && ::ftruncate(fd_, length) == 0;
}

bool File::sync() const { return fd_ >= 0 && ::fsync(fd_) == 0; }

bool File::close() {
    if (fd_ < 0) return true;
    int result = ::close(std::exchange(fd_, -1));
    return result == 0;
}

void let_oversized_writes_fail() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace velkor
