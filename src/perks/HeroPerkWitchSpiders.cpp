/*
 * Carries a spider pack from one finished cast to its last explosion. OnMainSkillCastEnd gates and
 * rolls on the deciding client, SpawnSpiders picks the landing points and sends them, and
 * SpawnWitchSpiders builds the pack from that message. ExplodeSpider later gathers victims, and
 * ExplodeWitchSpider applies the damage and drops the spider from witchSpiders_. Spiders are
 * matched across clients by id alone, so the ids handed out at spawning must agree with those sent
 * at explosion. The despawn and destroy paths both end in DestroyAllSpiders.
 */
#include "src/perks/HeroPerkWitchSpiders.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/perks/PerkMobIds.h"
#include "src/perks/WitchSpider.h"
#include "src/player/health/MobHealth.h"
#include "src/run/PlayersCombatState.h"
#include "src/skills/attackobjects/AutoTargetController.h"

namespace perks {

namespace {
constexpr float kTiny = 0.00001f;
constexpr float kHalfCone = 0.70710678f;  // cos 45 degrees

// Vectors no longer than kTiny become exactly zero instead of being divided by a near-zero length.
// GetRandomSpawnPoint relies on that: it compares the squared length with 0 to detect a missing
// direction.
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : engine::Vector3(0.0f);
}

// Coordinates travel as 32-bit integers that hold a 16-bit value; the narrowing brings back that
// value before scaling. At the header's 1/50 unit, 125 stands for 2.5.
float Unpack(std::int32_t packed) { return net::PhotonNetworkManager::ConvertShortToFloat(static_cast<std::int16_t>(packed)); }
}  // namespace

void HeroPerkWitchSpiders::BindMethods(engine::MethodTable& t) {
  t.Rpc("SpawnWitchSpiders", &HeroPerkWitchSpiders::SpawnWitchSpiders, engine::Sender::Owner());
  t.Rpc("ExplodeWitchSpider", &HeroPerkWitchSpiders::ExplodeWitchSpider, engine::Sender::Owner());
  t.Rpc("DestroyAllSpiders", &HeroPerkWitchSpiders::DestroyAllSpiders, engine::Sender::Owner());
  t.Method("OnDespawned", &HeroPerkWitchSpiders::OnDespawned);
}

float HeroPerkWitchSpiders::GetAttackDistance() const { return config_ ? config_->attackDistance : 0.0f; }

// Reads config_ unchecked on the player path, so callers test config_ first. A bot uses the target
// it has already chosen, and attackDistance is not applied to it here.
engine::GameObject* HeroPerkWitchSpiders::FindTarget() const {
  if (IsBotPerk()) {
    const bots::Bot* bot = hero_.bot();
    return bot ? bot->GetTarget() : nullptr;
  }
  return skills::AutoTargetController::Get().GetTarget(config_->attackDistance);
}

void HeroPerkWitchSpiders::OnMainSkillCastEnd() {
  if (!config_ || !hero_.IsDecider()) return;
  // The combat state belongs to the local player and says nothing about a bot, so bots skip this
  // test.
  if (!IsBotPerk() && !run::PlayersCombatState::IsLocalPlayerInCombat()) return;
  const float now = engine::Time::time();
  // The chance is drawn only once the cooldown has passed, and a failed roll leaves lastTimeCast_
  // alone, so the next cast may roll again. With a spawnCD of 5 and a pack at 20, a cast at 25 is
  // refused and one at 25.1 rolls.
  if (now <= lastTimeCast_ + config_->spawnCD || engine::Random::value() > config_->spawnChance) return;
  const engine::GameObject* target = FindTarget();
  // No target spends no cooldown.
  if (!target) return;
  SpawnSpiders(*target);
  lastTimeCast_ = now;
}

void HeroPerkWitchSpiders::SpawnSpiders(const engine::GameObject& target) {
  realtime::NetworkView* view = hero_.view();
  const auto* targetView = target.GetComponent<realtime::NetworkView>();
  if (!config_ || !view || !targetView) return;
  // An id above 32767 is logged and the whole pack is dropped before anything is sent.
  if (targetView->viewID() > std::numeric_limits<std::int16_t>::max()) {
    engine::Log::Error("spiders' target view id " + std::to_string(targetView->viewID()) + " does not fit 16 bits");
    return;
  }
  const int count = config_->GetTotalSpidersCount(hero_.PerkLevel(1));
  // The coordinate lists are members reused by each pack, so the previous pack's points must be
  // cleared first.
  xs_.clear();
  zs_.clear();
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 point = GetRandomSpawnPoint(target);
    // Clamped to the wire's range rather than wrapped to the far side of the level.
    xs_.push_back(net::PhotonNetworkManager::ConvertFloatToShort(point.x));
    zs_.push_back(net::PhotonNetworkManager::ConvertFloatToShort(point.z));
  }
  // All includes this client: the decider builds its own spiders in the same handler as the
  // others, not here.
  view->RPC<&HeroPerkWitchSpiders::SpawnWitchSpiders>(realtime::RpcTarget::All, targetView->viewID(), xs_, zs_, spiderID_);
  // Reserves one id per spider. If spiderID_ is 4 and count is 3, this pack gets 4, 5 and 6 and
  // the next starts at 7.
  spiderID_ += count;
}

engine::Vector3 HeroPerkWitchSpiders::GetRandomSpawnPoint(const engine::GameObject& target) const {
  const engine::Vector3 from = transform().position();
  engine::Vector3 toward = target.transform().position() - from;
  // Flattened so that a height difference neither tilts nor shortens the direction.
  toward.y = 0;
  engine::Vector3 d = NormalizedOrZero(toward);
  // A target on the Witch: the pack lands in front of her.
  if (glm::dot(d, d) == 0.0f) d = NormalizedOrZero(transform().rotation() * engine::Vector3(0, 0, 1));
  if (glm::dot(d, d) == 0.0f) d = engine::Vector3(0, 0, 1);
  // Drawn in the target's own frame, a side step of up to cos 45 against cos 45 ahead: within 45
  // degrees whichever way the target lies (drawing in world axes skews the cone off the z axis).
  const engine::Vector3 side(d.z, 0, -d.x);
  const float x = engine::Random::Range(-kHalfCone, kHalfCone);
  // For a target along +z, d is (0,0,1) and side is (1,0,0). An x of 0.35 gives (0.35, 0, 0.707),
  // about 26 degrees off; the extreme x of 0.707 gives exactly 45. Normalizing keeps the sideways
  // draw from lengthening the distance.
  const engine::Vector3 direction = NormalizedOrZero(side * x + d * kHalfCone);
  const float distance = engine::Random::Range(config_->minSpawnDistance, config_->maxSpawnDistance);
  return from + direction * distance;
}

void HeroPerkWitchSpiders::SpawnWitchSpiders(std::int32_t targetID, const std::vector<std::int32_t>& xPostions,
                                             const std::vector<std::int32_t>& zPositions, std::int32_t spiderID) {
  if (!config_) return;
  if (xPostions.size() != zPositions.size()) {
    engine::Log::Error("spiders: " + std::to_string(xPostions.size()) + " x and " + std::to_string(zPositions.size()) +
                       " z coordinates; the unmatched ones are dropped");
  }
  std::string skin;
  if (IsBotPerk()) {
    if (const bots::Bot* bot = hero_.bot()) skin = bot->GetPhotonProperty<std::string>(bots::BotPhotonProperty::skinName);
  } else if (const realtime::NetworkView* view = hero_.view()) {
    skin = net::PhotonPlayerExtensions::Get<std::string>(realtime::RealtimeClient::Get().FindPlayer(view->ownerActorNr()),
                                                         net::PlayerProperty::skinName);
  }
  const std::string& prefab = config_->GetBombPrefab(skin);
  // The target may be unknown on this client; the spiders are still built, with a null target, so
  // the pack stays the same everywhere.
  realtime::NetworkView* targetView = realtime::RealtimeClient::Get().FindView(targetID);
  engine::GameObject* target = targetView ? &targetView->gameObject() : nullptr;
  const std::size_t count = std::min(xPostions.size(), zPositions.size());
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Vector3 at(Unpack(xPostions[i]), kSpiderHeight, Unpack(zPositions[i]));
    engine::GameObject* go = prefab.empty() ? nullptr : core::PoolsManager::Inst(prefab, at, engine::Quat::identity());
    auto* spider = go ? go->GetComponent<WitchSpider>() : nullptr;
    // The whole pack shares one prefab, so a failure ends the loop instead of logging once per
    // spider. An object without the component goes back to the pool.
    if (!spider) {
      engine::Log::Error(config_->name + ": " + prefab + " makes no spider");
      if (go) core::PoolsManager::Despawn(go);
      return;
    }
    // Target, id and perk are all set before Run, so the spider never starts half configured.
    spider->SetTarget(target);
    spider->SetSpiderID(spiderID + static_cast<std::int32_t>(i));
    spider->SetPerk(this);
    spider->Run();
    witchSpiders_.emplace_back(spider);
  }
}

// Only chooses and sends the victims. The spider stays in witchSpiders_ until ExplodeWitchSpider
// handles the message.
void HeroPerkWitchSpiders::ExplodeSpider(WitchSpider& spider) {
  realtime::NetworkView* view = hero_.view();
  if (!config_ || !view || view->viewID() <= 0 || !hero_.IsDecider()) return;
  const engine::Vector3 at = spider.transform().position();
  const float radius = config_->explosionRadius;
  mobs::RoomMobsManager::Get().FillMobHealths(mobs_);
  // Compares squared distances to avoid a root, and a mob exactly on the edge stays in. With a
  // radius of 3, an offset of (1, 0, 2) gives 5 against 9 and is hit.
  std::erase_if(mobs_, [&](const player::MobHealth* mob) {
    if (!mob || mob->isDead()) return true;
    const engine::Vector3 d = mob->transform().position() - at;
    return glm::dot(d, d) > radius * radius;
  });
  // The spider's target is hit even when it stands outside the blast.
  if (engine::GameObject* target = spider.GetTarget()) {
    auto* mob = target->GetComponent<player::MobHealth>();
    // The search keeps a target already inside the blast from being listed, and so damaged, twice.
    if (mob && !mob->isDead() && std::find(mobs_.begin(), mobs_.end(), mob) == mobs_.end()) mobs_.push_back(mob);
  }
  PerkMobIds::Pack(mobs_, ids_);
  view->RPC<&HeroPerkWitchSpiders::ExplodeWitchSpider>(realtime::RpcTarget::All, config_->GetFullDamage(hero_.PerkLevel(1)),
                                                       spider.GetSpiderID(), ids_);
}

void HeroPerkWitchSpiders::ExplodeWitchSpider(std::int32_t damage, std::int32_t ID, const std::vector<std::int32_t>& targets) {
  if (!config_) return;
  // Damage comes before the spider lookup, so a client without this spider still applies the hits.
  // Ids that match no mob here are skipped.
  for (std::int32_t id : targets) {
    player::MobHealth* mob = PerkMobIds::Find(id);
    if (!mob) continue;
    mob->Damage(damage, hero_.DamagePlayerId(), &gameObject(), engine::Vector3(0), false, true, nullptr);
  }
  // A spider this client never had (it joined after the summon) removes nothing here.
  const auto held = std::find_if(witchSpiders_.begin(), witchSpiders_.end(),
                                 [ID](const engine::Ref<WitchSpider>& s) { return s && s->GetSpiderID() == ID; });
  if (held != witchSpiders_.end()) {
    // The reference is to the spider itself, not to the list entry, so it outlives the erase on
    // the next line.
    WitchSpider& spider = **held;
    witchSpiders_.erase(held);
    const engine::Vector3 at = spider.transform().position();
    if (!config_->explosionFx.empty()) {
      engine::GameObject* fx = core::PoolsManager::Inst(config_->explosionFx, at, engine::Quat::identity());
      if (fx && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt("spider_explode", at);
      core::PoolsManager::Despawn(fx, kFxLife);
    }
    RemoveSpider(spider);
  }
  // Entries whose spider has gone by other means are dropped too; otherwise they would keep the
  // list from ever testing empty below.
  std::erase_if(witchSpiders_, [](const engine::Ref<WitchSpider>& s) { return !s; });
  realtime::NetworkView* view = hero_.view();
  // Once the decider has none left, the other clients clear any spiders they still hold. Its own
  // list is already empty, hence Others.
  if (witchSpiders_.empty() && view && hero_.IsDecider()) view->RPC<&HeroPerkWitchSpiders::DestroyAllSpiders>(realtime::RpcTarget::Others);
}

// Removes the pack with its effects but without damage. RemoveSpider does not touch witchSpiders_,
// so the loop may call it while iterating; the list is cleared afterwards, which makes a repeated
// call harmless.
void HeroPerkWitchSpiders::DestroyAllSpiders() {
  for (const engine::Ref<WitchSpider>& held : witchSpiders_) {
    WitchSpider* spider = held.get();
    if (!spider) continue;
    if (config_ && !config_->explosionFx.empty()) {
      core::PoolsManager::Despawn(core::PoolsManager::Inst(config_->explosionFx, spider->transform().position(), engine::Quat::identity()),
                                  kFxLife);
    }
    RemoveSpider(*spider);
  }
  witchSpiders_.clear();
}

void HeroPerkWitchSpiders::RemoveSpider(WitchSpider& spider) {
  // The pooled object can outlive this component, so its pointer back to the perk is cleared
  // before it is returned.
  spider.SetPerk(nullptr);
  core::PoolsManager::Despawn(&spider.gameObject());
}

// The hero goes back to the pool but this component does not stay on it: HeroPerks adds new ones
// for the next life.
void HeroPerkWitchSpiders::OnDespawned() {
  DestroyAllSpiders();
  engine::Destroy(*this);
}

void HeroPerkWitchSpiders::OnDestroy() {
  // Covers removal without a despawn; after OnDespawned the list is already empty. It runs before
  // the base class's own teardown.
  DestroyAllSpiders();
  CastEndPerk::OnDestroy();
}

}  // namespace perks
