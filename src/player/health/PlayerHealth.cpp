/*
 * Keeps a hero's hit points, death, return to life and short immortality in step across the
 * clients of a room. One client decides for each hero, the owner or the master for a bot: it works
 * out a hit in Damage, lowers the hit points and sends PlayerHit and, at 0, Die to all. Coming
 * alive takes two steps: the hit points are set first, and a delayed activation routine clears
 * isDead_ later, unless a death cancels it. Instantiation must come first, as it resets the flags,
 * reads the creation data and starts the spawn. Dialogs and perk rerolls reuse the dead flag and
 * the immortality window to keep the hero out of harm.
 */
#include "src/player/health/PlayerHealth.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/bots/Bot.h"
#include "src/perks/HeroPerkAngelRetribution.h"
#include "src/perks/HeroPerkWitchBroom.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/perks/LevelupPanelController.h"
#include "src/bots/BotsController.h"
#include "src/core/data/DifficultData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/HUDManager.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "src/mobs/AgroController.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/core/SkillController.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/IfritInteractEvents.h"
#include "src/ui/JihnInteractEvents.h"

namespace player {

namespace {
// Held per client: OnPhotonInstantiate fills it for the client's own hero only, so bots and other
// players' heroes do not replace it.
struct CurrentHero {
  engine::Ref<PlayerHealth> health;
};

void SetPlayerShieldScale(const engine::Ref<engine::GameObject>& shield, float scale) {
  if (engine::GameObject* go = shield.get()) go->transform().set_localScale(engine::Vector3(scale));
}

// A peer's property read by its writer's type; another type counts as absent.
template <class T>
T HeroOwnerProperty(const realtime::RoomPlayer* owner, net::PlayerProperty prop, T absent) {
  if (!owner) return absent;
  const engine::Value* value = realtime::Properties::Find(owner->customProperties, net::PlayerPropertyKey(prop));
  const T* typed = value ? value->as<T>() : nullptr;
  return typed ? *typed : absent;
}

void ShowPlayerShield(const engine::Ref<engine::GameObject>& shield, bool show, float scale) {
  if (engine::GameObject* go = shield.get()) {
    go->SetActive(show);
    go->transform().set_localScale(engine::Vector3(scale));
  }
}
}  // namespace

// A method sent through RPC needs its line here, with the sender it is accepted from; a sender
// rule must match the client that makes the call.
void PlayerHealth::BindMethods(engine::MethodTable& t) {
  using engine::Sender;
  // The hero's deciding client is its owner, the master for a bot (a room object).
  t.Rpc("PlayerHit", &PlayerHealth::PlayerHit, Sender::Owner());
  t.Rpc("Die", &PlayerHealth::Die, Sender::Owner());
  t.Method("OnDespawned", &PlayerHealth::OnDespawned);
  t.Rpc("Spawn", &PlayerHealth::Spawn, Sender::Owner());
  t.Rpc("SetSavedHealthRPC", &PlayerHealth::SetSavedHealthRPC, Sender::Owner());
  // The master sends it too, once the battle that the hero fell in is over.
  t.Rpc("Respawn", &PlayerHealth::Respawn, Sender::OwnerOrMaster());
  // This call and the next come from ResurectPlayer, which goes on only on the master.
  t.Rpc("ResurectPlayerRPC", &PlayerHealth::ResurectPlayerRPC, Sender::Master());
  t.Rpc("SetPlayerHealthRPC", &PlayerHealth::SetPlayerHealthRPC, Sender::Master());
  t.Rpc("SetAsDead", &PlayerHealth::SetAsDead, Sender::Owner());
  t.Rpc("SetOnBossRPC", &PlayerHealth::SetOnBossRPC, Sender::Owner());
  t.Rpc("ShowBlockDamageShield", &PlayerHealth::ShowBlockDamageShield, Sender::Owner());
  t.Rpc("ShowShieldForOthers", &PlayerHealth::ShowShieldForOthers, Sender::Owner());
  t.Rpc("SetIsNewbie", &PlayerHealth::SetIsNewbie, Sender::Owner());
  // A damage-over-time tick travels on its damager hero's view.
  t.Rpc("DotDamageRPC", &PlayerHealth::DotDamageRPC, Sender::Owner());
}

PlayerHealth* PlayerHealth::GetPlayerHealth(const engine::GameObject* go) { return engine::Singleton<ObjectRegistry<PlayerHealth>>::Get().Find(go); }

PlayerHealth* PlayerHealth::GetCurrentPlayerHealth() { return engine::ClientStatic<CurrentHero>().health.get(); }

void PlayerHealth::Awake() {
  Health::Awake();
  // Makes the hero findable through GetPlayerHealth; OnDestroy takes the same entry out again.
  engine::Singleton<ObjectRegistry<PlayerHealth>>::Get().Add(gameObject(), *this);
  ShowPlayerShield(immortalShield_, false, 0);
  // The bar is borrowed from the world canvas and handed back in OnDestroy. It stays hidden until
  // OnPhotonInstantiate shows it.
  curHealthBar_ = &ui::WorldCanvasDrawer::Get().TakePlayerBar();
  curHealthBar_->SetPlayerHealth(gameObject());
  HideBar();
  // Three panels share one pair of handlers. The perk reroll has its own pair, which leaves the
  // skills alone but shows the shield to the other clients.
  subs_.Add<ui::OnJihnInteractStartEvent>(this, &PlayerHealth::OnDialogStart);
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &PlayerHealth::OnDialogEnd);
  subs_.Add<ui::OnIfritInteractStartEvent>(this, &PlayerHealth::OnDialogStart);
  subs_.Add<ui::OnIfritInteractEndEvent>(this, &PlayerHealth::OnDialogEnd);
  subs_.Add<shop::OnChestLevelPanelShowEvent>(this, &PlayerHealth::OnDialogStart);
  subs_.Add<shop::OnChestLevelPanelHideEvent>(this, &PlayerHealth::OnDialogEnd);
  subs_.Add<perks::OnRerollPerksClickEvent>(this, &PlayerHealth::OnRerollPerksClick);
  subs_.Add<perks::OnRerollPerksEvent>(this, &PlayerHealth::OnRerollPerks);
  // A hero created after ShowMasterStars ran starts its own loop here; those that existed then
  // were started there.
  if (isMasterStarVisible()) StartCoroutine(RefreshMasterStar());
}

namespace {
struct MasterStar {
  bool visible = false;
};
}  // namespace

bool PlayerHealth::isMasterStarVisible() { return engine::ClientStatic<MasterStar>().visible; }

void PlayerHealth::ShowMasterStars() {
  bool& visible = engine::ClientStatic<MasterStar>().visible;
  // A second call must not go on, or each hero would get another endless RefreshMasterStar loop.
  if (visible) return;
  visible = true;
  for (PlayerHealth* hero : engine::FindObjectsOfType<PlayerHealth>()) hero->StartCoroutine(hero->RefreshMasterStar());
}

// Polls once a second for as long as the coroutine lives, so the icon follows a change of master.
// It shows on this client's hero bars only while this client is the master, and not on bots.
engine::Routine PlayerHealth::RefreshMasterStar() {
  while (true) {
    co_await engine::WaitForSeconds{1.0f};
    hud::PlayerHealthBar* bar = curHealthBar_.get();
    if (!bar) continue;
    if (realtime::RealtimeClient::Get().isMasterClient() && !GetComponent<bots::Bot>()) {
      bar->ShowMasterIcon();
    } else {
      bar->HideMasterIcon();
    }
  }
}

void PlayerHealth::OnDestroy() {
  Health::OnDestroy();
  if (hud::PlayerHealthBar* bar = curHealthBar_.get()) ui::WorldCanvasDrawer::ReturnBar(*bar);
  engine::Singleton<ObjectRegistry<PlayerHealth>>::Get().Remove(gameObject(), *this);
  run::GameManager::Get().RemoveHero(gameObject());
}

// The bot test matters on the master, where a bot's view can count as its own without being the
// player's hero.
bool PlayerHealth::IsOwnHero() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine() && !GetComponent<bots::Bot>();
}

// The one client whose numbers count for this hero. Damage, SetOnBoss and SetImmortall do nothing
// elsewhere, which keeps a hit that every client sees from being counted more than once.
bool PlayerHealth::IsDecidingClient() const {
  if (GetComponent<bots::Bot>()) return realtime::RealtimeClient::Get().isMasterClient();
  const auto* view = GetComponent<realtime::NetworkView>();
  return view && view->isMine();
}

void PlayerHealth::SetOnBoss(bool onBoss) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !IsDecidingClient()) return;
  view->RPC<&PlayerHealth::SetOnBossRPC>(realtime::RpcTarget::All, onBoss);
}

// The fraction is cut off, and a hero without PlayerParams has a maximum of 0, so callers that
// divide must test for it as GetCurHealthPercent does.
int PlayerHealth::MaxHpValue() const {
  const PlayerParams* params = GetComponent<PlayerParams>();
  return params ? static_cast<int>(params->maxHp.GetValue()) : 0;
}

float PlayerHealth::GetCurHealthPercent() const {
  const int max = MaxHpValue();
  return max > 0 ? static_cast<float>(_health) / static_cast<float>(max) : 0.0f;
}

// Gives -1 when there is no object or no view; Die looks up a killer only for ids above 0.
std::int32_t PlayerHealth::ViewIdOf(const engine::GameObject* go) const {
  const realtime::NetworkView* view = go ? go->GetComponent<realtime::NetworkView>() : nullptr;
  return view ? view->viewID() : -1;
}

// Sends a one-number call to all clients; without a view the call is dropped silently.
template <auto Method>
void PlayerHealth::Rpc(std::int32_t a) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<Method>(realtime::RpcTarget::All, a);
}

void PlayerHealth::OnPhotonInstantiate(const realtime::MessageInfo&) {
  auto* view = GetComponent<realtime::NetworkView>();
  const bool bot = GetComponent<bots::Bot>() != nullptr;
  if (IsOwnHero()) {
    engine::ClientStatic<CurrentHero>().health = engine::Ref<PlayerHealth>(this);
    UpdateNewbieState();
  }
  // Clears what an earlier life of the same object may have left, before anything below can start
  // a new one.
  isImmortal_ = false;
  isOnBoss_ = false;
  isEndGame_ = false;
  mobs::AgroController::onPlayerSpawn().Emit(&gameObject());
  if (PlayerParams* params = GetComponent<PlayerParams>(); params && view) {
    const engine::ValueArray& data = view->instantiationData();
    // Item 1 of the creation data is the base maximum health and item 2 the base skill power. A
    // missing item, or one that is not a float, leaves the authored value.
    if (data.size() > 1) {
      if (const float* hp = data[1].as<float>()) params->maxHp.baseValue = *hp;
    }
    if (data.size() > 2) {
      if (const float* dmg = data[2].as<float>()) params->skillPower.baseValue = *dmg;
    }
    // Must come before the spawn below, because SpawnHere fills the hit points from this maximum.
    params->maxHp.UpdateFullVal();
  }
  if (IsOwnHero()) {
    if (curHealthBar_) curHealthBar_->SetAsLocalPlayer();
    // The own hero stays dead at 0 until its Spawn call has run and the activation after it has
    // ended, so no hit counts in between.
    _health = 0;
    isDead_ = true;
    if (view) view->RPC<&PlayerHealth::Spawn>(realtime::RpcTarget::All);
  } else {
    // A bot is spawned directly by each client that instantiates it, with no call sent. Another
    // player's hero waits for its owner's Spawn.
    if (bot) SpawnHere();
    ShowOtherPlayerOnBar();
    StartCoroutine(RefreshOtherPlayerBar());
  }
  ShowBar();
  run::GameManager::Get().AddHero(gameObject());
  // A window still running would go on scaling the shield and hold the new life immortal, so it is
  // stopped before the shields are hidden.
  if (immortalRoutine_) StopCoroutine(immortalRoutine_);
  immortalRoutine_ = {};
  immortalTime = 0;
  HideShields();
  // Read once per instantiation; a later change of the room property does not reach this hero
  // until it is instantiated again.
  mobDamageCoef_ = PartyMobDamageCoef();
}

// Applies only to a group in adventure or hard mode. A missing property, or one that is not a
// float, counts as 1, which changes nothing.
float PlayerHealth::PartyMobDamageCoef() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode != run::GameModeType::adventure && mode != run::GameModeType::hard) return 1;
  if (!social::GroupController::isInGroup()) return 1;
  const engine::Value* v = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), "mobDamageCoef");
  const float* coef = v ? v->as<float>() : nullptr;
  return coef ? *coef : 1.0f;
}

// The factor that the game mode puts on a hit, 1 meaning no change. Without a damager it is 1 in
// every mode.
float PlayerHealth::ModeDamageCoef(const engine::GameObject* damager) {
  if (!damager) return 1;
  const mobs::MobController* mob = damager->GetComponent<mobs::MobController>();
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::hard: {
      if (!mob) return 1;
      const core::DifficultData& data = mobs::RoomMobsManager::Get().difficultData();
      if (mob->IsBoss()) return data.hardModBossDamageCoef;
      switch (mob->type()) {
        case mobs::MobType::elite:
          // The two coefficients are added, not multiplied: 1.5 for mobs and 0.25 for elites give
          // 1.75.
          return data.hardModMobDamageCoef + data.eliteMobHardModeDamageCoef;
        case mobs::MobType::miniboss:
          return data.hardModMobDamageCoef + data.minibossHardModeDamageCoef;
        default:
          return data.hardModMobDamageCoef;
      }
    }
    case run::GameModeType::expedition: {
      const modes::ExpeditionController* expedition = engine::Singleton<modes::ExpeditionController>::Get();
      if (!mob || !expedition) return 1;
      if (mob->IsBoss()) return expedition->GetBossDamageCoef();
      const float m = mob->type() == mobs::MobType::common ? expedition->GetMobsDamageCoef() : 1.0f;
      const float difficult = expedition->GetDamageDifficultCoef();
      // Only the parts above 1 add up: a mob factor of 1.5 and a difficulty of 1.25 give 1.75,
      // where a product would give 1.875.
      return m == 1 ? difficult : m + (difficult - 1);
    }
    // Time and survival scale the hit of any damager, mob or not, and fall back to 1 without their
    // controller.
    case run::GameModeType::time: {
      const modes::TimeModeController* timeMode = engine::Singleton<modes::TimeModeController>::Get();
      return timeMode ? timeMode->difficult() : 1.0f;
    }
    case run::GameModeType::survival: {
      const modes::SurvivalModeController* survival = engine::Singleton<modes::SurvivalModeController>::Get();
      return survival ? survival->GetMobsDamageCoef() : 1.0f;
    }
    default:
      return 1;
  }
}

void PlayerHealth::ShowOtherPlayerOnBar() {
  if (!curHealthBar_) return;
  if (const bots::Bot* bot = GetComponent<bots::Bot>()) {
    curHealthBar_->SetAsOtherPlayer(bot->GetName(), bot->Level());
    return;
  }
  const auto* view = GetComponent<realtime::NetworkView>();
  const realtime::RoomPlayer* owner = view ? realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()) : nullptr;
  // A level that is absent or has another type reads as 0 and is shown as 1.
  const std::int32_t level = HeroOwnerProperty<std::int32_t>(owner, net::PlayerProperty::Level, 0);
  curHealthBar_->SetAsOtherPlayer(HeroOwnerProperty<std::string>(owner, net::PlayerProperty::Name, ""),
                                  level == 0 ? 1 : level);
}

// Reads the name and level a second time after 1 s, so properties that arrive after the
// instantiation still reach the bar.
engine::Routine PlayerHealth::RefreshOtherPlayerBar() {
  co_await engine::WaitForSeconds{1.0f};
  ShowOtherPlayerOnBar();
}

void PlayerHealth::ShowBar() {
  if (curHealthBar_) curHealthBar_->ShowHp();
}

void PlayerHealth::HideBar() {
  if (curHealthBar_) curHealthBar_->Hide();
}

// Only the own hero's bar and the HUD get the number; for other heroes SetHealth passes just the
// filled share to the bar.
void PlayerHealth::UpdateHealthUI() {
  if (!IsOwnHero()) return;
  if (curHealthBar_) curHealthBar_->SetHp(_health);
  if (hud::HUDManager* hud = hud::HUDManager::Get()) hud->setHeath(_health, MaxHpValue());
}

void PlayerHealth::SetCrowState(bool active) {
  if (curHealthBar_) curHealthBar_->SetCrownActive(active);
}

void PlayerHealth::Spawn() { SpawnHere(); }

// Sets the hit points at once, but isDead_ is cleared only when ActivationRoutine ends 1 s later.
void PlayerHealth::SpawnHere() {
  // Through the setter, so the own bar shows the full hit points rather than the creation's 0.
  SetHealth(MaxHpValue());
  StartActivation(ActivationRoutine());
}

// At most one activation is pending, as a new one replaces the old. On an inactive object none
// starts, so isDead_ keeps its value.
void PlayerHealth::StartActivation(engine::Routine routine) {
  StopActivation();
  if (gameObject().activeInHierarchy()) activationRoutine_ = StartCoroutine(std::move(routine));
}

// The owner's activation ends a frame or two before the others' do: a death reported in that gap
// must not be undone when theirs ends.
void PlayerHealth::StopActivation() {
  if (activationRoutine_) StopCoroutine(activationRoutine_);
  activationRoutine_ = {};
}

engine::Routine PlayerHealth::ActivationRoutine() {
  co_await engine::WaitForSeconds{1.0f};
  // The wait is over, so the handle is dropped here and a later StopActivation finds nothing to
  // stop.
  activationRoutine_ = {};
  ShowBar();
  isDead_ = false;
  if (IsOwnHero()) {
    // Comes before the saved value is clamped, so a maximum changed by the loaded perks already
    // counts.
    if (perks::LevelupPanelController* levelup = perks::LevelupPanelController::Get()) levelup->LoadPerks();
    const int saved = run::LevelProgressSave::LoadHealth();
    // A negative value means there is nothing to restore, and the hero keeps the full hit points
    // from SpawnHere.
    if (saved >= 0) {
      // The hero is alive from here on: a saved 0 would leave it standing at 0 hit points. A value
      // above today's maximum (saved before a perk or item was lost) spawns at the maximum.
      const int hp = std::min(std::max(saved, 1), std::max(MaxHpValue(), 1));
      if (auto* view = GetComponent<realtime::NetworkView>()) {
        view->RPC<&PlayerHealth::SetSavedHealthRPC>(realtime::RpcTarget::All, hp);
      }
    }
  }
}

void PlayerHealth::SetSavedHealthRPC(std::int32_t hp) { SetHealth(hp); }

// Cuts at 0 but has no upper limit, so callers such as Heal must cap at the maximum themselves.
// Listeners run before the bars are updated.
void PlayerHealth::SetHealth(int h) {
  _health = std::max(0, h);
  onSetHealth.Emit(_health);
  UpdateHealthUI();
  if (curHealthBar_) curHealthBar_->SetFilling(GetCurHealthPercent());
}

// Works out a hit in a fixed order: mob scaling, mode factors, chances to avoid it, reductions,
// shield, then loss and death. The order matters because each step takes its share of what the
// step before left.
void PlayerHealth::Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3, bool, bool,
                          const std::any* data) {
  if (!IsDecidingClient() || isDead_ || isEndGame_ || isImmortal_ || isCheatImmortal_) return;
  if (bots::Bot* bot = GetComponent<bots::Bot>(); bot && bot->isOnJinn()) return;
  // Set before the block and absorb checks, so an avoided hit still names its player; -1 keeps the
  // earlier one.
  if (playerId != -1) lastHitPlayerId_ = playerId;
  int base = value;
  if (const mobs::MobController* mc = damager ? damager->GetComponent<mobs::MobController>() : nullptr) {
    const PlayerParams* mp = PlayerParams::GetPlayerParams(damager);
    const float sp = mp ? mp->skillPower.GetValue() : 0.0f;
    // A mob's hit is scaled and then raised by its skill power: a value of 100 with damageCoef
    // 1.5, skill power 20 and addDamageCoef 0.5 gives 150 + 10 = 160.
    base = static_cast<int>(mc->damageCoef() * static_cast<float>(base) + sp * mc->addDamageCoef());
  }
  const float a = ModeDamageCoef(damager);
  // Only the part beyond the base: with base 100 and factors 1.5 and 2 it is 300 - 100 = 200.
  // Factors with a product below 1 make it negative and the hit smaller.
  const int extra = static_cast<int>(mobDamageCoef_ * a * static_cast<float>(base) - static_cast<float>(base));
  PlayerPerks* perks = GetComponent<PlayerPerks>();
  // A blocked hit ends here: no hit points are lost, and neither PlayerHit nor onGetDamaged goes
  // out.
  if (perks && perks->HavePerk(PerkType::block_damage) &&
      engine::Random::value() <= perks->GetPerkValue(PerkType::block_damage)) {
    if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerHealth::ShowBlockDamageShield>(realtime::RpcTarget::All);
    return;
  }
  // Asked only after the block chance has failed, so a blocked hit does not use up the broom's
  // absorption.
  if (perks::HeroPerkWitchBroom* broom = heroPerkWitchBroom_.get(); broom && broom->IsAbsorbDamageSuccess()) {
    broom->SetAbsorbDamageTime();
    broom->ShowAbsorbDamageFx();
    return;
  }
  const int total = base + extra;
  const PlayerParams* params = GetComponent<PlayerParams>();
  // With a total of 300 and a reduction of 0.25, 225 remain. A stoneskin of 0.5 then takes 112,
  // the cut-off half of 225, and leaves 113.
  int d = static_cast<int>((1.0f - (params ? params->GetPhisicDamageReduction() : 0.0f)) * static_cast<float>(total));
  if (perks && perks->HavePerk(PerkType::stoneskin)) {
    d -= static_cast<int>(perks->GetPerkValue(PerkType::stoneskin) * static_cast<float>(d));
  }
  if (const perks::HeroPerkAngelRetribution* retribution = retributionPerk_.get();
      retribution && retribution->IsRetributionActive()) {
    // Takes its share of what stoneskin left: 0.5 of 113 is cut to 56, leaving 57.
    d -= static_cast<int>(retribution->ReduceDamagePercent() * static_cast<float>(d));
  }
  // Reductions past 100 percent stop the hit; they never heal nor hurt more.
  d = std::max(0, d);
  int lost = d;
  // Comes last, so the shield meets only the reduced damage; what Absorb returns is what the hero
  // loses.
  if (Shield* shield = GetComponent<Shield>()) lost = shield->Absorb(d);
  SetHealth(_health - lost);
  const std::int32_t damagerId = ViewIdOf(damager);
  realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
  const std::int32_t owner = view ? view->ownerActorNr() : -1;
  // The second number holds what the reductions and the shield kept off together: a total of 300
  // with 57 lost sends 243.
  if (view) view->RPC<&PlayerHealth::PlayerHit>(realtime::RpcTarget::All, lost, total - lost, owner, damagerId);
  if (_health < 1) {
    // Saves the hero from one deadly hit. The saved mark and the removed perk keep it from working
    // again, the 1.5 s window covers the next hits, and the return keeps Die from being sent.
    if (perks && !GetComponent<bots::Bot>() && perks->HavePerk(PerkType::heal_letal_damage) &&
        !run::LevelProgressSave::IsLetalHealed()) {
      Heal(static_cast<int>(static_cast<float>(MaxHpValue()) * perks->GetPerkValue(PerkType::heal_letal_damage)));
      run::LevelProgressSave::SetLetalHealed();
      SetImmortall(1.5f);
      perks->RemovePerk(PerkType::heal_letal_damage);
      return;
    }
    Rpc<&PlayerHealth::Die>(damagerId);
  }
  onGetDamaged.Emit(total, damager, data);
  SaveHealth();
}

void PlayerHealth::SetAngelRetributionPerk(perks::HeroPerkAngelRetribution* perk) { retributionPerk_ = perk; }

// Clears the reference only if it still points to this perk, so a late removal of an old perk
// cannot drop a newer one. RemoveHeroPerkWitchBroom keeps the same rule.
void PlayerHealth::RemoveAngelRetributionPerk(const perks::HeroPerkAngelRetribution* perk) {
  if (retributionPerk_.get() == perk) retributionPerk_ = nullptr;
}

void PlayerHealth::AddHeroPerkWitchBroom(perks::HeroPerkWitchBroom* perk) { heroPerkWitchBroom_ = perk; }

void PlayerHealth::RemoveHeroPerkWitchBroom(const perks::HeroPerkWitchBroom* perk) {
  if (heroPerkWitchBroom_.get() == perk) heroPerkWitchBroom_ = nullptr;
}

// Takes the value as it is: no mode factors, block, reductions or shield, and an immortality
// window does not stop it. Only a dead hero or an ended game does.
void PlayerHealth::PureDamage(int value, int, engine::GameObject* damager, engine::Vector3, bool) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine() || isDead_ || isEndGame_) return;
  SetHealth(_health - value);
  const std::int32_t id = ViewIdOf(damager);
  view->RPC<&PlayerHealth::PlayerHit>(realtime::RpcTarget::All, value, value, view->ownerActorNr(), id);
  if (_health < 1) Rpc<&PlayerHealth::Die>(id);
  onGetDamaged.Emit(value, damager, nullptr);
}

namespace {
constexpr float kNumberHeight = 5.0f;
constexpr engine::Color kLostColor{1.0f, 0.25f, 0.2f};
constexpr engine::Color kHealedColor{0.3f, 1.0f, 0.35f};
}  // namespace

void PlayerHealth::ShowNumber(int amount, engine::Color color) {
  ui::WorldCanvasDrawer::Get().ShowPlayerDamage(transform().position() + engine::Vector3(0, kNumberHeight, 0), amount, color);
}

// Runs on the deciding client too, where the loss is already taken. A hero at 100 hit for 30 is at
// 70 there; taking it again would give 40, so only the other clients subtract here.
void PlayerHealth::PlayerHit(std::int32_t total_val, std::int32_t blocked_val, std::int32_t id, std::int32_t damagerId) {
  if (!GetComponent<bots::Bot>()) ShowNumber(total_val, kLostColor);
  // The arguments live on the stack, so a listener must not keep the pointer after Publish
  // returns.
  core::PlayerGetDamageEventArgs args(total_val, blocked_val, id, damagerId, &gameObject());
  core::GlobalEventManager::Get().GetEvent<core::PlayerGetDamageEvent>().Publish(&args);
  // The deciding client's numbers are the truth for everyone else.
  if (!IsDecidingClient()) _health = std::max(0, _health - total_val);
}

void PlayerHealth::Heal(int value) {
  if (IsOwnHero()) ShowNumber(value, kHealedColor);
  // The cap applies to the hit points only: a heal of 30 at 90 of 100 ends at 100, while the
  // number shown and both events still say 30.
  SetHealth(std::min(_health + value, MaxHpValue()));
  onGetHeal.Emit(value);
  const auto* view = GetComponent<realtime::NetworkView>();
  core::PlayerHealEventArgs healed(value, view ? view->ownerActorNr() : -1, &gameObject());
  core::GlobalEventManager::Get().GetEvent<core::PlayerHealEvent>().Publish(&healed);
}

void PlayerHealth::OnDespawned() { mobs::AgroController::onPlayerLeftGame().Emit(&gameObject()); }

void PlayerHealth::Die(std::int32_t damagerViewId) {
  // A pending activation would clear isDead_ again after this death, so it is stopped first.
  StopActivation();
  _health = 0;
  isDead_ = true;
  // Stays none when the killer has no view, is gone, is not a mob or has no tags; otherwise the
  // mob's first tag is reported.
  MobTag tag = MobTag::none;
  if (damagerViewId > 0) {
    if (realtime::NetworkView* killer = realtime::RealtimeClient::Get().FindView(damagerViewId)) {
      if (const MobHealth* mob = killer->GetComponent<MobHealth>(); mob && !mob->tags().empty()) tag = mob->tags().front();
    }
  }
  // The listeners below run after the state is set, so they already find the hero dead with 0 hit
  // points.
  core::GlobalEventManager::Get().GetEvent<PlayerDieEvent>().Publish({&gameObject(), gameObject().name(), tag});
  mobs::AgroController::onPlayerDie().Emit(&gameObject());
  onDie.Emit(this, engine::Vector3(0));
  HideBar();
}

void PlayerHealth::RespawnHero() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerHealth::Respawn>(realtime::RpcTarget::All);
}

// Runs on each client, but SaveHealth acts only for the own hero and the 4 s window only on the
// deciding client. The hero still counts as dead until ModelActivationRoutine ends.
void PlayerHealth::Respawn() {
  SetHealth(MaxHpValue());
  SaveHealth();
  if (IsDecidingClient()) SetImmortall(4.0f);
  StartActivation(ModelActivationRoutine());
}

engine::Routine PlayerHealth::ModelActivationRoutine() {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  activationRoutine_ = {};
  ShowBar();
  // Cleared before the signal, so that listeners of onPlayerResurect find the hero alive.
  isDead_ = false;
  onPlayerResurect.Emit(this);
}

// The living allies pay for the return. Each adds its health share, less resurectHpDecrease_ of
// it, and the average sets the hero's hit points. With a decrease of 0.25 and allies at 50 and 100
// of 100, the shares are 0.375 and 0.75, on average 0.5625, so a maximum of 160 gives 90.
void PlayerHealth::ResurectPlayer() {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  std::vector<PlayerHealth*> allies;
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    PlayerHealth* ally = GetPlayerHealth(hero);
    if (ally && ally != this && !ally->isDead()) allies.push_back(ally);
  }
  float share = 0;
  for (PlayerHealth* ally : allies) {
    const float max = static_cast<float>(ally->MaxHpValue());
    const float h = static_cast<float>(ally->health());
    if (max > 0) share += h / max - resurectHpDecrease_ * h / max;
  }
  if (!allies.empty()) share /= static_cast<float>(allies.size());
  const int hp = static_cast<int>(static_cast<float>(MaxHpValue()) * share);
  // Never below 1: with no living ally the share is 0 and the hero still returns with 1 hit point.
  Rpc<&PlayerHealth::ResurectPlayerRPC>(hp < 2 ? 1 : hp);
  for (PlayerHealth* ally : allies) {
    // The cost is divided by the number of allies: with a decrease of 0.25 and two allies, one at
    // 50 loses 6 and one at 100 loses 12, fractions cut. The loop does not run without allies, so
    // the divisor is not 0.
    ally->Rpc<&PlayerHealth::SetPlayerHealthRPC>(
        static_cast<int>(resurectHpDecrease_ * static_cast<float>(ally->health()) / static_cast<float>(allies.size())));
  }
}

void PlayerHealth::ResurectPlayerRPC(std::int32_t hp) {
  HideBar();
  _health = hp;
  StartActivation(ModelActivationRoutine());
  if (IsOwnHero()) core::GlobalEventManager::Get().GetEvent<core::PlayerResurectEvent>().Publish();
}

void PlayerHealth::SetPlayerHealthRPC(std::int32_t decrease) { SetHealth(_health - decrease); }

// Changes the flag alone: hit points, bar and death events are untouched, which lets dialogs use
// it as a pause from damage.
void PlayerHealth::SetAsDead(bool dead) { isDead_ = dead; }

void PlayerHealth::SaveHealth() {
  if (IsOwnHero()) run::LevelProgressSave::SaveHealth(_health, MaxHpValue());
}

// A new call replaces the running window, even with a shorter one. The flag is set only on the
// deciding client, which is where Damage tests it.
void PlayerHealth::SetImmortall(float time) {
  if (!IsDecidingClient() || !gameObject().activeInHierarchy()) return;
  if (immortalRoutine_) StopCoroutine(immortalRoutine_);
  immortalRoutine_ = StartCoroutine(ImmortalRoutine(time));
}

// Changes a window that is still running and starts none. While the shield shrinks isImmortal_ is
// already false, so the call does nothing.
void PlayerHealth::SetImmortalTime(float time) {
  if (immortalRoutine_ && isImmortal_) immortalTime = time;
}

// The shield grows in 0.5 s while the window counts down, then shrinks in 1 s once it has ended.
engine::Routine PlayerHealth::ImmortalRoutine(float time) {
  isImmortal_ = true;
  immortalTime = time;
  ShowPlayerShield(immortalShield_, true, 0);
  float scale = 0;
  // Tests the member, not the parameter, so SetImmortalTime can shorten or lengthen the window
  // while it runs.
  while (immortalTime > 0) {
    co_await engine::NextFrame{};
    const float dt = engine::Time::deltaTime();
    immortalTime -= dt;
    // A frame of 0.1 s adds 0.2, so the shield is full after five such frames.
    scale = std::min(1.0f, scale + dt / 0.5f);
    SetPlayerShieldScale(immortalShield_, scale);
  }
  // Damage counts again from here, while the shield is still shrinking.
  isImmortal_ = false;
  // A window shorter than 0.5 s ends before the shield is full; shrinking from the size reached
  // avoids a jump.
  const float from = scale;
  for (float t = 0; t < 1.0f;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    SetPlayerShieldScale(immortalShield_, from * std::max(0.0f, 1.0f - t));
  }
  ShowPlayerShield(immortalShield_, false, 0);
  immortalRoutine_ = {};
}

// A second block during the effect starts it again from scale 0 instead of running two routines on
// one shield.
void PlayerHealth::ShowBlockDamageShield() {
  if (blockShieldRoutine_) StopCoroutine(blockShieldRoutine_);
  blockShieldRoutine_ = {};
  if (gameObject().activeInHierarchy()) blockShieldRoutine_ = StartCoroutine(BlockShieldRoutine());
}

engine::Routine PlayerHealth::BlockShieldRoutine() {
  ShowPlayerShield(blockDamageShield_, true, 0);
  for (float t = 0; t < 0.25f;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    SetPlayerShieldScale(blockDamageShield_, std::min(1.0f, t / 0.25f));
  }
  for (float t = 0; t < 0.25f;) {
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
    SetPlayerShieldScale(blockDamageShield_, std::max(0.0f, 1.0f - t / 0.25f));
  }
  ShowPlayerShield(blockDamageShield_, false, 0);
  blockShieldRoutine_ = {};
}

// Shows the shield at full size or hides it, with no growth and no countdown, since
// ImmortalRoutine does not run on the clients that get this call.
void PlayerHealth::ShowShieldForOthers(bool show) { ShowPlayerShield(immortalShield_, show, 1); }

// Leaves immortalRoutine_ alone, so the caller must stop it first, as OnPhotonInstantiate does.
void PlayerHealth::HideShields() {
  if (blockShieldRoutine_) StopCoroutine(blockShieldRoutine_);
  blockShieldRoutine_ = {};
  ShowPlayerShield(immortalShield_, false, 0);
  ShowPlayerShield(blockDamageShield_, false, 0);
}

void PlayerHealth::DotDamageRPC(std::int32_t damage, std::int32_t damagerViewId, std::int32_t targetViewId) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  const realtime::NetworkView* target = client.FindView(targetViewId);
  Health* health = target ? Health::GetHealth(&target->gameObject()) : nullptr;
  // The target can be gone by the time the tick arrives, so this is a warning and the tick is
  // dropped.
  if (!health) {
    engine::Log::Warning("PlayerHealth: \"DotDamageRPC\" for view " + std::to_string(targetViewId) + " without health");
    return;
  }
  realtime::NetworkView* damager = client.FindView(damagerViewId);
  // A damager that is gone does not stop the tick: it goes on with player -1 and no object. A hero
  // as target takes it only on its deciding client.
  health->Damage(damage, damager ? damager->ownerActorNr() : -1, damager ? &damager->gameObject() : nullptr,
                 engine::Vector3(0), false, false, nullptr);
}

void PlayerHealth::UpdateNewbieState() {
  const bool newbie =
      core::WorldsData::GetCurrentWorldNumber() == 0 && backend::NetworkPrefs::GetInt("IsNotNewbie") != 1;
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerHealth::SetIsNewbie>(realtime::RpcTarget::All, newbie);
}

void PlayerHealth::WaitforRespawn() {
  // Only the master waits, so one Respawn goes out; its binding accepts the master as sender
  // besides the owner.
  if (!realtime::RealtimeClient::Get().isMasterClient() || !gameObject().activeInHierarchy()) return;
  StartCoroutine(WaitforRespawnRoutine());
}

engine::Routine PlayerHealth::WaitforRespawnRoutine() {
  while (run::GameManager::Get().IsInBattle()) co_await engine::NextFrame{};
  engine::Log::Info("Respawn");
  RespawnHero();
}

// Changes only a mob's hit in adventure or hard mode, with a coefficient for the current world.
// The result is cut to a whole number: 15 with 1.5 gives 22.
int PlayerHealth::SetDifficultTestCoef(int damage, const engine::GameObject* damager) const {
  const mobs::MobController* mob = damager ? damager->GetComponent<mobs::MobController>() : nullptr;
  if (!mob) return damage;
  const run::GameModeType mode = run::GameModeController::gameMode();
  const bool hard = mode == run::GameModeType::hard;
  if (!hard && mode != run::GameModeType::adventure) return damage;
  const int world = core::WorldsData::GetCurrentWorldNumber();
  float coef = 1;
  // Asked before the type, so a boss gets the boss coefficient whatever type it has.
  if (mob->IsBoss()) {
    coef = hard ? core::DifficultData::GetHardModeBossDamageCoef(world) : core::DifficultData::GetBossDamageCoef(world);
  } else {
    switch (mob->type()) {
      case mobs::MobType::miniboss:
        coef = hard ? core::DifficultData::GetHardModeMinibossDamageCoef(world)
                    : core::DifficultData::GetMinibossDamageCoef(world);
        break;
      case mobs::MobType::elite:
        coef = hard ? core::DifficultData::GetHardModeEliteMobDamageCoef(world)
                    : core::DifficultData::GetEliteMobDamageCoef(world);
        break;
      case mobs::MobType::common:
        coef = hard ? core::DifficultData::GetHardModeMobDamageCoef(world) : core::DifficultData::GetMobDamageCoef(world);
        break;
      default:
        // A type without a coefficient of its own leaves the damage as it was.
        return damage;
    }
  }
  return static_cast<int>(static_cast<float>(damage) * coef);
}

void PlayerHealth::SendAsDead(bool dead) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerHealth::SetAsDead>(realtime::RpcTarget::All, dead);
}

void PlayerHealth::SetSkillsAllowed(bool allowed) {
  if (auto* skills = GetComponent<skills::SkillController>()) skills->SetCanUseSkills(allowed);
}

// Both guards are needed: the dead flag goes to all clients, while the immortality holds on this
// one. The 1000 s stand for the open dialog, until OnDialogEnd cuts the window to 3 s.
void PlayerHealth::OnDialogStart() {
  if (!IsOwnHero() || !gameObject().activeInHierarchy()) return;
  SetSkillsAllowed(false);
  SetImmortall(1000);
  SendAsDead(true);
}

void PlayerHealth::OnDialogEnd() {
  if (!IsOwnHero()) return;
  // The window is still running when the dead flag is cleared, so the hero is covered until the 3
  // s set below have passed.
  SendAsDead(false);
  SetSkillsAllowed(true);
  SetImmortalTime(3);
  SaveHealth();
}

void PlayerHealth::OnRerollPerksClick() {
  if (!IsOwnHero()) return;
  SetImmortall(1000);
  SendAsDead(true);
  // The growing shield runs only on this client, so the others are told to show theirs.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerHealth::ShowShieldForOthers>(realtime::RpcTarget::Others, true);
}

void PlayerHealth::OnRerollPerks() {
  if (!IsOwnHero()) return;
  SetImmortalTime(3);
  SendAsDead(false);
  // The other clients hide the shield at once, while this one keeps it for the 3 s that are left.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&PlayerHealth::ShowShieldForOthers>(realtime::RpcTarget::Others, false);
}

}  // namespace player
