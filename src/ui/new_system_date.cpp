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
    FieldSpec spec;
    spec.options = kPromptWindow;
    spec.prompt = std::string(kNewSystemDatePrompt);
    spec.prompt_attr = role_attr(role::Highlight);
    spec.width = kNewSystemDateWidth;
    spec.permissions = kRequestEscape;
    const int inner = std::max(static_cast<int>(spec.prompt.size()), spec.width) + 2;
    spec.row = kPromptRow;
    spec.column = (kScreenCols - inner) / 2 + 1;
    for (;;) {
        spec.initial = trim(today_date_text());
        spec.help = std::string(new_system_date_help());
        std::string typed;
        int request = kRequestNone;
        edit_field(spec, typed, request);
        if (request == kRequestEscape || apply_new_system_date(typed)) return;
    }
}

}  // namespace velkor
