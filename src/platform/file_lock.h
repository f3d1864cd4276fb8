#pragma once

namespace velkor {

// Advisory lock that keeps two programs from writing one file at once. It is
// held by the open file and goes with its last close.
enum class LockResult { Held, InUse };

// Takes the exclusive lock without waiting. A file system without locks
// counts as held: nothing better can be done there.
LockResult lock_for_writing(int fd);
// Takes a shared lock without waiting, for readers that must not see the
// file while a writer holds it; InUse while a writer does.
LockResult lock_for_reading(int fd);

}  // namespace velkor
