#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class MethodTable;
class PlayingSound;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class BombSkillDescription;

// The hero bomb skill's networked bomb. Only the client that owns it times it and picks what the
// blast finds; every client then plays the blast and gives effect and damage to each target, the
// health deciding what each client's call changes.
class Bomb final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kDestroyDelay = 3.0f;  // after the blast, by the owner

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template: what the blast can hit, the visible bomb, the ticking sound.
  void SetTemplate(std::uint32_t layerMask, engine::GameObject* model, std::string sound);

  // Set on every client by the skill's call, before Run.
  void SetOwner(realtime::NetworkView* caster);
  void SetDescription(const BombSkillDescription* description) { description_ = description; }
  void SetDamage(std::int32_t damage) { damage_ = damage; }
  // Starts the bomb's life on the client that owns it; elsewhere nothing.
  void Run();

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDisable() override;

  // The blast, on every client: targets are view ids, casterViewId the hero that laid it.
  void ApplyEffect(const std::vector<std::int32_t>& targets, std::int32_t casterViewId);

  bool isRun() const { return isRun_; }
  std::uint32_t layerMask() const { return layerMask_; }

 private:
  engine::Routine Life();
  void Detonate();
  void Strike(const BombSkillDescription& description, const std::vector<std::int32_t>& targets, std::int32_t casterViewId);
  engine::Routine DestroyLater();
  void StopTicking();

  std::uint32_t layerMask_ = 0;
  engine::Ref<engine::GameObject> model_;
  std::string sound_;
  engine::Ref<realtime::NetworkView> caster_;
  const BombSkillDescription* description_ = nullptr;
  std::int32_t damage_ = 0;
  bool isRun_ = false;
  engine::Coroutine life_;
  engine::Ref<engine::PlayingSound> ticking_;
  // Kept between blasts, so a detonation allocates nothing once warm.
  std::vector<engine::Collider*> hits_;
  std::vector<std::int32_t> targets_;
};

}  // namespace skills
