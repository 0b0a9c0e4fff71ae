#include "src/scenes/MenuScene.h"

#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/account/AccountIcon.h"
#include "src/backend/account/AccountIconElement.h"
#include "src/backend/account/AccountIconsData.h"
#include "src/backend/account/AccountPanel.h"
#include "src/backend/account/AccountTabs.h"
#include "src/backend/account/ChooseAccountPanel.h"
#include "src/backend/account/DeleteAccountPanel.h"
#include "src/backend/account/Energy.h"
#include "src/backend/account/SelectIconPanel.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/items/Inventory.h"
#include "src/progression/BattlePassPanel.h"
#include "src/modes/SurvivalModeController.h"
#include "src/run/GameStartController.h"
#include "src/social/GroupPanelController.h"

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
  window.AddComponent<backend::AccountPanel>();
  window.AddComponent<backend::AccountTabs>();

  engine::GameObject& icon = engine::GameObject::Create<engine::RectTransform>("AccountIcon", &canvas);
  icon.AddComponent<engine::Image>();
  icon.AddComponent<engine::Button>();
  icon.AddComponent<backend::AccountIcon>().iconsData = &AccountIcons();

  auto& select = engine::GameObject::Create<engine::RectTransform>("SelectIconPanel", &canvas)
                     .AddComponent<backend::SelectIconPanel>();
  select.iconsData = &AccountIcons();
  select.accountIconPrefab = std::make_shared<engine::Template>("AccountIconEntry", [](engine::GameObject& root) {
    root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>();
    root.AddComponent<backend::AccountIconElement>();
  });

  engine::GameObject::Create<engine::RectTransform>("ChooseAccountPanel", &canvas)
      .AddComponent<backend::ChooseAccountPanel>();
  engine::GameObject::Create<engine::RectTransform>("DeleteAccountPanel", &canvas)
      .AddComponent<backend::DeleteAccountPanel>();
}
}  // namespace

void BuildMainMenu(engine::Scene&) {
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("MenuCanvas");
  engine::GameObject& menu = engine::GameObject::Create("Menu");
  menu.AddComponent<backend::Energy>();
  menu.AddComponent<run::GameStartController>();
  menu.AddComponent<modes::SurvivalModeController>();
  menu.AddComponent<social::GroupPanelController>();
  menu.AddComponent<items::Inventory>();
  menu.AddComponent<backend::MainMenuTutorManager>();
  engine::GameObject::Create<engine::RectTransform>("BattlePassPanel", &canvas.transform())
      .AddComponent<progression::BattlePassPanel>();
  BuildAccountWindow(canvas.transform());
}

}  // namespace scenes
