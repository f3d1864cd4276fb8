#pragma once

#include <cstdint>

#include "queries/report_output.h"

namespace velkor {

// A report's output through the open print job and its `job_ok` flag.
class PrintJobOutput : public ReportOutput {
  public:
    explicit PrintJobOutput(std::int16_t& job_ok) : job_ok_(job_ok) {}

    bool alive() const override { return job_ok_ != 0; }
    void line(std::string_view text) override;
    void centred(std::string_view text) override;
    void blank_lines(int count) override;
    void new_page() override;
    bool need_lines(int count, std::string_view heading) override;
    int line_number() const override;
    void wide(bool on) override;

  private:
    std::int16_t& job_ok_;
};

}  // namespace velkor
