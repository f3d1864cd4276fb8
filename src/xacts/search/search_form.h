#pragma once

namespace velkor {

// " Transaction Search Criteria ": the form over the program's search
// criteria. Each field is checked as it is accepted and all of them again
// when the form is completed. True when it was completed, false when the
// user cancelled it.
bool search_criteria_form();

}  // namespace velkor
