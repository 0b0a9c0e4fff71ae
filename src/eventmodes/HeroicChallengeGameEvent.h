#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/run/GameModeType.h"

namespace engine {
class DataReader;
}
namespace progression {
struct BPItemReward;
struct BPRewardContent;
}  // namespace progression

namespace eventmodes {

// The heroic challenge event, played in the time mode: whether the player has it unlocked, its
// looks, and the records built from its entries of the events configuration.
class HeroicChallengeGameEvent final : public engine::Component {
 public:
  static constexpr const char* kUnlockedKey = "HeroicChallengeUnlocked";

  // The one standing with the game's controllers; nullptr before they are built.
  static HeroicChallengeGameEvent* Get();

  void Awake() override;

  const std::string& eventIcon() const;
  const std::string& GetEventIcon() const { return eventIcon(); }
  std::string GetEventName() const;
  const std::string& coinSprite() const { return coinSprite_; }
  const std::string& coinSpritePass() const { return coinSpritePass_; }

  bool IsUnlocked() const { return isUnlocked_; }
  // For good: stored as "HeroicChallengeUnlocked" 1.
  void UnlockMode();
  // How to unlock the mode: the progress pass reward that opens the time mode, its boss count and world.
  std::string GetOpenModeCondition() const;

  // The record of one heroic entry of the events configuration, its stored pass state read in;
  // nullptr, logged with the key at fault, for an entry that cannot be built.
  static std::shared_ptr<HeroicChallengeGameEventData> AddEvent(const engine::Json& entry);
  // The tier's free and paid rewards from its "freeReward" and "battlepassReward" objects.
  static void AddFreeReward(const engine::DataReader& rewardData, progression::BPRewardContent& reward);
  static void AddBattlePassReward(const engine::DataReader& rewardData, progression::BPRewardContent& reward);
  // The picture of a random item of that type and quality; empty but for rare and epic.
  static std::string GetItemsIcon(const progression::BPItemReward& items);

 private:
  void OnGameModeUnlock(const run::GameModeType& mode);
  void OnLoginNetPrefsReady();

  bool isUnlocked_ = false;
  std::string coinSprite_ = "HeroicChallengeCoin";
  std::string coinSpritePass_ = "HeroicChallengePassCoin";
  core::Subscriptions subs_;
};

}  // namespace eventmodes
