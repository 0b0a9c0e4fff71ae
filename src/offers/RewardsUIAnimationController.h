#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"

namespace shop {
class Coin2D;
class Crystal2D;
class FlyingIcon;
}  // namespace shop

namespace offers {

// The one animator, kept across scenes, that turns a granted amount into at most cap + 1 paced
// icons flying from start to end (world positions of the interface) whose values add up to the
// amount, with a floating "+amount" at start. It only animates: callers store the amounts.
// Icons are pooled and come back when they land.
class RewardsUIAnimationController final : public engine::Component {
 public:
  static RewardsUIAnimationController* Get();

  void Awake() override;

  // onSpawnEnd runs spawnDelay after the last icon was spawned, not when it lands.
  void PlayGoldAnimation(int goldValue, engine::Vector3 start, engine::Vector3 end,
                         std::function<void()> onSpawnEnd = {});
  void PlayCrystalsAnimation(int crystals, engine::Vector3 start, engine::Vector3 end,
                             std::function<void()> onSpawnEnd = {});
  void ShowRewardText(int value, engine::Vector3 position);

  void set_spawnDelay(float seconds) { spawnDelay_ = seconds; }
  float spawnDelay() const { return spawnDelay_; }
  int maxCoins() const { return maxCoins_; }
  // Icons in the air now.
  int flyingIcons() const;

 private:
  enum class Kind { coin, crystal };
  engine::Routine Spawn(Kind kind, int amount, int cap, engine::Vector3 start, engine::Vector3 end,
                        std::function<void()> onSpawnEnd);
  void SpawnIcon(Kind kind, int value, engine::Vector3 start, engine::Vector3 end);
  shop::FlyingIcon& Take(Kind kind);

  float spawnDelay_ = 0.05f;
  int maxCoins_ = 10;
  int maxCrystals_ = 10;
  // Its own generator: the scatter of icons must never move the shared one that chest rolls use.
  engine::Rng scatter_{20260};
  std::vector<engine::Ref<shop::Coin2D>> coins_;
  std::vector<engine::Ref<shop::Crystal2D>> crystals_;
};

}  // namespace offers
