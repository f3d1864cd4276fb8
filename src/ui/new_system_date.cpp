/*
 * Asks for a new system date in a prompt window and repeats until apply_new_system_date accepts
 * the typed text or the user escapes.
 */
#include "ui/new_system_date.h"

#include <algorithm>
#include <string>

#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kPromptRow = 12;

}  // namespace

void new_system_date() {
    FieldSpec field_spec;
    field_spec.options = kPromptWindow;
    field_spec.prompt = std::string(kNewSystemDatePrompt);
    field_spec.prompt_attr = role_attr(role::Highlight);
    field_spec.width = kNewSystemDateWidth;
    field_spec.permissions = kRequestEscape;
    // The wider of prompt and field, plus 2, is what gets centred: 40 on an 80-column screen
    // starts at column 21.
    const int inner = std::max(static_cast<int>(field_spec.prompt.size()), field_spec.width) + 2;
    field_spec.row = kPromptRow;
    field_spec.column = (kScreenCols - inner) / 2 + 1;
    for (;;) {
        // Set again on each pass, so after a refused entry the field starts from the current date,
        // not the rejected text.
        field_spec.initial = trim(today_date_text());
        field_spec.help = std::string(new_system_date_help());
        std::string typed;
        int request = kRequestNone;
        edit_field(field_spec, typed, request);
        // Escape is tested first, so text typed before it is never applied.
        if (request == kRequestEscape || apply_new_system_date(typed)) return;
    }
}

}  // namespace velkor
