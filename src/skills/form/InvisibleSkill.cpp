/*
 * The casting client drives the whole state: Cast sends the start calls and runs Invisibility,
 * which waits for the time to pass or for isRun_ to be cleared, and End sends the matching end
 * calls. Other clients hide and show the hero, every client keeps the perk, and the master client
 * edits the mobs' threat. isRun_ is set on the casting client alone, so it is no sign of
 * invisibility elsewhere. Anything added to Cast that lasts needs its counterpart in End.
 */
#include "src/skills/form/InvisibleSkill.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/bt/BehaviourTree.h"
#include "realtime/NetworkView.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/core/data/GameEffect.h"
#include "src/core/pools/PoolsManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/PlayerTeleportEvents.h"
#include "src/run/PlayerVisibilityController.h"
#include "src/skills/area/AreaSkillRules.h"

namespace skills {

namespace {
constexpr const char* kShadowStepSound = "shadowStep";

// Called by Cast for the caster and by StartInvisible for the others, so each client plays it once
// per cast.
void PlayShadowStep(engine::GameObject& hero) {
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kShadowStepSound, &hero.transform());
}

// What a mob's tree hears when its threat table changed under it.
template <class F>
void ForEachMobAgro(F&& f) {
  for (engine::GameObject* mob : mobs::RoomMobsManager::Get().GetMobs()) {
    auto* agro = mob ? mob->GetComponent<mobs::AgroController>() : nullptr;
    if (!agro) continue;
    // The table is changed before the event is sent, so a tree that reacts to it finds the new
    // threat values.
    f(*agro);
    if (auto* tree = mob->GetComponent<engine::bt::BehaviourTree>()) tree->SendEvent("Damaged");
  }
}
}  // namespace

void InvisibleSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartInvisible", &InvisibleSkill::StartInvisible, engine::Sender::Owner());
  t.Rpc("EndInvisible", &InvisibleSkill::EndInvisible, engine::Sender::Owner());
  t.Rpc("AddInvisiblePrek", &InvisibleSkill::AddInvisiblePrek, engine::Sender::Owner());
  t.Rpc("RemoveInvisiblePrek", &InvisibleSkill::RemoveInvisiblePrek, engine::Sender::Owner());
  t.Rpc("CleanArgo", &InvisibleSkill::CleanArgo, engine::Sender::Owner());
  t.Rpc("CheckArgo", &InvisibleSkill::CheckArgo, engine::Sender::Owner());
}

void InvisibleSkill::OnAwake() {
  HeroSkill::OnAwake();
  // The handler only clears isRun_. A running Invisibility sees that when it next resumes and
  // calls End; with no invisibility running, the event changes nothing.
  subs_.Add<core::PlayerTeleportEvent>(this, &InvisibleSkill::OnPlayerTeleport);
}

void InvisibleSkill::OnDestroy() {
  subs_.Clear();
  // Taken away while hidden: the hero shows again everywhere.
  if (isRun_) End();
}

void InvisibleSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<InvisibleSkillDescription>(description, "InvisibleSkill");
}

void InvisibleSkill::SpawnStartFx() const {
  const engine::GameObject* hero = playerGo();
  if (myDescription_ && hero) {
    AreaSkillRules::SpawnFx(myDescription_->invisibleStartFx, hero->transform().position(), hero->transform().rotation(), kFxSeconds);
  }
}

void InvisibleSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view || isRun_) return;
  engine::GameObject& hero = *playerGo();
  // Set before the first call goes out; a second Cast is refused until the flag is cleared again.
  isRun_ = true;
  PlayShadowStep(hero);
  view->RPC<&InvisibleSkill::StartInvisible>(realtime::RpcTarget::Others);
  view->RPC<&InvisibleSkill::CleanArgo>(realtime::RpcTarget::MasterClient);
  view->RPC<&InvisibleSkill::AddInvisiblePrek>(realtime::RpcTarget::All);
  if (auto* render = hero.GetComponent<player::PlayerRenderController>()) {
    // The old look has to be read before SetMaterial replaces it, since End puts back whatever is
    // stored here.
    oldMaterial_ = render->GetDefaultMaterial();
    render->SetMaterial(myDescription_->inviseMaterial);
  }
  if (const effects::GameEffect* speed = AreaSkillRules::Effect(myDescription_->increaceSpeedEffect, "InvisibleSkill")) {
    speed->Apply(hero, &hero, &hero, std::any());
  }
  SpawnStartFx();
  if (!myDescription_->invisibleFx.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(myDescription_->invisibleFx, hero.transform().position(), hero.transform().rotation())) {
      // As a child of the hero the effect follows it; fx_ keeps hold of it so that End can let it
      // go.
      fx->transform().SetParent(&hero.transform());
      fx_ = fx;
    }
  }
  routine_ = StartCoroutine(Invisibility());
}

// With duration 5 and a start at time 10, the first frame at 15 or later clears isRun_, and End
// runs one frame after that. A flag cleared from outside skips the time test and goes straight to
// End.
engine::Routine InvisibleSkill::Invisibility() {
  const float start = engine::Time::time();
  while (isRun_) {
    isRun_ = engine::Time::time() - start < myDescription_->duration;
    co_await engine::NextFrame{};
  }
  routine_ = {};
  End();
}

void InvisibleSkill::End() {
  // The coroutine arrives with the flag already cleared, but OnDestroy does not.
  isRun_ = false;
  realtime::NetworkView* view = OwnHeroView();
  engine::GameObject* hero = playerGo();
  if (!view || !hero) return;
  view->RPC<&InvisibleSkill::EndInvisible>(realtime::RpcTarget::Others);
  view->RPC<&InvisibleSkill::RemoveInvisiblePrek>(realtime::RpcTarget::All);
  view->RPC<&InvisibleSkill::CheckArgo>(realtime::RpcTarget::MasterClient);
  if (auto* render = hero->GetComponent<player::PlayerRenderController>()) render->SetMaterial(oldMaterial_);
  if (engine::GameObject* fx = fx_.get()) {
    // Taken off the hero first, so that it fades where the hero reappeared instead of following it
    // for the kFxSeconds until it returns to the pool.
    fx->transform().SetParent(nullptr);
    core::PoolsManager::Despawn(fx, kFxSeconds);
  }
  fx_.reset();
  SpawnStartFx();
}

// A hero without health or without a bar is passed over silently.
void InvisibleSkill::SetBarShown(bool shown) const {
  engine::GameObject* hero = playerGo();
  const auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr;
  if (hud::PlayerHealthBar* bar = health ? health->GetHPBar() : nullptr) bar->gameObject().SetActive(shown);
}

// Runs on the other clients only. They hide the hero with SetInvisible, while the caster keeps
// seeing it in the changed material set by Cast.
void InvisibleSkill::StartInvisible() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  SpawnStartFx();
  PlayShadowStep(*hero);
  if (auto* render = hero->GetComponent<player::PlayerRenderController>()) render->SetInvisible();
  SetBarShown(false);
}

// IllusionSkill also calls this directly when its copy can't be set up, so it must work on a
// client where StartInvisible never ran.
void InvisibleSkill::EndInvisible() {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  SpawnStartFx();
  if (auto* render = hero->GetComponent<player::PlayerRenderController>()) render->SetVisible();
  SetBarShown(true);
}

void InvisibleSkill::AddInvisiblePrek() {
  if (auto* perks = player::PlayerPerks::GetPlayerPerks(playerGo())) perks->AddPerk(player::PerkType::invisible, 0, false);
}

void InvisibleSkill::RemoveInvisiblePrek() {
  if (auto* perks = player::PlayerPerks::GetPlayerPerks(playerGo())) perks->RemovePerk(player::PerkType::invisible);
}

// Sent to the master client alone, as is CheckArgo, so the two always edit the same mobs' tables
// unless mastership moves in between.
void InvisibleSkill::CleanArgo() {
  engine::GameObject* hero = playerGo();
  ForEachMobAgro([hero](mobs::AgroController& agro) { agro.CleanAgroForGO(hero); });
}

void InvisibleSkill::CheckArgo() {
  engine::GameObject* hero = playerGo();
  // The wiped threat is not given back: a mob that held 40 before the cast has 1 for the hero
  // afterwards, if nothing else added to it meanwhile.
  ForEachMobAgro([hero](mobs::AgroController& agro) { agro.AddAgro(hero, 1); });
}

}  // namespace skills
