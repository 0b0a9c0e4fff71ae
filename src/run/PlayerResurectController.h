#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/WorldLabel.h"

namespace player {
class PlayerController;
class PlayerHealth;
class PlayerInteractController;
}
namespace skills {
class SkillController;
}

namespace run {

// The revive spot around a fallen hero: a living ally holds the interact control inside it until
// the bar fills against network time, and the master then revives the hero once for everybody.
// A child of the hero; dormant while the hero lives.
class PlayerResurectController final : public engine::WorldLabel {
 public:
  static constexpr float kSpotRadius = 2.5f;
  // The spot as a child of a hero template's root.
  static PlayerResurectController& AddTo(engine::GameObject& hero);

  void set_interactDuration(float seconds) { interactDuration_ = seconds; }
  bool isActive() const { return isActive_; }
  bool isHolding() const { return static_cast<bool>(holding_); }
  float progress() const { return fill_; }
  player::PlayerHealth* playerHealth() const { return playerHealth_.get(); }

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void StartResurect();
  void StopResurect();
  // On the master, from the ally who finished the hold: the first request revives.
  void FinishInteract();
  // The revival was announced on this client.
  void DisableInteractObject();

  const engine::Transform& anchor() const override;
  float height() const override { return 2.5f; }
  Content content() const override;

 private:
  bool Admits(const engine::GameObject& hero) const;
  void Activate();
  void SetRescuerFree(bool free);
  void EndHold();
  void Unhang(player::PlayerInteractController* controller);
  void Forget();
  engine::Routine Holding();

  float interactDuration_ = 1.0f;
  bool isActive_ = false;
  float fill_ = -1.0f;  // below 0: no bar
  engine::Ref<player::PlayerHealth> playerHealth_;
  // Off while the hero lives, so an ally already standing there enters it when the hero falls.
  engine::Ref<engine::Collider> zone_;
  engine::Ref<engine::GameObject> rescuer_;
  engine::Ref<player::PlayerInteractController> rescuerInteract_;
  engine::Ref<player::PlayerController> rescuerController_;
  engine::Ref<skills::SkillController> rescuerSkills_;
  engine::Ref<player::PlayerHealth> rescuerHealth_;
  std::uint64_t startHandler_ = 0;
  std::uint64_t stopHandler_ = 0;
  std::uint64_t dieHandler_ = 0;
  std::uint64_t resurectHandler_ = 0;
  engine::Coroutine holding_;
};

}  // namespace run
