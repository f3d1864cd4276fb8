/*
 * Runs the transaction search with its progress on the screen: run_search hands
 * search_transactions a ScreenSearchProgress, whose overrides open and close the busy notice, name
 * the month and ask about stopping.
 */
#include "xacts/search/search_run.h"

#include <string>

#include "context/front_end.h"
#include "ui/busy.h"
#include "ui/colours.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kStatusRow = 24;

void show_status(const std::string& text) {
    // Fitted to 79 columns so that a shorter text covers a longer one; an empty text clears the
    // row.
    put_str(kStatusRow, 1, role_attr(text.empty() ? role::Normal : role::Highlight), fit(text, 79));
}

class ScreenSearchProgress : public SearchProgress {
  public:
    void started() override {
        busy_open("Setting up transaction search.\nStrike any key to interrupt...", false);
    }
    void reading_month(std::string_view month) override {
        show_status("Searching " + std::string(month));
    }
    bool stop_wanted() override { return front_end().stop_wanted("Abort transaction search?"); }
    void finished(bool stopped) override {
        // Only a search that ran to its end clears the status row here.
        if (!stopped) show_status("");
        busy_close();
    }
};

}  // namespace

bool run_search(SearchCriteria& criteria) {
    ScreenSearchProgress progress;
    return search_transactions(criteria, progress);
}

}  // namespace velkor
