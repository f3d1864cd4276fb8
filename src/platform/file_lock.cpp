#include "platform/file_lock.h"

#include <sys/file.h>

#include <cerrno>

namespace velkor {

LockResult lock_for_writing(int fd) {
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? LockResult::InUse : LockResult::Held;
    }
    return LockResult::Held;
}

}  // namespace velkor
