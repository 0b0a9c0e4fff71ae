/*
 * Runs the decoy's life on each client by that client's own timer. SetDescription must come before
 * Run, since it supplies the numbers and the caster; Run then shows the model, opens the trigger
 * and starts the countdown. Mobs entering the trigger are taunted and remembered until Explode
 * damages the surroundings and lets them go. Only the client owning the decoy's view destroys the
 * object afterwards.
 */
#include "src/skills/attackobjects/ArcaneCopyController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/FormSkillDescriptions.h"
#include "src/mobs/MobController.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/area/AreaSkillRules.h"

namespace skills {

namespace {
constexpr std::uint32_t kBlastLayers = (1u << engine::PhysicsLayers::Mob) | (1u << engine::PhysicsLayers::EnemyStructure) |
                                       (1u << engine::PhysicsLayers::EnemyShild);
}  // namespace

void ArcaneCopyController::Awake() { sphereCollider_ = GetComponent<engine::SphereCollider>(); }

void ArcaneCopyController::OnPhotonInstantiate(const realtime::MessageInfo&) { view_ = GetComponent<realtime::NetworkView>(); }

void ArcaneCopyController::OnDestroy() {
  // Removed before its blast (a level change): the mobs it held are let go.
  if (!exploded_) ReleaseMobs();
}

// Mobs are held by reference, so one removed in the meantime reads as null and is skipped.
// Clearing the list makes a second call harmless.
void ArcaneCopyController::ReleaseMobs() {
  for (const auto& mob : tauntedMobs_) {
    if (player::PlayerPerks* perks = mob.get()) perks->RemovePerk(player::PerkType::taunt);
  }
  tauntedMobs_.clear();
}

// The trigger's reach is set through the collider found in Awake. The caster is looked up once
// here; later uses allow for its view having gone.
void ArcaneCopyController::SetDescription(const ArcaneCopySkillDescription* description, std::int32_t damage,
                                          std::int32_t ownerViewId) {
  description_ = description;
  damage_ = damage;
  ownerViewId_ = ownerViewId;
  ownerView_ = realtime::RealtimeClient::Get().FindView(ownerViewId);
  if (engine::SphereCollider* trigger = sphereCollider_.get(); trigger && description) trigger->set_radius(description->agroDistance);
}

// Returns a share of the life to add, not a factor to multiply by, so 0 leaves the life as
// authored.
float ArcaneCopyController::GetDurationCoef() const {
  const realtime::NetworkView* owner = ownerView_.get();
  const auto* perks = owner ? owner->GetComponent<player::PlayerPerks>() : nullptr;
  return perks && perks->HavePerk(player::PerkType::taunt) ? perks->GetPerkValue(player::PerkType::taunt) : 0.0f;
}

void ArcaneCopyController::Run() {
  if (!description_) return;
  if (engine::GameObject* model = model_.get()) model->SetActive(true);
  if (engine::SphereCollider* trigger = sphereCollider_.get()) trigger->set_enabled(true);
  // With a lifeTime of 6 and a coefficient of 0.5 the decoy lives 6 + 3 = 9 seconds, and the taunt
  // effect is spawned for the same time.
  const float life = description_->lifeTime + description_->lifeTime * GetDurationCoef();
  AreaSkillRules::SpawnFx(description_->agroFx, transform().position(), transform().rotation(), life);
  Play(description_->startSound);
  Play(description_->processSound);
  StartCoroutine(LiveThenExplode(life));
  StartCoroutine(PlayEndSound());
}

void ArcaneCopyController::Play(const std::string& sound) const {
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().PlayAt(sound, transform().position());
}

// The delay counts from Run, not from the blast, so a longer life does not move this sound.
engine::Routine ArcaneCopyController::PlayEndSound() {
  co_await engine::WaitForSeconds{description_->endSoundDelay};
  Play(description_->endSound);
}

engine::Routine ArcaneCopyController::LiveThenExplode(float life) {
  co_await engine::WaitForSeconds{life};
  Explode();
  const realtime::NetworkView* view = view_.get();
  // Other clients stop here and wait for the owner's removal. The short delay gives copies whose
  // timers run slightly behind a chance to blast before the object goes.
  if (!view || !view->isMine()) co_return;
  co_await engine::WaitForSeconds{kDestroyDelay};
  if (realtime::NetworkView* own = view_.get()) realtime::RealtimeClient::Get().Destroy(*own);
}

void ArcaneCopyController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  if (exploded_ || !description_ || target.layer() != engine::PhysicsLayers::Mob) return;
  const auto* health = target.GetComponent<player::MobHealth>();
  const mobs::MobController* controller = mobs::MobController::GetMobController(&target);
  auto* perks = target.GetComponent<player::PlayerPerks>();
  // Dead mobs, bosses and targets without perks are passed over. A mob with no controller still
  // counts as an ordinary one.
  if (!health || health->isDead() || (controller && controller->IsBoss()) || !perks) return;
  perks->AddPerk(player::PerkType::taunt, 0, true, engine::Ref<engine::GameObject>(&gameObject()));
  // A mob entering again has its perk added again but is listed once. Nothing here ends the taunt
  // when it walks out; that waits for ReleaseMobs.
  const bool known = std::any_of(tauntedMobs_.begin(), tauntedMobs_.end(), [&](const auto& m) { return m.get() == perks; });
  if (!known) tauntedMobs_.emplace_back(perks);
}

void ArcaneCopyController::Explode() {
  // Set before anything else, so that no mob is taunted from here on and OnDestroy does not
  // release them a second time.
  exploded_ = true;
  if (engine::SphereCollider* trigger = sphereCollider_.get()) trigger->set_enabled(false);
  const realtime::NetworkView* owner = ownerView_.get();
  // Each target gets the same push, along the decoy's facing and upwards, wherever it stands. A
  // decoy facing +z gives (0, 5000, 8000).
  const engine::Vector3 force = transform().forward() * kForwardForce + engine::Vector3(0, 1, 0) * kUpForce;
  std::vector<player::Health*> struck;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(transform().position(), description_->explosionDistance, kBlastLayers)) {
    player::Health* health = player::Health::GetHealth(&collider->gameObject());
    // The overlap returns colliders, and several can lead to one Health. The struck list makes a
    // mob with three colliders take the damage once.
    if (!health || std::find(struck.begin(), struck.end(), health) != struck.end()) continue;
    struck.push_back(health);
    // If the caster has left, the damage is still dealt, with actor number -1 and no attacker.
    health->Damage(damage_, owner ? owner->ownerActorNr() : -1, owner ? &owner->gameObject() : nullptr, force, false, false, nullptr);
  }
  ReleaseMobs();
  if (engine::GameObject* model = model_.get()) model->SetActive(false);
  AreaSkillRules::SpawnFx(description_->explosionFx, transform().position(), transform().rotation(), kFxSeconds);
  AreaSkillRules::DestroyLevel(*description_, transform().position(), owner);
}

}  // namespace skills
