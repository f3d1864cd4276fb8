/*
 * Keeps pairs of account index and identity in memory, and loads them from and stores them to a
 * text file beside the register. read must come before write, because it sets the path that write
 * uses. add changes only the set in memory, so an addition reaches the disk with the next write.
 */
#include "statements/imported_identities.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/file_replacement.h"

namespace velkor {

bool ImportedIdentities::read(const std::string& register_path, std::string& fault) {
    path_ = (std::filesystem::path(register_path).parent_path() / "VELKOR.IMP").string();
    known_.clear();
    // Passing an error code keeps status from throwing; a failure shows up in the file type
    // instead.
    std::error_code none;
    const std::filesystem::file_status status = std::filesystem::status(path_, none);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    // Anything but a file there (a FIFO would hold the import for ever).
    if (status.type() != std::filesystem::file_type::regular) {
        fault = path_ + " is not a regular file";
        return false;
    }
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        // Only the first tab divides the line, so an identity may hold tabs itself: "12", a tab
        // and "ofx 77" become {12, "ofx 77"}.
        const std::size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string::npos) continue;
        // std::stoi throws for text that is no number and for one outside int; such a line is
        // passed over and the reading goes on.
        try {
            known_.insert({std::stoi(line.substr(0, tab)), line.substr(tab + 1)});
        } catch (const std::exception&) {
            continue;
        }
    }
    if (in.bad()) {
        fault = "cannot read " + path_ + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

std::set<std::string> ImportedIdentities::of_account(int account) const {
    std::set<std::string> found;
    for (const auto& [owner, identity] : known_)
        if (owner == account) found.insert(identity);
    return found;
}

void ImportedIdentities::add(int account, const std::string& identity) {
    known_.insert({account, identity});
}

bool ImportedIdentities::write(std::string& fault) const {
    std::string text;
    for (const auto& [owner, identity] : known_)
        text += std::to_string(owner) + '\t' + identity + '\n';
    FileReplacement replacement;
    if (replacement.begin(path_) != FileReplacement::Start::Ready) {
        fault = "cannot write " + path_ + ".new";
        return false;
    }
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (replacement.file().write_at(0, bytes) != bytes.size() || !replacement.commit()) {
        fault = "cannot write " + path_;
        return false;
    }
    return true;
}

}  // namespace velkor
