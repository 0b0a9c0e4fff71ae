#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}
namespace realtime {
struct RoomPlayer;
}

namespace items {

// On the hero, run by its owner's client: how long other players stay near it. Each change of
// company writes one record to the debug log (world, time together, who was near); nothing reads
// it but a developer.
class NearPlayerTrack final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kCheckEvery = 0.25f;
  static constexpr std::size_t kReservedPlayers = 8;

  float radius = 25.0f;

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  const std::vector<std::int32_t>& playersInside() const { return playersInside_; }

 private:
  engine::Routine Tracking();
  void CheckPlayers();
  void PlayerLeft(std::int32_t id);
  void OnPlayerDisconnect(const realtime::RoomPlayer* const& player);
  // The record of the company that began at enterTime.
  void WriteRecord(std::int32_t firstGuest, const std::int32_t* secondGuest) const;
  bool IsMine() const;

  engine::Coroutine tracking_{};
  std::vector<std::int32_t> playersInside_;
  // Seconds of the application's clock when the current company began.
  double enterTime_ = 0;
  std::vector<engine::GameObject*> heroes_;
  core::Subscriptions subs_;
};

}  // namespace items
