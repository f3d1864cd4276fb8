#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "queries/report_period.h"
#include "queries/search_criteria.h"

namespace velkor {

// What the screens remember for the run beside the register they work on:
// the criteria of the last search and the choices of the last report, the
// defaults their forms and questions offer next, and the records the screen
// features above keep of their own (the entry's last date, the paste lists'
// highlights, a reconciliation under way, ...). A new session starts them
// all as a new run of the program has them.
class ScreenSession {
  public:
    SearchCriteria search;
    ReportState report;

    // The feature's record of type `Memory`, made value-initialised on first
    // use. Each feature defines its record beside its own code, so this
    // layer needs to know none of them.
    template <class Memory>
    Memory& remembered() {
        std::shared_ptr<void>& slot = memories_[std::type_index(typeid(Memory))];
        if (!slot) slot = std::make_shared<Memory>();
        return *static_cast<Memory*>(slot.get());
    }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> memories_;
};

ScreenSession& screen_session();

// Everything the screens remember starts again, as at the start of the run
// (tests begin with this instead of resetting pieces by hand).
void start_screen_session();

SearchCriteria& search_criteria();
ReportState& report_state();

// A register was opened: its lists name entries of another register, so
// every search criterion starts again from its default, the dates from
// today's month.
void reset_search_criteria();

// The search's date range becomes the first and last day of today's month
// (today changed).
void reset_search_dates();

}  // namespace velkor
