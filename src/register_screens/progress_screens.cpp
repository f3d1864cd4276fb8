/*
 * Turns the progress calls of the register's long operations into screen output. Each call draws
 * its stage at fixed rows and returns, except for two that wait at an OK button. The object keeps
 * no data between calls, so what one stage leaves on the screen stays until a later call
 * overwrites or clears it.
 */
#include "register_screens/progress_screens.h"

#include <cstdio>
#include <string>

#include "register_screens/validation_table.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "values/date_text.h"
#include "values/month_names.h"
#include "values/text.h"

namespace velkor {

namespace {

// The row that recovery_findings blanks before it shows its result.
constexpr int kStatusRow = 24;

void put_normal(int row, int col, std::string_view text) {
    put_str(row, col, role_attr(role::Normal), text);
}

void put_highlight_centred(int row, const std::string& text) {
    put_centred(row, role_attr(role::Highlight), text);
}

class ScreenProgress : public RegisterProgress {
  public:
    void validation_started() override { draw_validation_table(); }
    void month_counted(int position, int transactions, int comments) override {
        show_month_counts(position, transactions, comments);
    }
    void validation_totals(int transactions, int comments) override {
        show_validation_totals(transactions, comments);
    }
    // Holds the finished table on the screen until the user confirms, as a later stage may clear
    // it.
    void validation_finished() override { wait_ok_button(0, 21, -1); }

    void records_relocating() override { put_normal(5, 1, "Relocating Transactions:"); }
    void records_relocated(int done, int to_go) override {
        char text[40];
        // The fixed width of five makes each count cover the one before: going from 1000 to 999
        // writes a space over the old leading digit. The text starts at column 30, clear of the
        // label written at column 1.
        std::snprintf(text, sizeof text, "Done: %5d   To Go: %5d", done, to_go);
        put_normal(5, 30, text);
    }
    void month_indexes_relocating() override { put_normal(7, 1, "Relocating month index:"); }
    void month_index_relocating(int slot) override {
        put_normal(7, 30, fit(kMonthLongNames[slot], 15));
    }
    void limits_validating() override { clear_screen(); }

    void new_register_validating() override { clear_screen(); }

    void carry_over_pass(int pass, int slot) override {
        const std::uint8_t attr = role_attr(role::Normal);
        // The line is centred, so its ends move with the length of the month name; blanking the
        // row first removes what a longer line would leave behind.
        put_str(15, 1, attr, spaces(80));
        char text[64];
        // The temporary string gives %s a zero-terminated name and lives until snprintf has
        // returned.
        std::snprintf(text, sizeof text, "Pass %d of 3 month = %s", pass,
                      std::string(kMonthLongNames[slot]).c_str());
        put_centred(15, attr, fit(text, 40));
    }
    void carry_over_packing() override {
        put_centred(8, role_attr(role::Normal), "...SETTING UP FOR A NEW YEAR...");
    }
    void carry_over_validating() override { clear_screen(); }

    void recovery_started() override { clear_screen(); }
    void recovery_removing() override { put_highlight_centred(10, " Recovery in progress "); }
    void recovery_checking(int slot) override {
        status_prompt("Checking " + std::string(kMonthLongNames[slot]));
    }
    // Draws the number of bad references and whether they were removed, and leaves them standing;
    // the wait for the user comes in recovery_validating.
    void recovery_findings(const ShortFileFindings& findings) override {
        put_normal(kStatusRow, 1, spaces(kScreenCols));
        put_highlight_centred(
            14, std::to_string(findings.bad_references) +
                    (findings.removed ? " bad transaction references found and removed."
                                      : " bad transaction references found but NOT removed."));
        // Both dates must be set, otherwise neither line appears; a date of 0 is not put through
        // date_text.
        if (findings.earliest > 0 && findings.latest > 0) {
            put_highlight_centred(16, "Earliest bad transaction date: " +
                                          date_text(findings.earliest, kDateStyleLong));
            put_highlight_centred(17, "Most Recent bad transactions date: " +
                                          date_text(findings.latest, kDateStyleLong));
        }
    }
    void recovery_validating() override {
        // The wait has to come before the clearing, or the findings would vanish before they could
        // be read.
        wait_ok_button(0, 20, -1);
        clear_screen();
    }
    void recovery_finished() override { clear_screen(); }
};

// One object serves every caller for the whole run, so the reference handed out by
// progress_screens stays valid.
ScreenProgress screen_progress;

}  // namespace

RegisterProgress& progress_screens() { return screen_progress; }

}  // namespace velkor
