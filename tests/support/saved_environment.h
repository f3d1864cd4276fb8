#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace velkor::testing {

// Takes an environment variable's value when made and puts it back when
// gone (unset when it was unset), so that a test naming its own printer
// leaves the tests after it in the same process the sink the run was given.
class SavedEnvironment {
  public:
    explicit SavedEnvironment(const char* name) : name_(name) {
        if (const char* value = ::getenv(name)) value_ = value;
    }
    ~SavedEnvironment() {
        if (value_) {
            ::setenv(name_.c_str(), value_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

  private:
    std::string name_;
    std::optional<std::string> value_;
};

}  // namespace velkor::testing
