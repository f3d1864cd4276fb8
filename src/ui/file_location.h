#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/file_replacement.h"

namespace velkor {

// Asks where a new file `name` is to be created, beginning with the
// suggested location (used unchanged the first time when not empty), and
// asks before an existing file there is destroyed. An existing file that
// another VELKOR holds is never destroyed: the user is told and asked again.
// Begins `replacement` of the file there and sets the new version's length
// to `size`; the old file stays as it was until the caller commits. The
// location becomes where the file is made. False when the user escaped.
bool new_file_location(std::string& location, std::string_view name, std::int64_t size,
                       FileReplacement& replacement);

// new_file_location for files written record by record afterwards (the
// lists): the new, sized file takes the old one's place at once. Answers it
// open, or closed when the user escaped.
File new_file_replacing(std::string& location, std::string_view name, std::int64_t size);

// Choices find_file offers when the file is not found.
constexpr int kOfferChoices = 1;     // "Look elsewhere" and "Retry"; without it the search ends
constexpr int kOfferCreate = 2;      // also "Create new file"
constexpr int kOfferChangeName = 4;  // also "change file Name"

// How a search ended.
constexpr int kFileAbandoned = 0;
constexpr int kFileFound = 1;
constexpr int kFileCreateChosen = 2;
constexpr int kFileNameChosen = 4;

struct FoundFile {
    File file;  // open when found
    bool read_only = false;
    int code = kFileAbandoned;
};

// Opens the existing file `name` at `location`, looking for it where the
// user directs. With `need_write`, a file that may not be written is opened
// read-only only when the user agrees. `help` is the help line of the
// location prompt. The location becomes where the file was found (restored
// when it was not found and no choices were offered).
FoundFile find_file(std::string_view name, std::string& location, bool need_write, int options,
                    std::string_view help);

// Asks whether the existing `name` may be overwritten; true for Yes.
bool confirm_overwrite(std::string_view name);

}  // namespace velkor
