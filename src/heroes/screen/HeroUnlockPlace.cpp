/*
 * Puts the model of a newly unlocked hero or skin on a stage while its unlock panel is open.
 * SetScene must supply the camera, the content and the parent for models; the open events then
 * pick a placement by name, build the model from a template and show the content.
 * PlayHeroUnlockAnimation starts the motion later for models that wait for it, and the close event
 * removes the model and hides the stage.
 */
#include "src/heroes/screen/HeroUnlockPlace.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "src/core/data/HeroUnlockPoses.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/perks/WitchBroomModel.h"
#include "src/player/roster/HeroData.h"

namespace heroes {

namespace {
constexpr const char* kWitch = "tkWitch";
constexpr const char* kRobot = "tkRobot";
constexpr const char* kUnlockParameter = "HeroUnlock";
constexpr float kWitchYaw = -22.0f;
constexpr float kRobotLift = 0.2f;
}  // namespace

void HeroUnlockPlace::SetScene(engine::GameObject& cameraGO, engine::GameObject& content, engine::Transform& heroPlace) {
  cameraGO_ = &cameraGO;
  content_ = &content;
  heroPlace_ = &heroPlace;
  // The camera's pose at this moment becomes the default that each hero presentation returns to,
  // so call this before anything moves the camera.
  cameraDefaultPosition_ = cameraGO.transform().position();
  cameraDefaultRotation_ = cameraGO.transform().rotation();
  ShowContent(false);
}

void HeroUnlockPlace::Awake() {
  subs_.Add<OnHeroUnlockPanelOpenEvent>(this, &HeroUnlockPlace::OnHeroUnlockPanelOpen);
  subs_.Add<OnHeroSkinUnlockPanelOpenEvent>(this, &HeroUnlockPlace::OnHeroSkinUnlockPanelOpen);
  subs_.Add<OnHeroUnlockPanelCloseEvent>(this, &HeroUnlockPlace::OnHeroUnlockPanelClose);
}

bool HeroUnlockPlace::shown() const { return content_ && content_->activeSelf(); }

void HeroUnlockPlace::ShowContent(bool shown) {
  if (engine::GameObject* content = content_.get()) content->SetActive(shown);
}

void HeroUnlockPlace::OnHeroUnlockPanelOpen(player::HeroData* const& hero) {
  if (!hero || !hero->config) return;
  if (engine::GameObject* camera = cameraGO_.get()) {
    camera->transform().SetPositionAndRotation(cameraDefaultPosition_, cameraDefaultRotation_);
  }
  const std::string& name = hero->heroName();
  // Heroes are matched by their full name, while skins below are matched by a name that contains
  // the hero's.
  if (name == kWitch) {
    // The witch's animation is started by Place itself, so the later play call has to leave her
    // alone.
    needPlayAnimation_ = false;
    Place(name, Placement::witch);
  } else if (name == kRobot) {
    needPlayAnimation_ = true;
    Place(name, Placement::robot);
  } else {
    needPlayAnimation_ = true;
    Place(name, Placement::others);
  }
  // The content is shown even if Place found no template, so the stage then opens empty.
  ShowContent(true);
}

// The camera stays where the last hero's presentation left it.
void HeroUnlockPlace::OnHeroSkinUnlockPanelOpen(const HeroSkinRef& skin) {
  if (skin.skinName.find(kWitch) != std::string::npos) {
    needPlayAnimation_ = false;
    Place(skin.skinName, Placement::witch);
  } else if (skin.skinName.find(kRobot) != std::string::npos) {
    needPlayAnimation_ = true;
    Place(skin.skinName, Placement::robot);
  } else {
    needPlayAnimation_ = true;
    Place(skin.skinName, Placement::others);
  }
  ShowContent(true);
}

// Builds the model under the hero place and stores it in curModel_. When the template or parent is
// missing, curModel_ stays null and the later play and drop calls have nothing to act on.
void HeroUnlockPlace::Place(const std::string& name, Placement placement) {
  // A presentation opened over another one shows only its own pose.
  DropModel();
  engine::Transform* parent = heroPlace_.get();
  const std::string templateName = std::string(core::HeroUnlockPoses::kTemplateFolder) + name;
  engine::TemplateRef pose = engine::TemplateRegistry::Get().Find(templateName);
  if (!pose || !parent) {
    engine::Log::Error("Hero unlock: no pose template \"" + templateName + "\"; shown without the model");
    return;
  }
  engine::GameObject& model = pose->Instantiate(parent->position(), parent->rotation(), parent);
  model.set_name("UnlockPose " + name);
  engine::Transform& at = model.transform();
  // Scale and position are set relative to the parent, replacing what the template brought; only
  // the robot is raised, by 0.2.
  at.set_localScale(engine::Vector3(1));
  at.set_localPosition(engine::Vector3(0, placement == Placement::robot ? kRobotLift : 0.0f, 0));
  auto* animator = model.GetComponent<engine::Animator>();
  if (placement == Placement::witch) {
    at.set_localRotation(engine::Quat::Euler(0.0f, kWitchYaw, 0.0f));
    if (animator) animator->SetBool(kUnlockParameter, true);
    if (auto* broom = model.GetComponent<perks::WitchBroomModel>()) broom->ShowBroom();
  } else if (animator) {
    // Switched off until PlayHeroUnlockAnimation turns it on, so the unlock motion doesn't begin
    // with the opening of the panel.
    animator->set_enabled(false);
  }
  curModel_ = &model;
}

void HeroUnlockPlace::PlayHeroUnlockAnimation() {
  if (!needPlayAnimation_) return;
  engine::GameObject* model = curModel_.get();
  auto* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  // Enabling comes with the parameter because Place left this animator disabled.
  animator->set_enabled(true);
  animator->SetBool(kUnlockParameter, true);
}

void HeroUnlockPlace::DropModel() {
  if (engine::GameObject* model = curModel_.get()) {
    // Hidden first, so the old model is out of view however soon the destruction takes effect.
    model->SetActive(false);
    engine::Destroy(*model);
  }
  curModel_ = nullptr;
}

void HeroUnlockPlace::OnHeroUnlockPanelClose() {
  DropModel();
  ShowContent(false);
}

}  // namespace heroes
