#pragma once
#include <functional>
#include <string>

namespace services {

// The mobile platform's game-services sign-in, as a stand-in. Authenticate answers at the start of
// the next frame: it succeeds when the device holds a platform account (set by tests), and the
// user id then reads that account's id.
class PlatformSignIn {
 public:
  static PlatformSignIn& Get();

  // Signs the local user in quietly.
  void Authenticate(std::function<void(bool success)> done);
  // The signed-in user's id; empty until a sign-in succeeds.
  const std::string& userId() const { return userId_; }

  // The platform account this device holds; empty for none.
  void set_accountId(std::string id) { accountId_ = std::move(id); }
  // The platform account's social user name; empty for none.
  const std::string& userName() const { return userName_; }
  void set_userName(std::string name) { userName_ = std::move(name); }
  int authentications() const { return authentications_; }

 private:
  std::string accountId_;
  std::string userName_;
  std::string userId_;
  int authentications_ = 0;
};

}  // namespace services
