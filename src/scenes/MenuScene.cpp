#include "src/scenes/MenuScene.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/account/AccountIcon.h"
#include "src/backend/account/AccountIconElement.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/account/AccountPanel.h"
#include "src/backend/account/AccountTabs.h"
#include "src/backend/account/ChooseAccountPanel.h"
#include "src/backend/account/DeleteAccountPanel.h"
#include "src/backend/account/Energy.h"
#include "src/backend/account/SelectIconPanel.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/heroes/AtlasController.h"
#include "src/items/Inventory.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/RewardsWindow.h"
#include "src/modes/SurvivalModeController.h"
#include "src/run/GameStartController.h"
#include "src/shop/Gold.h"
#include "src/social/GroupPanelController.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/TopPanel.h"

namespace scenes {

namespace {
constexpr int kAccountIconCount = 12;

// The account pictures, shared by every icon of the client.
const backend::AccountIconsData& AccountIcons() {
  auto& icons = engine::ClientStatic<backend::AccountIconsData>();
  if (icons.icons.empty()) {
    for (int i = 1; i <= kAccountIconCount; ++i) icons.icons.push_back({"AccountIcon" + std::to_string(i)});
  }
  return icons;
}

void BuildAccountWindow(engine::Transform& canvas) {
  engine::GameObject& window = engine::GameObject::Create<engine::RectTransform>("AccountWindow", &canvas);
  auto& panel = window.AddComponent<backend::AccountPanel>();
  window.AddComponent<backend::AccountTabs>();
  // the panel makes its content when it wakes, after this build
  auto& rewards = engine::GameObject::Create<engine::RectTransform>("RewardsWindow", &window.transform())
                      .AddComponent<progression::RewardsWindow>();
  rewards.Setup(engine::GameObject::Create<engine::RectTransform>("rewardsLine", &rewards.transform())
                    .GetComponent<engine::RectTransform>(),
                canvas.gameObject().GetComponent<engine::RectTransform>());
  panel.set_rewardsWindow(&rewards);

  engine::GameObject& icon = engine::GameObject::Create<engine::RectTransform>("AccountIcon", &canvas);
  icon.AddComponent<engine::Image>();
  icon.AddComponent<engine::Button>();
  icon.AddComponent<backend::AccountIcon>().SetIconsData(AccountIcons());

  auto& select = engine::GameObject::Create<engine::RectTransform>("SelectIconPanel", &canvas)
                     .AddComponent<backend::SelectIconPanel>();
  select.Setup(AccountIcons(), std::make_shared<engine::Template>("AccountIconEntry", [](engine::GameObject& root) {
    root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>();
    root.AddComponent<backend::AccountIconElement>();
  }));

  engine::GameObject::Create<engine::RectTransform>("ChooseAccountPanel", &canvas)
      .AddComponent<backend::ChooseAccountPanel>();
  engine::GameObject::Create<engine::RectTransform>("DeleteAccountPanel", &canvas)
      .AddComponent<backend::DeleteAccountPanel>();
}
// The play button, the lobby spinner and the party's ready controls.
void BuildMenuControls(ui::MainMenuControler& menu, engine::Transform& canvas) {
  ui::MainMenuControler::Controls controls;
  auto group = [&canvas](const char* name) -> engine::GameObject& {
    engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>(name, &canvas);
    go.AddComponent<engine::CanvasGroup>();
    return go;
  };
  engine::GameObject& play = group("playButtonCanvas");
  play.AddComponent<engine::Button>();
  controls.playButtonCanvas = play.GetComponent<engine::CanvasGroup>();
  controls.connectingToLobbyCanvas = group("connectingToLobbyCanvas").GetComponent<engine::CanvasGroup>();
  engine::GameObject& ready = group("readyToPlayButton");
  controls.readyToPlayButton = &ready.AddComponent<engine::Button>();
  controls.readyToPlayButtonCnvsGrp = ready.GetComponent<engine::CanvasGroup>();
  controls.cancelReadyToPlayButton =
      &engine::GameObject::Create<engine::RectTransform>("cancelReadyToPlayButton", &canvas).AddComponent<engine::Button>();
  engine::GameObject& readyCount = engine::GameObject::Create<engine::RectTransform>("readyCount", &canvas);
  controls.readyCountText =
      &engine::GameObject::Create<engine::RectTransform>("readyCountText", &readyCount.transform()).AddComponent<engine::Text>();
  menu.SetControls(std::move(controls));
}

}  // namespace

void BuildMainMenu(engine::Scene&) {
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("MenuCanvas");
  engine::GameObject& menu = engine::GameObject::Create("Menu");
  // A login starting here re-announces the login, on which the atlas loads its cards.
  menu.AddComponent<backend::LoginController>();
  menu.AddComponent<heroes::AtlasController>();
  BuildMenuControls(menu.AddComponent<ui::MainMenuControler>(), canvas.transform());
  menu.AddComponent<backend::Energy>();
  menu.AddComponent<shop::Gold>();
  menu.AddComponent<run::GameStartController>();
  menu.AddComponent<modes::SurvivalModeController>();
  menu.AddComponent<social::GroupPanelController>();
  menu.AddComponent<items::Inventory>();
  menu.AddComponent<backend::MainMenuTutorManager>();
  engine::GameObject::Create<engine::RectTransform>("TopPanel", &canvas.transform()).AddComponent<ui::TopPanel>();
  engine::GameObject::Create<engine::RectTransform>("BattlePassPanel", &canvas.transform())
      .AddComponent<progression::BattlePassPanel>();
  BuildAccountWindow(canvas.transform());
}

}  // namespace scenes
