/*
 * Holds one gem's collider, model and pulse on the board. EnableForCollecting makes the gem
 * hittable and starts the pulse.
 */
#include "src/eventmodes/miner/BoardGem.h"

#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace eventmodes::miner {

void BoardGem::Init(engine::BoxCollider& boxCollider, engine::Transform& model) {
  boxCollider_ = &boxCollider;
  model_ = &model;
}

engine::BoxCollider* BoardGem::boxCollider() const { return boxCollider_.get(); }
engine::Transform* BoardGem::model() const { return model_.get(); }

void BoardGem::EnableForCollecting() {
  if (auto* collider = boxCollider_.get()) collider->set_enabled(true);
  ShowAnimation();
}

void BoardGem::DisableCollider() {
  if (auto* collider = boxCollider_.get()) collider->set_enabled(false);
}

void BoardGem::ShowAnimation() {
  engine::Transform* model = model_.get();
  // A running sequence is kept, so repeated calls do not stack pulses on one model.
  if (sequence_ || !model) return;
  auto sequence = engine::Tweens::NewSequence();
  // One loop lasts a second: 0.5 s up to scale 1.1, then 0.5 s back to 1.
  sequence->Append(engine::Tweens::Scale(*model, kPulseScale, kPulseSeconds));
  sequence->Append(engine::Tweens::Scale(*model, 1.0f, kPulseSeconds));
  sequence->SetLoops(-1);
  sequence->SetLink(gameObject());
  sequence_ = sequence;
}

void BoardGem::OnDestroy() {
  // Killed here so the endless loop does not outlive the gem.
  if (sequence_) sequence_->Kill();
  sequence_ = nullptr;
}

}  // namespace eventmodes::miner
