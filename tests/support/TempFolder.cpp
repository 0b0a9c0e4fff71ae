/*
 * Creates a uniquely named folder with mkdtemp and throws if that fails.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

TempFolder::TempFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("can't create a temporary folder from " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal is ignored rather than thrown out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
