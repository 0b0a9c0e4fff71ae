#include "src/heroes/HeroPlace.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/input/Input.h"
#include "src/core/data/HeroModels.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroData.h"
#include "src/player/roster/HeroesConfigs.h"

namespace heroes {

namespace {
constexpr float kDisplayScale = 0.25f;
engine::Quaternion DefaultRotation() { return engine::Quat::Euler(0.0f, 180.0f, 0.0f); }
}  // namespace

void HeroPlace::Awake() {
  subs_.Add<OnHeroChooseEvent>(this, &HeroPlace::OnHeroChoose);
  subs_.Add<CanRotateHeroModelEvent>(this, &HeroPlace::OnCanRotate);
  // Started straight into the hub, the roster is read after the stand is made.
  subs_.Add<OnHeroesControllerReadyEvent>(this, &HeroPlace::ShowCurrentSkin);
  ShowCurrentSkin();
}

void HeroPlace::Start() { ShowCurrentSkin(); }

void HeroPlace::Update() {
  engine::GameObject* shown = curHero_.get();
  if (!canRotate_ || !shown) return;
  float drag = 0;
  if (engine::Input::touchCount() > 0) {
    drag = engine::Input::GetTouch(0).deltaPosition.x;
  } else if (engine::Input::GetMouseButton(0)) {
    drag = engine::Input::GetAxis("Mouse X");
  }
  engine::Transform& model = shown->transform();
  model.set_rotation(engine::Quat::Euler(0.0f, drag * -kRotateSpeed, 0.0f) * model.rotation());
}

void HeroPlace::ShowCurrentSkin() {
  const HeroesController* roster = HeroesController::Get();
  const player::HeroData* hero = roster ? roster->GetCurrentHeroData() : nullptr;
  ChangeHeroModel(hero ? hero->currentSkin : std::string());
}

void HeroPlace::ChangeHeroModel(const std::string& model) {
  std::string key = model.empty() ? kRegularSkin : model;
  if (!model.empty() && !engine::TemplateRegistry::Get().Find(model)) {
    engine::Log::Error("HeroPlace: no hero model \"" + model + "\"; the stand shows the regular skin");
    key = kRegularSkin;
  }
  engine::Quaternion rotation = DefaultRotation();
  if (engine::GameObject* shown = curHero_.get()) {
    rotation = shown->transform().rotation();
    shown->SetActive(false);
  }
  engine::GameObject* instance = nullptr;
  if (auto found = heroModels_.find(key); found != heroModels_.end()) instance = found->second.get();
  if (instance) {
    instance->SetActive(true);
  } else {
    const std::string templateName =
        key == kRegularSkin ? player::HeroesConfigs::Get().configs.front().GetDefaultSkin() : key;
    instance = MakeDisplayModel(templateName, key, rotation);
  }
  curHero_ = instance;
  if (instance) instance->transform().SetPositionAndRotation(transform().position(), rotation);
  core::HeroModels::SetModelName(key);
}

engine::GameObject* HeroPlace::MakeDisplayModel(const std::string& model, const std::string& key,
                                                engine::Quaternion rotation) {
  engine::TemplateRef templ = engine::TemplateRegistry::Get().Find(model);
  if (!templ) {
    engine::Log::Error("HeroPlace: no hero model \"" + model + "\" to show");
    return nullptr;
  }
  engine::GameObject& instance = templ->Instantiate(transform().position(), rotation);
  instance.transform().set_localScale(engine::Vector3(kDisplayScale));
  heroModels_[key] = &instance;
  return &instance;
}

void HeroPlace::OnHeroChoose(OnHeroChooseEventArgs* const& args) {
  if (!args || !args->heroData || !args->heroData->config) return;
  ChangeHeroModel(args->heroData->config->GetSkin(args->skinName));
  StartCoroutine(FlashChooseFx());
}

engine::Routine HeroPlace::FlashChooseFx() {
  if (engine::GameObject* fx = chooseHeroFx_.get()) fx->SetActive(false);
  co_await engine::NextFrame{};
  if (engine::GameObject* fx = chooseHeroFx_.get()) fx->SetActive(true);
}

}  // namespace heroes
