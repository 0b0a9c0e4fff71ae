/*
 * Moves two hand objects by coroutines that remote calls start, and treats their box colliders as
 * flat footprints for damage and blocking. OnPhotonInstantiate records the resting places and the
 * landing height that the later steps rely on, so it has to come before a raise or a strike.
 * HandHit picks a target and sends its spot; Striking flies the hand there, switches the collider
 * on and lets HitUnder deal the damage. Update then keeps the hero out of landed hands, with
 * isPlayerUnderHand_ suspending that for a hero who was struck.
 */
#include "src/mobskills/MobHandHit.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/PointVolley.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

namespace {
constexpr engine::Vector3 kUp(0, 1, 0);

// HitUnder passes in whatever health it looked up, so a hero with none, or one already dead, is
// dropped here.
void Hurt(player::PlayerHealth* health, int damage, engine::GameObject* owner) {
  if (health && !health->isDead()) health->Damage(damage, -1, owner, engine::Vector3(0), false, false, nullptr);
}
}  // namespace

void MobHandHit::BindMethods(engine::MethodTable& t) {
  t.Rpc("HandsUpRPC", &MobHandHit::HandsUpRPC, engine::Sender::Master());
  t.Rpc("HandHitRPC", &MobHandHit::HandHitRPC, engine::Sender::Master());
}

// The hands must be in their resting pose when handed over: their local positions are recorded
// now, as Awake does for hands that are already set, and OnPhotonInstantiate puts them back there.
void MobHandHit::SetHands(engine::GameObject& right, engine::GameObject& left, engine::AnimationCurve yCurve) {
  rightHand_ = &right;
  leftHand_ = &left;
  yCurve_ = std::move(yCurve);
  rightHandLocalPosition_ = right.transform().localPosition();
  leftHandLocalPosition_ = left.transform().localPosition();
}

void MobHandHit::Awake() {
  if (engine::GameObject* right = rightHand_.get()) rightHandLocalPosition_ = right->transform().localPosition();
  if (engine::GameObject* left = leftHand_.get()) leftHandLocalPosition_ = left->transform().localPosition();
}

void MobHandHit::OnPhotonInstantiate(const realtime::MessageInfo&) {
  isPlayerUnderHand_ = false;
  target_ = nullptr;
  engine::GameObject* right = rightHand_.get();
  engine::GameObject* left = leftHand_.get();
  if (!right || !left) return;
  // Local positions go back first, because the world positions read next depend on them and on
  // where the boss now stands.
  right->transform().set_localPosition(rightHandLocalPosition_);
  left->transform().set_localPosition(leftHandLocalPosition_);
  rightHandStartPosition_ = right->transform().position();
  leftHandStartPosition_ = left->transform().position();
  // The right hand's resting height serves as the landing height of both hands.
  yPosition_ = rightHandStartPosition_.y;
  if (const engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) {
    playerOldPosition_ = hero->transform().position();
    hasOldPosition_ = true;
  }
  for (engine::GameObject* hand : {right, left}) {
    if (engine::BoxCollider* collider = ColliderOf(hand)) collider->set_enabled(false);
  }
}

engine::GameObject* MobHandHit::hand(std::uint8_t handNumber) const {
  return handNumber == 0 ? rightHand_.get() : leftHand_.get();
}

engine::BoxCollider* MobHandHit::ColliderOf(const engine::GameObject* hand) const {
  return hand ? hand->GetComponent<engine::BoxCollider>() : nullptr;
}

void MobHandHit::HandsUp() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&MobHandHit::HandsUpRPC>(realtime::RpcTarget::All);
}

float MobHandHit::HandHit(std::uint8_t handNumber, bool castProjectiles) {
  const BossSpawner* arena = BossSpawner::GetBossSpawner(transform().position());
  const std::vector<engine::GameObject*> heroes = arena ? arena->GetAllNotDeadHeroes() : std::vector<engine::GameObject*>{};
  if (heroes.empty()) return 0;
  // Another hero than the last one struck; a last target that has fallen is no longer one to
  // strike, so the living are drawn from.
  std::vector<engine::GameObject*> others;
  for (engine::GameObject* hero : heroes) {
    if (hero != target_.get()) others.push_back(hero);
  }
  // With A, B and C alive and A struck last, B or C is drawn. If only A lives, nothing is drawn
  // and A is struck again. A fallen or unset target matches no living hero, so it is replaced
  // here; target_ is therefore set when it is read below.
  if (!others.empty()) target_ = others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  const engine::Vector3 at = target_->transform().position();
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&MobHandHit::HandHitRPC>(realtime::RpcTarget::All, std::int32_t{MobSkillCast::Pack(at.x)},
                                       std::int32_t{MobSkillCast::Pack(at.z)}, handNumber,
                                       castProjectiles);
  }
  return values_.hitTime;
}

void MobHandHit::HandsUpRPC() {
  isPlayerUnderHand_ = false;
  const std::pair<engine::GameObject*, engine::Vector3> hands[] = {{rightHand_.get(), rightHandStartPosition_},
                                                                    {leftHand_.get(), leftHandStartPosition_}};
  for (const auto& [hand, start] : hands) {
    if (!hand) continue;
    if (engine::BoxCollider* collider = ColliderOf(hand)) collider->set_enabled(false);
    // The goal is counted from the recorded start, not from where the hand is now, so repeated
    // raises do not climb higher. A hand starting at height 1 goes to 16, which takes 0.75 s at
    // speed 20.
    StartCoroutine(Raising(engine::Ref<engine::GameObject>(hand), start + kUp * kRaiseHeight));
  }
}

engine::Routine MobHandHit::Raising(engine::Ref<engine::GameObject> hand, engine::Vector3 goal) {
  engine::GameObject* h = hand.get();
  if (!h) co_return;
  const engine::Vector3 track = goal - h->transform().position();
  float left = glm::length(track);
  // A hand already at its goal has no direction, and the division below would be by zero.
  if (left <= 0) co_return;
  const engine::Vector3 direction = track / left;
  while (left > 0) {
    co_await engine::NextFrame{};
    // The hand may be destroyed between frames, so it is looked up again after each wait.
    h = hand.get();
    if (!h) co_return;
    const engine::Vector3 step = direction * kRaiseSpeed * engine::Time::deltaTime();
    h->transform().set_position(h->transform().position() + step);
    left -= glm::length(step);
  }
}

void MobHandHit::HandHitRPC(std::int32_t x, std::int32_t z, std::uint8_t handNumber, bool castProjectiles) {
  engine::GameObject* h = hand(handNumber);
  if (!h) return;
  // The cast restores the sign from the low 16 bits: 65436 becomes -100. The height is not sent
  // but taken from yPosition_.
  const engine::Vector3 spot(MobSkillCast::Unpack(static_cast<std::int16_t>(x)), yPosition_,
                           MobSkillCast::Unpack(static_cast<std::int16_t>(z)));
  StartCoroutine(Striking(engine::Ref<engine::GameObject>(h), spot - h->transform().position(), castProjectiles));
}

engine::Routine MobHandHit::Striking(engine::Ref<engine::GameObject> hand, engine::Vector3 track, bool castProjectiles) {
  engine::GameObject* h = hand.get();
  if (!h) co_return;
  engine::BoxCollider* collider = ColliderOf(h);
  if (collider) collider->set_enabled(false);
  const float hitTime = values_.hitTime;
  const float startTime = engine::Time::time();
  const engine::Vector3 start = h->transform().position();
  // The arc runs on time alone, so every client's hand lands on the spot whatever its frames.
  engine::Vector3 landed = start + track;
  // A hitTime of zero or less skips the flight, and with it the division by hitTime, and puts the
  // hand straight on the spot.
  while (hitTime > 0 && engine::Time::time() - startTime < hitTime) {
    const float part = (engine::Time::time() - startTime) / hitTime;
    // The curve's lift is added to the straight line: a curve value of 1 with yCurveIntencity 10
    // and hitTime 0.5 raises the hand by 5.
    const engine::Vector3 at = start + track * part + kUp * (yCurve_.Evaluate(part) * values_.yCurveIntencity * hitTime);
    // An arc that dips below the landing height early ends there, and the effect, volley and
    // damage use that x and z instead of the sent spot.
    if (at.y < yPosition_) {
      landed = at;
      break;
    }
    h->transform().set_position(at);
    co_await engine::NextFrame{};
    h = hand.get();
    if (!h) co_return;
  }
  landed.y = yPosition_;
  h->transform().set_position(landed);
  if (!values_.prefab.empty()) {
    if (engine::GameObject* fx = core::PoolsManager::Inst(values_.prefab, landed, engine::Quaternion(1, 0, 0, 0))) {
      core::PoolsManager::Despawn(fx, kHitFxLife);
    }
    skills::HeroesInReach::PlayNearHero(kHitSound, landed);
  }
  if (castProjectiles && realtime::RealtimeClient::Get().isMasterClient()) {
    if (auto* volley = GetComponent<PointVolley>()) volley->CastProjectiles(landed);
  }
  if (!collider) co_return;
  // From here BlockFootprints counts this hand. HitUnder follows without a wait between, so a hero
  // beneath is marked before the next blocking check.
  collider->set_enabled(true);
  HitUnder(*collider);
}

MobHandHit::Footprint MobHandHit::FootprintOf(const engine::BoxCollider& collider) {
  const engine::Transform& t = collider.transform();
  const engine::Vector3 half = collider.size() * t.lossyScale() * 0.5f;
  const glm::mat3 turn = glm::mat3_cast(t.rotation());
  // The box's extents along the world axes, however the hand is turned.
  engine::Vector3 extents(0);
  // Half sizes 2, 1, 1 turned 90 degrees about y give extents 1, 1, 2; at 45 degrees x and z both
  // come to about 2.12.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(turn[axis]) * half[axis];
  return {collider.worldCenter(), extents};
}

bool MobHandHit::InFootprint(const engine::BoxCollider& collider, engine::Vector3 point) {
  const Footprint f = FootprintOf(collider);
  return std::abs(point.x - f.center.x) <= f.extents.x && std::abs(point.z - f.center.z) <= f.extents.z;
}

void MobHandHit::HitUnder(const engine::BoxCollider& collider) {
  const int damage = values_.damage;
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer(); hero && InFootprint(collider, hero->transform().position())) {
    Hurt(player::PlayerHealth::GetPlayerHealth(hero), damage, &gameObject());
    // Set even if no damage was dealt: without it BlockFootprints would keep putting the hero back
    // to a place still inside the box.
    isPlayerUnderHand_ = true;
  }
  // The master runs the bots.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  for (bots::Bot* bot : bots::BotsController::GetAllBots()) {
    if (!bot || !bot->IsHeroOnBoss() || !InFootprint(collider, bot->transform().position())) continue;
    Hurt(player::PlayerHealth::GetPlayerHealth(&bot->gameObject()), damage, &gameObject());
  }
}

void MobHandHit::Update() { BlockFootprints(); }

void MobHandHit::BlockFootprints() {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  if (!hero) {
    // The next hero must not be put back to a place the previous one stood on.
    hasOldPosition_ = false;
    return;
  }
  const engine::Vector3 position = hero->transform().position();
  const engine::BoxCollider* colliders[] = {ColliderOf(rightHand_.get()), ColliderOf(leftHand_.get())};
  if (isPlayerUnderHand_) {
    // Free to walk out, until it stands clear of both hands.
    for (const engine::BoxCollider* collider : colliders) {
      if (!collider) continue;
      const Footprint f = FootprintOf(*collider);
      const bool outsideX = std::abs(position.x - f.center.x) > f.extents.x;
      const bool outsideZ = std::abs(position.z - f.center.z) > f.extents.z;
      if (!outsideX || !outsideZ) return;
    }
    isPlayerUnderHand_ = false;
    // The old position was not updated while the hero was under the hand, so it is renewed before
    // blocking resumes.
    playerOldPosition_ = position;
    hasOldPosition_ = true;
    return;
  }
  if (hasOldPosition_) {
    for (const engine::BoxCollider* collider : colliders) {
      if (collider && collider->enabled() && InFootprint(*collider, position)) {
        // With a box from x 5 to 7, a hero who went from 4.9 to 5.1 is put back to 4.9. Hands that
        // are raised or in flight have their collider off and do not block.
        hero->transform().set_position(playerOldPosition_);
        break;
      }
    }
  }
  playerOldPosition_ = hero->transform().position();
  hasOldPosition_ = true;
}

}  // namespace mobskills
