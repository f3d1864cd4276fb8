// VELKOR.CFG made of any bytes: reading it never fails, and the file saved
// from what was read reads back to the same preferences. Typed texts are
// compared without their blanks at either end, which reading drops.
#include <tuple>

#include "context/preferences.h"
#include "fuzz_support.h"
#include "settings/preference_file.h"
#include "values/text.h"

namespace {

using velkor::Preferences;
using velkor::trim;

auto in_force(const Preferences& p) {
    return std::make_tuple(
        p.color_choice, p.force_unique_category, p.month_first_dates, p.automatic_occasions,
        trim(p.plotting_symbol), p.plotting_char, p.verify_exit, p.register_location,
        p.tax_location, p.list_location, p.printout_destination, p.printer_type,
        trim(p.reset_string.typed), p.reset_string.bytes, p.indent_columns, p.pause_after_form_feed,
        p.lines_per_page, p.send_cr, p.send_lf, p.wide_mode, trim(p.wide_on.typed), p.wide_on.bytes,
        trim(p.wide_off.typed), p.wide_off.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    fuzz::set_up();
    preferences() = Preferences{};
    fuzz::write_file(kPreferencesFileName, data, size);
    load_preferences();
    const auto read = in_force(preferences());
    if (!save_preferences()) fuzz::fault("the preferences could not be saved");
    load_preferences();
    if (in_force(preferences()) != read) fuzz::fault("saved preferences read back differently");
    return 0;
}
