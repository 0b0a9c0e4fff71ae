#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/FieldTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/EnumNames.h"
#include "src/effects/buffs/BuffTag.h"

namespace engine {
class GameObject;
}
namespace hud {
class BuffSlot;
class MobBuffPanel;
}  // namespace hud
namespace player {
class Health;
}
namespace realtime {
class NetworkView;
}

namespace effects {

class BuffAssets;
class CurrentBuffs;
class GameEffect;

// A timed status asset. Giving it (AddBuff) makes a private copy that runs on one combatant until
// its timer, its stacks, its target's death or a ForceStop ends it; the shared asset never changes.
// Its routines run on the scene's GameManager. Buff state is local to each client.
class BuffBase : public std::enable_shared_from_this<BuffBase> {
 public:
  BuffBase() = default;
  BuffBase(const BuffBase&) = default;
  BuffBase& operator=(const BuffBase&) = delete;
  virtual ~BuffBase() = default;

  // Authored; name is the identity of every by-name lookup.
  std::string name;
  BuffTag buffTag = BuffTag::damage;
  std::string tkBuffName;
  std::string tkBuffDescription;
  bool isSingle = false;
  bool useStacks = false;
  // Reaching maxStacks ends the buff at once.
  bool useMaxStacks = false;
  bool isEndOnZeroStack = true;
  std::int32_t maxStacks = 1;
  bool infinityDuration = false;
  float duration = 3;  // seconds
  float tickTime = 1;  // seconds
  const GameEffect* tickEffect = nullptr;
  std::string icon;
  std::string buffFx;  // particle template, carrying an FxController
  bool isDeleteFxOnEnd = true;

  // The authored fields every kind shares; a kind adds its own OwnFields.
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &BuffBase::name),
        engine::Opt("buffTag", &BuffBase::buffTag,
                    [](const engine::DataReader& value) { return core::ReadEnumByName<BuffTag>(value, kBuffTagNames); }),
        engine::Opt("tkBuffName", &BuffBase::tkBuffName),
        engine::Opt("tkBuffDescription", &BuffBase::tkBuffDescription),
        engine::Opt("isSingle", &BuffBase::isSingle),
        engine::Opt("useStacks", &BuffBase::useStacks),
        engine::Opt("useMaxStacks", &BuffBase::useMaxStacks),
        engine::Opt("isEndOnZeroStack", &BuffBase::isEndOnZeroStack),
        engine::Opt("maxStacks", &BuffBase::maxStacks),
        engine::Opt("infinityDuration", &BuffBase::infinityDuration),
        engine::Opt("duration", &BuffBase::duration),
        engine::Opt("tickTime", &BuffBase::tickTime),
        engine::Opt("tickEffect", &BuffBase::tickEffect, core::ReadEffectRef),
        engine::Opt("icon", &BuffBase::icon),
        engine::Opt("buffFx", &BuffBase::buffFx),
        engine::Opt("isDeleteFxOnEnd", &BuffBase::isDeleteFxOnEnd),
    };
  }
  // A kind that names other buffs resolves them here, once every asset of the file is read.
  virtual void LinkAssets(const engine::DataReader& entry, const BuffAssets& assets);

  // The only way to give a buff. None when the target refuses it, or when a single stacking buff
  // already runs (it gains a stack); a single non-stacking one that runs is returned unchanged.
  // affecting is the immediate source, owner the combatant credited (its perks modify the buff);
  // data goes on to the tick effect.
  static std::shared_ptr<BuffBase> AddBuff(const BuffBase& asset, engine::GameObject& affected,
                                           engine::GameObject* affecting, engine::GameObject* owner,
                                           std::any data = {});

  // True from a successful application until the end; a kept reference tests false afterwards.
  bool isRun() const { return isRun_; }
  const std::string& GetBuffName() const { return buffName_; }
  engine::GameObject* GetOwner() const { return owner_.get(); }
  engine::GameObject* affectedObject() const { return affectedObject_.get(); }
  engine::GameObject* affectingObject() const { return affectingObject_.get(); }
  const std::any& data() const { return data_; }
  // The registry key, -1 until registered.
  std::int32_t curBuffIndex() const { return curBuffIndex_; }
  // The asset's count is the starting count of every copy.
  std::int32_t curStacksCount() const { return curStacksCount_; }
  void SetStacks(std::int32_t count) { curStacksCount_ = count; }
  engine::GameObject* buffFxInstantiated() const { return buffFxInstantiated_.get(); }
  // The icon on the own hero's bar, while this copy runs there.
  hud::BuffSlot* buffSlot() const { return buffSlot_.get(); }

  // Ends the buff early; nothing once its name is no longer registered on the target.
  virtual void ForceStop();
  // Puts the icon back on the own hero's bar when a new screen lost it (the hero kept its buffs).
  virtual void AddBuffUi();
  // Restarts the full timer and the start step, counts a stack up to maxStacks.
  virtual void IncreaseStack();
  void ReduceStack();

 protected:
  // Kinds copy themselves whole.
  virtual std::shared_ptr<BuffBase> Clone() const { return std::make_shared<BuffBase>(*this); }
  virtual void OnStart();
  virtual void OnEnd();
  virtual void InstanceFx(const std::string& templateName);
  virtual void DeleteFx(engine::GameObject* fx);

  // The fight count-down: a stack goes at every fight end of the hero. Subscribed once, withdrawn
  // at the end; by tag for potions, by stacks for a full-stacked endless buff.
  void CountFightsDown();
  void CountFightsDownWhenFullStacked();
  void StopCountingFights();

  CurrentBuffs* affectedObjBuffs() const { return affectedObjBuffs_.get(); }
  player::Health* affectedObjHealth() const { return affectedObjHealth_.get(); }
  realtime::NetworkView* ownerView() const { return ownerView_.get(); }

 private:
  std::shared_ptr<BuffBase> InstanceAndApplyBuff(engine::GameObject& affected, engine::GameObject* affecting,
                                                 engine::GameObject* owner, std::any data) const;
  void Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner, std::any data);
  void TryIncreaseControlDuration();
  // The icon and the list entry, on the own hero only.
  void ShowIcon();
  // The own hero's entry in the screen's buff list, made afresh with every start of the timer.
  void ShowInBuffList();
  void HideFromBuffList();
  // The icons over the target when it is a mob with a panel.
  hud::MobBuffPanel* MobPanel() const;
  void OnAffectedObjectDie(player::Health* health);
  void StartDurationRoutine();
  // Marks the end for every holder and lets the registry's and the routines' hold go.
  void Release();
  static engine::Routine DurationRoutine(std::shared_ptr<BuffBase> self);
  static engine::Routine TickRoutine(std::shared_ptr<BuffBase> self);
  static engine::Routine DelayedFxRoutine(std::shared_ptr<BuffBase> self);

  bool isRun_ = false;
  std::int32_t curStacksCount_ = 0;
  engine::Ref<engine::GameObject> affectedObject_;
  engine::Ref<engine::GameObject> affectingObject_;
  engine::Ref<engine::GameObject> owner_;
  std::any data_;
  engine::Ref<CurrentBuffs> affectedObjBuffs_;
  engine::Ref<player::Health> affectedObjHealth_;
  engine::Ref<realtime::NetworkView> ownerView_;
  std::string buffName_;
  std::int32_t curBuffIndex_ = -1;
  engine::Ref<engine::GameObject> buffFxInstantiated_;
  engine::Ref<hud::BuffSlot> buffSlot_;
  std::int32_t buffListId_ = 0;  // the own hero's entry in the screen's buff list, 0 for none
  engine::Coroutine durationRoutine_;
  engine::Coroutine tickRoutine_;
  engine::Coroutine fxRoutine_;
  std::uint64_t deathListener_ = 0;
  std::uint64_t fightListener_ = 0;
};

}  // namespace effects
