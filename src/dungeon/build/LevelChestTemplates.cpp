/*
 * Registers two chest templates that share one build routine and differ only in colours and the
 * first-chest flag. Registration just stores a builder; the box, lid, animator and interaction
 * area are made when that builder runs on a game object. The builder works from the parts up: the
 * area returns its InteractObject, which goes with the animator and the lid's transform to
 * ChestLevel in the last step.
 */
#include "src/dungeon/build/LevelChestTemplates.h"

#include <memory>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/dungeon/objects/ChestAnimationHelper.h"
#include "src/dungeon/objects/ChestLevel.h"
#include "src/dungeon/objects/InteractObject.h"
#include "src/effects/fx/ColliderTriggerWrapper.h"
#include "src/hud/InteractImage.h"

namespace dungeon {

namespace {
constexpr float kStandingChestAreaRadius = 1.6f;
constexpr const char* kStandingChestPromptTerm = "tkLevelChestStand";
constexpr const char* kStandingChestClipsFile = "dungeon/ChestLevelAnimator.json";

struct StandingChestLook {
  engine::Color body;
  engine::Color lid;
};

// The deleter does nothing because Load hands back a reference to an asset this pointer does not
// own; a normal deleter would free it when the last animator lets go. The asset must therefore
// outlive the chests using it.
std::shared_ptr<const engine::AnimatorController> StandingChestClips() {
  const auto& clips = engine::DataAssets::Load<engine::AnimatorController>(kStandingChestClipsFile);
  return std::shared_ptr<const engine::AnimatorController>(&clips, [](const engine::AnimatorController*) {});
}

// The area the hero stands in, with its ring and prompt above the chest.
InteractObject& AddStandingChestArea(engine::GameObject& chest) {
  engine::GameObject& area = engine::GameObject::Create("Interact", &chest.transform());
  area.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = area.AddComponent<engine::SphereCollider>();
  volume.set_radius(kStandingChestAreaRadius);
  // A trigger reports overlaps without blocking, so the hero can walk into the area.
  volume.set_isTrigger(true);
  auto& trigger = area.AddComponent<effects::ColliderTriggerWrapper>();

  engine::GameObject& ring = engine::GameObject::Create<engine::RectTransform>("Ring", &area.transform());
  ring.transform().set_localPosition(engine::Vector3(0, 1.6f, 0));
  auto& bar = ring.AddComponent<engine::Image>();
  bar.set_sprite("Dimmer");
  bar.set_type(engine::Image::Type::Filled);
  bar.set_fillMethod(engine::Image::FillMethod::Radial360);
  bar.set_fillAmount(0);
  auto& group = ring.AddComponent<engine::CanvasGroup>();
  auto& image = ring.AddComponent<hud::InteractImage>();
  // Setup takes pointers to the bar and the group, so both are added first.
  image.Setup(&bar, &group);
  engine::GameObject& prompt = engine::GameObject::Create<engine::RectTransform>("Prompt", &ring.transform());
  prompt.AddComponent<engine::Text>();
  prompt.AddComponent<engine::LocalizedText>().SetTerm(kStandingChestPromptTerm);

  auto& interact = area.AddComponent<InteractObject>();
  interact.Setup({&trigger, &image});
  return interact;
}

// The builder captures the look and the flag by value, since it can run long after this call has
// returned.
void RegisterStandingChest(const char* name, StandingChestLook look, bool isFirstChest) {
  engine::TemplateRegistry::Get().Register(name, [look, isFirstChest](engine::GameObject& go) {
    engine::GameObject& box = engine::GameObject::Create("Box", &go.transform());
    // Raised by half its height: 0.6 tall and centred at 0.3, the box spans 0 to 0.6 and stands on
    // the chest's origin.
    box.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(1.0f, 0.6f, 0.7f), look.body,
                                              engine::Vector3(0, 0.3f, 0));
    // Hinged at the back edge, so tipping it back lifts the front.
    engine::GameObject& lid = engine::GameObject::Create("Lid", &go.transform());
    lid.transform().set_localPosition(engine::Vector3(0, 0.6f, -0.35f));
    // The offset is from the hinge: 0.09 is half the lid's thickness, so its underside rests on
    // the box top. In depth it runs from -0.355 to 0.395 in chest space, slightly past the box's
    // front at 0.35.
    lid.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(1.05f, 0.18f, 0.75f), look.lid,
                                              engine::Vector3(0, 0.09f, 0.37f));
    auto& animator = go.AddComponent<engine::Animator>();
    animator.set_runtimeAnimatorController(StandingChestClips());
    go.AddComponent<ChestAnimationHelper>();
    InteractObject& interact = AddStandingChestArea(go);
    go.AddComponent<ChestLevel>().Setup({&interact, &animator, &lid.transform()}, isFirstChest);
  });
}
}  // namespace

// Can be called again: a name already registered keeps its template, and each name is checked
// separately.
void RegisterLevelChestTemplates() {
  auto& templates = engine::TemplateRegistry::Get();
  if (!templates.Find(kLevelChestTemplate)) {
    RegisterStandingChest(kLevelChestTemplate, {engine::Color{0.45f, 0.28f, 0.14f}, engine::Color{0.7f, 0.55f, 0.25f}}, false);
  }
  if (!templates.Find(kFirstLevelChestTemplate)) {
    RegisterStandingChest(kFirstLevelChestTemplate, {engine::Color{0.2f, 0.35f, 0.6f}, engine::Color{0.9f, 0.75f, 0.2f}}, true);
  }
}

}  // namespace dungeon
