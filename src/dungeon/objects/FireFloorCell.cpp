/*
 * Each cell is a small state machine: Activate takes it from Idle to Warning, Update moves it on
 * to Burning through Burn, and StopCell returns it to Idle from any state. Both timed phases are
 * measured from phaseStart_, and the state, the effects and the box change together in these
 * methods.
 */
#include "src/dungeon/objects/FireFloorCell.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"

namespace dungeon {

namespace {
// A missing effect is skipped, so a cell without effects still runs its phases.
void Show(engine::ParticleSystem* fx, bool shown) {
  if (!fx) return;
  fx->gameObject().SetActive(shown);
  if (shown) {
    fx->Play();
  } else {
    fx->Stop();
  }
}
}  // namespace

void FireFloorCell::SetFx(engine::ParticleSystem& prepareFx, engine::ParticleSystem& mainFx) {
  prepareFx_ = &prepareFx;
  mainFx_ = &mainFx;
  StopCell();
}

void FireFloorCell::Awake() {
  boxCollider_ = GetComponent<engine::BoxCollider>();
  StopCell();
}

void FireFloorCell::Activate(float delayTime, float activeTime) {
  const float now = engine::Time::time();
  delayTime_ = delayTime;
  activeTime_ = activeTime;
  startTime_ = now;
  // The new times are stored before this test, but phaseStart_ stays. A cell burning since second
  // 10 with an activeTime of 2 that gets 5 now ends at 15 instead of 12.
  if (state_ != State::Idle) return;
  state_ = State::Warning;
  phaseStart_ = now;
  Show(prepareFx_.get(), true);
  set_enabled(true);
}

void FireFloorCell::Update() {
  const float now = engine::Time::time();
  if (state_ == State::Warning && now >= phaseStart_ + delayTime_) {
    // One call makes at most one change of phase, so even an activeTime of 0 burns until the next
    // Update.
    Burn(now);
  } else if (state_ == State::Burning && now >= phaseStart_ + activeTime_) {
    StopCell();
  }
}

void FireFloorCell::Burn(float now) {
  Show(prepareFx_.get(), false);
  if (!fireSound_.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().PlayAt(fireSound_, transform().position());
  }
  if (engine::BoxCollider* box = boxCollider_.get()) box->set_enabled(true);
  Show(mainFx_.get(), true);
  state_ = State::Burning;
  // The fire is timed from the frame it really began: a warning due at 11.0 but seen at 11.1 still
  // gives the full activeTime from 11.1.
  phaseStart_ = now;
}

void FireFloorCell::StopCell() {
  Show(prepareFx_.get(), false);
  Show(mainFx_.get(), false);
  if (engine::BoxCollider* box = boxCollider_.get()) box->set_enabled(false);
  state_ = State::Idle;
  set_enabled(false);
}

void FireFloorCell::OnTriggerEnter(engine::Collider& other) {
  if (state_ != State::Burning) return;
  engine::GameObject& target = other.gameObject();
  if (target.layer() != engine::PhysicsLayers::Player) return;
  const auto* view = target.GetComponent<realtime::NetworkView>();
  // Only the hero's owner emits, so a hero present on several clients is not reported by each of
  // them.
  if (view && view->isMine()) onTargetEnterCell.Emit(target);
}

}  // namespace dungeon
