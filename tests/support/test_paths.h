#pragma once
// Where a test finds its data and the programs it runs: at paths the build
// gives relative to the test program itself, so that a compiled test does not
// depend on where the clone lies (and a clone elsewhere reuses it from the
// compiler cache).

#include <filesystem>
#include <system_error>

namespace testing_support {

// `relative` taken from the folder of the running test program.
inline std::filesystem::path besideThisProgram(const std::filesystem::path& relative) {
  std::error_code ignored;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return (self.parent_path() / relative).lexically_normal();
}

// The tests' source folder (tests/ of the clone).
inline std::filesystem::path testDataDir() {
  return besideThisProgram(KORVELA_TEST_DATA_FROM_PROGRAM);
}

}  // namespace testing_support
