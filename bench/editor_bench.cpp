// The register editor on the largest register: scrolling through a full
// month, writing back a batch of entered lines, and what the terminal is sent
// per keystroke while typing in the prompt line and per line moved in the list.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <thread>
#include <vector>

#include "largest_register.h"
#include "platform/terminal_display.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/register_save.h"
#include "support/pseudo_terminal.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "xacts/editor/register_editor.h"

namespace velkor::bench {
namespace {

std::vector<std::int16_t> month_list(int slot) {
    MonthIndex index;
    read_month_index(slot, index);
    return {index.records.begin(), index.records.begin() + index.count};
}

EditorRequest edit_request(std::vector<std::int16_t> list) {
    EditorRequest request;
    request.mode = EditorMode::Edit;
    request.list = std::move(list);
    request.write_back = false;
    return request;
}

// Down from the first line to the last of January's 1500, each line read from
// the register as it comes into view.
void BM_EditorScrollMonth(benchmark::State& state) {
    open_largest_register();
    const EditorRequest request = edit_request(month_list(1));
    for (auto _ : state) {
        RegisterEditor editor;
        editor_open(editor, request);
        for (int line = 1; line < line_count(editor.table); ++line)
            scroll_move(editor.box, key::Down);
        flush_display();
        editor_close(editor);
    }
    state.counters["lines"] = static_cast<double>(request.list.size());
}
BENCHMARK(BM_EditorScrollMonth)->Unit(benchmark::kMillisecond);

// 100 new lines entered into the line table as the entry does it (posted one
// by one, written back whenever a slot is reused) and the final write-back.
void BM_EditorWriteBackBatch(benchmark::State& state) {
    FilingRegister books;
    const std::vector<XactLine> batch = FilingRegister::batch(100);
    for (auto _ : state) {
        LineTable table = make_line_table({});
        for (const XactLine& typed : batch) {
            LineSlot& slot = line_slot(table, add_line(table));
            slot.line = typed;
            post_line(+1, slot.line);
            slot.flags |= kLineChanged;
        }
        write_back(table);
        state.PauseTiming();
        books.put_back();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorWriteBackBatch)->Unit(benchmark::kMillisecond);

// The editor on a pseudo-terminal (80 x 25, xterm-256color, UTF-8).
class TerminalEditor {
  public:
    TerminalEditor() {
        setenv("LC_ALL", "C.UTF-8", 1);
        open_largest_register();
        ok_ = pty_.ok() && terminal_.open(pty_.slave(), pty_.slave(), "xterm-256color");
        if (!ok_) return;
        screen_start(&terminal_);
        editor_open(editor_, edit_request(month_list(1)));
        flush_display();
        pty_.settle(60);
    }
    ~TerminalEditor() {
        if (!ok_) return;
        editor_close(editor_);
        screen_stop();
        terminal_.close();
    }
    bool ok() const { return ok_; }
    testing::PseudoTerminal& pty() { return pty_; }
    RegisterEditor& editor() { return editor_; }

  private:
    testing::PseudoTerminal pty_;
    TerminalDisplay terminal_;
    RegisterEditor editor_;
    bool ok_ = false;
};

// Argument 0: Down within the window; 1: Down on the last line shown, so
// that the list scrolls by one line.
void BM_TerminalBytesPerLineMoved(benchmark::State& state) {
    TerminalEditor screen;
    if (!screen.ok()) return state.SkipWithError("no pseudo-terminal");
    ScrollBox& box = screen.editor().box;
    const bool scrolling = state.range(0) == 1;
    std::size_t bytes = 0;
    int moves = 0;
    for (auto _ : state) {
        if (!scrolling) scroll_set_current(box, box.first, box.column);
        if (scrolling) scroll_set_current(box, box.first + box.visible - 1, box.column);
        flush_display();
        screen.pty().settle(20);
        const std::size_t before = screen.pty().output_size();
        scroll_move(box, key::Down);
        flush_display();
        screen.pty().settle(20);
        bytes += screen.pty().output_size() - before;
        ++moves;
    }
    state.counters["bytes_per_move"] = static_cast<double>(bytes) / moves;
}
BENCHMARK(BM_TerminalBytesPerLineMoved)->Arg(0)->Arg(1)->Iterations(40);

// Characters typed one at a time into a 20-character field on the prompt
// line, each sent when the screen has answered the one before.
void BM_TerminalBytesPerPromptKey(benchmark::State& state) {
    TerminalEditor screen;
    if (!screen.ok()) return state.SkipWithError("no pseudo-terminal");
    const std::string typed = "Corner Books 12";
    std::size_t bytes = 0;
    for (auto _ : state) {
        testing::PseudoTerminal& pty = screen.pty();
        std::size_t start = 0;
        std::size_t end = 0;
        std::thread typist([&] {
            pty.settle(30);
            start = pty.output_size();
            for (char c : typed) {
                pty.send(std::string(1, c));
                pty.settle(15);
            }
            end = pty.output_size();
            pty.send("\r");
        });
        std::string result;
        int request = 0;
        prompt_field(24, 1, "Payee: ", role_attr(role::Normal), "", result, true, 20, 0,
                     "Enter a 1-20 character name for your records", nullptr, request);
        typist.join();
        bytes += end - start;
        flush_display();
        pty.settle(20);
    }
    state.counters["bytes_per_key"] =
        static_cast<double>(bytes) / (static_cast<double>(typed.size()) * state.iterations());
}
BENCHMARK(BM_TerminalBytesPerPromptKey)->Iterations(3);

}  // namespace
}  // namespace velkor::bench
