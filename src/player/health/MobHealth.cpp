/*
 * Runs a mob's hit points, death and removal across the network. A hit enters Damage, directly or
 * through SendDamageRPC, is changed by perks, armour and difficulty, and ApplyHit then publishes
 * it and lowers _health. At zero the mob waits for a resurrection, a manual kill or MobDie, which
 * comes from the client controlling the killer or, after a grace, from the master. MobDie and
 * DespawnMobRPC both end in SwitchOff and RemoveRoutine, where the master destroys the object and
 * other clients can fall back on local cleanup. These paths share isDead_, which
 * OnPhotonInstantiate clears for the next life.
 */
#include "src/player/health/MobHealth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/loc/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotsController.h"
#include "src/core/data/BossConfig.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/devtools/cheats/CheatPanel.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/effects/fx/MobDieFxController.h"
#include "src/dungeon/DoorEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/DamageUI.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MobHealthBar.h"
#include "src/ui/WorldCanvasDrawer.h"
#include "src/mobs/MobController.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/mobskills/BossSpawner.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/QuestController.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/settings/GameQualityController.h"

namespace player {
namespace {
// Over the mob's middle, under its bar.
constexpr float kDamageNumberHeight = 2.0f;
constexpr engine::Color kImmuneTipColor{0.75f, 0.85f, 1.0f};
constexpr engine::Color kGoldPopUpColor{1.0f, 0.84f, 0.0f};
constexpr float kGoldBarHeight = 4.5f;
constexpr float kGoldBarSeconds = 1.0f;
// A boss's death effect rises over its larger body.
constexpr float kBossDeathFxHeight = 2.0f;
// Handed to the pool as a despawn delay by SpawnTimedFx, like the two durations below; an effect
// still running after that time is cut off.
constexpr float kDeathFxSeconds = 3.0f;
constexpr float kResurectParticleSeconds = 3.0f;
constexpr float kPoisonFxSeconds = 3.0f;
// How long a number is held back when the mob has not moved since the last one shown; a critical
// hit uses the longer delay below.
constexpr float kTextDelay = 0.15f;
constexpr float kCritTextDelay = 0.25f;
// A boss without a room keeps its corpse this long; with one, this long after the room lets go.
constexpr float kBossWithoutRoomSeconds = 10.0f;
constexpr float kBossAfterRoomSeconds = 2.0f;
// Corpse time for mobs that are neither bosses nor common; looks_.destroyDelay is added to it, as
// it is to the boss times.
constexpr float kNotCommonSeconds = 3.0f;

// The engine's vector equality: within 1e-5 units.
bool SameTextPlace(engine::Vector3 a, engine::Vector3 b) {
  const engine::Vector3 d = a - b;
  // Compares squared lengths, so the limit is the square of 1e-5 and no root is needed.
  return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

bool IsLocalHeroHit(const engine::GameObject* damager) {
  // The null test matters when there is no current player: a hit without a damager would otherwise
  // equal the missing hero and count as the local one's.
  return damager && damager == run::GameManager::Get().GetCurrentPlayer();
}

// A call that credits a hit or a kill to a networked object comes from the master, which runs the
// mobs, or from the client that controls that object.
bool SentForView(const realtime::NetworkView* view, const char* call) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // The sender is taken from the client's current message, so this check belongs inside an RPC
  // handler, before the handler acts on its arguments.
  const std::int32_t sender = client.messageInfo().senderActor;
  // With a null view the master is the one sender accepted, which is how a death without a killer
  // gets through.
  if (sender == client.masterActorNumber() || (view && view->isSentByController())) return true;
  engine::Log::Warning(std::string("MobHealth: \"") + call + "\" from player " + std::to_string(sender) +
                       " for a view it does not control");
  return false;
}
}  // namespace

void MobHealth::BindMethods(engine::MethodTable& t) {
  using engine::Sender;
  // The killer's client, any player's, announces the death; the handler checks it owns the killer.
  t.Rpc("MobDie", &MobHealth::MobDie, Sender::Anyone());
  // A mob is a room object: its owner is the master, which runs its behaviour.
  t.Rpc("DespawnMobRPC", &MobHealth::DespawnMobRPC, Sender::Owner());
  t.Rpc("TryResurectRPC", &MobHealth::TryResurectRPC, Sender::Owner());
  t.Method("OnDespawned", &MobHealth::OnDespawned);
  // The binding admits any sender here and for SendDamageRPC below; both handlers check the sender
  // themselves with SentForView, because the right one depends on the view id in the arguments.
  t.Rpc("KillByImprovedPoisonRPC", &MobHealth::KillByImprovedPoisonRPC, Sender::Anyone());
  t.Rpc("AskForRefreshMobHP", &MobHealth::AskForRefreshMobHP, Sender::Actor(0));
  t.Rpc("RefreshMobHp", &MobHealth::RefreshMobHp, Sender::Master());
  t.Rpc("SendDamageRPC", &MobHealth::SendDamageRPC, Sender::Anyone());
  t.Rpc("UpdateFxPositionRPC", &MobHealth::UpdateFxPositionRPC, Sender::Owner());
}

void MobHealth::Awake() {
  // The base call registers the mob for Health::GetHealth; without it, code that looks targets up
  // would not find this one.
  Health::Awake();
  subs_.Add<dungeon::OnDoorEnterEvent>(this, &MobHealth::OnDoorEnter);
}

void MobHealth::Start() {
  // A height of zero or less means the mob has no floating bar, and hpBar_ stays empty; its users
  // test for that.
  if (hpBarHeight_ <= 0) return;
  hpBar_ = &ui::WorldCanvasDrawer::Get().TakeMobBar(isBoss_ ? mobs::MobType::miniboss : GetMobType());
  hpBar_->SetMobHealth(*this);
}

void MobHealth::OnEnable() {
  if (!isBoss_) return;
  // The boss room's spawner knows which configuration its boss template was given.
  const core::BossConfig* config = mobskills::BossSpawner::GetBossConfig(gameObject().name());
  if (!config) return;
  // OnPhotonInstantiate copies the maximum into _health, so this base value has to be set by then
  // for the boss to start at its configured health.
  if (PlayerParams* params = GetComponent<PlayerParams>()) params->maxHp.baseValue = static_cast<float>(config->GetHealth());
  if (auto* tree = GetComponent<engine::bt::BehaviourTree>()) config->ApplyConfig(*tree);
}

void MobHealth::OnDestroy() {
  Health::OnDestroy();
  // The bar is borrowed from the drawer and goes back to it; the reference may already be empty if
  // the bar is gone.
  if (hud::MobHealthBar* bar = hpBar_.get()) ui::WorldCanvasDrawer::ReturnBar(*bar);
}

engine::Vector3 MobHealth::GetHpBarPoint() const { return transform().position() + engine::Vector3(0, hpBarHeight_, 0); }

void MobHealth::Update() {
  // A delayed number is shown from here, so it waits for the first frame at or after showAt and
  // needs the component enabled.
  if (pendingText_.waiting && engine::Time::time() >= pendingText_.showAt) ShowPendingText();
  if (!isBoss_) return;
  if (hud::HUDManager* hudManager = engine::Singleton<hud::HUDManager>::Get()) {
    // Scaled by the frame time, so the bar's trailing part shrinks at the same speed at any frame
    // rate.
    hudManager->SetDamageBar(reduceHpCoef_ * engine::Time::deltaTime(), BossNumber());
  }
}

int MobHealth::BossNumber() const {
  const mobs::MobController* mc = GetMobController();
  return mc ? mc->GetBossNumber() : 0;
}

void MobHealth::ShowBossFill(int h) {
  const int max = MaxHpValue();
  hud::HUDManager* hudManager = engine::Singleton<hud::HUDManager>::Get();
  // A maximum of 0 means there are no parameters to divide by, and the bar is left as it is.
  if (hudManager && max > 0) hudManager->SetFillAmountBar(static_cast<float>(h) / static_cast<float>(max), BossNumber());
}

void MobHealth::OnDoorEnter() {
  // The master alone acts on the door, through a networked destroy; mobs already inactive are left
  // alone.
  if (!realtime::RealtimeClient::Get().isMasterClient() || !gameObject().activeInHierarchy()) return;
  StopAllCoroutines();
  // Stopping the routines does not empty the handles. A stale graceRoutine_ would make Damage
  // believe a grace is still running and start no other.
  graceRoutine_ = {};
  refreshRoutine_ = {};
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void MobHealth::OnApplicationPause(bool paused) {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Goes on only for a resume in an online room with someone else in it; otherwise there is nobody
  // to ask for the boss's current health.
  if (paused || client.offlineMode() || client.playerCount() <= 1) return;
  if (!isBoss_ || isDead_ || !isActiveAndEnabled()) return;
  // Several resumes in quick succession restart the wait and so end in a single question.
  if (refreshRoutine_) StopCoroutine(refreshRoutine_);
  refreshRoutine_ = StartCoroutine(RefreshBossHpRoutine());
}

engine::Routine MobHealth::RefreshBossHpRoutine() {
  co_await engine::WaitForSeconds{0.5f};
  // Cleared as soon as the wait is over, because from here on there is nothing left for
  // OnApplicationPause to cancel.
  refreshRoutine_ = {};
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  // Asked after the wait, since this client may be the master by now, and the master's own number
  // is the one that counts.
  if (client.isMasterClient()) co_return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobHealth::AskForRefreshMobHP>(realtime::RpcTarget::MasterClient, client.localActorNumber());
  }
}

void MobHealth::AskForRefreshMobHP(std::int32_t actorNumber) {
  // Mastership may have moved while the question travelled: only the master's numbers count.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // The answer goes to everyone with the asker's actor number in it, and RefreshMobHp drops it
    // on the other clients.
    view->RPC<&MobHealth::RefreshMobHp>(realtime::RpcTarget::All, std::int32_t{_health}, actorNumber);
  }
}

// Sets the hit points directly: the setter and its callbacks are left out.
void MobHealth::RefreshMobHp(std::int32_t hp, std::int32_t actorNumber) {
  if (actorNumber != realtime::RealtimeClient::Get().localActorNumber() || !isBoss_) return;
  _health = hp;
  ShowBossFill(hp);
}

mobs::MobController* MobHealth::GetMobController() const { return GetComponent<mobs::MobController>(); }

bool MobHealth::IsMeele() const {
  // One matching tag is enough; a mob without tags is not melee.
  for (const MobTag tag : tags_) {
    switch (tag) {
      case MobTag::bird:
      case MobTag::bug:
      case MobTag::crab:
      case MobTag::slime:
      case MobTag::spider:
      case MobTag::wasp:
        return true;
      default:
        break;
    }
  }
  return false;
}

bool MobHealth::IsIgnoreForPets() const {
  if (const mobs::MobController* mc = GetMobController(); mc && mc->isIgnoreForPets()) return true;
  const PlayerPerks* perks = GetComponent<PlayerPerks>();
  return perks && perks->HavePerk(PerkType::mob_invisible);
}

int MobHealth::GetMobAreaViewID() const {
  const mobs::MobController* mc = GetMobController();
  return mc ? mc->GetMobAreaViewID() : 0;
}

void MobHealth::SetLevelText(int level) {
  if (hud::MobHealthBar* bar = hpBar_.get()) bar->SetBar(level);
}

void MobHealth::SpawnGoldBar(int value) {
  // The sign takes one character and an int at most 11 more, so 16 are enough; to_chars adds no
  // terminator, hence the explicit length.
  char text[16] = {'+'};
  char* end = std::to_chars(text + 1, text + sizeof text, value).ptr;
  hud::DamageUI& bar = ui::WorldCanvasDrawer::Get().ShowTip(transform().position() + engine::Vector3(0, kGoldBarHeight, 0),
                                                            std::string_view(text, static_cast<std::size_t>(end - text)), kGoldPopUpColor);
  bar.SetLifetime(kGoldBarSeconds, false);
  bar.Show();
}

void MobHealth::ShowDamageText(int damage, int counted, bool isCritical, bool isHeroSkill) {
  ui::WorldCanvasDrawer& drawer = ui::WorldCanvasDrawer::Get();
  const engine::Vector3 point = transform().position() + engine::Vector3(0, kDamageNumberHeight, 0);
  // The cheat shows the hit before and after difficulty scaling, such as "50 (30)", at once and
  // without the delay used below. Two ints of up to 11 characters and the four added ones fit the
  // 32.
  if (devtools::CheatPanel::showCountedDamage()) {
    char text[32];
    char* end = std::to_chars(text, text + 12, damage).ptr;
    *end++ = ' ';
    *end++ = '(';
    end = std::to_chars(end, text + 30, counted).ptr;
    *end++ = ')';
    drawer.ShowTip(point, std::string_view(text, static_cast<std::size_t>(end - text)),
                   isCritical ? ui::WorldCanvasDrawer::kCritColor : ui::WorldCanvasDrawer::kDamageColor);
    return;
  }
  const engine::Vector3 position = transform().position();
  // Numbers shown at the same spot would cover each other. While the mob stands still, one number
  // is held back for Update and further hits are not shown until it is out; their damage still
  // counts. Once the mob has moved, the number appears immediately.
  if (hasTextPosition_ && SameTextPlace(position, lastTextPosition_)) {
    if (pendingText_.waiting) return;
    pendingText_ = {true, isCritical, damage, engine::Time::time() + (isCritical ? kCritTextDelay : kTextDelay), isHeroSkill};
    return;
  }
  hasTextPosition_ = true;
  lastTextPosition_ = position;
  drawer.ShowDamage(point, damage, isCritical, isHeroSkill);
}

void MobHealth::ShowPendingText() {
  // Frees the slot, so the next hit on a mob that stands still can be queued.
  pendingText_.waiting = false;
  ui::WorldCanvasDrawer::Get().ShowDamage(transform().position() + engine::Vector3(0, kDamageNumberHeight, 0),
                                          pendingText_.damage, pendingText_.isCritical, pendingText_.isHeroSkill);
}

mobs::MobType MobHealth::GetMobType() const {
  const mobs::MobController* mc = GetMobController();
  // Without a controller the mob counts as common, and GetLevel below likewise falls back to 1, so
  // damage and kill handling work without one.
  return mc ? mc->type() : mobs::MobType::common;
}

int MobHealth::GetLevel() const {
  const mobs::MobController* mc = GetMobController();
  return mc ? mc->currlevel() : 1;
}

int MobHealth::MaxHpValue() const {
  const PlayerParams* params = GetComponent<PlayerParams>();
  // Cuts the fraction off; 0 stands for no parameters, and callers test for it before dividing.
  return params ? static_cast<int>(params->maxHp.GetValue()) : 0;
}

float MobHealth::GetCurrentHealthPercent() const {
  const PlayerParams* params = GetComponent<PlayerParams>();
  const float max = params ? params->maxHp.GetValue() : 0.0f;
  // A fraction and not a percentage: 50 of 200 gives 0.25. An unknown maximum gives 0.
  return max > 0 ? static_cast<float>(_health) / max : 0.0f;
}

void MobHealth::OnPhotonInstantiate(const realtime::MessageInfo&) {
  const int max = MaxHpValue();
  // A mob without a maximum starts with 1 hit point, because at 0 its first hit would have nothing
  // to take and would credit nothing.
  _health = max == 0 ? 1 : max;
  // Undoes what SwitchOff and DisableObjectRoutine did to this object in an earlier life; skipped,
  // a reused mob would stay dead and could not be hit.
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(true);
  isDead_ = false;
  set_enabled(true);
  pendingText_ = {};
  // The old life's last text position is forgotten, so the first number of the new life is not
  // held back.
  hasTextPosition_ = false;
  if (auto* buffs = GetComponent<effects::CurrentBuffs>()) buffs->IgnoreControlBuffs(isBoss_);
}

void MobHealth::OnDespawned() {
  if (PlayerPerks* perks = GetComponent<PlayerPerks>()) perks->RemoveAllPerks();
}

void MobHealth::SetHealth(int h) {
  // An unchanged value does not redraw the boss bar. This override emits no onSetHealth; ApplyHit
  // does that itself, even for a hit that takes nothing.
  if (h == _health) return;
  _health = h;
  if (isBoss_) ShowBossFill(h);
}

void MobHealth::Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3, bool isCritical, bool isHeroSkill,
                       const std::any* data) {
  const bool byBot = bots::BotsController::IsBot(damager);
  // An immortal mob takes nothing from the hit: no signal, no combat state, no last damager. The
  // local hero alone sees the immunity tip.
  if (isImmortal_) {
    if (!IsLocalHeroHit(damager)) return;
    ui::WorldCanvasDrawer::Get().ShowTip(transform().position() + engine::Vector3(0, kDamageNumberHeight, 0),
                                         engine::Localization::Translate("tkImmune"), kImmuneTipColor);
    return;
  }
  lastDamager_ = engine::Ref<engine::GameObject>(damager);
  if (mobs::MobController* mc = GetMobController()) mc->SetIsInCombat(true);

  if (PlayerPerks* perks = PlayerPerks::GetPlayerPerks(damager)) {
    if (perks->HavePerk(PerkType::increase_dmg_on_low_hp)) {
      const Health* dh = Health::GetHealth(damager);
      const PlayerParams* dp = PlayerParams::GetPlayerParams(damager);
      const int max = dp ? static_cast<int>(dp->maxHp.GetValue()) : 0;
      if (dh && max > 0 && dh->health() < max) {
        // Adds the damager's missing share of health times the perk value, with 0 read as 1. At 25
        // of 100 health, a hit of 40 gains 0.75 * 40 = 30 and becomes 70.
        float p = perks->GetPerkValue(PerkType::increase_dmg_on_low_hp);
        if (p == 0) p = 1;
        value += static_cast<int>((1.0f - static_cast<float>(dh->health()) / static_cast<float>(max)) *
                                  static_cast<float>(value) * p);
      }
    }
    // Works on the value already raised above, so the bonuses compound: 70 with a perk value of
    // 0.5 becomes 105. A boss that is also of elite type gets the elite bonus and not both.
    if (GetMobType() == mobs::MobType::elite && perks->HavePerk(PerkType::mage_perk_elite_add_damage)) {
      value += static_cast<int>(perks->GetPerkValue(PerkType::mage_perk_elite_add_damage) * static_cast<float>(value));
    } else if ((isBoss_ || isTrainingBoss_) && perks->HavePerk(PerkType::mage_perk_boss_add_damage)) {
      value += static_cast<int>(perks->GetPerkValue(PerkType::mage_perk_boss_add_damage) * static_cast<float>(value));
    }
    if (PlayerPerks* own = GetComponent<PlayerPerks>()) {
      if (const std::any* extra = own->GetPerkData(PerkType::pumpkin_trick)) {
        // The mob's own perk data adds a flat amount after the percentages, so they do not
        // multiply it; data of another type is ignored.
        if (const int* add = std::any_cast<int>(extra)) value += *add;
      }
      if (own->HavePerk(PerkType::stuned) && perks->HavePerk(PerkType::improved_stun)) isCritical = true;
    }
  }

  const PlayerParams* params = GetComponent<PlayerParams>();
  const float reduction = params ? params->GetPhisicDamageReduction() : 0.0f;
  // The mob's reduction comes after the bonuses, and the fraction is cut off: 105 at a reduction
  // of 0.25 gives 78.75, so 78.
  const int damage = static_cast<int>((1.0f - reduction) * static_cast<float>(value));
  int counted = damage;
  if (byBot) {
    // A bot's hit belongs to no player: it skips difficulty scaling and leaves lastHitPlayerId_ as
    // it was.
    playerId = -1;
  } else {
    counted = ScaleByDifficulty(damage, playerId);
  }
  // Emitted before the isDead_ test, so listeners and the damage number still react to a hit on a
  // corpse, while health and quests do not.
  onGetDamaged.Emit(counted, damager, data);
  if (IsLocalHeroHit(damager)) ShowDamageText(damage, counted, isCritical, isHeroSkill);
  if (isDead_) return;
  if (playerId != -1) lastHitPlayerId_ = playerId;
  // The credit is capped by the health left before the hit: 50 against 30 remaining credits 30. It
  // is worked out here because ApplyHit lowers _health.
  ApplyHit(counted, std::min(counted, _health), playerId, isCritical, damager, byBot);
  if (_health >= 1) return;
  // A mob that can resurrect stays at zero health with isDead_ still false; canResurect_ tells
  // that TryResurect may follow, and no death is announced from here.
  if (isResurectable_) {
    canResurect_ = true;
  } else if (isKillManually_) {
    onCanKillManually.Emit();
  } else {
    const realtime::NetworkView* damagerView = damager ? damager->GetComponent<realtime::NetworkView>() : nullptr;
    auto* view = GetComponent<realtime::NetworkView>();
    // The client that controls the damager sends the death to all, so the kill is credited from
    // one place. A damager without a valid view falls to the master's branch.
    if (damagerView && damagerView->viewID() >= 1 && damagerView->isMine() && view) {
      view->RPC<&MobHealth::MobDie>(realtime::RpcTarget::All, damagerView->viewID());
    } else if (realtime::RealtimeClient::Get().isMasterClient() && !graceRoutine_ && gameObject().activeInHierarchy()) {
      // The killer's client may leave before announcing; the master settles it after a grace.
      graceRoutine_ = StartCoroutine(DeathGraceRoutine());
    }
  }
}

engine::Routine MobHealth::DeathGraceRoutine() {
  co_await engine::WaitForSeconds{dieGraceTime_};
  graceRoutine_ = {};
  // Everything is tested again after the wait: the killer's announcement may have arrived, health
  // may have been restored, or the mob may now be resurrectable or killed manually.
  if (!isDead_ && _health < 1 && !isResurectable_ && !isKillManually_) KillMob(engine::Vector3(0));
}

int MobHealth::ScaleByDifficulty(int damage, int playerId) const {
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode != run::GameModeType::adventure && mode != run::GameModeType::hard) return damage;
  if (heroes::HeroesController::IsTrainingGame()) return damage;
  const realtime::RoomPlayer* attacker = realtime::RealtimeClient::Get().FindPlayer(playerId);
  // Playing against the attacker's own coefficients needs that player; an id no longer in the room
  // leaves the damage unscaled.
  if (!attacker) return damage;
  using net::PlayerProperty;
  const bool hard = mode == run::GameModeType::hard;
  PlayerProperty hp = PlayerProperty::MobHpCoef;
  PlayerProperty add = PlayerProperty::MobAddHpCoef;
  bool known = true;
  if (isBoss_) {
    hp = hard ? PlayerProperty::HM_BossHpCoef : PlayerProperty::BossHpCoef;
    add = hard ? PlayerProperty::HM_BossAddHpCoef : PlayerProperty::BossAddHpCoef;
  } else if (GetMobType() == mobs::MobType::common) {
    hp = hard ? PlayerProperty::HM_MobHpCoef : PlayerProperty::MobHpCoef;
    add = hard ? PlayerProperty::HM_MobAddHpCoef : PlayerProperty::MobAddHpCoef;
  } else if (GetMobType() == mobs::MobType::elite) {
    hp = hard ? PlayerProperty::HM_EliteHpCoef : PlayerProperty::EliteHpCoef;
    add = hard ? PlayerProperty::HM_EliteAddHpCoef : PlayerProperty::EliteAddHpCoef;
  } else if (GetMobType() == mobs::MobType::miniboss) {
    hp = hard ? PlayerProperty::HM_MinibossHpCoef : PlayerProperty::MinibossHpCoef;
    add = hard ? PlayerProperty::HM_MinibossAddHpCoef : PlayerProperty::MinibossAddHpCoef;
  } else {
    known = false;
  }
  // A coefficient that has not arrived yet reads 0: the neutral 1 stands in for it.
  float k = known ? net::PhotonPlayerExtensions::Get<float>(attacker, hp) : 1.0f;
  float a = known ? net::PhotonPlayerExtensions::Get<float>(attacker, add) : 1.0f;
  // Covers negative values as well; with both at 1 the formula below returns the damage unchanged.
  if (k <= 0) k = 1;
  if (a <= 0) a = 1;
  const PlayerParams* params = GetComponent<PlayerParams>();
  if (!params) return damage;
  const float b = params->maxHp.baseValue;
  const float l = static_cast<float>(params->maxHpIncrease() * GetLevel());
  const float denominator = a * l + k * b;
  if (denominator <= 0) return damage;
  // Makes the mob tougher by shrinking the hit instead of raising its health: k weighs the base
  // health b and a weighs the level part l. With b = 100, l = 50, k = 2 and a = 1, a hit of 10
  // becomes 10 * 150 / 250 = 6.
  return static_cast<int>(static_cast<float>(damage) * (b + l) / denominator);
}

void MobHealth::ApplyHit(int counted, int credited, int playerId, bool isCritical, engine::GameObject* damager,
                         bool byBot) {
  auto& bus = core::GlobalEventManager::Get();
  const run::GameManager& gm = run::GameManager::Get();
  // More than 2 levels under the local hero: the hit counts for no quest.
  const bool lowLevel = GetLevel() < gm.GetCurrentPlayerLevel() - 2;
  if (byBot) {
    bus.GetEvent<OnMobBotDamageEvent>().Publish({&gameObject(), isCritical, lowLevel, isBoss_, damager});
  } else {
    const realtime::NetworkView* local = gm.GetCurrentPlayer() ? gm.GetCurrentPlayer()->GetComponent<realtime::NetworkView>() : nullptr;
    // Quest progress and the damage event are published just on the client whose hero made the
    // hit, so running Damage on all clients does not count it several times.
    if (local && playerId == local->ownerActorNr()) {
      if (!lowLevel) {
        progression::QuestController::AddSeasonQuestProgress(progression::SeasonQuestType::InflictDamage, credited);
        progression::QuestController::AddProgress(progression::QuestType::InflictDamageWithHero, credited);
        bus.GetEvent<OnInflictMobDamageEvent>().Publish(credited);
      }
      bus.GetEvent<OnMobDamageEvent>().Publish({&gameObject(), isCritical, lowLevel, isBoss_, nullptr});
    }
  }
  // Health stops at zero however large the hit, so the bars and onSetHealth listeners get no
  // negative value from here.
  const int h = std::max(0, _health - counted);
  SetHealth(h);
  onSetHealth.Emit(h);
}

void MobHealth::SendDamage(int value, std::int32_t damagerViewId, engine::Vector3 force) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobHealth::SendDamageRPC>(realtime::RpcTarget::All, std::int32_t{value}, damagerViewId, force);
  }
}

void MobHealth::SendDamageRPC(std::int32_t value, std::int32_t damagerViewId, engine::Vector3 force) {
  // Ids travel instead of objects, and a view may be gone by the time the call arrives; the hit is
  // then dropped with a warning.
  realtime::NetworkView* damager = realtime::RealtimeClient::Get().FindView(damagerViewId);
  if (!damager) {
    engine::Log::Warning("MobHealth: \"SendDamageRPC\" from unknown view " + std::to_string(damagerViewId));
    return;
  }
  if (!SentForView(damager, "SendDamageRPC")) return;
  // The player id is taken from the view and not from the message; for a bot's view, Damage
  // replaces it with -1.
  Damage(value, damager->ownerActorNr(), &damager->gameObject(), force, false, false, nullptr);
}

void MobHealth::UpdateFxPositionRPC(std::int32_t viewId) {
  if (realtime::NetworkView* fx = realtime::RealtimeClient::Get().FindView(viewId)) {
    // As a child of the mob, the effect moves along with it; an unknown view id is ignored.
    fx->gameObject().transform().SetParent(&transform());
  }
}

void MobHealth::KillMob(engine::Vector3) {
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  // The id -1 stands for a death without a killer: MobDie then clears lastDamager_ and publishes
  // no kill.
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobHealth::MobDie>(realtime::RpcTarget::All, std::int32_t{-1});
}

void MobHealth::MobDie(std::int32_t damagerViewId) {
  realtime::NetworkView* killer = damagerViewId >= 1 ? realtime::RealtimeClient::Get().FindView(damagerViewId) : nullptr;
  // The isDead_ test makes a repeated announcement harmless, as when the killer's message and the
  // master's grace both produce one.
  if (!SentForView(killer, "MobDie") || isDead_) return;
  // Set before any signal goes out, so a handler that damages the mob again cannot reach ApplyHit
  // or announce another death.
  isDead_ = true;
  _health = 0;
  ShowDeath();
  if (auto* dissolve = GetComponent<effects::MobDieFxController>()) dissolve->StartFx();
  if (looks_.playDeathAnimation) {
    if (PlayerAnimator* animator = PlayerAnimator::GetPlayerAnimator(&gameObject())) animator->DeathAnim();
  }
  // Cleared ahead of onDie, so its listeners do not credit an earlier attacker.
  if (damagerViewId == -1) lastDamager_.reset();
  onDie.Emit(this, engine::Vector3(0));
  // Comes after onDie because SwitchOff removes the mob's perks, which the death listeners can
  // still read.
  DisableAndDestroy();
  mobs::RoomMobsManager::Get().SendMobDieEvent(*this, damagerViewId);
  // Everything below concerns the kill itself, so a death without a killer ends here.
  if (damagerViewId < 1) return;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnMobKillEvent>().Publish({killer ? &killer->gameObject() : nullptr, &gameObject(), GetMobType() == mobs::MobType::common});
  // The kill counts once, for the killing view's owner, on that owner's client. Mob loot holds no gold.
  if (killer && killer->isMine()) {
    // The arguments live on the stack for this one publication; a handler must not keep the
    // pointer.
    core::MobDieEventArgs args(0, killer->ownerActorNr(), false, &gameObject(), damagerViewId);
    bus.GetEvent<core::MobDieEvent>().Publish(&args);
  }
}

engine::GameObject* MobHealth::SpawnTimedFx(std::string_view name, engine::Vector3 at, engine::Quaternion rotation,
                                            float seconds) {
  engine::GameObject* fx = core::PoolsManager::Inst(name, at, rotation);
  if (fx) core::PoolsManager::Despawn(fx, seconds);
  return fx;
}

void MobHealth::ShowDeath() {
  // A mob without a death effect also dies without the sound below; the quality setting, in
  // contrast, turns off just the effect.
  if (looks_.deathFx.empty()) return;
  const engine::Vector3 at = transform().position();
  if (settings::GameQualityController::settings().isDeathFxsOn) {
    const engine::Vector3 fxAt = at + engine::Vector3(0, isBoss_ ? kBossDeathFxHeight : 0.0f, 0);
    if (!SpawnTimedFx(looks_.deathFx, fxAt, transform().rotation(), kDeathFxSeconds)) {
      engine::Log::Error(std::string(kDeathLooksFile) + " \"deathFx\": no template \"" + looks_.deathFx + "\" for " +
                         gameObject().name());
    }
  }
  engine::AudioManager::Get().PlayAt(isBoss_ ? "bossDeath" : "deathSound", at);
}

void MobHealth::DespawnMob() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobHealth::DespawnMobRPC>(realtime::RpcTarget::All);
}

void MobHealth::DespawnMobRPC() {
  // Removes the mob without a death: no onDie, no death looks and no kill events. Its behaviour is
  // stopped first, so it does not act on while it waits for removal.
  if (mobs::MobController* mc = GetMobController()) mc->DisableBehavior();
  DisableAndDestroy();
}

void MobHealth::SwitchOff() {
  // Emitted before the state changes, so on a plain despawn the listeners still see the last
  // health and isDead_ as false.
  onDespawn.Emit(this);
  _health = 0;
  isDead_ = true;
  // The remaining body can no longer be hit or block the way while RemoveRoutine waits.
  if (auto* collider = GetComponent<engine::Collider>()) collider->set_enabled(false);
  if (PlayerPerks* perks = GetComponent<PlayerPerks>()) perks->RemoveAllPerks();
}

void MobHealth::DisableAndDestroy() {
  SwitchOff();
  // A routine needs an active object, so a mob already inactive is switched off but not queued for
  // removal.
  if (gameObject().activeInHierarchy()) StartCoroutine(RemoveRoutine());
}

void MobHealth::DisableAndDestroyLocaly() {
  SwitchOff();
  // Ends a running RemoveRoutine or grace too, since the object is given back right below and
  // neither should act on it afterwards.
  StopAllCoroutines();
  graceRoutine_ = {};
  refreshRoutine_ = {};
  DestroyLocally();
}

void MobHealth::DestroyLocally() {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  std::vector<realtime::NetworkView*> views;
  gameObject().GetComponentsInChildren(views, true);
  for (realtime::NetworkView* v : views) {
    // The client has to forget the views before the object returns to the pool, or their ids would
    // still lead to it. Views without an id were not registered.
    if (v->viewID() > 0) client.ForgetView(*v);
  }
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

engine::Routine MobHealth::RemoveRoutine() {
  if (isBoss_) {
    // The room's reward and doors wait for the boss's corpse.
    const engine::Ref<mobskills::BossSpawner> room = mobskills::BossSpawner::GetBossSpawner(transform().position());
    if (!room) {
      co_await engine::WaitForSeconds{kBossWithoutRoomSeconds};
    } else {
      while (room && room->IsSpawned()) co_await engine::NextFrame{};
      co_await engine::WaitForSeconds{kBossAfterRoomSeconds};
    }
  } else if (GetMobType() != mobs::MobType::common) {
    co_await engine::WaitForSeconds{kNotCommonSeconds};
  }
  // Added to the waits above: a boss without a room stays for 10 seconds plus this delay, a common
  // mob for this delay alone.
  co_await engine::WaitForSeconds{looks_.destroyDelay};
  int tries = 0;
  // Repeats once a second while the object is still active. The role is looked up each time, so a
  // client that becomes master during the wait takes over the destroy. Otherwise the first five
  // rounds just wait, and the sixth, about 5 seconds in, cleans up locally.
  while (isActiveAndEnabled()) {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    auto* view = GetComponent<realtime::NetworkView>();
    if (client.isMasterClient() && view) {
      client.Destroy(*view);
    } else if (++tries >= 6) {
      // The master's destroy never came: clean up our own copy.
      DestroyLocally();
      co_return;
    }
    co_await engine::WaitForSeconds{1.0f};
  }
}

void MobHealth::KillByImprovedPoison(std::int32_t heroViewId) {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobHealth::KillByImprovedPoisonRPC>(realtime::RpcTarget::All, heroViewId);
}

void MobHealth::KillByImprovedPoisonRPC(std::int32_t heroViewId) {
  realtime::NetworkView* hero = realtime::RealtimeClient::Get().FindView(heroViewId);
  if (!SentForView(hero, "KillByImprovedPoisonRPC")) return;
  SpawnTimedFx(POISON_EXPLODE_NAME, transform().position(), transform().rotation(), kPoisonFxSeconds);
  engine::GameObject* damager = hero ? &hero->gameObject() : nullptr;
  // Without a hero, or with a bot's, the hit is credited to no player.
  const int playerId = hero && !bots::BotsController::IsBot(damager) ? hero->ownerActorNr() : -1;
  Damage(_health, playerId, damager, engine::Vector3(0), false, false, nullptr);
}

void MobHealth::ForceDestroyMob(std::int32_t ownerActorNumber) {
  const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const realtime::NetworkView* heroView = hero ? hero->GetComponent<realtime::NetworkView>() : nullptr;
  // Can be called on several clients: the one whose hero has this owner number goes on to the
  // networked destroy.
  if (!heroView || heroView->ownerActorNr() != ownerActorNumber) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) realtime::RealtimeClient::Get().Destroy(*view);
}

void MobHealth::DisableObject() {
  if (gameObject().activeInHierarchy()) StartCoroutine(DisableObjectRoutine());
}

engine::Routine MobHealth::DisableObjectRoutine() {
  co_await engine::WaitForSeconds{1.0f};
  // Turns off this component and not the object; OnPhotonInstantiate turns it on again.
  set_enabled(false);
}

void MobHealth::TryResurect(float resurectTime, float hpPercent, float resurectBarHpPercent) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobHealth::TryResurectRPC>(realtime::RpcTarget::All, resurectTime, hpPercent, resurectBarHpPercent);
  }
}

void MobHealth::TryResurectRPC(float resurectTime, float hpPercent, float resurectBarHpPercent) {
  if (gameObject().activeInHierarchy()) StartCoroutine(ResurectRoutine(resurectTime, hpPercent, resurectBarHpPercent));
}

engine::Routine MobHealth::ResurectRoutine(float resurectTime, float hpPercent, float resurectBarHpPercent) {
  // Written directly, so neither the boss bar nor onSetHealth reacts. Rounding up keeps a small
  // positive share from becoming 0: half of 25 gives 13.
  _health = static_cast<int>(std::ceil(resurectBarHpPercent * static_cast<float>(MaxHpValue())));
  // Lowered for the length of the wait, so a mob brought to zero meanwhile dies the ordinary way,
  // which also ends the wait below.
  isResurectable_ = false;
  canResurect_ = false;
  const float start = engine::Time::time();
  while (!isDead_ && engine::Time::time() - start < resurectTime) co_await engine::NextFrame{};
  engine::Ref<PlayerAnimator> animator = PlayerAnimator::GetPlayerAnimator(&gameObject());
  // Raises the get-up flag for a mob that survived the wait, and lowers it for one that died.
  if (animator) animator->StandFromBack(!isDead_);
  if (isDead_) co_return;
  // Surviving the wait makes the mob resurrectable again, so the next time it reaches zero it can
  // go through this once more.
  isResurectable_ = true;
  _health = static_cast<int>(std::ceil(hpPercent * static_cast<float>(MaxHpValue())));
  if (!looks_.resurectParticle.empty()) {
    if (engine::GameObject* particle = SpawnTimedFx(looks_.resurectParticle, transform().position(), transform().rotation(),
                                                    kResurectParticleSeconds)) {
      particle->transform().SetParent(&transform());
    }
  }
  onResurect.Emit();
  // Every client lowers the flag at its own get-up clip's end, or the clip would start again.
  engine::Ref<AnimationEventsController> events = gameObject().GetComponentInChildren<AnimationEventsController>();
  if (!animator || !events) co_return;
  // Shared with the handler below: if this routine is stopped before it unsubscribes, the handler
  // still writes to a live flag and not into a destroyed frame.
  auto gotUp = std::make_shared<bool>(false);
  const std::uint64_t subscription = events->onGetUpFromBack().Subscribe([gotUp] { *gotUp = true; });
  while (!*gotUp && !isDead_ && events) co_await engine::NextFrame{};
  // The wait can also end by death or by the loss of the events component, so each object is
  // tested again before use.
  if (events) events->onGetUpFromBack().Unsubscribe(subscription);
  if (animator) animator->StandFromBack(false);
}

}  // namespace player
