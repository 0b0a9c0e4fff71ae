#include "src/ui/menu/MainMenuUIStateLoader.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/ItemEvents.h"
#include "src/ui/menu/MainMenuUIStateEvents.h"

namespace ui {
namespace {

// Survives the scene changes of a run: it is the client's, not the menu's.
struct SavedMenuState {
  std::string savedScreen;
  std::string selectedHero;
  std::string skinName;
};

SavedMenuState& State() { return engine::ClientStatic<SavedMenuState>(); }

void Save(const char* screen, std::string hero = {}, std::string skin = {}) {
  State().savedScreen = screen;
  State().selectedHero = std::move(hero);
  State().skinName = std::move(skin);
}

template <class E, class... A>
void Publish(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

}  // namespace

void MainMenuUIStateLoader::SetGameEventsListWindow() { Save(GAME_EVENTS_LIST_WINDOW); }

void MainMenuUIStateLoader::SetNinjaOfferWindow() { Save(NINJA_OFFER_WINDOW); }

void MainMenuUIStateLoader::SetSelectHeroPanelScreen(const std::string& heroName) {
  Save(SELECT_HERO_PANEL_SCREEN, heroName);
}

void MainMenuUIStateLoader::SetBattlePassHeroInfoPanel(const std::string& heroName, const std::string& skinName) {
  Save(BATTLE_PASS_HERO_PANEL, heroName, skinName);
}

bool MainMenuUIStateLoader::IsActiveScreenExists() { return !State().savedScreen.empty(); }

const std::string& MainMenuUIStateLoader::savedScreen() { return State().savedScreen; }
const std::string& MainMenuUIStateLoader::selectedHero() { return State().selectedHero; }
const std::string& MainMenuUIStateLoader::skinName() { return State().skinName; }

void MainMenuUIStateLoader::Awake() {
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &MainMenuUIStateLoader::OnContinuePlayPanelChecked);
}

void MainMenuUIStateLoader::OnContinuePlayPanelChecked() { StartCoroutine(Restore()); }

engine::Routine MainMenuUIStateLoader::Restore() {
  co_await engine::NextFrame{};
  // Taken before the replay: a screen opened by it may save a screen of its own.
  const SavedMenuState saved = State();
  State() = {};
  if (saved.savedScreen == SELECT_HERO_PANEL_SCREEN) {
    Publish<items::CharacterButtonClickEvent>();
    co_await engine::NextFrame{};
    Publish<heroes::OnChangeHeroButtonClickEvent>();
    co_await engine::NextFrame{};
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    player::HeroData* hero = roster ? roster->GetHeroDataByName(saved.selectedHero) : nullptr;
    if (hero) {
      Publish<heroes::OnHeroSelectEvent>(hero);
    } else {
      engine::Log::Error("Saved menu screen names hero '" + saved.selectedHero + "' the roster does not hold");
    }
  } else if (saved.savedScreen == NINJA_OFFER_WINDOW) {
    co_await engine::NextFrame{};
    Publish<OnTrainingZoneUnloadEvent>(saved.savedScreen);
  } else if (saved.savedScreen == GAME_EVENTS_LIST_WINDOW) {
    co_await engine::NextFrame{};
    Publish<events::OnGameEventsButtonClickEvent>();
  }
}

}  // namespace ui
