#include "src/scenes/HeroModelTemplates.h"

#include <memory>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshShape.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/StepSoundController.h"

namespace scenes {

namespace {
// Read once for the process and shared by every hero model.
std::shared_ptr<const engine::AnimatorController> HeroAnimator() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>("heroes/HeroAnimator.json");
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}
}  // namespace

engine::MeshShape& BuildHeroModel(engine::GameObject& go, const core::HeroModels::HeroModelInfo& info) {
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  auto& figure =
      body.AddComponent<engine::MeshShape>().Set(info.shape, info.size, info.color, engine::Vector3(0, info.size.y * 0.5f, 0));
  auto& animator = go.AddComponent<engine::Animator>();
  animator.set_runtimeAnimatorController(HeroAnimator());
  go.AddComponent<player::StepSoundController>();
  go.AddComponent<player::AnimationEventsController>();
  auto& ik = go.AddComponent<player::AnimatorIK>();
  go.AddComponent<player::HeroModelData>().Set(&animator, &ik, {&body}, engine::Vector3(0.0f));
  return figure;
}

void RegisterHeroModelTemplates() {
  for (const core::HeroModels::HeroModelInfo& info : core::HeroModels::Get().modelsData) {
    engine::TemplateRegistry::Get().Register(info.prefab, [&info](engine::GameObject& go) { BuildHeroModel(go, info); });
  }
}

}  // namespace scenes
