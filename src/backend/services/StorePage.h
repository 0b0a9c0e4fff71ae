#pragma once
#include <string>
#include <vector>

namespace backend {

// Stand-in for opening a store page in the system's browser: records and logs the address.
class StorePage {
 public:
  static void Open(const std::string& url);
  static const std::vector<std::string>& opened();
};

}  // namespace backend
