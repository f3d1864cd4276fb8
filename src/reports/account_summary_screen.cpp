#include <algorithm>
#include <string>
#include <vector>

#include "reports/account_summary.h"
#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_box.h"
#include "ui/scroll_registry.h"
#include "ui/windows.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kWidth = 77;
constexpr int kVisibleRows = 19;
constexpr int kHeadingRows = 2;
constexpr int kRowsPerAccount = 2;

// The first heading line and each account's first row are in the heading
// colour; the second heading line has a colour of its own, and each
// account's second row the box's cell colour.
int heading_attr() { return role_attr(role::CurrentField); }
int second_heading_attr() { return role_attr(role::Frame); }

struct SummaryScreen {
    std::vector<int> accounts;
    std::vector<SummaryRows> rows;
};

SummaryScreen& screen_of(ScrollBox& box) { return *static_cast<SummaryScreen*>(box.owner); }

void draw_summary_line(ScrollBox& box, int line, int row, int column, int attr) {
    const SummaryScreen& summary = screen_of(box);
    std::size_t account = static_cast<std::size_t>(line - 1) / kRowsPerAccount;
    if (account >= summary.rows.size()) {
        put_str(row, column, attr, spaces(kWidth));
        return;
    }
    bool first = (line - 1) % kRowsPerAccount == 0;
    const SummaryRows& rows = summary.rows[account];
    put_str(row, column, first ? heading_attr() : attr, first ? rows.first : rows.second);
}

// Nothing can be changed here: Esc leaves, every other character beeps.
void on_character(ScrollBox& box, int key_class, char) {
    if (key_class != key::Esc) return beep();
    *box.done = true;
}

// Up and Down scroll the list by one account.
bool on_key(ScrollBox& box, int key_class) {
    if (key_class != key::Up && key_class != key::Down) return true;
    int before = box.first;
    scroll_to(box, box.first + (key_class == key::Up ? -kRowsPerAccount : kRowsPerAccount));
    if (box.first == before) beep();
    return false;
}

std::string title() {
    return " Account Summary - " + trim(date_text(date_today(), kDateStyleFull)) + " ";
}

std::string footer(const SummaryScreen& summary) {
    return " Total current balance: " + money_text(summary_total(summary.accounts), "$$######.##") +
           " ";
}

void set_up_box(ScrollBox& box, SummaryScreen& summary, int window) {
    int row = kHeadingRows;  // the second heading line, just above the rows
    int column = 0;
    window_origin(window, row, column);
    box.top = row;
    box.left = column;
    box.width = kWidth;
    box.visible = kVisibleRows;
    box.lines = std::max(kVisibleRows, kRowsPerAccount * static_cast<int>(summary.rows.size()));
    box.paging_step = kRowsPerAccount;
    box.permissions = kPermitAllPages;
    box.active = true;
    box.framed = false;  // the frame below also encloses the headings
    box.draw_line = draw_summary_line;
    box.char_hook = on_character;
    box.key_hook = on_key;
    box.title = title();
    box.footer = footer(summary);
    box.owner = &summary;
}

// The box's frame, title and footer drawn around the headings and the rows.
void draw_frame(const ScrollBox& box) {
    ScrollBox outline = box;
    outline.top -= kHeadingRows;
    outline.visible += kHeadingRows;
    scroll_frame(outline);
}

void draw_headings(int window) {
    window_text(window, 1, 1, heading_attr(),
                "  Account    Current Balance       Confirmed: Balance    Date    ");
    window_text(window, 2, 15, second_heading_attr(),
                "Uncomfirmed: Deposits         Debits       Oldest      Newest");
}

}  // namespace

void view_account_summary() {
    SummaryScreen summary;
    summary.accounts = summary_accounts();
    for (int index : summary.accounts)
        summary.rows.push_back(summary_screen_rows(index));

    int window = open_window(-1, kHeadingRows + kVisibleRows, -1, kWidth, true);
    if (window == 0) return;
    ScrollBox box;
    set_up_box(box, summary, window);
    scroll_register(box);
    draw_frame(box);
    draw_headings(window);
    scroll_draw(box);
    if (box.lines > box.visible)
        scroll_bar_add(box, box.top + 1, box.visible, box.left + kWidth + 1);

    bool done = false;
    scroll_run(box, done);

    scroll_bar_remove(box);
    scroll_drop(box);
    close_window(window, true);
}

}  // namespace velkor
