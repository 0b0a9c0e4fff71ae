#include "src/skills/core/SkillController.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/MethodTable.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/heroes/HeroesMap.h"
#include "src/hud/FireButton.h"
#include "src/player/hero/NetworkPlayerEvents.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillClasses.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/UISpellDatabase.h"

namespace skills {

namespace {
double Now() { return realtime::RealtimeClient::Get().time(); }
}  // namespace

void SkillController::BindMethods(engine::MethodTable& t) {
  t.Method("ApplySkillRPC", &SkillController::ApplySkillRPC);
  t.Method("RemoveSkillRPC", &SkillController::RemoveSkillRPC);
}

bool SkillController::IsMine() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

bool SkillController::ValidSlot(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < kSlots;
}

Skill* SkillController::slot(std::int32_t index) const { return ValidSlot(index) ? skills_[index].get() : nullptr; }

const UISpellInfo* SkillController::GetSlotSpellInfo(std::int32_t index) const {
  const Skill* skill = slot(index);
  if (!skill) return nullptr;
  return UISpellDatabase::FindByDescription(book_, skill->description());
}

void SkillController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  book_ = UISpellDatabase::Get().spells();
  if (!mainSkill_) mainSkill_ = HeroMainSkill();
  subs_.Add<core::NetworkPlayerCreateEvent>(this, &SkillController::OnNetworkPlayerCreate);
  if (!IsMine()) return;
  for (UISpellInfo& info : book_) info.isActive = false;
  const UISpellInfo* start = UISpellDatabase::FindByDescription(book_, mainSkill_);
  if (!start) return;
  SendSlot(mainSlotId, mainSkill_);
  for (UISpellInfo& info : book_) info.isActive = info.isActive || info.isStartSkill || info.ID == start->ID;
}

const SkillDescription* SkillController::HeroMainSkill() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return nullptr;
  // The hero's name travels as the fourth creation value.
  const engine::ValueArray& data = view->instantiationData();
  const std::string* name = data.size() > 3 ? data[3].as<std::string>() : nullptr;
  const core::HeroDefinition* hero = name ? core::HeroesMap::Get().FindByHeroName(*name) : nullptr;
  if (!hero) return nullptr;
  const SkillDescription* skill = SkillDescriptions::Get().Find(hero->mainSkill);
  if (!skill) engine::Log::Error("hero " + hero->name + " has no main skill description " + hero->mainSkill);
  return skill;
}

void SkillController::OnDestroy() {
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) ClearSlot(i);
  subs_.Clear();
}

void SkillController::SendSlot(std::int32_t index, const SkillDescription* description) {
  const UISpellInfo* info = UISpellDatabase::FindByDescription(book_, description);
  auto* view = GetComponent<realtime::NetworkView>();
  if (!info || !view) return;
  view->RPC<&SkillController::ApplySkillRPC>(realtime::RpcTarget::All, index, info->ID);
}

void SkillController::OnNetworkPlayerCreate(core::NetworkPlayerCreateEventArgs* const& args) {
  if (!IsMine() || !args->player || !player::PlayerController::GetPlayerController(args->player)) return;
  engine::Log::Info("Apply skills");
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
    if (const Skill* skill = slot(i)) SendSlot(i, skill->description());
  }
}

void SkillController::ClearSlot(std::int32_t index) {
  if (Skill* skill = skills_[index].get()) engine::Destroy(*skill);
  skills_[index] = nullptr;
}

void SkillController::ApplySkillRPC(std::int32_t index, std::int32_t spellId) {
  if (!ValidSlot(index)) {
    engine::Log::Error("ApplySkillRPC slot out of range " + std::to_string(index));
    return;
  }
  const UISpellInfo* info = UISpellDatabase::GetByID(book_, spellId);
  if (!info) return;
  Skill* skill = CreateSkill(*info->skillDescription, gameObject());
  if (!skill) return;
  if (info->spellType == SpellSlot::passive) skill->OnSkillEnable(gameObject());
  ClearSlot(index);
  skills_[index] = skill;
  // One description is never in two slots.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(kSlots); ++i) {
    const Skill* other = skills_[i].get();
    if (i == index || !other || other->description() != info->skillDescription) continue;
    ClearSlot(i);
    if (IsMine()) core::GlobalEventManager::Get().GetEvent<core::SkillSlotClearedEvent>().Publish(i + 1);
  }
}

void SkillController::RemoveSkillRPC(std::int32_t index, std::int32_t spellId) {
  if (!ValidSlot(index)) return;
  Skill* skill = skills_[index].get();
  if (!skill) return;
  if (spellId != -1) {
    const UISpellInfo* info = UISpellDatabase::GetByID(book_, spellId);
    if (info && info->spellType == SpellSlot::passive) skill->OnSkillDisable(gameObject());
  }
  ClearSlot(index);
}

bool SkillController::IsMoving() const {
  const auto* controller = GetComponent<player::PlayerController>();
  if (!controller) return false;
  const engine::Vector3 direction = controller->MoveDiretion();
  return glm::dot(direction, direction) >= 1e-10f;
}

void SkillController::SetCastAnimation(bool cast) {
  const auto* animator = GetComponent<player::PlayerAnimator>();
  if (engine::Animator* engineAnimator = animator ? animator->animator() : nullptr) engineAnimator->SetBool("CastSpell", cast);
}

void SkillController::Update() {
  if (!canUseSkills_ || !IsMine()) return;
  if (!hud::FireButton::isPressed()) {
    SetCastAnimation(false);
    return;
  }
  if (castWhenStay_ && IsMoving()) {
    SetCastAnimation(false);
    return;
  }
  const Skill* main = slot(mainSlotId);
  if (!main) return;
  if (main->description() && main->description()->isNeedAutoAnimation) SetCastAnimation(true);
  TryUse(mainSlotId);
}

double SkillController::ShortenedCd(const SkillDescription& description) const {
  const auto* params = GetComponent<player::PlayerParams>();
  const double castSpeed = params ? params->castSpeed().GetValue() : 0.0;
  return description.cd - description.cd * castSpeed;
}

void SkillController::TryUse(std::int32_t index) {
  const Skill* skill = slot(index);
  if (!skill || !skill->description()) return;
  if (Now() < skill->useLastTime() + ShortenedCd(*skill->description())) return;
  EnableSkillCd(index);
  Use(index);
}

void SkillController::UseSkill(std::int32_t index) {
  EnableSkillCd(index);
  Use(index);
}

void SkillController::EnableSkillCd(std::int32_t index) {
  if (Skill* skill = slot(index)) skill->set_useLastTime(Now());
}

void SkillController::ResetSpellSlotCd(std::int32_t index) {
  if (Skill* skill = slot(index)) skill->set_useLastTime(0);
}

bool SkillController::IsSkillOnCd(std::int32_t index) const {
  const Skill* skill = slot(index);
  if (!skill || !skill->description()) return false;
  return Now() < skill->useLastTime() + skill->description()->cd;
}

void SkillController::Use(std::int32_t index) {
  Skill* skill = slot(index);
  if (!skill) {
    engine::Log::Error("wrong skill");
    return;
  }
  if (!skill->description()) engine::Log::Error("skills[skillNum].description == null");
  skill->Use();
  if (!IsMine()) return;
  if (!castWhenStay_ || !IsMoving()) skill->Cast();
  if (onMainSkillCastEnd_) onMainSkillCastEnd_();
}

void SkillController::ReduceMana(std::int32_t index) {
  auto* mana = GetComponent<player::SecondRes>();
  const Skill* skill = slot(index);
  if (!mana || !skill || !skill->description()) return;
  const float cost = static_cast<float>(skill->description()->secondResCost);
  float refund = 0;
  if (const auto* perks = GetComponent<player::PlayerPerks>()) {
    // The mutation's reduction replaces the perk's; they never add.
    if (perks->HavePerk(player::PerkType::mana_cost_reduce)) refund = perks->GetPerkValue(player::PerkType::mana_cost_reduce) * cost;
    if (perks->HavePerk(player::PerkType::mutation_reduce_adv_skill_mana_cost)) {
      refund = perks->GetPerkValue(player::PerkType::mutation_reduce_adv_skill_mana_cost) * cost;
    }
  }
  mana->set_curValue(mana->curValue() - cost + refund);
}

}  // namespace skills
