/*
 * Starts a coroutine that writes a falling value to an animator float each frame, while OnUpdate
 * only watches isRun_, which the coroutine clears at the end.
 */
#include "src/mobai/cues/SetSmoothFloatParametr.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

void SetSmoothFloatParametr::Load(engine::bt::TaskReader& reader) {
  reader.Field("model", model_);
  reader.Field("paramaterName", paramaterName_);
}

void SetSmoothFloatParametr::OnStart() {
  if (isRun_) return;
  engine::GameObject* model = model_.Value().get();
  animator_ = (model ? model : &gameObject())->GetComponentInChildren<engine::Animator>();
  // isRun_ is still false here, so the next update reports success instead of waiting for a fall
  // that never began.
  if (!animator_) {
    engine::Log::Warning("SetSmoothFloatParametr on " + gameObject().name() + ": no animator to ease");
    return;
  }
  isRun_ = true;
  curVal_ = kStartValue;
  hashID_ = engine::Animator::StringToHash(paramaterName_.Value());
  StartCoroutine(Fall());
}

engine::bt::TaskStatus SetSmoothFloatParametr::OnUpdate() {
  return isRun_ ? engine::bt::TaskStatus::Running : engine::bt::TaskStatus::Success;
}

engine::Routine SetSmoothFloatParametr::Fall() {
  // From 1.9 at 10 a second this takes about 0.19 s, or 12 writes at 60 frames a second.
  while (curVal_ > 0) {
    if (engine::Animator* animator = animator_.get()) animator->SetFloat(hashID_, curVal_);
    curVal_ -= engine::Time::deltaTime() * kFallPerSecond;
    co_await engine::NextFrame{};
  }
  // The loop only writes values above 0, so the exact 0 is written here.
  if (engine::Animator* animator = animator_.get()) animator->SetFloat(hashID_, 0.0f);
  isRun_ = false;
}

}  // namespace mobai
