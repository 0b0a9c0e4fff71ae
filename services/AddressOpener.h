#pragma once
#include <string>
#include <vector>

namespace services {

// The system's opening of an address (a web page in the browser, a "mailto:" link in the mail
// application), as a stand-in that logs and keeps every address it was asked to open.
class AddressOpener {
 public:
  static AddressOpener& Get();

  void Open(std::string address);
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace services
