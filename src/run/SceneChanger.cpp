#include "src/run/SceneChanger.h"

#include "engine/Context.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace run {

namespace {
struct SceneChangerState {
  engine::Ref<SceneChanger> cached;
  bool fadedImmediately = false;
};
}  // namespace

SceneChanger* SceneChanger::Get() {
  auto& state = engine::ClientStatic<SceneChangerState>();
  if (!state.cached) state.cached = engine::FindObjectOfType<SceneChanger>();
  return state.cached.get();
}

void SceneChanger::Awake() {
  auto& screen = engine::GameObject::Create<engine::RectTransform>("blackScreen", &transform());
  auto& group = screen.AddComponent<engine::CanvasGroup>();
  group.set_alpha(0.0f);
  group.set_blocksRaycasts(false);
  blackScreen_ = &group;
}

void SceneChanger::FadeImediatly() {
  auto& state = engine::ClientStatic<SceneChangerState>();
  if (state.fadedImmediately || !blackScreen_) return;
  state.fadedImmediately = true;
  blackScreen_->set_alpha(1.0f);
  blackScreen_->set_blocksRaycasts(true);
}

void SceneChanger::UnfadeScreen() {
  if (!blackScreen_) return;
  blackScreen_->set_blocksRaycasts(false);
  blackScreen_->set_alpha(0.0f);
}

bool SceneChanger::isFaded() const { return blackScreen_ && blackScreen_->alpha() > 0.0f; }

}  // namespace run
