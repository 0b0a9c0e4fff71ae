/*
 * Keeps the hero model on the hub's stand in step with the roster, skin and equipment events. Each
 * change goes through ChangeHeroModel, which switches the shown instance off and reuses or makes
 * the one wanted; heroModels_ holds the instances by key and curHero_ the one on show. A skin
 * preview sets the current model aside in oldModel_, and closing it puts that model back and
 * destroys the preview. The hero camera is switched separately by the panel events and the
 * preview.
 */
#include "src/heroes/HeroPlace.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/effects/Renderer.h"
#include "engine/input/Input.h"
#include "src/core/data/HeroModels.h"
#include "src/core/data/Item.h"
#include "src/effects/fx/HeroSelectFxController.h"
#include "src/heroes/HeroHighlight.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/ItemData.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/player/roster/HeroData.h"
#include "src/player/roster/HeroesConfigs.h"

namespace heroes {

namespace {
constexpr float kDisplayScale = 0.25f;
constexpr float kDefaultYaw = 180.0f;
engine::Quaternion DefaultRotation() { return engine::Quat::Euler(0.0f, kDefaultYaw, 0.0f); }

const player::HeroData* CurrentHero() {
  const HeroesController* roster = HeroesController::Get();
  return roster ? roster->GetCurrentHeroData() : nullptr;
}

}  // namespace

// For the default hero, the first equipped chest item with a config decides: its model if it names
// one, otherwise the search ends and the hero's current skin is shown. Other heroes show their
// current skin whatever is equipped.
std::string HeroPlace::ShownModelOf(const player::HeroData& hero) {
  const HeroesController* roster = HeroesController::Get();
  const items::ItemsController* owned = items::ItemsController::Get();
  if (roster && owned && roster->IsDefaultHero(hero)) {
    for (const items::ItemData* item : owned->GetEquipedItems()) {
      if (!item->itemConfig || item->itemConfig->itemType != core::ItemType::chest) continue;
      if (!item->itemConfig->heroModel.empty()) return item->itemConfig->heroModel;
      break;
    }
  }
  return hero.currentSkin;
}

void HeroPlace::Awake() {
  subs_.Add<OnHeroChooseEvent>(this, &HeroPlace::OnHeroChoose);
  subs_.Add<OnHeroSelectEvent>(this, &HeroPlace::OnHeroShown);
  subs_.Add<OnHeroQuestSlotClickEvent>(this, &HeroPlace::OnHeroShown);
  subs_.Add<OnHeroSkinChangeEvent>(this, &HeroPlace::ChangeHeroModel);
  subs_.Add<OnHeroModelChangeEvent>(this, &HeroPlace::ChangeHeroModel);
  subs_.Add<OnHeroSkinOfferWindowOpenEvent>(this, &HeroPlace::OnSkinPreviewOpen);
  subs_.Add<OnHeroSkinOfferWindowCloseEvent>(this, &HeroPlace::OnSkinPreviewClose);
  subs_.Add<CanRotateHeroModelEvent>(this, &HeroPlace::OnCanRotate);
  subs_.Add<items::CharacterButtonClickEvent>(this, &HeroPlace::ShowCamera);
  subs_.Add<hud::OnContinuePlayPanelOpenEvent>(this, &HeroPlace::ShowCamera);
  subs_.Add<items::CharacterPanelCloseEvent>(this, &HeroPlace::HideCamera);
  subs_.Add<hud::OnContinuePlayPanelCloseEvent>(this, &HeroPlace::HideCamera);
  // Started straight into the hub, the roster is read after the stand is made.
  subs_.Add<OnHeroesControllerReadyEvent>(this, &HeroPlace::ShowCurrentSkin);
  HideCamera();
  // Without a roster yet this puts up the regular skin; Start and the ready event ask again.
  ShowCurrentSkin();
}

void HeroPlace::Start() { ShowCurrentSkin(); }

void HeroPlace::Update() {
  engine::GameObject* shown = curHero_.get();
  if (!canRotate_ || !shown) return;
  float drag = 0;
  // A touch takes precedence over the mouse. Both values are movement since the last frame, so no
  // frame time is multiplied in.
  if (engine::Input::touchCount() > 0) {
    drag = engine::Input::GetTouch(0).deltaPosition.x;
  } else if (engine::Input::GetMouseButton(0)) {
    drag = engine::Input::GetAxis("Mouse X");
  }
  engine::Transform& model = shown->transform();
  // The turn is multiplied on the left, so it goes about the world's vertical axis even if the
  // model is tilted.
  model.set_rotation(engine::Quat::Euler(0.0f, drag * -kRotateSpeed, 0.0f) * model.rotation());
}

void HeroPlace::ShowCurrentSkin() {
  const player::HeroData* hero = CurrentHero();
  ChangeHeroModel(hero ? hero->currentSkin : std::string());
}

// Shows the model of that template name. An empty name, or one with no template, becomes
// kRegularSkin, which is the key of the cached instance while the template comes from the first
// hero config; at least one config must therefore be loaded.
void HeroPlace::ChangeHeroModel(const std::string& model) {
  std::string key = model.empty() ? kRegularSkin : model;
  if (!model.empty() && !engine::TemplateRegistry::Get().Find(model)) {
    engine::Log::Error("HeroPlace: no hero model \"" + model + "\"; the stand shows the regular skin");
    key = kRegularSkin;
  }
  engine::Quaternion rotation = DefaultRotation();
  if (engine::GameObject* shown = curHero_.get()) {
    // The new model takes over the turn the player gave the old one.
    rotation = shown->transform().rotation();
    // Done even when the same model is asked for again: the switch off ends its running flash, and
    // the caller's Highlight starts from clean colours.
    shown->SetActive(false);
  }
  engine::GameObject* instance = nullptr;
  // An entry whose object has been destroyed gives null here and is made again under the same key.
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
  instance.AddComponent<HeroHighlight>();
  // Collected before the effect controller is added, so nothing that component may add counts as
  // dress.
  std::vector<engine::Renderer*> dress;
  instance.GetComponentsInChildren(dress);
  instance.AddComponent<effects::HeroSelectFxController>().SetDress(std::move(dress));
  // Stored by key, so a default skin asked for by its own name can have an instance apart from the
  // kRegularSkin one.
  heroModels_[key] = &instance;
  return &instance;
}

void HeroPlace::OnHeroChoose(OnHeroChooseEventArgs* const& args) {
  if (!args || !args->heroData || !args->heroData->config) return;
  ChangeHeroModel(args->heroData->config->GetSkin(args->skinName));
  // Comes after the change, so the flash falls on the new model.
  Highlight(curHero_.get());
  StartCoroutine(FlashChooseFx());
}

void HeroPlace::OnHeroShown(player::HeroData* const& hero) {
  if (!hero) return;
  ChangeHeroModel(ShownModelOf(*hero));
  Highlight(curHero_.get());
}

void HeroPlace::Highlight(engine::GameObject* model) {
  if (HeroHighlight* glow = model ? model->GetComponent<HeroHighlight>() : nullptr) glow->StartHighLight();
}

void HeroPlace::OnSkinPreviewOpen(const std::string& skin) {
  // Saved first, because ChangeHeroModel replaces curHero_.
  oldModel_ = curHero_;
  // Update ignores drags while this is false, so the pose set below is not turned away.
  canRotate_ = false;
  ChangeHeroModel(skin);
  if (engine::GameObject* preview = curHero_.get()) {
    engine::Transform& model = preview->transform();
    // ChangeHeroModel carried over the player's turn; this faces the preview to the default yaw,
    // keeping only its pitch.
    model.set_rotation(engine::Quat::Euler(model.eulerAngles().x, kDefaultYaw, 0.0f));
  }
  ShowCamera();
}

void HeroPlace::OnSkinPreviewClose() {
  engine::GameObject* preview = curHero_.get();
  // The model set aside may be gone or never have existed; the current hero's skin then takes its
  // place, and can turn out to be the previewed instance itself.
  if (!oldModel_) {
    const player::HeroData* hero = CurrentHero();
    ChangeHeroModel(hero ? hero->currentSkin : std::string());
    oldModel_ = curHero_;
  }
  engine::GameObject* restored = oldModel_.get();
  oldModel_ = nullptr;
  curHero_ = restored;
  std::string key;
  // curHero_ carries no key, so the restored model's key is searched for by instance.
  for (const auto& [name, instance] : heroModels_) {
    if (instance.get() == restored) key = name;
  }
  // A preview of the skin already shown is that hero's own copy: it stays.
  if (preview && preview != restored) {
    // Removed from the cache along with the object, even if it was cached before the preview;
    // ChangeHeroModel makes it anew when next asked.
    std::erase_if(heroModels_, [preview](const auto& entry) { return entry.second.get() == preview; });
    engine::Destroy(*preview);
  }
  if (restored) {
    restored->transform().SetPositionAndRotation(transform().position(), DefaultRotation());
    // The preview's ChangeHeroModel had switched this model off.
    restored->SetActive(true);
  }
  // The preview had put its own name here.
  core::HeroModels::SetModelName(key);
  HideCamera();
}

void HeroPlace::ShowCamera() {
  if (engine::GameObject* camera = heroCamera_.get()) camera->SetActive(true);
}

void HeroPlace::HideCamera() {
  if (engine::GameObject* camera = heroCamera_.get()) camera->SetActive(false);
}

engine::Routine HeroPlace::FlashChooseFx() {
  // Off for one frame, then on, so a second choice gives the effect a fresh activation even while
  // it is still on.
  if (engine::GameObject* fx = chooseHeroFx_.get()) fx->SetActive(false);
  co_await engine::NextFrame{};
  // Looked up again, since the object may have been destroyed during the wait.
  if (engine::GameObject* fx = chooseHeroFx_.get()) fx->SetActive(true);
}

}  // namespace heroes
