/*
 * Takes flock locks without waiting and reduces the outcome to two answers.
 */
#include "platform/file_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace velkor {

namespace {

LockResult take_lock(int fd, int kind) {
    while (flock(fd, kind | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // EWOULDBLOCK means a conflicting lock exists. Other errors answer Held, so Held alone
        // does not prove that a lock was taken.
        return errno == EWOULDBLOCK ? LockResult::InUse : LockResult::Held;
    }
    return LockResult::Held;
}

}  // namespace

LockResult lock_for_writing(int fd) { return take_lock(fd, LOCK_EX); }
LockResult lock_for_reading(int fd) { return take_lock(fd, LOCK_SH); }

}  // namespace velkor
