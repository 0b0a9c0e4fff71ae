/*
 * Builds heroes out of primitive mesh shapes from their catalogue entries and registers a template
 * for each model and each unlock pose. The full model and the pose share the same helpers, but
 * only the full one gets an outfit material, a mining pick, a time shift glow and the data
 * component that ties them together. Props are children of the model's root and are mostly placed
 * by fractions of the entry's size, so they follow a taller or wider figure. The registered
 * builders refer to catalogue entries instead of copying them, so the catalogue must stay in place
 * while templates can still be built.
 */
#include "src/scenes/HeroModelTemplates.h"

#include <memory>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/HeroUnlockPoses.h"
#include "src/perks/PiratePistol.h"
#include "src/perks/WitchBroomModel.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/player/hero/HeroMiningPick.h"
#include "src/player/hero/StepSoundController.h"
#include "src/settings/fx/BlinkAnim.h"

namespace scenes {

namespace {
constexpr engine::Color kPistolColor{0.18f, 0.17f, 0.2f};
constexpr engine::Color kBroomStickColor{0.5f, 0.33f, 0.17f};
constexpr engine::Color kBroomTwigsColor{0.85f, 0.7f, 0.35f};
constexpr engine::Color kPickHandleColor{0.45f, 0.3f, 0.18f};
constexpr engine::Color kPickHeadColor{0.62f, 0.64f, 0.68f};
constexpr engine::Color kTimeShiftColor{0.45f, 0.95f, 1.0f, 0.35f};
constexpr engine::Color kEyesColor{0.08f, 0.08f, 0.1f};
// The outfit's own rim, which the hero pick's glow returns to.
constexpr engine::Color kOutfitRimColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kOutfitRimPower = 3.0f;

// A band of eyes on the face that blinks while the model stands in the menu.
void BuildEyes(engine::GameObject& model, const core::HeroModels::HeroModelInfo& info) {
  // Half the width stands in for the figure's depth. With a size of 0.8 by 2, the band is centred
  // at height 1.6 and z 0.41; being 0.02 thick, its back just touches the figure's front at 0.4. A
  // thicker band needs a larger offset than 0.01, or it sinks into the face.
  engine::GameObject& eyes = engine::GameObject::Create("Eyes", &model.transform());
  eyes.transform().set_localPosition(engine::Vector3(0, info.size.y * 0.8f, info.size.x * 0.5f + 0.01f));
  auto& shape = eyes.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box,
                                                            engine::Vector3(info.size.x * 0.5f, 0.08f, 0.02f), kEyesColor);
  eyes.AddComponent<settings::BlinkAnim>().Set(shape);
}

// A glow round the figure, hidden until a time shift shows it.
engine::GameObject& BuildTimeShiftFx(engine::GameObject& model, const core::HeroModels::HeroModelInfo& info) {
  engine::GameObject& glow = engine::GameObject::Create("TimeShiftFx", &model.transform());
  glow.set_layer(engine::PhysicsLayers::Fx);
  // The glow is centred at the figure's half height, so the extra 40 percent spreads evenly:
  // around a figure 2 high it is 2.8 high and reaches from -0.4 to 2.4.
  const engine::Vector3 size = info.size * 1.4f;
  glow.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, size, kTimeShiftColor,
                                             engine::Vector3(0, info.size.y * 0.5f, 0));
  glow.SetActive(false);
  return glow;
}

// Held up in the right hand, hidden until the hero mines an ore.
player::HeroMiningPick& BuildMiningPick(engine::GameObject& model, const core::HeroModels::HeroModelInfo& info) {
  engine::GameObject& pick = engine::GameObject::Create("MiningPick", &model.transform());
  pick.transform().set_localPosition(engine::Vector3(info.size.x * 0.5f + 0.1f, info.size.y * 0.6f, 0.1f));
  // The handle is raised by half its length, which puts the pick's pivot at the grip and the top
  // at 0.7, where the head is placed. Change the length, this offset and the head's position
  // together.
  pick.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.08f, 0.7f, 0.08f), kPickHandleColor,
                                             engine::Vector3(0, 0.35f, 0));
  engine::GameObject& head = engine::GameObject::Create("Head", &pick.transform());
  head.transform().set_localPosition(engine::Vector3(0, 0.7f, 0));
  head.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.5f, 0.1f, 0.1f), kPickHeadColor);
  pick.SetActive(false);
  // The component goes on the model and not on the pick object, which has just been made inactive,
  // so it doesn't depend on the pick being shown.
  auto& miningPick = model.AddComponent<player::HeroMiningPick>();
  miningPick.set_pickObject(&pick);
  return miningPick;
}

// Held at the right hand, muzzle forward; hidden until a shot draws it.
void BuildPistol(engine::GameObject& model, const core::HeroModels::HeroModelInfo& info) {
  engine::GameObject& pistol = engine::GameObject::Create("Pistol", &model.transform());
  pistol.transform().set_localPosition(engine::Vector3(info.size.x * 0.5f + 0.1f, info.size.y * 0.55f, 0.3f));
  pistol.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.12f, 0.18f, 0.5f), kPistolColor);
  // The barrel is 0.5 long and centred on the pistol, so its front face is at 0.25; the effect
  // point at 0.3 lies just ahead of it, outside the box.
  engine::GameObject& muzzle = engine::GameObject::Create("FxPoint", &pistol.transform());
  muzzle.transform().set_localPosition(engine::Vector3(0, 0, 0.3f));
  model.AddComponent<perks::PiratePistol>().Set(&pistol, &muzzle.transform());
}

// Under the figure, stick forward, twigs behind; hidden until she mounts it.
void BuildBroom(engine::GameObject& model, const core::HeroModels::HeroModelInfo& info) {
  engine::GameObject& broom = engine::GameObject::Create("Broom", &model.transform());
  broom.transform().set_localPosition(engine::Vector3(0, info.size.y * 0.3f, 0));
  broom.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.12f, 0.12f, 2.2f), kBroomStickColor);
  engine::GameObject& twigs = engine::GameObject::Create("Twigs", &broom.transform());
  // The stick runs from -1.1 to 1.1. Twigs 0.7 deep centred at -1.2 cover -1.55 to -0.85, so they
  // overlap the stick's end by 0.25 and leave no gap.
  twigs.transform().set_localPosition(engine::Vector3(0, 0, -1.2f));
  twigs.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.45f, 0.35f, 0.7f), kBroomTwigsColor);
  broom.SetActive(false);
  model.AddComponent<perks::WitchBroomModel>().SetModel(broom);
}

// Read once for the process and shared by every hero model.
std::shared_ptr<const engine::AnimatorController> SharedController(const char* file) {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>(file);
  // The empty deleter makes this a pointer that owns nothing: the asset stays with DataAssets, and
  // dropping the last copy must not free it. It is therefore valid only as long as the loaded
  // asset is.
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}
std::shared_ptr<const engine::AnimatorController> HeroAnimator() { return SharedController("heroes/HeroAnimator.json"); }

// The model's figure alone, with the pose animator whose bool "HeroUnlock" strikes the pose.
void BuildUnlockPose(engine::GameObject& go, const core::HeroModels::HeroModelInfo& info) {
  // Mirrors the figure in BuildHeroModel, with the same shape, size, colour and lift, so a change
  // to how the body is drawn belongs in both places. Of the optional props only the broom is built
  // here; the entry's pistol flag is not consulted.
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  body.AddComponent<engine::MeshShape>().Set(info.shape, info.size, info.color, engine::Vector3(0, info.size.y * 0.5f, 0));
  go.AddComponent<engine::Animator>().set_runtimeAnimatorController(SharedController("heroes/HeroUnlockPoseAnimator.json"));
  BuildEyes(go, info);
  if (info.broom) BuildBroom(go, info);
}
}  // namespace

// The components that drive the hero sit on go itself, while the drawn figure is the child "Body".
// The returned reference is to that child's shape, which lives no longer than the model.
engine::MeshShape& BuildHeroModel(engine::GameObject& go, const core::HeroModels::HeroModelInfo& info) {
  engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
  // Raising the shape by half its height puts its base on the model's origin: a figure 2 high is
  // centred at 1 and spans 0 to 2.
  auto& figure =
      body.AddComponent<engine::MeshShape>().Set(info.shape, info.size, info.color, engine::Vector3(0, info.size.y * 0.5f, 0));
  auto& outfit = body.AddComponent<engine::Renderer>();
  outfit.material().set_shaderName("Hero/Outfit");
  outfit.material().SetColor("_RimColor", kOutfitRimColor);
  outfit.material().SetFloat("_RimPower", kOutfitRimPower);
  auto& animator = go.AddComponent<engine::Animator>();
  animator.set_runtimeAnimatorController(HeroAnimator());
  go.AddComponent<player::StepSoundController>();
  go.AddComponent<player::AnimationEventsController>();
  auto& ik = go.AddComponent<player::AnimatorIK>();
  auto& modelData = go.AddComponent<player::HeroModelData>();
  // The animator, the look component and the body are made first because the data component takes
  // their addresses. The pick and the glow follow through setters, as their builders also create
  // the objects they return.
  modelData.Set(&animator, &ik, {&body}, engine::Vector3(0.0f));
  modelData.set_miningPick(&BuildMiningPick(go, info));
  modelData.set_timeShiftFx(&BuildTimeShiftFx(go, info));
  BuildEyes(go, info);
  if (info.pistol) BuildPistol(go, info);
  if (info.broom) BuildBroom(go, info);
  return figure;
}

void RegisterHeroModelTemplates() {
  for (const core::HeroModels::HeroModelInfo& info : core::HeroModels::Get().modelsData) {
    // Capturing info by reference is sound after the loop ends: it names the element inside
    // modelsData, not a loop copy. Iterating by value would leave each builder with a dangling
    // reference.
    engine::TemplateRegistry::Get().Register(info.prefab, [&info](engine::GameObject& go) { BuildHeroModel(go, info); });
  }
  const core::HeroModels& models = core::HeroModels::Get();
  for (const core::HeroUnlockPoses::Pose& pose : core::HeroUnlockPoses::Get().poses) {
    // A pose names its model, and the look comes from that model's entry. The template is keyed by
    // the pose's own name, so two poses of one model remain separate templates.
    const core::HeroModels::HeroModelInfo& info = models.GetModelInfo(pose.model);
    engine::TemplateRegistry::Get().Register(std::string(core::HeroUnlockPoses::kTemplateFolder) + pose.name,
                                             [&info](engine::GameObject& go) { BuildUnlockPose(go, info); });
  }
}

}  // namespace scenes
