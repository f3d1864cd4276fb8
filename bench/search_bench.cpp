// The transaction search and its listing over a whole year of the largest
// register, written to VELKOR.OUT.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "context/preferences.h"
#include "largest_register.h"
#include "printing/listing_print.h"
#include "printing/print_job.h"
#include "queries/search_criteria.h"
#include "session/screen_session.h"
#include "values/calendar.h"
#include "xacts/search/search_run.h"

namespace velkor::bench {
namespace {

// Every transaction of the fiscal year (12 months of 1500) searched and
// listed with its account, date, payee, category and amount. The result
// limit is raised to hold the whole year.
void BM_SearchAndListYear(benchmark::State& state) {
    open_largest_register();
    preferences().printout_destination = OutputDest::File;
    std::size_t listed = 0;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        std::filesystem::remove("VELKOR.OUT");
        reset_search_criteria();
        SearchCriteria& criteria = search_criteria();
        criteria.result_limit = 30000;
        criteria.first_date = date_encode(kYear, 1, 1);
        criteria.last_date = date_encode(kYear, 12, 31);
        criteria.printed_output = true;
        if (!run_search(criteria)) std::abort();
        print_listing(criteria);
        listed = criteria.results.size();
        bytes = std::filesystem::file_size("VELKOR.OUT");
    }
    state.counters["transactions"] = static_cast<double>(listed);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SearchAndListYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::bench
