#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

// Keeps the seconds played over all launches: the last launch's play time, kept on the device at
// quit, joins the synced total once the store is ready, once per process.
class TimeInGameManger final : public engine::Component {
 public:
  static constexpr const char* kTotalKey = "TimeInGame";
  static constexpr const char* kEndPlayTimeKey = "EndPlayTime";

  void Start() override;
  void OnApplicationQuit() override;

 private:
  void OnStoreReady();

  core::Subscriptions subs_;
};

}  // namespace ui
