#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "lists/names_fixture.h"
#include "lists/occasions_fixture.h"
#include "lists/occasions_open.h"
#include "register_screens/shutdown.h"

namespace velkor {
namespace {

// However the program ends (a hang-up or termination signal runs the same
// release), a list screen's session still open is committed as closing the
// screen would commit it.

TEST_F(NamesTest, TheProgramsEndCommitsAnOpenNamesSession) {
    create_names();
    insert_name_entry(entry("Adams", "555-1000"));
    reopen_names();
    insert_name_entry(entry("Bell", "555-2000"));
    delete_name_entry(1);
    release_register();
    EXPECT_FALSE(names_file_open());
    EXPECT_FALSE(std::filesystem::exists(std::string(kNamesFileName) + ".new"));
    reopen_names();
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Bell"}));
}

TEST_F(OccasionsTest, TheProgramsEndCommitsAnOpenOccasionsSession) {
    write_occ_bytes(file_with({"Ann", "Wed"}, {21, 22}, {kMay1, kMay10}));
    ASSERT_TRUE(open_occasions());
    insert_event(kMay5, "Tom");
    delete_event(1);
    release_register();
    EXPECT_FALSE(occasions().list.file.is_open());
    EXPECT_FALSE(std::filesystem::exists(occ_path() + ".new"));
    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(events_in_order(),
              (std::vector<std::pair<int, std::string>>{{kMay5, "Tom"}, {kMay10, "Wed"}}));
    close_occasions();
}

}  // namespace
}  // namespace velkor
