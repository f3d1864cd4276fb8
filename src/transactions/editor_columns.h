#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "transactions/line_table.h"

namespace velkor {

// The register editor's modes and its eight columns: what each cell of a
// line shows, and which cells the rules let the user change.

enum class EditorMode { Confirm, PrintChecks, Standard, Enter, Edit };

enum EditorColumn : int {
    kAccountColumn = 1,
    kDateColumn,
    kConfirmColumn,
    kPayeeColumn,
    kCategoryColumn,
    kCheckColumn,
    kAmountColumn,
    kMemoColumn,
};
constexpr int kEditorColumns = 8;

struct ColumnSpec {
    std::string_view heading;
    int width;
    int start;  // from the left of the line, 1-based
    std::string_view help;
};
const ColumnSpec& column_spec(int column);

// " Edit  Transactions " when Edit mode was reached from Enter mode.
std::string_view mode_title(EditorMode mode, bool from_entry = false);
int mode_first_column(EditorMode mode);
std::string heading_line(EditorMode mode);

// The stored name of an account by internal index, "" outside the table.
std::string account_name(int account);

// Where a line's check stands in Print Checks mode.
enum class PrintState : std::uint8_t { None, Printed, Printing };

// The 77 characters a line shows: its cells, or the deleted notice. In
// Confirm mode a '*' follows the ChkNum cell of a confirmed line; in Print
// Checks mode the Print cell shows the print state.
std::string line_text(const XactLine& line, EditorMode mode, PrintState print = PrintState::None);
std::string cell_text(const XactLine& line, int column, EditorMode mode,
                      PrintState print = PrintState::None);

// Why the cell may not be changed, or "" when it may.
std::string_view refusal_text(const XactLine& line, int column, EditorMode mode, bool read_only);

}  // namespace velkor
