#include "platform/file_replacement.h"

#include "platform/file_lock.h"

namespace velkor {

namespace {

// A lock that another program holds on the file at `path`; a name that
// cannot be opened (none there, or a symbolic link) holds none.
bool locked_elsewhere(const std::string& path, File& holder) {
    if (!holder.open_no_follow(path)) return false;
    // A lock taken here stays with holder after the return, so the caller's File decides how long
    // it lasts.
    return lock_for_writing(holder.descriptor()) == LockResult::InUse;
}

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

FileReplacement::Start FileReplacement::begin(const std::string& path, TargetLock lock) {
    abandon();
    // The file held open is the one its links lead to; a file destroyed for
    // a new one is replaced by name, and a link there never followed.
    path_ = lock == TargetLock::AlreadyHeld ? link_target(path) : path;
    new_version_path_ = path_ + ".new";
    if (lock == TargetLock::Take && locked_elsewhere(path_, old_)) {
        old_.close();
        return Start::InUse;
    }
    File stale;
    if (locked_elsewhere(new_version_path_, stale)) {
        old_.close();
        return Start::InUse;
    }
    remove_file(new_version_path_);
    stale.close();
    if (!new_version_.create_new(new_version_path_)) {
        old_.close();
        return Start::Failed;
    }
    active_ = true;
    lock_for_writing(new_version_.descriptor());
    old_identity_ = identity_of(path_);
    if (old_identity_) new_identity_ = give_identity(new_version_.descriptor(), *old_identity_);
    return Start::Ready;
}

bool FileReplacement::keeps_owner() const {
    return !old_identity_ || (old_identity_->owner == new_identity_.owner &&
                              old_identity_->group == new_identity_.group);
}

std::string FileReplacement::owner_change_text(std::string_view name) const {
    if (keeps_owner()) return "";
    return std::string(name) + " belongs to " + owner_text(*old_identity_) +
           "; its new version can only belong to " + owner_text(new_identity_) + ".";
}

bool FileReplacement::commit() {
    if (!active_) return false;
    // A new version flushed since its last write is not flushed again.
    const bool flushed = !new_version_.unsynced() || new_version_.sync();
    if (!flushed || !replace_file(new_version_path_, path_)) {
        abandon();
        return false;
    }
    active_ = false;
    old_.close();
    directory_flushed_ = sync_directory_of(path_);
    return true;
}

void FileReplacement::abandon() {
    if (active_) {
        new_version_.close();
        remove_file(new_version_path_);
        active_ = false;
    }
    old_.close();
}

}  // namespace velkor
