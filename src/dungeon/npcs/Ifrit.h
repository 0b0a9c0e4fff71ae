#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CapsuleCollider;
class Collider;
}

namespace dungeon {

// The ifrit a boss room may show after its boss falls, offering the local hero items. The account
// counts the ifrits shown since the last end-of-run screen; a room shows one only while fewer than
// two were, on a coin toss. Each player meets it on their own screen.
class Ifrit final : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Ifrit";
  static constexpr const char* ifritKey = "IfritsCount";
  static constexpr int kMaxShown = 2;
  static constexpr float kSpawnChance = 0.5f;
  static constexpr float kAppearDelay = 1.0f;

  // Fewer than two shown and a draw of at most one half.
  static bool CanSpawn();
  // The end-of-run screen's reset of the count.
  static void ResetIfritsCount();
  // The stored count; a negative one is logged and read as 0.
  static int ShownCount();

  void set_ID(int id) { id_ = id; }
  int GetID() const { return id_; }
  bool IsFirstInteract() const { return isFirstInteract_; }
  void DisableIfrit();
  void EnableIfrit();
  // Its offers are used up while its touch area is off.
  bool IsAllPerksGot() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine AnnounceAppearance();

  int id_ = 0;
  bool isFirstInteract_ = true;
  engine::Ref<engine::CapsuleCollider> capsuleCollider_;
};

}  // namespace dungeon
