// VELKOR.REG made of any bytes, through the register core alone: opening it
// (header, tables, frequent payees, the recovery of a file cut short), then
// validation, which rebuilds every figure and writes it back, then closing.
// A register that opened must open again after that.
#include "context/messages.h"
#include "fuzz_support.h"
#include "register/ledger.h"
#include "register/open_register.h"
#include "register/register_adoption.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";

// Opens the register in the scratch directory for writing; true when it can
// be used.
bool open_register_file() {
    using namespace velkor;
    File file;
    if (!file.open(kRegisterName, File::Mode::ReadWrite)) fuzz::fault("cannot open the input");
    if (adopt_register(file, false, "", JournalUse::Kept) != AdoptResult::Adopted) return false;
    read_register_contents();
    return true;
}

void release() {
    using namespace velkor;
    if (ledger().file_open || register_file().is_open()) close_register();
    ledger_free();
    ledger().register_read = false;
    register_file_state() = RegisterFileState{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    fuzz::set_up();
    const OpenRegister books;
    const QuestionsTo default_answers(
        [](const Question& question) { return question.yes_default ? Answer::Yes : Answer::No; });
    fuzz::write_file(kRegisterName, data, size);
    if (open_register_file()) {
        validate_register(false);
        release();
        if (!open_register_file()) fuzz::fault("a validated register does not open again");
    }
    release();
    return 0;
}
