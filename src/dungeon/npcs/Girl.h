#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class MeshShape;
}

namespace dungeon {

// The girl who lets the local player choose free perks for the run's hero. Her sign is red until
// the first choice, green after it, hidden when she has nothing more to give; her state outlives a
// reload of the run through the in-run save. Each player meets her on their own screen. Her panel
// drives her through the operations below.
class Girl final : public engine::Component {
 public:
  // Saved states: the free choices are taken and the extra one is still open; all is done.
  static constexpr int kStateFreeTaken = 1;
  static constexpr int kStateDone = 3;
  static constexpr float kDespawnFxHeight = 2.5f;
  static constexpr float kDespawnFxLife = 5.0f;
  static constexpr float kHideDelay = 1.0f;

  struct Links {
    engine::MeshShape* sign = nullptr;
    engine::Color redSprite;
    engine::Color greenSprite;
    // Shown where she vanishes; none for no effect.
    std::string despawnFx;
    bool hideAfterExit = false;
  };
  void Setup(const Links& links);

  // The level's girl object on this client, the one created last; none when the level has none.
  static engine::GameObject* GetGirl();
  // The saved state; one outside 0 to 3 is logged and read as 0.
  static int SavedState();

  bool IsFirstInteract() const { return isFirstInteract_; }
  int freePerks() const { return freePerks_; }
  void set_freePerks(int count) { freePerks_ = count; }
  void SetGreenSign();
  void DisableGirl();
  void EnableAngel();
  // True while her touch area is off.
  bool IsAllPerksGot() const;
  // Her panel has hidden.
  void OnInteratEnd();
  bool isSignShown() const;
  bool isSignGreen() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  static bool IsPanelOpenedByAnimation();
  void OnRandomHeroAnimationFinish();
  void Publish();
  engine::Routine OpenAfterFrame();
  engine::Routine Vanish();

  engine::Ref<engine::MeshShape> sign_;
  engine::Color redSprite_;
  engine::Color greenSprite_;
  std::string despawnFx_;
  bool hideAfterExit_ = false;
  engine::Ref<engine::BoxCollider> boxCollider_;
  bool isFirstInteract_ = true;
  int freePerks_ = 1;
  core::Subscriptions subs_;
};

}  // namespace dungeon
