#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

// The platform's application links, as a stand-in: the address that launched the application and
// the notification of links opened while it runs, which tests raise. Main thread only.
class AppLinks {
 public:
  using Handler = std::function<void(const std::string& address)>;

  static AppLinks& Get();

  // Empty when the application was not launched by a link.
  const std::string& absoluteURL() const { return absoluteURL_; }
  void set_absoluteURL(std::string address) { absoluteURL_ = std::move(address); }

  void OnDeepLinkActivated(Handler handler) { handlers_.push_back(std::move(handler)); }
  // A link opened while the application runs.
  void Activate(const std::string& address);

 private:
  std::string absoluteURL_;
  std::vector<Handler> handlers_;
};

}  // namespace services
