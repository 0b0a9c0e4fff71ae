#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/effects/buffs/BuffContainer.h"
#include "src/effects/buffs/BuffTag.h"

namespace engine {
class MethodTable;
}
namespace dungeon {
struct FightStatusEventArgs;
}
namespace hud {
class BuffSlot;
}
namespace player {
class PlayerController;
class PlayerHealth;
}  // namespace player

namespace effects {

class BuffBase;
class GameEffect;

// The running buffs of one combatant, by key in the order given, and what it refuses. Buffs are
// given through BuffBase::AddBuff; by-name lookups walk the running buffs and allocate nothing.
class CurrentBuffs : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Raised after every registration.
  engine::Signal<BuffBase*> onBuffAdd;
  // Raised on the hero owner's client at every fight end; potions count down on it.
  engine::Signal<> onPotionUpdate;

  // Authored with the combatant's template.
  void SetIgnoreBuffs(std::vector<BuffTag> tags) { ignoreBuffs_ = std::move(tags); }
  void SetIgnoreConcretteBuffs(std::vector<const BuffBase*> buffs) { ignoreConcretteBuffs_ = std::move(buffs); }
  void SetBuffsDb(std::vector<const BuffBase*> buffs) { buffsDb_ = std::move(buffs); }
  void SetFearApplyEffect(const GameEffect* effect) { fearApplyEffect_ = effect; }
  void SetBuffFxPoint(engine::GameObject* point) { buffFxPoint_ = point; }

  void Awake() override;
  // A mob's buffs end with its return to the pool; a hero's are forgotten.
  void OnDespawned();

  // The new key, or -1 when refused.
  std::int32_t AddBuff(const std::shared_ptr<BuffBase>& buff);
  void RemoveBuff(std::int32_t key);
  // The first entry of that name.
  void RemoveBuff(std::string_view name);
  BuffBase* FindBuff(std::string_view name) const;
  // The instances of all entries, kept while they are stopped.
  std::vector<std::shared_ptr<BuffBase>> Running() const;
  BuffBase* FindBuff(std::int32_t key) const;
  bool HaveBuff(std::string_view name) const { return FindBuff(name) != nullptr; }
  std::int32_t GetBuffId(std::string_view name) const;
  // None (logged) when buffsDb has no buff of that name.
  const BuffBase* GetBuffFromBuffDb(std::string_view name) const;
  int GetPotionsBuffsCount() const;
  // Whether a buff of this tag is refused before it is copied.
  bool IsIgnoredTag(BuffTag tag) const;

  void IgnoreControlBuffs(bool ignore) { ignoreControllBuffs_ = ignore; }
  bool IsIgnoreControlBuffs() const { return ignoreControllBuffs_; }
  // While on, the buffs of ignoreConcretteBuffs are refused by name.
  void SetIgnoreConcretteBuffsEnable(bool enable) { isIgnoreConcretteBuffsEnable_ = enable; }
  bool IsIgnoreConcretteBuffsEnable() const { return isIgnoreConcretteBuffsEnable_; }

  // Where buff effects spawn: the authored point, or the combatant itself.
  engine::Vector3 GetFxPointPosition() const;
  // Ends every running buff.
  void RemoveAllBuffs();
  // Every running buff shows its icon again (a new screen when the director adopts the hero).
  void UpdateBuffsUI();
  // An icon on the own hero's bar (not a bot's, nor another client's hero): none for anyone else.
  hud::BuffSlot* AddSlot(const std::string& sprite);
  void RemoveSlot(hud::BuffSlot* slot);
  // Every client applies fearApplyEffect to the target, the damager as source and owner.
  void ApplyFearBuff(std::int32_t targetID, std::int32_t damagerID, bool isCrit);
  void GetCurrentBuffsDebug() const;

  // Receivers.
  void UpdatePotionsRPC();
  void ApplyFearBuffRPC(std::int32_t targetID, std::int32_t damagerID, bool isCrit);

 private:
  void OnFightEnd(dungeon::FightStatusEventArgs* const& args);
  // Timers stop with the scene's director: a hero's timed buffs end first, so their modifiers go.
  void OnSceneChange(const core::Untyped& payload);

  std::map<std::int32_t, BuffContainer> currentBuffs_;
  std::int32_t buffIndex_ = 0;
  std::vector<BuffTag> ignoreBuffs_;
  bool ignoreControllBuffs_ = false;
  std::vector<const BuffBase*> ignoreConcretteBuffs_;
  bool isIgnoreConcretteBuffsEnable_ = false;
  std::vector<const BuffBase*> buffsDb_;
  const GameEffect* fearApplyEffect_ = nullptr;
  engine::Ref<engine::GameObject> buffFxPoint_;
  engine::Ref<player::PlayerController> playerController_;
  engine::Ref<player::PlayerHealth> playerHealth_;
  core::Subscriptions subs_;
};

}  // namespace effects
