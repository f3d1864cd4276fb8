#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/file.h"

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
// positions the file only when a record lies elsewhere.
struct ListFile {
    File file;
    int record_size = 0;
    const ListFileTexts* texts = nullptr;
    std::int64_t position = 0;
    int write_failures = 0;
    bool writable = false;  // false also once writing has failed twice
};

// Takes the write lock on a list file just created as `name`; when another
// VELKOR holds it, says so and answers false.
bool lock_new_list_file(File& file, std::string_view name);

// Puts a freshly opened file of `record_size`-byte records in place, to
// report with `texts`; nothing has failed yet.
void list_file_attach(ListFile& list, File file, bool writable, int record_size,
                      const ListFileTexts& texts);

// Reads record `record` into `buffer` (record_size bytes). A failure is
// reported and leaves the buffer zeroed.
bool list_read(ListFile& list, int record, std::span<std::uint8_t> buffer);
// Writes record `record` from `buffer`. A failure is reported and counted;
// from the second one on the file is no longer written. Nothing is written
// while the file is not writable.
bool list_write(ListFile& list, int record, std::span<const std::uint8_t> buffer);

}  // namespace velkor
