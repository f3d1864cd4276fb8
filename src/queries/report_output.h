#pragma once

#include <string>
#include <string_view>

namespace velkor {

// Where a printed report goes: the screens' print job (to the printer, the
// file VELKOR.OUT or the screen) or plain text for the command line. A
// report writes its lines through it and stops once it is no longer alive.
class ReportOutput {
  public:
    virtual ~ReportOutput() = default;

    // False once the user abandoned the output or it failed.
    virtual bool alive() const = 0;
    virtual void line(std::string_view text) = 0;
    // A line centred on the page's width.
    virtual void centred(std::string_view text) = 0;
    virtual void blank_lines(int count) = 0;
    virtual void new_page() = 0;
    // Starts a new page, headed by `heading` when it is not empty, unless
    // `count` lines remain on this one; true when it started one.
    virtual bool need_lines(int count, std::string_view heading) = 0;
    // The page line the next text will occupy, from 1.
    virtual int line_number() const = 0;
    // Switches the printer's 132-column mode; other outputs ignore it.
    virtual void wide(bool on) = 0;
};

// The output of a printout to the file VELKOR.OUT, collected as text with
// newline line ends: no page breaks short of 32,000 lines, lines centred on
// 80 columns.
class TextOutput : public ReportOutput {
  public:
    bool alive() const override { return true; }
    void line(std::string_view text) override;
    void centred(std::string_view text) override;
    void blank_lines(int count) override;
    void new_page() override;
    bool need_lines(int count, std::string_view heading) override;
    int line_number() const override { return line_; }
    void wide(bool) override {}

    const std::string& text() const { return text_; }

  private:
    std::string text_;
    int line_ = 1;
};

}  // namespace velkor
