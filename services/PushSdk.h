/*
 * Declares a push service that logs the calls made to it and holds one set of callbacks. The
 * game's side goes through the capitalised methods, which are recorded; the lower-case accessors
 * leave no trace in calls().
 */
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

// The analytics SDK's push service, as a stand-in that records every call; tests raise the
// notifications a device would.
class PushSdk {
 public:
  struct Listener {
    std::function<void(const std::string& registrationId)> onRegistrationSuccessful;
    std::function<void(const std::string& error)> onRegistrationFailed;
    std::function<void(const std::string& message)> onNotificationReceived;
    std::function<void(const std::string& message, const std::string& button)> onNotificationOpened;
    std::function<void(const std::string& message)> onInvisibleNotificationReceived;
  };

  static PushSdk& Get();

  void SetListener(Listener listener);
  void Initialize();
  void Start();
  std::optional<bool> GetPushState();
  std::string GetToken();

  // Notifications are raised by calling the members of this listener; one that was not set is
  // empty and must be checked first.
  const Listener& listener() const { return listener_; }
  void set_pushState(std::optional<bool> state) { pushState_ = state; }
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  Listener listener_;
  // Starts as true; set it to an empty optional to have GetPushState return no value.
  std::optional<bool> pushState_ = true;
  std::vector<std::string> calls_;
};

}  // namespace services
