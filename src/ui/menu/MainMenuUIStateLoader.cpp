/*
 * Carries one screen key, with its hero, skin, slot and offer, from a run back into the menu
 * through a state that outlives the component. The static setters write it by way of Save. Awake
 * subscribes to the continue-play check, whose event starts Restore as a coroutine. Restore copies
 * the state, clears it and publishes the events that open the matching screen, with waits between
 * them so that one screen has time to open before the next event addresses it.
 */
#include "src/ui/menu/MainMenuUIStateLoader.h"

#include <memory>
#include <utility>

#include "engine/Context.h"
#include "engine/Log.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/ItemEvents.h"
#include "src/offers/HeroSkinOfferData.h"
#include "src/offers/OffersEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/menu/MainMenuUIStateEvents.h"
#include "src/ui/modes/ModeButtonEvents.h"

namespace ui {
namespace {

// Survives the scene changes of a run: it is the client's, not the menu's.
struct SavedMenuState {
  std::string savedScreen;
  std::string selectedHero;
  std::string skinName;
  offers::HeroSkinOfferData heroSkinOfferData;
  int battlePassSlotNumber = 0;
};

constexpr float kSkinsTabDelay = 0.25f;  // s, the shop's opening before its skins tab

SavedMenuState& State() { return engine::ClientStatic<SavedMenuState>(); }

template <class E, class... A>
void Publish(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

// Wipes the whole state first, so a slot or offer of an earlier save cannot leak into a screen
// that does not set it. The hero and skin come by value: a caller may pass selectedHero() or
// skinName() itself, as the copy is made before the wipe.
void Save(const char* screen, std::string hero = {}, std::string skin = {}, int slot = 0) {
  State() = {};
  State().savedScreen = screen;
  State().selectedHero = std::move(hero);
  State().skinName = std::move(skin);
  State().battlePassSlotNumber = slot;
}

// A saved hero the catalogue no longer has reopens nothing of its own.
const player::HeroConfig* SavedHeroConfig(const std::string& heroName) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroConfig* config = roster ? roster->GetHeroConfig(heroName) : nullptr;
  if (!config) engine::Log::Error("Saved menu screen names hero '" + heroName + "' the catalogue does not hold");
  return config;
}

// Serves both passes' skin panels. The saved key travels in the request, so its receiver can tell
// which of the two it came from. A hero missing from the catalogue publishes nothing.
void PublishSkinInfo(const SavedMenuState& saved) {
  if (const player::HeroConfig* hero = SavedHeroConfig(saved.selectedHero)) {
    Publish<heroes::OnHeroSkinInfoClickEvent>(
        heroes::HeroSkinInfoRequest{hero, saved.skinName, saved.battlePassSlotNumber, saved.savedScreen});
  }
}

}  // namespace

void MainMenuUIStateLoader::SetGameEventsListWindow() { Save(GAME_EVENTS_LIST_WINDOW); }
void MainMenuUIStateLoader::SetExpeditionWindow() { Save(EXPEDITION_WINDOW); }

void MainMenuUIStateLoader::SetHeroicPassWindow() { Save(HEROIC_PASS_WINDOW); }

void MainMenuUIStateLoader::SetNinjaOfferWindow() { Save(NINJA_OFFER_WINDOW); }

void MainMenuUIStateLoader::SetHeroSkinOfferWindow(const offers::HeroSkinOfferData& offer) {
  // An offer without a hero saves an empty name; Restore goes by this name, not by the offer's
  // pointer.
  Save(HERO_SKIN_OFFER_WINDOW, offer.heroConfig ? offer.heroConfig->heroName : std::string(), offer.skinName);
  // Has to follow Save, which resets the stored offer along with everything else.
  State().heroSkinOfferData = offer;
}

void MainMenuUIStateLoader::SetBattlePassHeroInfoPanel(const std::string& heroName, const std::string& skinName) {
  Save(BATTLEPASS_HERO_PANEL, heroName, skinName);
}

void MainMenuUIStateLoader::SetBattlePassSkinInfoPanel(const std::string& heroName, const std::string& skinName, int slotNumber) {
  Save(BATTLEPASS_HERO_SKIN_PANEL, heroName, skinName, slotNumber);
}

void MainMenuUIStateLoader::SetHeroicPassSkinInfoPanel(const std::string& heroName, const std::string& skinName, int slotNumber) {
  Save(HEROICPASS_HERO_SKIN_PANEL, heroName, skinName, slotNumber);
}

void MainMenuUIStateLoader::SetHeroUnlockOfferPanel() { Save(HERO_UNLOCK_OFFER_PANEL); }

void MainMenuUIStateLoader::SetSelectHeroPanelScreen(const std::string& heroName) {
  Save(SELECT_HERO_PANEL_SCREEN, heroName);
}

bool MainMenuUIStateLoader::IsActiveScreenExists() { return !State().savedScreen.empty(); }

// These three return references into the shared state, so the next save or Restore's clearing
// changes the text behind them; copy it to keep it.
const std::string& MainMenuUIStateLoader::savedScreen() { return State().savedScreen; }
const std::string& MainMenuUIStateLoader::selectedHero() { return State().selectedHero; }
const std::string& MainMenuUIStateLoader::skinName() { return State().skinName; }

void MainMenuUIStateLoader::Awake() {
  subs_.Add<hud::OnContinuePlayPanelCheckedEvent>(this, &MainMenuUIStateLoader::OnContinuePlayPanelChecked);
}

// The work runs as a coroutine because it spans several frames; the event's publisher does not
// wait for it.
void MainMenuUIStateLoader::OnContinuePlayPanelChecked() { StartCoroutine(Restore()); }

// The key selects one branch by its text. With nothing saved no branch matches, and the routine
// ends after its first frame.
engine::Routine MainMenuUIStateLoader::Restore() {
  co_await engine::NextFrame{};
  // Taken before the replay: a screen opened by it may save a screen of its own.
  const SavedMenuState saved = State();
  // Cleared before any screen opens, so IsActiveScreenExists() turns false here and a failed
  // lookup further down is not retried on the next check. The local copy lives in the coroutine
  // and keeps its values across the waits.
  State() = {};
  if (saved.savedScreen == SELECT_HERO_PANEL_SCREEN) {
    Publish<items::CharacterButtonClickEvent>();
    co_await engine::NextFrame{};
    Publish<heroes::OnChangeHeroButtonClickEvent>();
    co_await engine::NextFrame{};
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    // The select event takes the player's HeroData, so this asks the roster instead of
    // SavedHeroConfig, which yields the catalogue's entry. On failure the screens opened above
    // stay open with no hero selected.
    player::HeroData* hero = roster ? roster->GetHeroDataByName(saved.selectedHero) : nullptr;
    if (hero) {
      Publish<heroes::OnHeroSelectEvent>(hero);
    } else {
      engine::Log::Error("Saved menu screen names hero '" + saved.selectedHero + "' the roster does not hold");
    }
  } else if (saved.savedScreen == HERO_UNLOCK_OFFER_PANEL) {
    Publish<offers::OnHeroUnlockOfferShowEvent>();
  } else if (saved.savedScreen == BATTLEPASS_HERO_SKIN_PANEL || saved.savedScreen == BATTLEPASS_HERO_PANEL) {
    Publish<progression::OnOpenBattlePassPanelClickEvent>();
    // The frame the pass's unique reward page takes; that page comes with a later pass screen.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (saved.savedScreen == BATTLEPASS_HERO_SKIN_PANEL) {
      PublishSkinInfo(saved);
    } else if (const player::HeroConfig* hero = SavedHeroConfig(saved.selectedHero)) {
      Publish<heroes::OnHeroInfoClickEvent>(hero);
    }
  } else if (saved.savedScreen == HEROICPASS_HERO_SKIN_PANEL) {
    // The heroic challenge's window under it comes with the event modes.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    PublishSkinInfo(saved);
  } else if (saved.savedScreen == HERO_SKIN_OFFER_WINDOW) {
    // With the wait at the top this makes four frames before the shop button's event.
    for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame{};
    Publish<shop::ShopButtonClickEvent>();
    co_await engine::WaitForSeconds{kSkinsTabDelay};
    Publish<shop::OnSkinsTabClickEvent>();
    co_await engine::NextFrame{};
    offers::HeroSkinOfferData offer = saved.heroSkinOfferData;
    // The copied offer still holds the config pointer from before the run, so it is replaced by a
    // fresh lookup by name. If that finds none, the shop is left on its skins tab and no offer
    // opens.
    offer.heroConfig = SavedHeroConfig(saved.selectedHero);
    if (offer.heroConfig) Publish<offers::OnHeroSkinOfferClickEvent>(offer);
  } else if (saved.savedScreen == NINJA_OFFER_WINDOW) {
    co_await engine::NextFrame{};
    // Opens nothing itself: the key is broadcast, and the screen that recognises it responds.
    Publish<OnTrainingZoneUnloadEvent>(saved.savedScreen);
  } else if (saved.savedScreen == HEROIC_PASS_WINDOW) {
    // Back from an event's run: its pass screen, and in a party its start panel over it.
    co_await engine::NextFrame{};
    // Holding the shared pointer keeps the event's data alive over the wait below, so both
    // publishes speak of the same event even if the current one changes meanwhile.
    const std::shared_ptr<events::GameEventChallengeData> event = events::GameEventsManager::Get().currentEventData();
    if (!event) {
      engine::Log::Error("Saved menu screen is an event's pass, but no event is current");
      co_return;
    }
    Publish<events::OnGameEventSelectButtonClickEvent>(event);
    // The extra frame lets the pass screen open before the start panel is asked for.
    if (social::GroupController::isInGroup()) {
      co_await engine::NextFrame{};
      Publish<events::OnHeroicPassPlayClickEvent>(event);
    }
  } else if (saved.savedScreen == GAME_EVENTS_LIST_WINDOW) {
    co_await engine::NextFrame{};
    Publish<events::OnGameEventsButtonClickEvent>();
  } else if (saved.savedScreen == EXPEDITION_WINDOW) {
    co_await engine::NextFrame{};
    Publish<OnExpeditionButtonClickEvent>();
  }
}

}  // namespace ui
