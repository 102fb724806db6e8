// The exit code a test program returns when it ran no case to the end: every selected case
// skipped, or none was selected. The CMake functions of tests/ give it to CTest as the
// test's SKIP_RETURN_CODE (keep the two equal).
#pragma once

namespace kqtest {
constexpr int kSkipExitCode = 77;
}
