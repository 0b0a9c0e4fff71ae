/*
 * Plays one spike's life as a single coroutine. Set supplies the numbers and the damager, and Run
 * puts the children in their starting state and starts Hit, which warns, strikes, raises the
 * model, waits and despawns. OnDespawned cuts that sequence short if the spike is taken back
 * early.
 */
#include "src/skills/attackobjects/Spike.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Time.h"
#include "src/core/pools/PoolsManager.h"
#include "src/player/health/PlayerHealth.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace skills {

namespace {
constexpr float kFxSeconds = 3.0f;

// Spikes raised together share it, so that a volley sounds once, as its first spike ends.
struct SpikeSound {
  bool played = false;
};

// Null when the parent has too few children, so a template without a mark or a model still runs:
// with one child, index 1 gives null.
engine::GameObject* Child(const engine::Transform& parent, int index) {
  return parent.childCount() > index ? &parent.GetChild(index).gameObject() : nullptr;
}
}  // namespace

void Spike::BindMethods(engine::MethodTable& t) { t.Method("OnDespawned", &Spike::OnDespawned); }

engine::GameObject* Spike::Alert() const { return Child(transform(), 0); }
engine::GameObject* Spike::Model() const { return Child(transform(), 1); }

void Spike::Set(int damage, float lifeTime, engine::GameObject* owner) {
  damage_ = damage;
  lifeTime_ = lifeTime;
  owner_ = owner;
}

void Spike::Run() {
  // Each Run makes the sound available again for the whole volley.
  engine::ClientStatic<SpikeSound>().played = false;
  if (engine::GameObject* alert = Alert()) alert->SetActive(false);
  // Sunk by its full depth before the warning starts, so the model does not stand there already.
  if (engine::GameObject* model = Model()) model->transform().set_localPosition(engine::Vector3(0, -kDepth, 0));
  StartCoroutine(Hit());
}

engine::Routine Spike::Hit() {
  if (engine::GameObject* alert = Alert()) alert->SetActive(true);
  co_await engine::WaitForSeconds{look_.damageDelay};
  if (engine::GameObject* alert = Alert()) alert->SetActive(false);
  // The single strike falls between the warning and the rise: a hero who leaves during the warning
  // is spared, and one who steps in during the rise is not hurt.
  if (player::PlayerHealth* hero = HeroesInReach::LocalHero(transform().position(), look_.radius)) {
    hero->Damage(damage_, -1, owner_.get(), engine::Vector3(0), false, false, nullptr);
  }
  if (engine::GameObject* model = Model()) {
    // Units per second: 7 / 0.2 gives 35. An appearTime of 0 is replaced by 0.001, which avoids a
    // division by zero and gives 7000, a rise within about one frame.
    const float speed = kDepth / (look_.appearTime > 0 ? look_.appearTime : 1e-3f);
    engine::Transform& rising = model->transform();
    rising.set_localPosition(engine::Vector3(0, -kDepth, 0));
    while (rising.localPosition().y < 0) {
      co_await engine::NextFrame{};
      rising.set_localPosition(rising.localPosition() + engine::Vector3(0, speed * engine::Time::deltaTime(), 0));
    }
    // The last step usually overshoots the floor, so the height is set back to exactly 0.
    rising.set_localPosition(engine::Vector3(0));
  }
  // lifeTime_ counts from the end of the rise.
  co_await engine::WaitForSeconds{lifeTime_};
  if (!look_.destroyFx.empty()) {
    engine::GameObject* fx = core::PoolsManager::Inst(look_.destroyFx, transform().position(), engine::Quaternion(1, 0, 0, 0));
    SpikeSound& sound = engine::ClientStatic<SpikeSound>();
    if (fx && !sound.played) {
      sound.played = true;
      HeroesInReach::PlayNearHero("frostExplode", transform().position());
      core::PoolsManager::Despawn(fx, kFxSeconds);
    }
  }
  core::PoolsManager::Despawn(&gameObject());
}

void Spike::OnDespawned() {
  // A spike taken back during its warning must not go on to strike, or to despawn itself while in
  // a later use.
  StopAllCoroutines();
  if (engine::GameObject* alert = Alert()) alert->SetActive(false);
}

}  // namespace skills
