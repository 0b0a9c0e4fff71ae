#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/core/UISpellInfo.h"

namespace engine {
class MethodTable;
}

namespace core {
struct ConsolStatusChangedArgs;
struct HeroDefinition;
struct LearnRandomSkillEventArgs;
struct OnHitTargetEventArgs;
struct NetworkPlayerCreateEventArgs;
struct SkillDroppedOnMainSlotEventArgs;
struct SkillDrugEventArgs;
}

namespace effects {
class ChangeCastSpellBuff;
class GameEffect;
}
namespace hud {
enum class TooltipType;
}

namespace skills {

class CastProjectileSkillDescription;
class Skill;
class SkillDescription;

// A hero's skills on every client: six slots and the passive skills, filled through remote calls
// from the client that decides for the hero (its owner; the master for a bot), the hero's own spell
// book, and their use under the fire button with cooldowns in network time and mana.
class SkillController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr std::int32_t mainSlotId = 0;
  static constexpr std::int32_t advanceSlotId = 1;
  static constexpr std::int32_t supportSlotId = 2;
  static constexpr std::int32_t ultSlotId = 3;
  static constexpr std::int32_t passiveSlotId1 = 4;
  static constexpr std::int32_t passiveSlotId2 = 5;
  static constexpr std::size_t kSlots = 6;
  // The extra volley's projectile.
  static constexpr const char* projectileScorchTemplate = "ScorchProjectile";

  static void BindMethods(engine::MethodTable& t);

  // Every hit of this hero's skills, on every client that plays it.
  engine::Signal<const core::OnHitTargetEventArgs&> onHitTarget;

  bool canUseSkills() const { return canUseSkills_; }
  void SetCanUseSkills(bool canUseSkills) { canUseSkills_ = canUseSkills; }
  void SetMainSkill(const SkillDescription* description) { mainSkill_ = description; }
  const SkillDescription* mainSkill() const { return mainSkill_; }
  const SkillDescription* ultimateSkill() const { return ultimateSkill_; }
  void SetCastWhenStay(bool castWhenStay) { castWhenStay_ = castWhenStay; }
  // While it runs, a cast of its slot ends it, free of mana when it says so.
  void SetChangeCastSpellBuff(std::weak_ptr<effects::ChangeCastSpellBuff> buff) { changeCastSpellBuff_ = std::move(buff); }
  // The hero's decoy template, made by the arcane-copy skill.
  const std::string& arcaneCopyTemplate() const { return arcaneCopyTemplate_; }
  void set_arcaneCopyTemplate(std::string name) { arcaneCopyTemplate_ = std::move(name); }
  // Runs after each cast routine, whatever the slot.
  void SetOnMainSkillCastEnd(std::function<void()> onCastEnd) { onMainSkillCastEnd_ = std::move(onCastEnd); }

  Skill* slot(std::int32_t index) const;
  Skill* passiveSkill(std::int32_t spellId) const;
  // The hero's own book: its records' learned flags are this hero's.
  const std::vector<UISpellInfo>& SpellDataBase() const { return book_; }
  // The record of the slot skill's description; nullptr for an empty slot.
  const UISpellInfo* GetSlotSpellInfo(std::int32_t index) const;

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  void Update() override;

  // Slots and the book, announced again for the HUD of the hero the run director takes as its player.
  void SetCurrentSkills();
  // Own hero: the perk-granted skills replace the slotted ones of their kinds.
  void InitPerkSkills(const std::vector<const SkillDescription*>& descriptions);
  // Own hero: a talent's spell joins the book; no skill is made here.
  void ActivateTalentSkill(const SkillDescription* description);
  void SetOnSkillPanel(const UISpellInfo& info, std::int32_t index);

  void LearnPassiveSkill(const SkillDescription* description);
  // Sent by the deciding client only.
  void ApplyPassiveSkill(std::int32_t spellId);
  void RemovePassiveSkill(std::int32_t spellId);
  bool IsPassiveSkillActive(const SkillDescription* description) const;

  // Both ask the own hero's controller to learn one eligible spell at random.
  static void LearnRandomSkill();
  static void LearnRandomPrivateSkill();
  void LearnThatSkill(const UISpellInfo& info);
  void LearnAllSkills();
  // Forgets a learned spell other than a start skill or the main skill and takes it out of its
  // slots on every client; its translated name, or none when nothing else is learned.
  std::optional<std::string> RemoveRandomLearnedSkill();
  // The same for that spell; a start skill, the main skill or a spell not learned stays.
  void ForgetThatSkill(const UISpellInfo& info);
  bool IsAllSkillsLearned() const;
  // Not learned, learnable, and either shared or this hero's own.
  bool IsEligible(const UISpellInfo& info) const;
  // The hero's definition, from its creation values.
  const core::HeroDefinition* HeroDefinition() const;

  // Uses the slot when its cooldown, shortened by the cast speed, has passed.
  void TryUse(std::int32_t index);
  // A slot's key: uses the slot like TryUse; refused, the HUD's tooltip tells the whole seconds of
  // cooldown left, the missing resource of a resource-paid skill or the missing mana of a
  // mana-paid one. The fire button's held main slot is never refused this way.
  void PressSlot(std::int32_t index);
  // Uses the slot without the cooldown test.
  void UseSkill(std::int32_t index);
  void EnableSkillCd(std::int32_t index);
  void ResetSpellSlotCd(std::int32_t index);
  // Without the cast-speed reduction.
  bool IsSkillOnCd(std::int32_t index) const;
  // Pays the slot's mana; the cast never checks it (a key's press does, PressSlot).
  void ReduceMana(std::int32_t index);
  // A bot's behaviour casts through these, untouched by the input gates.
  void BotStartCast();
  void BotStopCast();
  // Own hero: one projectile per yaw angle from the position, on every client.
  void CastProjectiles(engine::Vector3 position, std::int32_t damage, const std::vector<float>& angles, float lifetimeOffset);

  // Receivers, on every client.
  void ApplySkillRPC(std::int32_t index, std::int32_t spellId);
  void RemoveSkillRPC(std::int32_t index, std::int32_t spellId);
  void ApplyPassiveSkillRPC(std::int32_t spellId);
  void RemovePassiveSkillRPC(std::int32_t spellId);
  void PlayerCastProjectile(engine::Vector3 position, const std::vector<float>& angles, std::int32_t firstId,
                            std::uint8_t count, std::int32_t damage, float lifetimeOffset);

 private:
  bool IsForgettable(const UISpellInfo& info) const;
  void Forget(const UISpellInfo& info);
  bool IsMine() const;
  bool IsBot() const;
  // The action bar and the spell book are the local player's: only its own hero tells them.
  bool ShowsOnHud() const;
  // The owner of a player's hero; the master for a bot's.
  bool Decides() const;
  bool ValidSlot(std::int32_t index) const;
  bool IsMoving() const;
  const SkillDescription* HeroSkill(const std::string& name) const;
  void Use(std::int32_t index);
  double ShortenedCd(const SkillDescription& description) const;
  // The description's mana cost less the hero's reduction perk; nothing for a free cast.
  float ManaCost(std::int32_t index, const SkillDescription& description) const;
  // The running cast-changing buff of that slot.
  std::shared_ptr<effects::ChangeCastSpellBuff> ChangingBuff(std::int32_t index) const;
  // Own hero only: the HUD's tooltip for the refused slot.
  void Refuse(std::int32_t index, double value, hud::TooltipType type) const;
  void SetCastAnimation(bool cast);
  void ClearSlot(std::int32_t index);
  // Empties every other slot that holds the description; the owner announces each.
  void ClearOtherSlots(const SkillDescription* description, std::int32_t keep);
  void SendSlot(std::int32_t index, const SkillDescription* description);
  UISpellInfo* Record(std::int32_t spellId);
  UISpellInfo* Record(const SkillDescription* description);
  void PublishSlot(const UISpellInfo* info, std::int32_t index);
  void PublishState(const UISpellInfo* info, bool state);
  void PublishLearned(const UISpellInfo& info);
  void PublishBookChanged();
  void ActivateSkill(const SkillDescription* description);
  void ActivateSkillInBook(std::int32_t spellId);
  void DeactivateSkillInBook(std::int32_t spellId);
  // The perk effect a perk-granted skill brings: its amplifier marked on the skill, or any other
  // effect applied to the hero once it is alive; announced to the own player's panels.
  void BringPerkEffect(const CastProjectileSkillDescription& description);
  engine::Routine ApplyWhenAlive(const effects::GameEffect* effect);

  // Bus handlers.
  void OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args);
  void OnSkillDrug(core::SkillDrugEventArgs* const& args);
  // The random-hero animation holds the hero at the level's start.
  void BlockSkills() { canUseSkills_ = false; }
  void AllowSkills() { canUseSkills_ = true; }
  void OnSkillDroppedOnMainSlot(core::SkillDroppedOnMainSlotEventArgs* const& args);
  void OnSkillDroppedOffMainSlot(core::SkillDroppedOnMainSlotEventArgs* const& args);
  void OnLearnRandomSkill(core::LearnRandomSkillEventArgs* const& args);
  void OnHitTarget(core::OnHitTargetEventArgs* const& args);

  std::array<engine::Ref<Skill>, kSlots> skills_{};
  std::map<std::int32_t, engine::Ref<Skill>> passiveSkills_;
  std::vector<UISpellInfo> book_;
  const SkillDescription* mainSkill_ = nullptr;
  const SkillDescription* ultimateSkill_ = nullptr;
  bool canUseSkills_ = true;
  bool consolBlock_ = false;
  bool castWhenStay_ = false;
  std::string arcaneCopyTemplate_;
  std::function<void()> onMainSkillCastEnd_;
  std::weak_ptr<effects::ChangeCastSpellBuff> changeCastSpellBuff_;
  core::Subscriptions subs_;
};

}  // namespace skills
