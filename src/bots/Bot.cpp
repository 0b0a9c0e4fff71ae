/*
 * Runs a computer-driven hero in a network room, where the master client drives it and the others
 * hold a copy. OnPhotonInstantiate resets the per-spawn state and binds the configuration,
 * EnableTree later switches on navigation and the behaviour tree, Update matches speed, legs and
 * facing to the movement, and Despawn ends the spawn. Level, lives and the destroy mark are kept
 * in network properties, so they can outlast a change of master; OnMasterChanges then rebuilds the
 * stats from the configuration.
 */
#include "src/bots/Bot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/MessageInfo.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/BotBehaviorConfig.h"
#include "src/bots/BotConfig.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/bots/BotTasks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/orbitals/OrbitalsController.h"
#include "src/mobskills/BossEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/core/SkillController.h"

namespace bots {

namespace {
constexpr float kCastSlow = -0.6f;
constexpr float kSlowEnd = 1.0f;
constexpr float kAdsDelay = 30.0f;
constexpr float kMinHealWait = 2.0f;
constexpr float kMaxHealWait = 4.0f;
constexpr int kLevelGap = 2;

// Drops the height and scales to length one: (3, 5, 4) becomes (0.6, 0, 0.8). A vector with almost
// no ground length gives zero instead of a division by nearly nothing, and callers read zero as no
// direction.
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  const float length = std::sqrt(v.x * v.x + v.z * v.z);
  return length > 1e-5f ? v / length : engine::Vector3(0);
}

// Between two unit directions on the ground; 0 when either is the zero vector.
float Degrees(engine::Vector3 a, engine::Vector3 b) {
  if ((a.x == 0 && a.z == 0) || (b.x == 0 && b.z == 0)) return 0.0f;
  // Rounding can take the dot product of two unit vectors slightly past 1, where acos gives NaN;
  // the clamp prevents that.
  return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) * 180.0f / 3.14159265358979f;
}

template <class Event, class P>
void Publish(const P& payload) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(payload);
}
}  // namespace

void Bot::BindMethods(engine::MethodTable& t) {
  // A bot hero is a room object: the master, its owner, destroys it.
  t.Rpc("DestroyBotRpc", &Bot::DestroyBotRpc, engine::Sender::Owner());
  t.Method("OnDespawned", &Bot::Despawn);
}

// Joins the id and the property's number without a separator: id 12 and property 3 give p123.
std::string Bot::PropertyKey(int id, BotPhotonProperty property) {
  return "p" + std::to_string(id) + std::to_string(static_cast<int>(property));
}

void Bot::Awake() {
  sqrCombatDistance_ = combatDistance_ * combatDistance_;
  playerParams_ = GetComponent<player::PlayerParams>();
  playerHealth_ = GetComponent<player::PlayerHealth>();
  playerPerks_ = GetComponent<player::PlayerPerks>();
  experience_ = GetComponent<player::Experience>();
  playerController_ = GetComponent<player::PlayerController>();
  skillController_ = GetComponent<skills::SkillController>();
  if (player::Experience* experience = experience_.get()) {
    // The handle is kept because OnDestroy needs it to unsubscribe; the callback captures this and
    // must not outlive the bot.
    levelUpListener_ = experience->levelUp.Subscribe([this](int level) { OnlevelUp(level); });
  }
  subs_.Add<mobs::OnMobBotsLootEvent>(this, &Bot::OnMobBotsLoot);
  subs_.Add<mobskills::OnBotsKillBossEvent>(this, &Bot::OnBossKilled);
  subs_.Add<mobskills::OnBotsDefeatBossEvent>(this, &Bot::OnBotsDefeatBoss);
  BotTasks::Register();
}

void Bot::OnDestroy() {
  if (player::Experience* experience = experience_.get()) experience->levelUp.Unsubscribe(levelUpListener_);
  subs_.Clear();
  Despawn();
}

engine::NavMeshAgent* Bot::agent() const { return GetComponent<engine::NavMeshAgent>(); }

engine::bt::BehaviourTree* Bot::tree() const { return GetComponent<engine::bt::BehaviourTree>(); }

bool Bot::IsMaster() const { return realtime::RealtimeClient::Get().isMasterClient(); }

int Bot::id() const {
  // Zero means not read yet. The id is the fifth element of the instantiation data; while that is
  // absent or of another type the result stays 0 and the next call tries again.
  if (id_ == 0) {
    const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
    const engine::ValueArray* data = view ? &view->instantiationData() : nullptr;
    const std::int32_t* id = data && data->size() > 4 ? (*data)[4].as<std::int32_t>() : nullptr;
    if (id) id_ = *id;
  }
  return id_;
}

std::string Bot::GetName() const { return GetPhotonProperty<std::string>(BotPhotonProperty::botName); }

void Bot::BindConfigs() {
  botConfig_ = BotsController::GetBotConfig(GetPhotonProperty<std::uint8_t>(BotPhotonProperty::configID));
  const int behavior = GetPhotonProperty<std::uint8_t>(BotPhotonProperty::behaviorID);
  behaviorConfig_ = BotsController::GetBotBehaviorConfig(behavior);
  // The bot goes on without its configuration, so code using either pointer has to test it, as
  // GetBotDelay and OnMasterChanges do.
  if (!botConfig_ || !behaviorConfig_) engine::Log::Error("Bot " + std::to_string(id()) + ": no configuration of its numbers");
  // A behaviour whose tree cannot be loaded falls back to tree 0; if 0 itself fails there is no
  // second try.
  if (engine::bt::BehaviourTree* bt = tree(); bt && !bt->Load(BotTasks::TreeFile(behavior)) && behavior != 0) {
    bt->Load(BotTasks::TreeFile(0));
  }
}

void Bot::OnPhotonInstantiate(const realtime::MessageInfo&) {
  engine::GameObject& go = gameObject();
  botPerks_.Set(*this);
  botCombat_.Set(go);
  botMobsSpawner_.Set(go);
  // The same object may be despawned and instantiated again, so the cached id has to be cleared
  // before id() reads this spawn's data, and despawned_ has to be lowered for Despawn to work
  // again.
  id_ = 0;
  despawned_ = false;
  id();
  BindConfigs();
  movePoint_ = transform().position();
  // Starting from the present position keeps the first Update from taking the distance to the
  // previous spawn as movement.
  lastPoint_ = movePoint_;
  target_ = {};
  girl_ = {};
  jinn_ = {};
  isOnJinn_ = false;
  exp_ = 0;
  speedCoefIndex_ = -1;
  if (engine::NavMeshAgent* navigation = agent()) navigation->set_enabled(false);
  if (IsMaster()) {
    const realtime::NetworkView* view = GetComponent<realtime::NetworkView>();
    const std::uint8_t* level = view->instantiationData().size() > 5 ? view->instantiationData()[5].as<std::uint8_t>() : nullptr;
    const int startLevel = level ? *level : 1;
    // A bot come with the party from its last scene takes back the perks it took there.
    if (!GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::perks).empty()) {
      botPerks_.OnMasterChange();
    } else if (startLevel > 1) {
      // A bot that starts above level 1 gets its level plus three perks: level 5 brings eight. A
      // level 1 bot gets none here.
      StartCoroutine(StartPerks(startLevel + 3));
      if (player::PlayerHealth* health = playerHealth_.get()) health->SetImmortall(kStartImmortalTime);
    }
    SetPhotonProperty(BotPhotonProperty::level, static_cast<std::uint8_t>(startLevel));
  }
  if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->set_isTrigger(false);
  StartCoroutine(EnableTree());
  Publish<OnBotCreateEvent>(this);
}

engine::Routine Bot::EnableTree() {
  co_await engine::WaitForSeconds{kTreeDelay};
  // Done on each client before the master test, so that copies show the right level too.
  if (player::Experience* experience = experience_.get()) experience->SetLevelForBot(Level());
  // The master alone drives the bot; a new master starts the tree after the hand-over.
  if (!IsMaster()) co_return;
  if (engine::NavMeshAgent* navigation = agent()) navigation->set_enabled(true);
  if (engine::bt::BehaviourTree* bt = tree(); bt && bt->hasTree()) bt->EnableTree();
}

engine::Routine Bot::StartPerks(int count) {
  co_await engine::WaitForSeconds{kTreeDelay};
  for (int i = 0; i < count; ++i) ApplyLevelUpPerk();
}

void Bot::Update() {
  if (!IsMaster() || isOnJinn_) return;
  const player::PlayerHealth* health = playerHealth_.get();
  if (!health || health->isDead()) return;
  // Copied every frame so that changes to the stat, such as the slow during a cast, reach the
  // navigation agent.
  if (engine::NavMeshAgent* navigation = agent(); navigation && playerParams_) navigation->set_speed(playerParams_->speed.GetValue());
  // Must come before Face, which overwrites lastPoint_ with the present position; the other way
  // round the legs would see no movement.
  UpdateLegsAnimation();
  Face();
}

void Bot::UpdateLegsAnimation() {
  const engine::NavMeshAgent* navigation = agent();
  const player::PlayerHealth* health = playerHealth_.get();
  auto* animator = GetComponent<player::PlayerAnimator>();
  if (!navigation || !navigation->hasPath() || !health || health->isDead() || !animator) return;
  const engine::Transform& t = transform();
  const engine::Vector3 forward = Flat(t.forward());
  const engine::Vector3 moved = t.position() - lastPoint_;
  float angle = 0.0f;
  if (moved.x != 0 || moved.y != 0 || moved.z != 0) {
    angle = Degrees(forward, Flat(moved));
    // The sign tells the side: facing along z, a step to the left gives -90 and a step to the
    // right 90.
    if (glm::dot(moved, t.right()) < 0) angle = -angle;
    oldMoveDirection_ = moved;
  } else {
    // Without movement in this frame, the angle is measured against the last direction moved.
    angle = Degrees(forward, Flat(oldMoveDirection_));
  }
  animator->MoveAnim(playerParams_ ? playerParams_->speed.GetValue() : 0.0f, angle);
}

void Bot::Face() {
  engine::Transform& t = transform();
  const engine::Vector3 position = t.position();
  engine::Vector3 look = Flat(t.forward());
  if (player::AnimatorIK* ik = playerController_ ? playerController_->animatorIK() : nullptr) {
    const engine::Vector3 lookPoint = position + t.forward() * 1000.0f;
    ik->SetLookPoint(lookPoint.x, player::AnimatorIK::kLookHeight, lookPoint.z);
  }
  // A target decides the facing; without one the bot looks where it moves, and when it stands
  // still it keeps its present forward.
  if (const engine::GameObject* target = target_.get()) {
    look = Flat(target->transform().position() - position);
  } else {
    const engine::Vector3 moved = position - lastPoint_;
    if (moved.x * moved.x + moved.y * moved.y + moved.z * moved.z >= 1e-10f) look = Flat(moved);
  }
  // Updated before the early return, so the next frame's movement is measured from here even when
  // there is no direction to turn to.
  lastPoint_ = position;
  if (look.x == 0 && look.z == 0) return;
  const float rotationSpeed = playerParams_ ? playerParams_->rotatonSpeed().GetValue() : 0.0f;
  // The step is the share of the remaining angle closed in this frame: a rotation speed of 5 and a
  // frame of 0.02 seconds give 0.1, so 9 of 90 degrees.
  const float step = std::clamp(rotationSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  const float yaw = engine::Quat::EulerAngles(t.rotation()).y;
  const float wanted = std::atan2(look.x, look.z) * 180.0f / 3.14159265358979f;
  const float newYaw = engine::Mathf::LerpAngle(yaw, wanted, step);
  t.set_rotation(engine::Quat::Euler(0, newYaw, 0));
  if (auto* animator = GetComponent<player::PlayerAnimator>()) {
    // The angle turned is compared in radians. While the step is above 0 and below 1, this holds
    // just when more than one radian, about 57 degrees, was left to turn.
    const float turned = std::abs(engine::Mathf::DeltaAngle(yaw, newYaw)) * 3.14159265358979f / 180.0f;
    animator->TurmAnim(turned > rotationSpeed * engine::Time::deltaTime());
  }
}

void Bot::OnlevelUp(int level) {
  if (IsMaster()) SetPhotonProperty(BotPhotonProperty::level, static_cast<std::uint8_t>(level));
}

void Bot::OnMobBotsLoot(const mobs::MobBotsLoot& loot) {
  if (!IsMaster() || !gameObject().activeInHierarchy()) return;
  const auto& [bots, amount, mobLevel, notCommon] = loot;
  const int level = Level();
  // A bot at level 7 still gains from a mob of level 5, a gap of 2, but nothing from one of level
  // 4. At the highest level it gains nothing.
  if (level >= kMaxLevel || level - mobLevel > kLevelGap || !bots) return;
  if (std::find(bots->begin(), bots->end(), &gameObject()) == bots->end()) return;
  // Experience is gathered here and handed over in one sum by ApplyBotExperience, so loot alone
  // does not raise the level.
  exp_ += amount;
  if (notCommon) StartCoroutine(HealLater());
}

engine::Routine Bot::HealLater() {
  co_await engine::WaitForSeconds{engine::Random::Range(kMinHealWait, kMaxHealWait)};
  botPerks_.ApplyHealEffect();
}

void Bot::ApplyBotExperience() {
  if (exp_ <= 0) return;
  if (player::Experience* experience = experience_.get()) experience->AddExperience(exp_);
  exp_ = 0;
}

void Bot::ApplyLevelUpPerk() {
  botPerks_.SelectAndApplyPerk();
  botPerks_.ApplyHealEffect();
  onLevelUpApply.Emit();
}

// Differs from ApplyLevelUpPerk in not emitting onLevelUpApply, since no level-up stands behind
// this perk.
void Bot::ApplyPirateLuck() {
  botPerks_.SelectAndApplyPerk();
  botPerks_.ApplyHealEffect();
}

void Bot::StartCast() {
  // A new cast within a second of the last one cancels the pending removal and keeps the slow
  // already in force. The index test below then prevents a second slow from being added on top.
  if (removeSlowEffect_) {
    StopCoroutine(removeSlowEffect_);
    removeSlowEffect_ = {};
  }
  if (speedCoefIndex_ == -1 && playerParams_) speedCoefIndex_ = playerParams_->speed.AddMultValue(kCastSlow);
  if (skills::SkillController* skills = skillController_.get()) skills->BotStartCast();
}

void Bot::StopCast() {
  // The slow lasts one second beyond the cast. Repeated calls start no second routine, and without
  // a slow there is nothing to remove.
  if (!removeSlowEffect_ && speedCoefIndex_ != -1) removeSlowEffect_ = StartCoroutine(RemoveSlow());
  if (skills::SkillController* skills = skillController_.get()) skills->BotStopCast();
}

engine::Routine Bot::RemoveSlow() {
  co_await engine::WaitForSeconds{kSlowEnd};
  if (player::PlayerParams* params = playerParams_.get()) params->speed.RemoveMultValue(speedCoefIndex_);
  speedCoefIndex_ = -1;
  removeSlowEffect_ = {};
}

void Bot::StopBot() {
  StopCast();
  target_ = {};
  // Makes the present position the move point, so that no earlier destination remains.
  movePoint_ = transform().position();
  botMobsSpawner_.DeleteCurrentArea();
  jinn_ = {};
}

void Bot::Respawn() {
  if (player::PlayerHealth* health = playerHealth_.get()) health->RespawnHero();
  const int lifes = GetPhotonProperty<std::uint8_t>(BotPhotonProperty::lifes);
  // The floor of zero matters because the value is stored in one unsigned byte, where -1 would
  // become 255.
  SetPhotonProperty(BotPhotonProperty::lifes, static_cast<std::uint8_t>(std::max(lifes - 1, 0)));
}

void Bot::DestroyBot() {
  // The mark is set before the call goes out: a new master finds it in OnMasterChanges and repeats
  // the destruction, and Despawn needs it to clear the room properties.
  SetPhotonProperty(BotPhotonProperty::destroy, true);
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&Bot::DestroyBotRpc>(realtime::RpcTarget::All);
}

void Bot::DestroyBotRpc() {
  StopTree();
  Publish<OnBotDestroyEvent>(this);
}

void Bot::StopTree() {
  if (engine::NavMeshAgent* navigation = agent()) navigation->set_enabled(false);
  if (engine::bt::BehaviourTree* bt = tree()) bt->DisableTree();
}

void Bot::Despawn() {
  // Both the OnDespawned method and OnDestroy lead here; the flag makes the event go out once per
  // spawn.
  if (despawned_) return;
  despawned_ = true;
  // Taken down with its scene, the bot goes on with the party: its properties stay for the next.
  if (IsMaster() && GetPhotonProperty<bool>(BotPhotonProperty::destroy)) ClearRoomProperties();
  // Cleared after the properties have been dealt with, since their keys contain the id.
  id_ = 0;
  StopTree();
  Publish<OnBotDespawnedEvent>(this);
}

float Bot::GetBotDelay(BotDelayType type) const {
  const BotBehaviorConfig* c = behaviorConfig_;
  if (!c) return 1.0f;
  switch (type) {
    case BotDelayType::levelUpPerk:
      return engine::Random::Range(c->levelUpPerkMinDelay, c->levelUpPerkMaxDelay);
    case BotDelayType::jinnPerk:
      return engine::Random::Range(c->jinnPerkMinDelay, c->jinnPerkMaxDelay);
    case BotDelayType::girlPerk:
      return engine::Random::Range(c->girlPerkMinDelay, c->girlPerkMaxDelay);
  }
  return 1.0f;
}

float Bot::GetAdsDelay() const { return GetPhotonProperty<bool>(BotPhotonProperty::isWithAds) ? kAdsDelay : 0.0f; }

bool Bot::IsBotDead() const {
  const player::PlayerHealth* health = playerHealth_.get();
  // A bot without a health component counts as dead.
  return !health || health->isDead();
}

void Bot::CheckObstacles() { botCombat_.CheckObstacles(); }

void Bot::GetSafePoint() {
  const float speed = playerParams_ ? playerParams_->speed.GetValue() : 0.0f;
  movePoint_ = botCombat_.GetSafePoint(combatDistance_, speed);
}

void Bot::OnMasterChanges() {
  const bool master = IsMaster();
  // A destruction begun under the previous master is finished instead of rebuilding the bot.
  if (master && GetPhotonProperty<bool>(BotPhotonProperty::destroy)) {
    DestroyBot();
    return;
  }
  isOnJinn_ = false;
  if (player::Experience* experience = experience_.get()) experience->SetLevelForBot(Level());
  if (player::PlayerHealth* health = playerHealth_.get()) health->SetOnBossRPC(false);
  player::PlayerParams* params = playerParams_.get();
  // Without a configuration or stats the rebuild stops here and leaves modifiers, perks and the
  // tree as they are.
  if (!botConfig_ || !params) return;
  const BotHeroConfig& config = botConfig_->GetHeroConfig(GetPhotonProperty<bool>(BotPhotonProperty::isStrong));
  // Every modifier goes, speed and turning too: ApplyStats adds its own again, once.
  params->ClearAll();
  params->maxHp.baseValue = config.heroHealth;
  params->maxHp.UpdateFullVal();
  params->skillPower.baseValue = config.heroDamage;
  params->skillPower.UpdateFullVal();
  params->critChance.baseValue = config.heroCrit;
  params->critChance.UpdateFullVal();
  params->resist.baseValue = config.heroDefence;
  params->resist.UpdateFullVal();
  // The slow went with the other modifiers. With the old index kept, StartCast would believe it
  // still in force and add none.
  speedCoefIndex_ = -1;
  if (player::PlayerPerks* perks = playerPerks_.get()) perks->RemoveAllPerks();
  // The new master's perks bring the orbitals back on every client.
  if (auto* orbitals = GetComponent<effects::OrbitalsController>()) orbitals->ResetAll();
  // Other clients stop with base stats, no perks and no running tree; the master goes on to
  // restore the rest.
  if (!master) {
    StopTree();
    return;
  }
  BotsController::ApplyStats(config, *params);
  for (const auto& perk : config.perks) perk->Impact(gameObject());
  botPerks_.OnMasterChange();
  // Sent after the configuration's stats and perks and the bot's own perks are applied, so the
  // others receive the finished values and not a partial state.
  params->UpdateStatsOnOtherPlayers();
  if (engine::NavMeshAgent* navigation = agent()) navigation->set_enabled(true);
  if (engine::bt::BehaviourTree* bt = tree(); bt && bt->hasTree()) bt->EnableTree();
}

}  // namespace bots
