#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/EventModeUnlock.h"
#include "src/eventmodes/LastStandGameEventData.h"
#include "src/run/GameModeType.h"

namespace mobs {
struct MobTemplate;
}

namespace eventmodes {

// The last-stand event, played in the survival mode: whether the player has it unlocked, its
// looks, and the records built from its entries of the events configuration.
class LastStandGameEvent final : public engine::Component {
 public:
  static constexpr const char* kUnlockedKey = "SurvivalChallengeUnlocked";

  // The one standing with the game's controllers; nullptr before they are built.
  static LastStandGameEvent* Get();

  void Awake() override;

  const std::string& eventIcon() const;
  const std::string& GetEventIcon() const { return eventIcon(); }
  std::string GetEventName() const;
  const std::string& coinSprite() const { return coinSprite_; }
  const std::string& coinSpritePass() const { return coinSpritePass_; }

  bool IsUnlocked() const { return unlock_.IsUnlocked(); }
  // For good: stored as "SurvivalChallengeUnlocked" 1.
  void UnlockMode() { unlock_.UnlockMode(); }
  // How to unlock the mode: the progress pass reward that opens the survival mode.
  std::string GetOpenModeCondition() const { return unlock_.GetOpenModeCondition(); }

  // The record of one "last_stand" entry, its stored pass state read in; nullptr, logged with the
  // key at fault, for an entry that cannot be built. Mobs and bosses the catalogue does not know
  // are dropped from their waves and the boss list.
  static std::shared_ptr<LastStandGameEventData> AddEvent(const engine::Json& entry);
  // The kinds of the mob catalogue (data/mobs/MobTemplates.json) a wave may name, the common
  // mobs apart from the bosses; nullptr for a name it does not hold exactly.
  static const mobs::MobTemplate* GetMobByName(std::string_view name);
  static const mobs::MobTemplate* GetBossByName(std::string_view name);

 private:
  EventModeUnlock unlock_{kUnlockedKey, run::GameModeType::survival};
  std::string coinSprite_ = "LastStandCoin";
  std::string coinSpritePass_ = "LastStandPassCoin";
  core::Subscriptions subs_;
};

}  // namespace eventmodes
