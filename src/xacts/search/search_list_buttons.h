#pragma once

namespace velkor {

// The button row shown on screen row 12 while one of the search form's list
// fields is edited: "All", "None", "Clear", "Range :", "Pick " and "Quit
// Paste". A button pressed ends the edit; the field's check then takes it.

enum class ListButton { Nothing, All, None, Clear, Range, Pick };

void open_list_buttons();
void close_list_buttons();

// The button pressed during the edit that ended, forgotten as it is read.
ListButton take_list_button();

// While the field's pick list pastes, "Pick " reads "Paste" and pastes the
// highlighted entry, and "Quit Paste" leaves the list. Shows the row when
// the edit did not; answers whether it did, for end_list_paste.
bool begin_list_paste();
void end_list_paste(bool opened_row);

}  // namespace velkor
