/*
 * Takes a buff from shared asset to running copy on a target and ends it again. AddBuff decides
 * whether to refuse, stack or copy; Apply registers the copy with the target's CurrentBuffs, runs
 * OnStart and starts the timer and tick routines on the GameManager. Each refresh of a timed buff
 * runs OnStart again, so overrides must bear repetition. Timer, ForceStop and a mob's death all
 * finish with OnEnd followed by Release. Registry and routines share ownership of the copy, while
 * the death listener holds it weakly.
 */
#include "src/effects/buffs/BuffBase.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffect.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/fx/FxController.h"
#include "src/hud/BuffSlot.h"
#include "src/hud/BuffsPanelController.h"
#include "src/hud/MobBuffPanel.h"
#include "src/hud/MobHealthBar.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"

namespace effects {

namespace {

// Routines stop only while the director that hosts them is there.
void StopRoutine(engine::Coroutine& routine) {
  if (routine) {
    if (run::GameManager* director = engine::Singleton<run::GameManager>::Get()) director->StopCoroutine(routine);
  }
  // The handle is cleared even when no director is left, so later tests see no routine.
  routine = {};
}

bool IsTournament() {
  const net::GameSearcher* searcher = engine::Singleton<net::GameSearcher>::Get();
  return searcher && searcher->isTournament();
}

}  // namespace

// A null result does not always mean refusal: it also comes back when a running single buff gained
// a stack. A running single buff without stacks is returned as it is, with its timer untouched.
std::shared_ptr<BuffBase> BuffBase::AddBuff(const BuffBase& asset, engine::GameObject& affected,
                                            engine::GameObject* affecting, engine::GameObject* owner, std::any data) {
  CurrentBuffs* buffs = affected.GetComponent<CurrentBuffs>();
  if (!buffs || buffs->IsIgnoredTag(asset.buffTag)) return nullptr;
  if (asset.isSingle) {
    if (BuffBase* running = buffs->FindBuff(asset.name)) {
      if (!asset.useStacks) return running->shared_from_this();
      running->IncreaseStack();
      return nullptr;
    }
  }
  return asset.InstanceAndApplyBuff(affected, affecting, owner, std::move(data));
}

std::shared_ptr<BuffBase> BuffBase::InstanceAndApplyBuff(engine::GameObject& affected, engine::GameObject* affecting,
                                                         engine::GameObject* owner, std::any data) const {
  std::shared_ptr<BuffBase> copy = Clone();
  copy->buffName_ = name;
  copy->Apply(affected, affecting, owner, std::move(data));
  // A negative index means the copy got no place in the registry. A buff that started and ended
  // within Apply still has its index and is returned.
  if (copy->curBuffIndex_ < 0) return nullptr;
  return copy;
}

void BuffBase::Apply(engine::GameObject& affected, engine::GameObject* affecting, engine::GameObject* owner,
                     std::any data) {
  affectedObject_ = &affected;
  affectingObject_ = affecting;
  owner_ = owner;
  data_ = std::move(data);
  affectedObjBuffs_ = affected.GetComponent<CurrentBuffs>();
  affectedObjHealth_ = player::Health::GetHealth(&affected);
  CurrentBuffs* buffs = affectedObjBuffs_.get();
  player::Health* health = affectedObjHealth_.get();
  if (!buffs || !health) return;
  // Dead mobs take no buffs, but a dead hero passes this test.
  if (dynamic_cast<player::MobHealth*>(health) && health->isDead()) return;

  // Registration comes before OnStart because ForceStop looks the buff up in the registry and
  // OnEnd removes it by this index.
  curBuffIndex_ = buffs->AddBuff(shared_from_this());
  if (curBuffIndex_ < 0) return;
  isRun_ = true;
  if (owner) ownerView_ = owner->GetComponent<realtime::NetworkView>();
  // A shared pointer here would let the target's health keep the buff alive.
  deathListener_ = health->onDie.Subscribe([weak = weak_from_this()](player::Health* dying, engine::Vector3) {
    if (std::shared_ptr<BuffBase> self = weak.lock()) self->OnAffectedObjectDie(dying);
  });

  // Must precede OnStart and the timer, since both use the duration.
  TryIncreaseControlDuration();
  OnStart();
  // A start step or the first stack may end the buff at once.
  if (!isRun_) return;
  // No timer runs yet, so this first stack is counted without a second OnStart.
  if (useStacks) IncreaseStack();
  if (!isRun_) return;
  if (!infinityDuration) StartDurationRoutine();
  // A tick of 1 in a duration of 5 starts the routine; a tick of 5 does not, unless the buff is
  // infinite.
  if (tickTime > 0 && (tickTime < duration || infinityDuration)) {
    tickRoutine_ = run::GameManager::Get().StartCoroutine(TickRoutine(shared_from_this()));
  }
}

void BuffBase::TryIncreaseControlDuration() {
  if (buffTag != BuffTag::control || infinityDuration) return;
  const player::PlayerPerks* perks = player::PlayerPerks::GetPlayerPerks(owner_.get());
  if (!perks || !perks->HavePerk(player::PerkType::increase_control_duration)) return;
  // The perk value is a fraction: 0.25 turns 4 seconds into 4 + 0.25 * 4 = 5. Just this copy's
  // duration changes.
  duration += perks->GetPerkValue(player::PerkType::increase_control_duration) * duration;
}

void BuffBase::StartDurationRoutine() {
  durationRoutine_ = run::GameManager::Get().StartCoroutine(DurationRoutine(shared_from_this()));
}

engine::Routine BuffBase::DurationRoutine(std::shared_ptr<BuffBase> self) {
  // A ticking buff lasts one tick longer: a duration of 5 with ticks of 1 ends after 6 seconds,
  // the time ShowInBuffList gives too.
  if (self->tickEffect) co_await engine::WaitForSeconds{self->tickTime};
  if (!self->buffSlot_) {
    co_await engine::WaitForSeconds{self->duration};
  } else {
    // The icon's fill grows from 0 to 1 over the duration.
    for (float remaining = self->duration; remaining > 0; remaining -= engine::Time::deltaTime()) {
      // The slot is looked up each frame because it may vanish meanwhile. With 1 of 4 seconds left
      // the fill is 1 - 1/4 = 0.75.
      if (hud::BuffSlot* slot = self->buffSlot_.get()) slot->SetProgress(1 - remaining / self->duration);
      co_await engine::NextFrame{};
    }
  }
  // Dropped before OnEnd, so a ForceStop reached from there does not stop the routine it runs in.
  self->durationRoutine_ = {};
  self->OnEnd();
  self->Release();
}

engine::Routine BuffBase::TickRoutine(std::shared_ptr<BuffBase> self) {
  if (!self->tickEffect) co_return;
  co_await engine::WaitForSeconds{self->tickTime};
  // An expired timer does not stop this routine; it wakes once more, sees isRun_ false and ends,
  // holding the copy until then.
  while (self->isRun_) {
    if (engine::GameObject* target = self->affectedObject()) {
      self->tickEffect->Apply(*target, self->affectingObject(), self->GetOwner(), self->data_);
    }
    co_await engine::WaitForSeconds{self->tickTime};
  }
}

engine::Routine BuffBase::DelayedFxRoutine(std::shared_ptr<BuffBase> self) {
  co_await engine::WaitForSeconds{self->tickTime};
  // InstanceFx does nothing while the first effect still stands.
  if (self->isRun_) self->InstanceFx(self->buffFx);
}

void BuffBase::OnStart() {
  if (!buffFx.empty()) {
    InstanceFx(buffFx);
    if (tickEffect) fxRoutine_ = run::GameManager::Get().StartCoroutine(DelayedFxRoutine(shared_from_this()));
  }
  const auto* heroHealth = dynamic_cast<const player::PlayerHealth*>(affectedObjHealth_.get());
  const auto* view = affectedObject_ ? affectedObject_->GetComponent<realtime::NetworkView>() : nullptr;
  // Only a hero controlled by this client gets an icon, and only if the buff names one.
  if (!heroHealth || icon.empty() || !view || !view->isMine()) return;
  if (IsTournament() && maxStacks > 1) curStacksCount_ = 2;
  ShowIcon();
}

void BuffBase::ShowIcon() {
  if (!buffSlot_) {
    if (CurrentBuffs* buffs = affectedObjBuffs()) buffSlot_ = buffs->AddSlot(icon);
  }
  if (buffSlot_) ShowInBuffList();
}

void BuffBase::AddBuffUi() {
  // A slot that still stands belongs to this screen already.
  if (!isRun_ || buffSlot_ || icon.empty()) return;
  const auto* heroHealth = dynamic_cast<const player::PlayerHealth*>(affectedObjHealth_.get());
  const auto* view = affectedObject_ ? affectedObject_->GetComponent<realtime::NetworkView>() : nullptr;
  if (!heroHealth || !view || !view->isMine()) return;
  ShowIcon();
}

void BuffBase::ShowInBuffList() {
  hud::BuffsPanelController* list = engine::Singleton<hud::BuffsPanelController>::Get();
  if (!list) return;
  // The old row goes first, so a refresh replaces it instead of adding another.
  list->RemoveBuffSlot(buffListId_);
  const float shown = infinityDuration ? 0 : (tickEffect ? tickTime : 0) + duration;
  buffListId_ = list->InstanceBuffSlot(icon, shown, curStacksCount_, tkBuffName, tkBuffDescription);
}

void BuffBase::HideFromBuffList() {
  if (buffListId_ == 0) return;
  if (hud::BuffsPanelController* list = engine::Singleton<hud::BuffsPanelController>::Get()) list->RemoveBuffSlot(buffListId_);
  buffListId_ = 0;
}

// Undoes the displays, the registration and the effect, but leaves isRun_ and the death listener
// to Release, which the callers run next.
void BuffBase::OnEnd() {
  if (hud::MobBuffPanel* panel = MobPanel()) panel->ResetBufs(buffName_);
  CurrentBuffs* buffs = affectedObjBuffs();
  if (hud::BuffSlot* slot = buffSlot_.get()) {
    if (buffs) buffs->RemoveSlot(slot);
    buffSlot_ = nullptr;
  }
  HideFromBuffList();
  if (buffs) buffs->RemoveBuff(curBuffIndex_);
  DeleteFx(buffFxInstantiated_.get());
}

// Gives null for heroes and for mobs without a health bar, so callers test the result.
hud::MobBuffPanel* BuffBase::MobPanel() const {
  const auto* mob = dynamic_cast<const player::MobHealth*>(affectedObjHealth());
  const hud::MobHealthBar* bar = mob ? mob->GetHpBar() : nullptr;
  return bar ? bar->buffPanel() : nullptr;
}

void BuffBase::InstanceFx(const std::string& templateName) {
  engine::GameObject* target = affectedObject();
  CurrentBuffs* buffs = affectedObjBuffs();
  const player::Health* health = affectedObjHealth();
  // A buff has at most one effect standing, and a dead target gets none.
  if (buffFxInstantiated_ || !target || !buffs || (health && health->isDead())) return;
  engine::GameObject* fx =
      core::PoolsManager::Inst(templateName, buffs->GetFxPointPosition(), target->transform().rotation());
  if (!fx) {
    engine::Log::Error("BuffBase: buff " + buffName_ + " names the unknown effect template " + templateName);
    return;
  }
  buffFxInstantiated_ = fx;
  if (FxController* controller = fx->GetComponent<FxController>()) {
    controller->SetParent(target->transform());
  } else {
    engine::Log::Error("BuffBase: effect template " + templateName + " has no FxController; it stays where it spawned");
  }
}

void BuffBase::DeleteFx(engine::GameObject* fx) {
  if (!fx || !isDeleteFxOnEnd) return;
  if (FxController* controller = fx->GetComponent<FxController>()) controller->StopAndDestroyFx();
}

void BuffBase::IncreaseStack() {
  // A running timer starts over in full, even when the stacks are already at their limit.
  if (durationRoutine_) {
    StopRoutine(durationRoutine_);
    OnStart();
    StartDurationRoutine();
  }
  if (curStacksCount_ < maxStacks) {
    ++curStacksCount_;
    if (buffListId_ != 0) {
      if (auto* list = engine::Singleton<hud::BuffsPanelController>::Get()) list->UpdateStacks(buffListId_, curStacksCount_);
    }
    const realtime::NetworkView* owner = ownerView();
    // The mob's panel is updated just on the client that controls the buff's owner.
    if (owner && owner->isMine()) {
      if (hud::MobBuffPanel* panel = MobPanel()) panel->InstanceBuffSlot(icon, buffName_);
    }
  }
  // With maxStacks 3 the third stack ends the buff, which is why Apply tests isRun_ after adding
  // one.
  if (useMaxStacks && curStacksCount_ == maxStacks) ForceStop();
}

void BuffBase::LinkAssets(const engine::DataReader&, const BuffAssets&) {}

void BuffBase::CountFightsDown() {
  CurrentBuffs* buffs = affectedObjBuffs();
  if (!buffs || fightListener_ != 0) return;
  // The handler captures plain this, so a class that counts fights must call StopCountingFights
  // before its copy goes, as AddPerkBuff does in OnEnd.
  fightListener_ = buffs->onPotionUpdate.Subscribe([this] { ReduceStack(); });
}

void BuffBase::CountFightsDownWhenFullStacked() {
  if (useStacks && curStacksCount_ == maxStacks && infinityDuration) CountFightsDown();
}

void BuffBase::StopCountingFights() {
  if (CurrentBuffs* buffs = affectedObjBuffs(); buffs && fightListener_ != 0) buffs->onPotionUpdate.Unsubscribe(fightListener_);
  fightListener_ = 0;
}

void BuffBase::ReduceStack() {
  --curStacksCount_;
  // From one stack, a single reduction reaches 0 and ends the buff if isEndOnZeroStack is set.
  if (curStacksCount_ <= 0 && isEndOnZeroStack) ForceStop();
}

void BuffBase::ForceStop() {
  const CurrentBuffs* buffs = affectedObjBuffs();
  if (!buffs || !buffs->HaveBuff(buffName_)) return;
  // The registry's entry may be the last hold on this instance.
  const std::shared_ptr<BuffBase> keep = shared_from_this();
  StopRoutine(durationRoutine_);
  StopRoutine(tickRoutine_);
  StopRoutine(fxRoutine_);
  // The count is already 0 when OnEnd runs, so an override that needs the stacks must read them
  // before calling this.
  curStacksCount_ = 0;
  if (isRun_) OnEnd();
  Release();
}

void BuffBase::Release() {
  isRun_ = false;
  if (player::Health* health = affectedObjHealth_.get(); health && deathListener_ != 0) {
    health->onDie.Unsubscribe(deathListener_);
  }
  deathListener_ = 0;
}

void BuffBase::OnAffectedObjectDie(player::Health* health) {
  // A hero's death does not end the buff here.
  if (health != affectedObjHealth_.get() || dynamic_cast<player::PlayerHealth*>(health)) return;
  ForceStop();
}

}  // namespace effects
