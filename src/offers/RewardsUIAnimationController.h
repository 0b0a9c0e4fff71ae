#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Rng.h"
#include "engine/Routine.h"

namespace events {
struct GameEventChallengeData;
}
namespace shop {
class FlyingIcon;
}  // namespace shop

namespace offers {

// The one animator, kept across scenes, that turns a granted amount into at most cap + 1 paced
// icons flying from start to end (world positions of the interface) whose values add up to the
// amount, with a floating "+amount" at start. It only animates: callers store the amounts.
// Icons are pooled and come back when they land.
class RewardsUIAnimationController final : public engine::Component {
 public:
  using TokenFlyEnd = std::function<void(int value, bool isLast)>;

  static RewardsUIAnimationController* Get();

  void Awake() override;

  // onSpawnEnd runs spawnDelay after the last icon was spawned, not when it lands.
  void PlayGoldAnimation(int goldValue, engine::Vector3 start, engine::Vector3 end,
                         std::function<void()> onSpawnEnd = {});
  void PlayCrystalsAnimation(int crystals, engine::Vector3 start, engine::Vector3 end,
                             std::function<void()> onSpawnEnd = {});
  void PlayIngotsAnimation(int ingots, engine::Vector3 start, engine::Vector3 end,
                           std::function<void()> onSpawnEnd = {});
  // onTokenFlyEnd runs at each landing; exactly one icon of a grant is marked last.
  void PlayMainMenuTokensAnimation(int tokensCount, engine::Vector3 start, engine::Vector3 end,
                                   std::function<void()> onSpawnEnd = {}, TokenFlyEnd onTokenFlyEnd = {});
  // No icon is marked last; once no token or point of any grant is in the air, the battle pass
  // banks and updates itself.
  void PlayBattlePassTokensAnimation(int tokensCount, engine::Vector3 start, engine::Vector3 end,
                                     std::function<void()> onSpawnEnd = {}, TokenFlyEnd onTokenFlyEnd = {});
  // The event's newPoints as last-stand points for the last-stand events, else heroic points.
  void PlayHeroicPassPointsAnimation(const events::GameEventChallengeData& data, engine::Vector3 start,
                                     engine::Vector3 end, std::function<void()> onSpawnEnd = {},
                                     TokenFlyEnd onTokenFlyEnd = {});
  // Ten tickets pop out at point whatever the count; the text shows the count.
  void PlayGoldTicketsAnimation(int tickets, engine::Vector3 point);
  // Coins showing picture, at most maxCoins, the remainder of the split shown by none; no text.
  void PlayQuestEventCoinsAnimation(int value, engine::Vector3 start, engine::Vector3 end, const std::string& picture);
  void ShowRewardText(int value, engine::Vector3 position);

  void set_spawnDelay(float seconds) { spawnDelay_ = seconds; }
  float spawnDelay() const { return spawnDelay_; }
  int maxCoins() const { return maxCoins_; }
  // Icons in the air now.
  int flyingIcons() const;
  // Tokens and points in the air, over every grant.
  int spawnedTokens() const { return spawnedTokens_; }

 private:
  enum class Kind { coin, crystal, ingot, token, heroicPoint, lastStandPoint, goldTicket, questCoin, count };
  // The landing callbacks of one token or point grant, kept while its icons fly.
  struct TokenGrant {
    TokenFlyEnd onTokenFlyEnd;
    bool battlePass = false;
    bool spawning = true;
    int inFlight = 0;
  };
  static constexpr std::size_t kKinds = static_cast<std::size_t>(Kind::count);

  engine::Routine Spawn(Kind kind, int amount, int cap, engine::Vector3 start, engine::Vector3 end,
                        std::function<void()> onSpawnEnd, TokenGrant* grant, bool markLast);
  engine::Routine SpawnTickets(engine::Vector3 point);
  engine::Routine SpawnQuestCoins(int value, engine::Vector3 start, engine::Vector3 end, std::string picture);
  void PlayTokens(Kind kind, int amount, engine::Vector3 start, engine::Vector3 end, std::function<void()> onSpawnEnd,
                  TokenFlyEnd onTokenFlyEnd, bool battlePass);
  shop::FlyingIcon& SpawnIcon(Kind kind, int value, engine::Vector3 start, engine::Vector3 end);
  shop::FlyingIcon& Take(Kind kind);
  void OnTokenLanded(TokenGrant* grant, int value, bool isLast);
  // Drops the grant once it spawned everything and nothing of it flies.
  void ReleaseIfDone(TokenGrant* grant);

  float spawnDelay_ = 0.05f;
  int maxCoins_ = 10;
  int maxCrystals_ = 10;
  int maxTokens_ = 10;
  int maxIngots_ = 10;
  int spawnedTokens_ = 0;
  // Its own generator: the scatter of icons must never move the shared one that chest rolls use.
  engine::Rng scatter_{20260};
  std::array<std::vector<engine::Ref<shop::FlyingIcon>>, kKinds> pools_;
  std::vector<std::unique_ptr<TokenGrant>> tokenGrants_;
};

}  // namespace offers
