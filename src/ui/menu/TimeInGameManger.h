#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace ui {

// Keeps the seconds played over all launches: the seconds of the last launch that its counter
// (TimeInGame) had not stored yet, kept on the device at quit, join the synced total once the store
// is ready, once per process.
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
