/*
 * Puts one set of positioned operations over two kinds of storage, a file descriptor or a buffer
 * in memory. The opening methods close whatever the object held first, so at most one of the two
 * is in use, and reads and writes take the path of the one present. Writes, length changes,
 * flushes and renames ask the fault layer before they touch anything. The unsynced flag is raised
 * by changes and lowered by a successful sync or by closing.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <utility>

#include "platform/file_faults.h"

namespace velkor {

File::~File() { close(); }

// The source is left with descriptor -1 and no buffer, so its destructor has nothing to close.
File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      memory_(std::move(other.memory_)),
      unsynced_(std::exchange(other.unsynced_, false)) {}

File& File::operator=(File&& other) noexcept {
    // Without this test a self-assignment would close the very descriptor it is to keep.
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        memory_ = std::move(other.memory_);
        unsynced_ = std::exchange(other.unsynced_, false);
    }
    return *this;
}

bool File::open(const std::string& path, Mode mode) {
    close();
    // Without waiting: opening a FIFO for reading would wait for a writer.
    const int flags = (mode == Mode::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    fd_ = ::open(path.c_str(), flags);
    if (fd_ < 0) return false;
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    return true;
}

bool File::is_regular() const {
    if (memory_) return true;
    struct stat st {};
    return fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

bool File::create(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Creating or truncating is itself a change to flush, even before a byte is written.
    unsynced_ = true;
    return fd_ >= 0;
}

bool File::create_new(const std::string& path) {
    close();
    // O_EXCL joins the check and the creation in one step, so two processes cannot both create the
    // name.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    unsynced_ = true;
    return fd_ >= 0;
}

bool File::read_into_memory(const File& source, std::int64_t length) {
    close();
    // The clamp keeps a negative length from becoming a huge size; the test below still compares
    // with the length as given.
    const auto size = static_cast<std::size_t>(std::max<std::int64_t>(length, 0));
    auto memory = std::make_unique<MemoryFile>(size);
    if (memory->length() != length || source.read_at(0, memory->starting_bytes()) != size)
        return false;
    // The buffer is adopted only once it is full, so a failure leaves the object closed.
    memory_ = std::move(memory);
    return true;
}

bool File::open_no_follow(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    return fd_ >= 0;
}

std::size_t File::read_at(std::int64_t offset, std::span<std::uint8_t> out) const {
    if (memory_) return memory_->read_at(offset, out);
    std::size_t done = 0;
    while (fd_ >= 0 && done < out.size()) {
        // pread may transfer less than asked, hence the loop. Asking 100 bytes at offset 50 of a
        // 120-byte file gets 70, then 0, and the answer is 70.
        ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::size_t File::write_at(std::int64_t offset, std::span<const std::uint8_t> data) const {
    if (!is_open()) return 0;
    // One call counts as one change, however many pwrite calls it takes.
    const FileWritePlan plan = plan_file_write(data.size());
    if (plan.fails) return 0;
    // Raised before writing, since a write that fails midway may already have changed the file.
    unsynced_ = true;
    std::size_t done = 0;
    if (memory_) done = memory_->write_at(offset, data.first(plan.length));
    while (fd_ >= 0 && done < plan.length) {
        ssize_t n = ::pwrite(fd_, data.data() + done, plan.length - done, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Comes after the loop so that a torn write has put its half in place before the process is
    // killed.
    file_write_done(plan);
    return done;
}

std::int64_t File::seek(std::int64_t offset) const {
    if (memory_) return offset >= 0 ? offset : -1;
    return fd_ < 0 ? -1 : ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET);
}

std::int64_t File::length() const {
    if (memory_) return memory_->length();
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool File::set_length(std::int64_t length) const {
    // The open test comes first, so a call on a closed file is not counted as a change.
    if (!is_open() || file_change_fails()) return false;
    unsynced_ = true;
    if (!memory_) return ::ftruncate(fd_, length) == 0;
    return length >= 0 && memory_->set_length(length);
}

bool File::sync() const {
    if (!is_open() || file_change_fails()) return false;
    // A failed flush leaves the unsynced flag raised; a file in memory has nothing to flush.
    if (fd_ >= 0 && ::fsync(fd_) != 0) return false;
    unsynced_ = false;
    return true;
}

bool File::close() {
    memory_.reset();
    unsynced_ = false;
    if (fd_ < 0) return true;
    // The member is reset whatever close answers, so the same number, which may soon belong to
    // another file, is not closed twice.
    int result = ::close(std::exchange(fd_, -1));
    return result == 0;
}

void let_oversized_writes_fail() { std::signal(SIGXFSZ, SIG_IGN); }

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "a/b.dat" gives "a", "/b.dat" gives "/" rather than an empty string, and "b.dat" gives ".".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool replace_file(const std::string& from, const std::string& to) {
    return !file_change_fails() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool sync_directory_of(const std::string& path) {
    const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = !file_change_fails() && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when the flush
    // failed.
    return ::close(fd) == 0 && synced;
}

bool remove_file(const std::string& path) { return ::unlink(path.c_str()) == 0; }

}  // namespace velkor
