#pragma once

#include <memory>
#include <string>

#include "printing/print_fixture.h"
#include "queries/search_criteria.h"
#include "register/records.h"

namespace velkor {

// A print test with a small register of every kind of transaction, first
// quarter of 1991 (today is 15 March 1991), figures rebuilt from the
// transactions. Accounts Checking (confirmed to 31 January), Savings, CASH;
// income Salary; expenses Food, Rent.
//   Jan  2  Checking deposit Salary 3000.00, confirmed "Jan 31"
//   Jan  5  Checking check 101 Rent 900.00, confirmed, with a comment
//   Jan 20  Checking transfer of 500.00 to Savings
//   Feb  3  Checking check 102, split 120.00: Food 80.00, Rent 40.00
//   Feb 10  Checking check 103 Food 45.50, with a comment
//   Mar  1  Savings deposit Salary 250.00
//   Mar  4  Checking refund Food -12.00
class SearchRegisterTest : public PrintTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Criteria over the quarter, all accounts and categories, file output.
    static SearchCriteria& quarter();
    // VELKOR.OUT with its CR LF line ends made "\n".
    static std::string printed();
    // A text kept beside the tests in expected/.
    static std::string expected(const std::string& name);

    int checking = 0, savings = 0, salary = 0, food = 0, rent = 0;

  private:
    CivilDate (*old_today_)() = nullptr;
};

}  // namespace velkor
