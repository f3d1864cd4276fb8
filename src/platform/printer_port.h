#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// The printer: a byte sink named by the environment variable VELKOR_PRINTER.
// Either a device or file path, written as a stream (a file is appended to,
// created readable and writable by its owner only), or "|" followed by a
// command, which is run without a shell and receives the bytes on its
// standard input; its own output is discarded. Unset or empty means "|lp".
// The sink is opened on the first byte sent and stays open until
// printer_port_finish, so that one print job is one run of the command.

// Sends the bytes in order and answers how many the sink took. Fewer than
// all means the printer is not ready at the next byte: the sink could not be
// opened or a write failed. The sink is then closed, so that sending again
// opens it afresh.
std::size_t printer_port_send(std::string_view bytes);

// Closes the sink; for a command, waits for it to end. False when the command
// could not be waited for or ended with a failure, so that what it was given
// may not have been printed.
bool printer_port_finish();

// Why the sink could not be opened at the last send that failed (naming the
// command or path and VELKOR_PRINTER); empty when it opened and a write failed.
const std::string& printer_port_open_failure();

// The sink's name as VELKOR_PRINTER gives it, and a command split into its
// words at blanks and tabs (no quoting: the text is never given to a shell).
std::string printer_sink_name();
std::vector<std::string> command_words(std::string_view command);

}  // namespace velkor
