// The engine tests' main: GoogleTest's own, except that a run in which no selected case
// passed, and none failed, exits with the skip code. CTest then shows the program as skipped
// (SKIP_RETURN_CODE), not as passed, when every case it ran skipped or none was selected.
#include <gtest/gtest.h>

#include <cstdio>

#include "skipcode.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (result != 0 || GTEST_FLAG_GET(list_tests)) return result;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (unit.successful_test_count() > 0) return 0;
    std::printf("No case passed (%d skipped, %d selected): reported as skipped.\n", unit.skipped_test_count(),
                unit.test_to_run_count());
    return kqtest::kSkipExitCode;
}
