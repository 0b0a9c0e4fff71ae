#include "src/items/SelectHeroController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/fx/HeroSelectFxController.h"
#include "src/heroes/HeroPlace.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesMap.h"
#include "src/items/SelectHeroEvents.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/player/roster/HeroManager.h"
#include "src/ui/widgets/SButton.h"

namespace items {
namespace {
const engine::Color kCard = engine::Color(0.17f, 0.23f, 0.33f, 1.0f);
const engine::Color kSelectedCard = engine::Color(0.95f, 0.66f, 0.2f, 1.0f);
}  // namespace

void SelectHeroController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &SelectHeroController::window_);
  t.Widget("Window/Frame/Heroes", &SelectHeroController::cards_);
  t.Click("Window/Frame/Choose", &SelectHeroController::Confirm);
}

void SelectHeroController::GenerateHeroes() {
  rolled_ = heroes_;
  for (int i = static_cast<int>(rolled_.size()) - 1; i > 0; --i) {
    std::swap(rolled_[static_cast<std::size_t>(i)], rolled_[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
  }
  selected_ = 0;
}

void SelectHeroController::Show() {
  isShown_ = true;
  BuildCards();
  window_->SetActive(true);
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(true);
  ShowHeroModel();
}

void SelectHeroController::Hide() {
  isShown_ = false;
  if (effects::HeroSelectFxController* fx = ShownModelFx()) fx->ForceStopFx();
  window_->SetActive(false);
  core::GlobalEventManager::Get().GetEvent<core::ChoseHeroWindowActivityEvent>().Publish(false);
}

void SelectHeroController::Select(int index) {
  if (index >= 0 && index < static_cast<int>(rolled_.size())) selected_ = index;
  ShowSelection();
  ShowHeroModel();
}

void SelectHeroController::ShowHeroModel() {
  if (!isShown_ || rolled_.empty()) return;
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* hero = roster ? roster->GetHeroDataByName(rolled_[static_cast<std::size_t>(selected_)]) : nullptr;
  if (!hero) return;
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroSelectEvent>().Publish(hero);
  if (effects::HeroSelectFxController* fx = ShownModelFx()) fx->ShowFx();
}

effects::HeroSelectFxController* SelectHeroController::ShownModelFx() {
  engine::GameObject* stand = engine::GameObject::Find("HeroPlace");
  const heroes::HeroPlace* place = stand ? stand->GetComponent<heroes::HeroPlace>() : nullptr;
  engine::GameObject* model = place ? place->curHero() : nullptr;
  return model ? model->GetComponent<effects::HeroSelectFxController>() : nullptr;
}

void SelectHeroController::SetCurrentHero() {
  if (rolled_.empty()) return;
  const std::string& picked = rolled_[static_cast<std::size_t>(selected_)];
  if (player::HeroManager* manager = player::HeroManager::Get()) {
    manager->SetHeroPicked(picked);
  } else {
    engine::Log::Error("SelectHeroController: no hero manager keeps the pick of " + picked);
  }
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* hero = roster ? roster->GetHeroDataByName(picked) : nullptr;
  if (!hero) {
    engine::Log::Error("SelectHeroController: the roster owns no hero named " + picked);
    return;
  }
  heroes::OnHeroChooseEventArgs chosen{hero, hero->config->GetSkinName(hero->currentSkin)};
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroChooseEvent>().Publish(&chosen);
}

void SelectHeroController::Confirm() {
  if (net::CitadelManager* hub = engine::Singleton<net::CitadelManager>::Get()) {
    hub->CreateSelectedHero();
  } else {
    engine::Log::Error("SelectHeroController: no hub to take the hero");
  }
}

void SelectHeroController::BuildCards() {
  engine::UiBuilder::Clear(*cards_);
  cardImages_.clear();
  for (int i = 0; i < static_cast<int>(rolled_.size()); ++i) {
    const std::string& name = rolled_[static_cast<std::size_t>(i)];
    engine::UiBuilder card = engine::UiBuilder(name, cards_.get()).Size({180, 230}).Image("HeroCard", kCard).Button();
    const core::HeroDefinition* hero = core::HeroesMap::Get().FindByHeroName(name);
    if (!hero) engine::Log::Error("SelectHeroController: no hero named " + name + " in the catalogue");
    card.Child("Icon").Anchor(engine::UiBuilder::kCenter).Size({140, 140}).At({0, 25}).Image(hero ? hero->icon : name, engine::Color::white);
    engine::UiBuilder label = card.Child("Name").Anchor(*engine::UiBuilder::Preset("bottomStretch")).Size({0, 56}).Text(
        26, engine::Color::white, engine::TextAnchor::MiddleCenter);
    if (hero) label.Term(hero->nameLocalizationKey);
    cardImages_.push_back(card.object().GetComponent<engine::Image>());
    engine::Listen(card.object().AddComponent<ui::SButton>().onClick(), this,
                   [i](SelectHeroController& choice) { choice.Select(i); });
  }
  ShowSelection();
}

void SelectHeroController::ShowSelection() {
  for (std::size_t i = 0; i < cardImages_.size(); ++i) {
    if (cardImages_[i]) cardImages_[i]->set_color(static_cast<int>(i) == selected_ ? kSelectedCard : kCard);
  }
}

}  // namespace items
