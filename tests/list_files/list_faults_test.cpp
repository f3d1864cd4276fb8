#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "list_files/names_index.h"
#include "lists/names_fixture.h"
#include "lists/occasions_fixture.h"
#include "lists/occasions_open.h"
#include "platform/file_faults.h"

namespace velkor {
namespace {

// Runs `session` on the file `prepare` opens, once with no fault and then
// with each of its file changes failing in turn. After every run the file,
// reopened by `listing`, holds the old list or the complete new one, its
// tables check sound, no new version is left beside it, and a run that kept
// the old list reported its failure.
template <typename Prepare, typename Session, typename Listing>
void expect_old_or_new_at_every_fault(testing::ScreenHarness& screen, const std::string& path,
                                      Prepare prepare, Session session, Listing listing) {
    prepare();
    const auto old_list = listing();
    prepare();
    disarm_file_faults();
    session();
    const long changes = file_changes_counted();
    const auto new_list = listing();
    ASSERT_NE(new_list, old_list);
    ASSERT_GT(changes, 0);

    for (long at = 1; at <= changes; ++at) {
        SCOPED_TRACE("failing change " + std::to_string(at) + " of " + std::to_string(changes));
        prepare();
        screen.clear_reports();
        arm_file_fault(at);
        session();
        disarm_file_faults();
        const bool reported = !screen.report_texts().empty();
        screen.clear_reports();
        const auto found = listing();
        EXPECT_TRUE(screen.report_texts().empty());  // the tables check sound
        EXPECT_TRUE(found == old_list || found == new_list);
        EXPECT_TRUE(found != old_list || reported);
        EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    }
}

TEST_F(NamesTest, AFailedChangeLeavesTheOldListOrTheWholeNewOne) {
    auto prepare = [] {
        close_names_file();
        std::filesystem::remove(kNamesFileName);
        create_names();
        insert_name_entry(entry("Adams", "555-1000"));
        insert_name_entry(entry("Cole", "555-3000"));
        reopen_names();
    };
    auto session = [] {
        insert_name_entry(entry("Bell", "555-2000"));
        update_name_entry(1, entry("Zed", "555-9000"));
        delete_name_entry(1);
        close_names_file();
    };
    auto listing = [] {
        close_names_file();
        EXPECT_TRUE(open_names_quietly());
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 1; i <= names_file().count; ++i) {
            NameEntry found = read_name_entry(i);
            entries.emplace_back(trim(found.name), trim(found.phone));
        }
        close_names_file();
        return entries;
    };
    expect_old_or_new_at_every_fault(screen_, kNamesFileName, prepare, session, listing);
}

TEST_F(OccasionsTest, AFailedChangeLeavesTheOldListOrTheWholeNewOne) {
    auto prepare = [this] {
        write_occ_bytes(file_with({"Ann", "Wed"}, {21, 22}, {kMay1, kMay10}));
        ASSERT_TRUE(open_occasions());
    };
    auto session = [] {
        insert_event(kMay5, "Tom");
        change_event_code(1, kDec25);
        delete_event(1);
        close_occasions();
    };
    auto listing = [] {
        close_occasions();
        EXPECT_TRUE(open_occasions());
        auto events = events_in_order();
        close_occasions();
        return events;
    };
    expect_old_or_new_at_every_fault(screen_, occ_path(), prepare, session, listing);
}

}  // namespace
}  // namespace velkor
