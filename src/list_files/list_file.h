#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/file_replacement.h"

namespace velkor {

// The texts with which a list file reports its failed transfers. Each is a
// printf format: `seek_on_read` gets the offset, `short_read` the count read,
// `seek_on_write` the offset sought and the position found, `short_write` the
// count requested, the count written and the offset. `write_failed` is shown
// from the second failed write on.
struct ListFileTexts {
    const char* seek_on_read;
    const char* short_read;
    const char* seek_on_write;
    const char* short_write;
    const char* write_failed;
};

// A list file of fixed-size records numbered from 1, read and written one
// record at a time. It keeps the position its last transfer left it at and
// positions the file only when a record lies elsewhere. The first write of a
// session copies the whole file into a new version beside it; from then on
// every transfer goes to that copy, which takes the file's place only when
// the session closes without a failed write. A failure thus never leaves a
// file that is part old, part new.
struct ListFile {
    File file;
    std::string path;
    int record_size = 0;
    int most_records = 0;  // the records a list can use; bytes past them are never read
    const ListFileTexts* texts = nullptr;
    std::int64_t position = 0;
    int write_failures = 0;
    bool writable = false;                  // false also once writing has failed twice
    std::unique_ptr<FileReplacement> copy;  // set from the first write of the session on
};

// Takes the write lock on a list file just created as `name`; when another
// VELKOR holds it, says so and answers false.
bool lock_new_list_file(File& file, std::string_view name);

// Puts a freshly opened file of `record_size`-byte records, at most
// `most_records` of them in use, found at `path`, in place, to report with
// `texts`; nothing has failed yet.
void list_file_attach(ListFile& list, File file, std::string path, bool writable, int record_size,
                      int most_records, const ListFileTexts& texts);

// The file the session reads and writes: the copy once one was made.
const File& list_data(const ListFile& list);

// Ends the session: the copy takes the file's place when no write failed,
// and is abandoned, with the failure reported, otherwise. The file is closed;
// a closed file is left alone.
void list_close(ListFile& list);

// Reads record `record` into `buffer` (record_size bytes). A failure is
// reported and leaves the buffer zeroed.
bool list_read(ListFile& list, int record, std::span<std::uint8_t> buffer);
// Writes record `record` from `buffer`. A failure is reported and counted;
// from the second one on the file is no longer written. Nothing is written
// while the file is not writable.
bool list_write(ListFile& list, int record, std::span<const std::uint8_t> buffer);

}  // namespace velkor
