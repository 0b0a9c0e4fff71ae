#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/EventModeUnlock.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/run/GameModeType.h"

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

  bool IsUnlocked() const { return unlock_.IsUnlocked(); }
  // For good: stored as "HeroicChallengeUnlocked" 1.
  void UnlockMode() { unlock_.UnlockMode(); }
  // How to unlock the mode: the progress pass reward that opens the time mode, its boss count and world.
  std::string GetOpenModeCondition() const { return unlock_.GetOpenModeCondition(); }

  // The record of one heroic entry of the events configuration, its stored pass state read in;
  // nullptr, logged with the key at fault, for an entry that cannot be built.
  static std::shared_ptr<HeroicChallengeGameEventData> AddEvent(const engine::Json& entry);

 private:
  EventModeUnlock unlock_{kUnlockedKey, run::GameModeType::time};
  std::string coinSprite_ = "HeroicChallengeCoin";
  std::string coinSpritePass_ = "HeroicChallengePassCoin";
  core::Subscriptions subs_;
};

}  // namespace eventmodes
