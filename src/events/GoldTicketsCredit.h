#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace events {

// Credits bought golden tickets on the event server until it accepts them: the small purchase
// ("buyEnergySmall", two tickets) or the big one ("buyEnergy"). A purchase is kept in the store
// from the moment it is bought until it is accepted, so one the server has not accepted yet is sent
// again after 4 s, then after waits that double up to a minute, and again at the next store-ready
// after a restart. Entries stored before the big purchase was kept here carry no "method" and are
// small ones. Kept across scene loads.
class GoldTicketsCredit final : public engine::Component {
 public:
  static constexpr const char* kPendingKey = "PendingBuyEnergySmall";
  static constexpr const char* kSmall = "buyEnergySmall";
  static constexpr const char* kBig = "buyEnergy";
  static constexpr float kFirstWait = 4.0f;
  static constexpr float kLongestWait = 60.0f;

  static GoldTicketsCredit* Get();

  void Awake() override;

  // Keeps the purchase and sends it; onAccepted runs once the server accepted it in this session.
  void Buy(const std::string& eventName, int eventNumber, bool small, std::function<void()> onAccepted = {});
  // Purchases kept and not accepted yet, as {"eventName", "eventNumber"[, "method"]}.
  engine::Json Pending() const;

 private:
  // (method, event name, event number)
  using Purchase = std::tuple<std::string, std::string, int>;
  struct Waiting {
    Purchase purchase;
    std::function<void()> onAccepted;
  };
  void OnNetPrefsReady();
  void Send(const Purchase& purchase, float nextWait);
  engine::Routine WaitAndTryAgain(Purchase purchase, float wait);
  void OnAccepted(const Purchase& purchase);
  bool InFlight(const Purchase& purchase) const;

  std::vector<Waiting> waiting_;
  // Purchases sent or waiting to be sent again in this session.
  std::vector<Purchase> inFlight_;
  core::Subscriptions subs_;
};

}  // namespace events
