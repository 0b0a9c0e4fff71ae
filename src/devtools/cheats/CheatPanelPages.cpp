/*
 * Binds the cheat panel's pages and page bar, and keeps one ordinary page visible through
 * curPage_. Awake fills the pages that host separate layouts, hides every page and then shows the
 * main menu. After that the Open buttons go through ChangePage, which moves curPage_, while
 * ToggleEvents flips the events page without touching it. BindWidgets has to run before Awake,
 * which reads the bound pages.
 */
#include "src/devtools/cheats/CheatPanelPages.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"

namespace devtools {

// A new page needs a Widget entry and a Click entry here, and also a place in the list that Awake
// hides.
void CheatPanelPages::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Pages/mainMenu", &CheatPanelPages::mainMenu);
  t.Widget("Pages/resources", &CheatPanelPages::resources);
  t.Widget("Pages/hero", &CheatPanelPages::hero);
  t.Widget("Pages/battlepass", &CheatPanelPages::battlepass);
  t.Widget("Pages/gameProgress", &CheatPanelPages::gameProgress);
  t.Widget("Pages/stage", &CheatPanelPages::stage);
  t.Widget("Pages/network", &CheatPanelPages::network);
  t.Widget("Pages/data", &CheatPanelPages::data);
  t.Widget("Pages/expedition", &CheatPanelPages::expedition);
  t.Widget("Pages/group", &CheatPanelPages::group);
  t.Widget("Pages/friends", &CheatPanelPages::friends);
  t.Widget("Pages/perks", &CheatPanelPages::perks);
  t.Widget("Pages/survival", &CheatPanelPages::survival);
  t.Widget("Pages/abTest", &CheatPanelPages::abTest);
  t.Widget("Pages/playground", &CheatPanelPages::playground);
  t.Widget("Pages/quests", &CheatPanelPages::quests);
  t.Widget("Pages/heroes", &CheatPanelPages::heroes);
  t.Widget("Pages/quality", &CheatPanelPages::quality);
  t.Widget("Pages/fps", &CheatPanelPages::fps);
  t.Widget("Pages/items", &CheatPanelPages::items);
  t.Widget("Pages/heroicChallenge", &CheatPanelPages::heroicChallenge);
  t.Widget("Pages/events", &CheatPanelPages::events);
  t.Widget("Pages/bots", &CheatPanelPages::bots);
  // These handlers are one-line calls of ChangePage with their page, apart from ToggleEvents at
  // the end, which works on its own.
  t.Click("PageBar/OpenMainMenu", &CheatPanelPages::OpenMainMenu);
  t.Click("PageBar/OpenResources", &CheatPanelPages::OpenResources);
  t.Click("PageBar/OpenHero", &CheatPanelPages::OpenHero);
  t.Click("PageBar/OpenBattlepass", &CheatPanelPages::OpenBattlepass);
  t.Click("PageBar/GameProgress", &CheatPanelPages::GameProgress);
  t.Click("PageBar/OpenStage", &CheatPanelPages::OpenStage);
  t.Click("PageBar/OpenNetwork", &CheatPanelPages::OpenNetwork);
  t.Click("PageBar/OpenData", &CheatPanelPages::OpenData);
  t.Click("PageBar/Expedition", &CheatPanelPages::Expedition);
  t.Click("PageBar/Group", &CheatPanelPages::Group);
  t.Click("PageBar/Friends", &CheatPanelPages::Friends);
  t.Click("PageBar/Perks", &CheatPanelPages::Perks);
  t.Click("PageBar/Survival", &CheatPanelPages::Survival);
  t.Click("PageBar/ABTest", &CheatPanelPages::ABTest);
  t.Click("PageBar/Playground", &CheatPanelPages::Playground);
  t.Click("PageBar/Quests", &CheatPanelPages::Quests);
  t.Click("PageBar/Heroes", &CheatPanelPages::Heroes);
  t.Click("PageBar/Quality", &CheatPanelPages::Quality);
  t.Click("PageBar/FPS", &CheatPanelPages::FPS);
  t.Click("PageBar/Items", &CheatPanelPages::Items);
  t.Click("PageBar/HeroicChallenge", &CheatPanelPages::HeroicChallenge);
  t.Click("PageBar/Bots", &CheatPanelPages::Bots);
  t.Click("PageBar/ToggleEvents", &CheatPanelPages::ToggleEvents);
}

void CheatPanelPages::Awake() {
  // The pages other tools own; a layout this build lacks leaves its page empty (logged).
  const struct {
    const char* layout;
    engine::GameObject* page;
  } hosted[] = {{"CheatItemsPage", items.get()},   {"CheatPerksPage", perks.get()},
                {"CheatBotsPage", bots.get()},     {"PlaygroundPanel", playground.get()},
                {"CheatPanelEvents", events.get()}};
  for (const auto& entry : hosted) {
    // An unbound page is skipped, since its transform is needed as the parent of the new layout.
    if (entry.page) engine::Layouts::Instantiate(entry.layout, &entry.page->transform());
  }
  // Hides all bound pages whatever state the layout left them in. A page missing from this list
  // would keep its initial state and could show beside the main menu.
  for (engine::GameObject* page : {mainMenu.get(), resources.get(), hero.get(), battlepass.get(), gameProgress.get(),
                                   stage.get(), network.get(), data.get(), expedition.get(), group.get(), friends.get(),
                                   perks.get(), survival.get(), abTest.get(), playground.get(), quests.get(),
                                   heroes.get(), quality.get(), fps.get(), items.get(), heroicChallenge.get(),
                                   events.get(), bots.get()}) {
    if (page) page->SetActive(false);
  }
  // Set after the loop, which has just hidden the main menu with the others.
  curPage_ = mainMenu;
  if (curPage_) curPage_->SetActive(true);
}

void CheatPanelPages::ChangePage(engine::GameObject* page) {
  // Hiding comes before showing so that choosing the current page again leaves it visible; the
  // other order would end with it hidden. The events page is not hidden here unless it is itself
  // the current page.
  if (curPage_) curPage_->SetActive(false);
  // A null page is accepted: the old page is hidden, nothing is shown, and the next call simply
  // skips the hiding.
  curPage_ = page;
  if (curPage_) curPage_->SetActive(true);
}

void CheatPanelPages::ToggleEvents() {
  // The new state is the opposite of what is really visible, as activeInHierarchy also counts
  // inactive parents. With a hidden parent the page is therefore switched on, not off.
  if (events) events->SetActive(!events->activeInHierarchy());
}

}  // namespace devtools
