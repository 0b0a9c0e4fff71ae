#include "src/scenes/MenuScene.h"

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/tutorial/MainMenuTutorManager.h"
#include "src/heroes/AtlasController.h"
#include "src/items/Inventory.h"
#include "src/modes/SurvivalModeController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/run/GameStartController.h"

namespace scenes {

void BuildMainMenu(engine::Scene&) {
  using engine::Layouts;
  engine::GameObject* screen = Layouts::Instantiate("MainMenu", nullptr);
  engine::Transform* safeArea = Layouts::Find(screen, "SafeArea");

  engine::GameObject* top = Layouts::Instantiate("TopPanel", safeArea);
  Layouts::Instantiate("AccountIcon", Layouts::Find(top, "Account"));
  Layouts::Instantiate("Gold", Layouts::Find(top, "Currencies"));
  Layouts::Instantiate("Energy", Layouts::Find(top, "Currencies"));
  Layouts::Instantiate("BattlePassPanel", safeArea);
  Layouts::Instantiate("GroupPanel", safeArea);
  Layouts::Instantiate("PlayControls", safeArea);
  Layouts::Instantiate("AccountWindow", safeArea);
  Layouts::Instantiate("SelectIconPanel", safeArea);
  Layouts::Instantiate("ChooseAccountPanel", safeArea);
  Layouts::Instantiate("DeleteAccountPanel", safeArea);

  engine::GameObject& menu = engine::GameObject::Create("Menu");
  // A login starting here re-announces the login, on which the atlas loads its cards.
  menu.AddComponent<backend::LoginController>();
  // The loading scene's connection manager went with it; the run start joins through this one.
  menu.AddComponent<net::PhotonNetworkManager>();
  menu.AddComponent<heroes::AtlasController>();
  menu.AddComponent<run::GameStartController>();
  menu.AddComponent<modes::SurvivalModeController>();
  menu.AddComponent<items::Inventory>();
  // Its own object: a passed tutorial deactivates it.
  engine::GameObject::Create("MainMenuTutor").AddComponent<backend::MainMenuTutorManager>();
}

}  // namespace scenes
