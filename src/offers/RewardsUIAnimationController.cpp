#include "src/offers/RewardsUIAnimationController.h"

#include <algorithm>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "src/shop/Coin2D.h"
#include "src/shop/Crystal2D.h"
#include "src/ui/widgets/ResourceRewardText.h"

namespace offers {
namespace {

// A landed (inactive) icon of the pool, else a new one added to it.
template <class Icon>
Icon& TakeFrom(std::vector<engine::Ref<Icon>>& pool, engine::Transform& parent, const char* name, const char* sprite,
               engine::Color color) {
  for (auto& icon : pool) {
    if (icon && !icon->gameObject().activeSelf()) return *icon;
  }
  engine::UiBuilder builder(name, &parent);
  builder.Size({36, 36}).Image(sprite, color).Group(0);
  auto& icon = builder.object().AddComponent<Icon>();
  pool.emplace_back(&icon);
  return icon;
}

}  // namespace

RewardsUIAnimationController* RewardsUIAnimationController::Get() {
  return engine::Singleton<RewardsUIAnimationController>::Get();
}

void RewardsUIAnimationController::Awake() {
  if (!engine::Singleton<RewardsUIAnimationController>::KeepFirst(*this)) return;
  coins_.reserve(static_cast<std::size_t>(maxCoins_ + 1));
  crystals_.reserve(static_cast<std::size_t>(maxCrystals_ + 1));
}

void RewardsUIAnimationController::PlayGoldAnimation(int goldValue, engine::Vector3 start, engine::Vector3 end,
                                                     std::function<void()> onSpawnEnd) {
  ShowRewardText(goldValue, start);
  StartCoroutine(Spawn(Kind::coin, goldValue, maxCoins_, start, end, std::move(onSpawnEnd)));
}

void RewardsUIAnimationController::PlayCrystalsAnimation(int crystals, engine::Vector3 start, engine::Vector3 end,
                                                         std::function<void()> onSpawnEnd) {
  ShowRewardText(crystals, start);
  StartCoroutine(Spawn(Kind::crystal, crystals, maxCrystals_, start, end, std::move(onSpawnEnd)));
}

void RewardsUIAnimationController::ShowRewardText(int value, engine::Vector3 position) {
  engine::UiBuilder builder("RewardText", &transform());
  builder.Size({160, 48}).Text(30, engine::Color(1.0f, 0.9f, 0.4f, 1.0f), engine::TextAnchor::MiddleCenter);
  auto& text = builder.object().AddComponent<ui::ResourceRewardText>();
  builder.object().transform().set_position(position);
  text.SetText("+" + std::to_string(value));
  text.PlayAnimation();
}

int RewardsUIAnimationController::flyingIcons() const {
  int n = 0;
  for (const auto& coin : coins_) n += coin && coin->isFlying() ? 1 : 0;
  for (const auto& crystal : crystals_) n += crystal && crystal->isFlying() ? 1 : 0;
  return n;
}

engine::Routine RewardsUIAnimationController::Spawn(Kind kind, int amount, int cap, engine::Vector3 start,
                                                    engine::Vector3 end, std::function<void()> onSpawnEnd) {
  co_await engine::WaitForSeconds{spawnDelay_};
  const int n = std::min(cap, amount);
  const int value = n > 0 ? amount / n : 0;
  int remaining = amount;
  for (int i = 0; i < n; ++i) {
    SpawnIcon(kind, value, start, end);
    remaining -= value;
    co_await engine::WaitForSeconds{spawnDelay_};
  }
  if (remaining > 0) {
    SpawnIcon(kind, remaining, start, end);
    co_await engine::WaitForSeconds{spawnDelay_};
  }
  if (onSpawnEnd) onSpawnEnd();
}

void RewardsUIAnimationController::SpawnIcon(Kind kind, int value, engine::Vector3 start, engine::Vector3 end) {
  shop::FlyingIcon& icon = Take(kind);
  icon.gameObject().SetActive(true);
  icon.transform().set_position(start);
  icon.SetPrice(value);
  icon.SetDestination(end);
  icon.Run(scatter_);
}

shop::FlyingIcon& RewardsUIAnimationController::Take(Kind kind) {
  if (kind == Kind::coin) return TakeFrom(coins_, transform(), "Coin2D", "GoldIcon", engine::Color(0.88f, 0.65f, 0.15f));
  return TakeFrom(crystals_, transform(), "Crystal2D", "CrystalIcon", engine::Color(0.45f, 0.75f, 1.0f));
}

}  // namespace offers
