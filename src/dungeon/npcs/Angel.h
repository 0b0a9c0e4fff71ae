#pragma once
#include <cstdint>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class MeshShape;
}  // namespace engine

namespace dungeon {

// A jinn standing in a level, known by its number, which is also its key in the in-run save. Its
// state (0 unused, 1 blessed, 2 extra perks given, 3 spent) shows by its sign: red, then green,
// hidden once it leaves. Local to each client: every player's touches and states are their own.
class Angel final : public engine::Component {
 public:
  static constexpr std::int32_t kUnused = 0;
  static constexpr std::int32_t kBlessed = 1;
  static constexpr std::int32_t kExtraGiven = 2;
  static constexpr std::int32_t kSpent = 3;
  static constexpr float kAppearDelay = 1.0f;

  struct Links {
    engine::MeshShape* sign = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::Animator* animator = nullptr;
  };
  void Setup(const Links& links, engine::Color redSprite, engine::Color greenSprite);

  // The level's jinn of that number on this client; none when there is none.
  static Angel* GetJinn(int number);
  // The nearest jinn (the first of equals); none when the level has none.
  static Angel* GetNearestJinn(engine::Vector3 position);
  // The nearest jinn when it is closer than distance; none otherwise.
  static Angel* GetJinnInDistance(engine::Vector3 position, float distance);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Stores the state and keeps it in the in-run save under the jinn's number.
  void SetJinnState(std::int32_t state);
  std::int32_t GetJinnState() const;
  void SetGreenSign();
  // The blessing panel closed: a jinn set to leave, or spent, leaves now.
  void OnInteratEnd();
  void DisableAngel();
  void EnableAngel();
  bool IsAllPerksGot() const;
  void SetHideAfterInterract(bool hide) { isHideAfterInteract_ = hide; }
  bool IsFirstInteract() const { return isFirstInteract_; }
  bool isHideAfterInterract() const { return isHideAfterInteract_; }
  int GetID() const { return id_; }
  void SetID(int id) { id_ = id; }

 private:
  void ShowSign(engine::Color color);
  engine::Routine PublishAppear(std::int32_t state);
  engine::Routine Leave();

  int id_ = 0;
  bool isHideAfterInteract_ = false;
  bool isFirstInteract_ = true;
  std::int32_t stateVal_ = kUnused;
  engine::Color redSprite_{0.9f, 0.15f, 0.15f};
  engine::Color greenSprite_{0.2f, 0.85f, 0.3f};
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::MeshShape> sign_;
  engine::Ref<engine::GameObject> shadow_;
  engine::Ref<engine::CapsuleCollider> capsuleCollider_;
};

}  // namespace dungeon
