#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/skills/core/UISpellInfo.h"

namespace engine {
class MethodTable;
}

namespace core {
struct NetworkPlayerCreateEventArgs;
}

namespace skills {

class Skill;
class SkillDescription;

// A hero's skills on every client: six slots filled through remote calls from the hero's owner,
// and their use under the fire button with cooldowns in network time and mana.
class SkillController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr std::int32_t mainSlotId = 0;
  static constexpr std::int32_t advanceSlotId = 1;
  static constexpr std::int32_t supportSlotId = 2;
  static constexpr std::int32_t ultSlotId = 3;
  static constexpr std::int32_t passiveSlotId1 = 4;
  static constexpr std::int32_t passiveSlotId2 = 5;
  static constexpr std::size_t kSlots = 6;

  static void BindMethods(engine::MethodTable& t);

  bool canUseSkills() const { return canUseSkills_; }
  void SetCanUseSkills(bool canUseSkills) { canUseSkills_ = canUseSkills; }
  void SetMainSkill(const SkillDescription* description) { mainSkill_ = description; }
  void SetCastWhenStay(bool castWhenStay) { castWhenStay_ = castWhenStay; }
  // Runs after each cast routine, whatever the slot.
  void SetOnMainSkillCastEnd(std::function<void()> onCastEnd) { onMainSkillCastEnd_ = std::move(onCastEnd); }

  Skill* slot(std::int32_t index) const;
  const std::vector<UISpellInfo>& SpellDataBase() const { return book_; }
  // The record of the slot skill's description; nullptr for an empty slot.
  const UISpellInfo* GetSlotSpellInfo(std::int32_t index) const;

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  void Update() override;

  // Uses the slot when its cooldown, shortened by the cast speed, has passed.
  void TryUse(std::int32_t index);
  // Uses the slot without the cooldown test.
  void UseSkill(std::int32_t index);
  void EnableSkillCd(std::int32_t index);
  void ResetSpellSlotCd(std::int32_t index);
  // Without the cast-speed reduction.
  bool IsSkillOnCd(std::int32_t index) const;
  // Pays the slot's mana; a cast is never refused for lack of mana.
  void ReduceMana(std::int32_t index);

  // Receivers, on every client.
  void ApplySkillRPC(std::int32_t index, std::int32_t spellId);
  void RemoveSkillRPC(std::int32_t index, std::int32_t spellId);

 private:
  bool IsMine() const;
  bool ValidSlot(std::int32_t index) const;
  bool IsMoving() const;
  // From the hero definition named in the creation data; nullptr when it names none.
  const SkillDescription* HeroMainSkill() const;
  void Use(std::int32_t index);
  double ShortenedCd(const SkillDescription& description) const;
  void SetCastAnimation(bool cast);
  void ClearSlot(std::int32_t index);
  // Own hero: resends every filled slot so a newcomer's client builds them.
  void OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args);
  void SendSlot(std::int32_t index, const SkillDescription* description);

  std::array<engine::Ref<Skill>, kSlots> skills_{};
  std::vector<UISpellInfo> book_;
  const SkillDescription* mainSkill_ = nullptr;
  bool canUseSkills_ = true;
  bool castWhenStay_ = false;
  std::function<void()> onMainSkillCastEnd_;
  core::Subscriptions subs_;
};

}  // namespace skills
