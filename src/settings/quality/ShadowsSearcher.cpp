/*
 * Gathers the objects whose renderers use certain shaders and switches them together by
 * isShadowsOn. Search fills shadows_, and Apply sets the state of what is in it, on Awake and on
 * each quality change. The materials must be set before Search runs, and the runtime flag before
 * Start.
 */
#include "src/settings/quality/ShadowsSearcher.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "src/settings/GameQualityController.h"

namespace settings {

void ShadowsSearcher::Awake() {
  subs_.Add<OnGameQualityChangeEvent>(this, &ShadowsSearcher::Apply);
  Apply();
}

void ShadowsSearcher::Start() {
  if (isSearchOnRuntime_) StartCoroutine(SearchLater());
}

engine::Routine ShadowsSearcher::SearchLater() {
  // The level's objects are all in place two frames after the scene starts.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  Search();
  // Search only collects, so without this call new finds would keep their old state until the next
  // quality change.
  Apply();
}

void ShadowsSearcher::Search() {
  for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>()) {
    const std::shared_ptr<engine::Material>& material = renderer->sharedMaterial();
    if (!material) continue;
    const bool wanted = std::any_of(materialsToSearch_.begin(), materialsToSearch_.end(), [&](const auto& searched) {
      // Compared by shader name, so a different material with the same shader matches too.
      return searched && searched->shaderName() == material->shaderName();
    });
    if (!wanted) continue;
    engine::GameObject* go = &renderer->gameObject();
    // Keeps an object from being listed twice when Search runs again or when several of its
    // renderers match.
    if (std::none_of(shadows_.begin(), shadows_.end(), [go](const auto& found) { return found.get() == go; })) {
      shadows_.emplace_back(go);
    }
  }
}

void ShadowsSearcher::Apply(const core::Untyped&) {
  const bool on = GameQualityController::settings().isShadowsOn;
  for (const engine::Ref<engine::GameObject>& shadow : shadows_) {
    if (shadow) shadow->SetActive(on);
  }
}

}  // namespace settings
