#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace devtools {

// The cheat panel's page switcher: one page of buttons shows at a time, and the events page can be
// laid over any of them. The other developer layouts are built into their pages when it wakes.
class CheatPanelPages final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Hides the current page and shows page in its place.
  void ChangePage(engine::GameObject* page);
  // Shows the events page over the current one, or hides it; the current page stays.
  void ToggleEvents();

  void OpenMainMenu() { ChangePage(mainMenu.get()); }
  void OpenResources() { ChangePage(resources.get()); }
  void OpenHero() { ChangePage(hero.get()); }
  void OpenBattlepass() { ChangePage(battlepass.get()); }
  void GameProgress() { ChangePage(gameProgress.get()); }
  void OpenStage() { ChangePage(stage.get()); }
  void OpenNetwork() { ChangePage(network.get()); }
  void OpenData() { ChangePage(data.get()); }
  void Expedition() { ChangePage(expedition.get()); }
  void Group() { ChangePage(group.get()); }
  void Friends() { ChangePage(friends.get()); }
  void Perks() { ChangePage(perks.get()); }
  void Survival() { ChangePage(survival.get()); }
  void ABTest() { ChangePage(abTest.get()); }
  void Playground() { ChangePage(playground.get()); }
  void Quests() { ChangePage(quests.get()); }
  void Heroes() { ChangePage(heroes.get()); }
  void Quality() { ChangePage(quality.get()); }
  void FPS() { ChangePage(fps.get()); }
  void Items() { ChangePage(items.get()); }
  void HeroicChallenge() { ChangePage(heroicChallenge.get()); }
  void Bots() { ChangePage(bots.get()); }

  engine::GameObject* curPage() const { return curPage_.get(); }

  engine::Ref<engine::GameObject> mainMenu, resources, hero, battlepass, gameProgress, stage, network, data,
      expedition, group, friends, perks, survival, abTest, playground, quests, heroes, quality, fps, items,
      heroicChallenge, events, bots;

 private:
  engine::Ref<engine::GameObject> curPage_;
};

}  // namespace devtools
