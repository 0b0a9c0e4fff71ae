#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"

namespace engine {
class GameObject;
class Image;
class MethodTable;
class RectTransform;
}  // namespace engine
namespace player {
class PlayerAnimator;
class PlayerHealth;
}  // namespace player

namespace dungeon {

// A rock on one of the level's ore points that the local hero mines with the pick: standing still
// within reach swings the pick and fills the bar; the fourth hit breaks it into pick-ups and stones
// and announces its point. Mining is local to each player's screen.
class GoldOre final : public engine::Component {
 public:
  static constexpr float kMiningDistance = 3.5f;
  // An uninterrupted bar fills in 4.64 s.
  static constexpr float kBarFillPerSecond = 0.21551725f;
  static constexpr int kStonesMin = 3;
  static constexpr int kStonesMaxExclusive = 5;

  // The template's parts.
  struct Parts {
    engine::GameObject* bigOre = nullptr;
    engine::GameObject* middleOre = nullptr;
    engine::GameObject* smallOre = nullptr;
    engine::GameObject* sprites = nullptr;
    engine::GameObject* explodeFx = nullptr;
    std::string goldPart;   // the pick-up dropped on breaking
    std::string stonePart;  // stones thrown on breaking
    std::string smallStone;  // chips thrown at each hit
  };
  void Setup(const Parts& parts);
  static void BindMethods(engine::MethodTable& t);
  // A pooled ore taken again stands whole, with no size until the placer gives it one.
  void OnSpawn();

  bool isGoldOre() const { return isGoldOre_; }
  void set_isGoldOre(bool gold) { isGoldOre_ = gold; }

  void SetBigOre();
  void SetMiddleOre();
  void SetSmallOre();
  // 2 big, 1 middle, 0 small.
  int GetOreValue() const;
  void SetPointNumber(std::int32_t val) { pointNumber_ = val; }
  std::int32_t pointNumber() const { return pointNumber_; }
  // One pick hit, from the hero's pick at the hit moment of its swing.
  void OnMiningPickHit(engine::Vector3 hitPoint);

  int count() const { return count_; }
  int curHits() const { return curHits_; }
  bool isActive() const { return isActive_; }
  float barFill() const;
  static constexpr int maxHits = 4;

  // Over the ore, on the world canvas, while mining.
  static constexpr float kBarHeight = 2.6f;
  bool isBarShown() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void BuildBar();
  void SetModel(engine::GameObject* model, int count);
  bool TakeHero();
  void ContinueMining(engine::GameObject& hero);
  void ResetMining();
  // Tells the hero's broom that it mines: mining keeps the Witch off her broom.
  void SetHeroMining(bool mining);
  void Break();
  void PlayHitEffects(engine::Vector3 hitPoint);
  void DropParts();
  engine::Vector3 ScatterPosition();
  engine::Quaternion ThrowRotation(engine::Vector3 position);

  bool isGoldOre_ = false;
  int bigOreCount_ = 5;
  int middleOreCount_ = 3;
  int smallOreCount_ = 2;
  std::string goldPart_, stonePart_, smallStone_;
  engine::Ref<engine::GameObject> bigOre_, middleOre_, smallOre_, sprites_, explodeFx_, progressCanvas_;
  engine::Ref<engine::RectTransform> progressRect_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::GameObject> model_;
  int count_ = 0;
  std::int32_t pointNumber_ = -1;
  int curHits_ = 0;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<player::PlayerAnimator> playerAnimator_;
  engine::Ref<player::PlayerHealth> playerHealth_;
  bool hadHero_ = false;
  float distance_ = 0;
  bool isActive_ = false;
  bool isTime_ = false;
  // Scatter and throw draws stay off the shared stream the level layout is seeded from.
  engine::Rng random_;
};

}  // namespace dungeon
