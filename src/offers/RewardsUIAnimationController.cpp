/*
 * Turns a reward amount into pooled icons that fly across the interface, usually with a floating
 * text of the full amount. The public Play calls return at once: they start a coroutine, which
 * waits, splits the amount, and takes icons from a pool per kind. Tokens and points also carry a
 * TokenGrant, which ties the coroutine and the landings together: the spawner counts icons up,
 * OnTokenLanded counts them down, and whichever finishes last releases the grant. spawnedTokens_
 * is shared by all grants, while inFlight belongs to one.
 */
#include "src/offers/RewardsUIAnimationController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/QuestEventCoin2D.h"
#include "src/progression/BattlePass.h"
#include "src/shop/Coin2D.h"
#include "src/shop/Crystal2D.h"
#include "src/shop/GoldTicket2D.h"
#include "src/shop/Ingot2D.h"
#include "src/shop/Token2D.h"
#include "src/ui/widgets/ResourceRewardText.h"

namespace offers {
namespace {

// Also feeds the pool reserve in Awake, so raising it enlarges the reserved space too.
constexpr int kGoldTickets = 10;

// Three kinds share the Token2D component and differ only by this look, which is why they need
// separate pools.
struct IconLook {
  const char* name;
  const char* sprite;
  engine::Color color;
};

// Builds the icon under the controller's own transform, so pooled icons live as long as the
// controller does, and hands it back as the base type the pools hold.
template <class Icon>
shop::FlyingIcon& Make(engine::Transform& parent, const IconLook& look) {
  engine::UiBuilder builder(look.name, &parent);
  builder.Size({36, 36}).Image(look.sprite, look.color).Group(0);
  return builder.object().AddComponent<Icon>();
}

}  // namespace

RewardsUIAnimationController* RewardsUIAnimationController::Get() {
  return engine::Singleton<RewardsUIAnimationController>::Get();
}

void RewardsUIAnimationController::Awake() {
  // A controller that is not the first stops here and reserves nothing.
  if (!engine::Singleton<RewardsUIAnimationController>::KeepFirst(*this)) return;
  // One full split needs the cap plus one icon for the remainder: max(10, 10) + 1 = 11 entries.
  // Overlapping grants can still grow a pool past that.
  for (auto& pool : pools_) pool.reserve(static_cast<std::size_t>(std::max(maxCoins_, kGoldTickets) + 1));
}

// The text appears at once, while the first icon waits for spawnDelay_. The null grant means that
// gold gets no landing callback and does not count in spawnedTokens_; crystals and ingots work the
// same way.
void RewardsUIAnimationController::PlayGoldAnimation(int goldValue, engine::Vector3 start, engine::Vector3 end,
                                                     std::function<void()> onSpawnEnd) {
  ShowRewardText(goldValue, start);
  StartCoroutine(Spawn(Kind::coin, goldValue, maxCoins_, start, end, std::move(onSpawnEnd), nullptr, false));
}

void RewardsUIAnimationController::PlayCrystalsAnimation(int crystals, engine::Vector3 start, engine::Vector3 end,
                                                         std::function<void()> onSpawnEnd) {
  ShowRewardText(crystals, start);
  StartCoroutine(Spawn(Kind::crystal, crystals, maxCrystals_, start, end, std::move(onSpawnEnd), nullptr, false));
}

void RewardsUIAnimationController::PlayIngotsAnimation(int ingots, engine::Vector3 start, engine::Vector3 end,
                                                       std::function<void()> onSpawnEnd) {
  ShowRewardText(ingots, start);
  StartCoroutine(Spawn(Kind::ingot, ingots, maxIngots_, start, end, std::move(onSpawnEnd), nullptr, false));
}

void RewardsUIAnimationController::PlayMainMenuTokensAnimation(int tokensCount, engine::Vector3 start,
                                                               engine::Vector3 end, std::function<void()> onSpawnEnd,
                                                               TokenFlyEnd onTokenFlyEnd) {
  PlayTokens(Kind::token, tokensCount, start, end, std::move(onSpawnEnd), std::move(onTokenFlyEnd), false);
}

void RewardsUIAnimationController::PlayBattlePassTokensAnimation(int tokensCount, engine::Vector3 start,
                                                                 engine::Vector3 end, std::function<void()> onSpawnEnd,
                                                                 TokenFlyEnd onTokenFlyEnd) {
  PlayTokens(Kind::token, tokensCount, start, end, std::move(onSpawnEnd), std::move(onTokenFlyEnd), true);
}

// Only newPoints and the event type are read, both before the coroutine starts, so data need not
// outlive the call.
void RewardsUIAnimationController::PlayHeroicPassPointsAnimation(const events::GameEventChallengeData& data,
                                                                 engine::Vector3 start, engine::Vector3 end,
                                                                 std::function<void()> onSpawnEnd,
                                                                 TokenFlyEnd onTokenFlyEnd) {
  const bool lastStand = data.eventType == events::GameEventType::last_stand ||
                         data.eventType == events::GameEventType::last_stand_win_streak;
  PlayTokens(lastStand ? Kind::lastStandPoint : Kind::heroicPoint, data.newPoints, start, end, std::move(onSpawnEnd),
             std::move(onTokenFlyEnd), false);
}

// Shared path of tokens and points. Battle-pass grants pass markLast as false, the others as true.
void RewardsUIAnimationController::PlayTokens(Kind kind, int amount, engine::Vector3 start, engine::Vector3 end,
                                              std::function<void()> onSpawnEnd, TokenFlyEnd onTokenFlyEnd,
                                              bool battlePass) {
  ShowRewardText(amount, start);
  auto grant = std::make_unique<TokenGrant>();
  grant->onTokenFlyEnd = std::move(onTokenFlyEnd);
  grant->battlePass = battlePass;
  // The coroutine and the landing callbacks keep this raw pointer. It stays valid when
  // tokenGrants_ grows, because the vector moves the unique_ptrs and not the grants, and it dies
  // in ReleaseIfDone.
  TokenGrant* held = grant.get();
  tokenGrants_.push_back(std::move(grant));
  StartCoroutine(Spawn(kind, amount, maxTokens_, start, end, std::move(onSpawnEnd), held, !battlePass));
}

void RewardsUIAnimationController::PlayGoldTicketsAnimation(int tickets, engine::Vector3 point) {
  ShowRewardText(tickets, point);
  StartCoroutine(SpawnTickets(point));
}

void RewardsUIAnimationController::PlayQuestEventCoinsAnimation(int value, engine::Vector3 start, engine::Vector3 end,
                                                                const std::string& picture) {
  StartCoroutine(SpawnQuestCoins(value, start, end, picture));
}

// Builds a new text object on each call, unlike the pooled icons. An amount of 25 reads "+25".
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
  for (const auto& pool : pools_) {
    // An emptied reference counts as not flying, and so does an idle pooled icon.
    for (const auto& icon : pool) n += icon && icon->isFlying() ? 1 : 0;
  }
  return n;
}

// Splits amount into equal icons plus one for the rest. With amount 25 and cap 10, ten icons carry
// 2 each and an eleventh carries 5; with amount 3, three icons carry 1 each and nothing remains.
// An amount of 0 spawns no icon but still reaches onSpawnEnd.
engine::Routine RewardsUIAnimationController::Spawn(Kind kind, int amount, int cap, engine::Vector3 start,
                                                    engine::Vector3 end, std::function<void()> onSpawnEnd,
                                                    TokenGrant* grant, bool markLast) {
  co_await engine::WaitForSeconds{spawnDelay_};
  const int n = std::min(cap, amount);
  const int value = n > 0 ? amount / n : 0;
  int remaining = amount;
  // Lowers remaining before the last mark is worked out, so the mark falls on the icon that brings
  // it to 0: the eleventh for 25, the tenth for 20. The cast to Token2D holds because a grant is
  // only passed with the three kinds that Take builds as Token2D.
  const auto spawn = [&](int price) {
    shop::FlyingIcon& icon = SpawnIcon(kind, price, start, end);
    remaining -= price;
    if (grant == nullptr) return;
    ++grant->inFlight;
    ++spawnedTokens_;
    // Two pointers: the callback lives in the function's own buffer, nothing is allocated.
    static_cast<shop::Token2D&>(icon).set_onFinish(
        [this, grant](int landed, bool isLast) { OnTokenLanded(grant, landed, isLast); }, markLast && remaining == 0);
  };
  for (int i = 0; i < n; ++i) {
    spawn(value);
    // The wait follows the last icon as well. For 25 at 0.05 s there are twelve waits, one before
    // the first icon and one after each of the eleven, about 0.6 s before onSpawnEnd.
    co_await engine::WaitForSeconds{spawnDelay_};
  }
  if (remaining > 0) {
    spawn(remaining);
    co_await engine::WaitForSeconds{spawnDelay_};
  }
  if (grant != nullptr) {
    // Until this is cleared the grant survives moments when all icons spawned so far have landed.
    // For an amount of 0 no landing ever comes, so the call below is what frees the grant. Do not
    // touch grant after it.
    grant->spawning = false;
    ReleaseIfDone(grant);
  }
  if (onSpawnEnd) onSpawnEnd();
}

engine::Routine RewardsUIAnimationController::SpawnTickets(engine::Vector3 point) {
  co_await engine::WaitForSeconds{spawnDelay_};
  // No wait inside the loop: the ten tickets start together, with the same start and destination
  // and a price of 0.
  for (int i = 0; i < kGoldTickets; ++i) {
    SpawnIcon(Kind::goldTicket, 0, point, point);
    shop::FlyingIcon::PlaySound("ticketsBuy");
  }
}

// picture is taken by value so that the coroutine owns its copy across the waits.
engine::Routine RewardsUIAnimationController::SpawnQuestCoins(int value, engine::Vector3 start, engine::Vector3 end,
                                                              std::string picture) {
  co_await engine::WaitForSeconds{spawnDelay_};
  const int n = std::min(maxCoins_, value);
  // The remainder of the split is shown by no coin.
  const float each = n > 0 ? static_cast<float>(value / n) : 0.0f;
  for (int i = 0; i < n; ++i) {
    shop::FlyingIcon& icon = Take(Kind::questCoin);
    // Prepare stands in for SetPrice here, which is why SpawnIcon is not used, and it runs before
    // the coin becomes active.
    static_cast<events::QuestEventCoin2D&>(icon).Prepare(each, picture);
    icon.gameObject().SetActive(true);
    icon.transform().set_position(start);
    icon.SetDestination(end);
    icon.Run(scatter_);
    shop::FlyingIcon::PlaySound("token2DAppear");
    co_await engine::WaitForSeconds{spawnDelay_};
  }
}

// Activating the icon is also what marks it as taken, since Take looks for inactive ones.
shop::FlyingIcon& RewardsUIAnimationController::SpawnIcon(Kind kind, int value, engine::Vector3 start,
                                                          engine::Vector3 end) {
  shop::FlyingIcon& icon = Take(kind);
  icon.gameObject().SetActive(true);
  icon.transform().set_position(start);
  icon.SetPrice(value);
  icon.SetDestination(end);
  icon.Run(scatter_);
  shop::FlyingIcon::PlaySound("token2DAppear");
  return icon;
}

// Returns the first inactive icon of the kind, or builds one and adds it to the pool, which never
// shrinks here. The caller must activate the result before the next Take of that kind, or the same
// icon may be handed out twice.
shop::FlyingIcon& RewardsUIAnimationController::Take(Kind kind) {
  auto& pool = pools_[static_cast<std::size_t>(kind)];
  for (auto& icon : pool) {
    if (icon && !icon->gameObject().activeSelf()) return *icon;
  }
  engine::Transform& parent = transform();
  shop::FlyingIcon* made = nullptr;
  switch (kind) {
    case Kind::coin: made = &Make<shop::Coin2D>(parent, {"Coin2D", "GoldIcon", {0.88f, 0.65f, 0.15f}}); break;
    case Kind::crystal: made = &Make<shop::Crystal2D>(parent, {"Crystal2D", "CrystalIcon", {0.45f, 0.75f, 1.0f}}); break;
    case Kind::ingot: made = &Make<shop::Ingot2D>(parent, {"Ingot2D", "IngotIcon", {0.7f, 0.7f, 0.75f}}); break;
    case Kind::token: made = &Make<shop::Token2D>(parent, {"Token2D", "TokenIcon", {0.95f, 0.8f, 0.3f}}); break;
    case Kind::heroicPoint:
      made = &Make<shop::Token2D>(parent, {"HeroicPoint2D", "HeroicPointIcon", {0.9f, 0.35f, 0.3f}});
      break;
    case Kind::lastStandPoint:
      made = &Make<shop::Token2D>(parent, {"LastStandPoint2D", "LastStandPointIcon", {0.6f, 0.4f, 0.9f}});
      break;
    case Kind::goldTicket:
      made = &Make<shop::GoldTicket2D>(parent, {"GoldTicket2D", "GoldTicketIcon", {1.0f, 0.85f, 0.2f}});
      break;
    case Kind::questCoin:
    // count is not a real kind and must not be passed: pools_ has no entry for it.
    case Kind::count:
      made = &Make<events::QuestEventCoin2D>(parent, {"QuestEventCoin2D", "QuestEventCoinIcon", {1.0f, 1.0f, 1.0f}});
      break;
  }
  pool.emplace_back(made);
  return *made;
}

void RewardsUIAnimationController::OnTokenLanded(TokenGrant* grant, int value, bool isLast) {
  // Both counters drop before the callback runs, so code called from it already sees this icon as
  // landed.
  --grant->inFlight;
  --spawnedTokens_;
  shop::FlyingIcon::PlaySound("getToken");
  if (grant->onTokenFlyEnd) grant->onTokenFlyEnd(value, isLast);
  // The counter spans all grants, so a battle-pass token landing while a main-menu token still
  // flies does not update the pass.
  if (grant->battlePass && spawnedTokens_ < 1) {
    spawnedTokens_ = 0;
    if (progression::BattlePass* pass = progression::BattlePass::Get()) pass->UpdateBattlePass();
  }
  // Must stay last, since it may destroy the grant.
  ReleaseIfDone(grant);
}

// Called from the end of spawning and from each landing, because either can come last. Once it
// erases the grant, the caller's pointer dangles.
void RewardsUIAnimationController::ReleaseIfDone(TokenGrant* grant) {
  if (grant->spawning || grant->inFlight > 0) return;
  std::erase_if(tokenGrants_, [grant](const std::unique_ptr<TokenGrant>& held) { return held.get() == grant; });
}

}  // namespace offers
