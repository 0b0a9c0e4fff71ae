#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace events {

// Sends the small energy purchases of bought tickets offers until the event server accepts them.
// A purchase is kept in the store ("PendingBuyEnergySmall") from the moment it is bought until it
// is accepted, so one the server has not accepted yet is sent again after 4 s, then after waits
// that double up to a minute, and again at the next store-ready after a restart. Kept across
// scene loads.
class BuyEnergySmallRetry final : public engine::Component {
 public:
  static constexpr const char* kPendingKey = "PendingBuyEnergySmall";
  static constexpr float kFirstWait = 4.0f;
  static constexpr float kLongestWait = 60.0f;

  static BuyEnergySmallRetry* Get();

  void Awake() override;

  // Keeps the purchase and sends it; onAccepted runs once the server accepted it in this session.
  void Buy(const std::string& eventName, int eventNumber, std::function<void()> onAccepted);
  // Purchases kept and not accepted yet, as {"eventName", "eventNumber"}.
  engine::Json Pending() const;

 private:
  struct Waiting {
    std::string eventName;
    int eventNumber = 0;
    std::function<void()> onAccepted;
  };
  void OnNetPrefsReady();
  void Send(std::string eventName, int eventNumber, float nextWait);
  engine::Routine WaitAndTryAgain(std::string eventName, int eventNumber, float wait);
  void OnAccepted(const std::string& eventName, int eventNumber);
  bool InFlight(const std::string& eventName, int eventNumber) const;

  std::vector<Waiting> waiting_;
  // Purchases sent or waiting to be sent again in this session.
  std::vector<std::pair<std::string, int>> inFlight_;
  core::Subscriptions subs_;
};

}  // namespace events
