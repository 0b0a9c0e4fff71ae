#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class GameObject;
class MethodTable;
}

namespace mobskills {

// A networked wall of ice: it turns solid when run on every client, and its owner melts it at the
// end of its life and removes it a second later. When the owner leaves first, every client melts
// it at the same moment of its life and whoever is master then removes it.
class IceWallController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kMinLifetime = 1.0f;
  static constexpr float kHideSeconds = 1.0f;
  static constexpr float kFxSeconds = 2.0f;
  static constexpr const char* kHideParameter = "hide";

  // Authored with the wall's template: pooled visuals, the melting sound and the solid body.
  struct Look {
    std::string appearFx;
    std::string hideFx;
    std::string hideSound;
  };
  static void BindMethods(engine::MethodTable& t);
  void SetLook(Look look, engine::Collider* body);

  // The owner is credited with what the wall's aura gives.
  void Set(float lifetime, engine::GameObject* owner);
  void Run();
  void HideWallRPC();

  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer& player) override;

  float lifetime() const { return lifetime_; }
  bool isHidden() const { return hidden_; }

 private:
  engine::Routine Life();
  // The left owner's part: each client melts it itself, the master removes it.
  engine::Routine Orphaned();
  void Hide();
  float Lifespan() const;

  Look look_;
  engine::Ref<engine::Collider> body_;
  float lifetime_ = 0;
  float startTime_ = 0;
  engine::Coroutine orphaned_;
  bool running_ = false;
  bool hidden_ = false;
};

}  // namespace mobskills
