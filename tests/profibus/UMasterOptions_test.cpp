// The master's watchdog time shown by the master options.
#include "profibus/UMasterOptions.h"

#include "base/ULanguage.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the two watchdog factors as typed, and the exact text Watchdog_Text must
// return for them; name becomes the test's name.
struct Watchdog_Case {
  const char* name;
  const char* fact1;
  const char* fact2;
  const char* shown;
};

class Watchdog : public ::testing::TestWithParam<Watchdog_Case> {
 protected:
  // Loaded before every case so that the returned text is compared in the default language.
  void SetUp() override { Load_Default_Language(); }
};

}  // namespace

TEST_P(Watchdog, ShowsTheTimeOrInvalid)
{
  EXPECT_EQ(Watchdog_Text(GetParam().fact1, GetParam().fact2), GetParam().shown);
}

// The time is fact1 × fact2 × 10 ms, so 0x1E and 0x0A give 30 × 10 × 10 = 3000 and 255 and 255
// give 650250. A product of 10 ms is refused while 20 ms passes. Each factor must parse whole, in
// decimal or 0x or $ hex, and lie from 1 to 255.
INSTANTIATE_TEST_SUITE_P(
    Factors, Watchdog,
    ::testing::Values(Watchdog_Case{"DesignedTexts", "0x1E", "0x0A", "3000 msec"},
                      Watchdog_Case{"TenMsIsTooShort", "1", "1", "Invalid"},
                      Watchdog_Case{"TwentyMsIsAccepted", "1", "2", "20 msec"},
                      Watchdog_Case{"Zero", "0", "10", "Invalid"},
                      Watchdog_Case{"Above255", "10", "256", "Invalid"},
                      Watchdog_Case{"Negative", "-5", "10", "Invalid"},
                      Watchdog_Case{"Empty", "", "10", "Invalid"},
                      Watchdog_Case{"NoNumber", "ten", "10", "Invalid"},
                      Watchdog_Case{"TrailingBlank", "10 ", "10", "Invalid"},
                      Watchdog_Case{"Largest", "255", "255", "650250 msec"},
                      Watchdog_Case{"DollarHex", "$FF", "1", "2550 msec"}),
    [](const ::testing::TestParamInfo<Watchdog_Case>& info) { return std::string(info.param.name); });
