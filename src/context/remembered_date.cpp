#include "context/remembered_date.h"

namespace velkor {

// The same record every time, so changes persist between calls.
RememberedDate& remembered_date() {
    static RememberedDate record;
    return record;
}

}  // namespace velkor
