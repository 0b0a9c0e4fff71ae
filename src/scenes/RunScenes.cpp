#include "src/scenes/RunScenes.h"
#include "src/scenes/SurvivalScenes.h"
#include "src/scenes/TimeModeScene.h"
#include "src/scenes/LastStandScene.h"
#include "src/scenes/TrainingModeScene.h"
#include "src/scenes/PlaygroundScene.h"
#include "src/scenes/TournamentScenes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/Singleton.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OverheadView.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshCombiner.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/Listen.h"
#include "src/backend/account/AccountLevelUpPanel.h"
#include "src/bots/BotsController.h"
#include "src/core/data/LevelMap.h"
#include "src/devtools/console/LunarConsoleShow.h"
#include "src/dungeon/Door.h"
#include "src/dungeon/Room.h"
#include "src/dungeon/Trigger.h"
#include "src/dungeon/build/DungeonGenerator.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelChestTemplates.h"
#include "src/dungeon/ores/OreTemplates.h"
#include "src/core/data/PowerupTemplates.h"
#include "engine/navigation/NavMeshSurface.h"
#include "src/dungeon/npcs/NpcTemplates.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/dungeon/build/ContentTemplates.h"
#include "src/dungeon/objects/ObeliskAnimationEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/items/InventoryController.h"
#include "src/player/ScrollsController.h"
#include "src/heroes/AtlasPanelController.h"
#include "src/heroes/HeroProgressPanel.h"
#include "src/heroes/talents/SchemesPanelController.h"
#include "src/heroes/talents/TalantsPanelController.h"
#include "src/hud/EndGamePanel.h"
#include "src/effects/fx/ClearSightCamera.h"
#include "src/hud/AttentionMark.h"
#include "src/hud/CameraController.h"
#include "src/hud/CoolDownPanelController.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/ConsolePanelController.h"
#include "src/hud/CursorController.h"
#include "src/hud/DebugPanel.h"
#include "src/hud/EnemyIndicator.h"
#include "src/hud/HUDManager.h"
#include "src/hud/MessagePanelWindowGamepadController.h"
#include "src/hud/ProgressPanelTutorial.h"
#include "src/items/SelectHeroController.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/CitadelManager.h"
#include "services/DesktopStore.h"
#include "src/player/roster/HeroManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/Level.h"
#include "src/run/LevelEndPointInteract.h"
#include "src/scenes/ChunkTemplates.h"
#include "src/scenes/HeroStand.h"
#include "src/run/PlayersCombatState.h"
#include "src/scenes/OptionsPanels.h"
#include "src/scenes/TutorialLevel.h"
#include "src/run/hub/ObeliskController.h"
#include "src/run/hub/ObeliskLocker.h"
#include "src/run/hub/ObeliskModelController.h"
#include "src/run/hub/ObeliskPartRotation.h"
#include "src/run/hub/ObeliskSounder.h"
#include "src/run/hub/PortalNameAndDifficult.h"
#include "src/social/FriendListController.h"
#include "src/social/ui/ChatSystemComands.h"
#include "src/social/ui/GUIChatController.h"
#include "src/social/ui/HubPartyLinks.h"
#include "src/social/ui/OnlinePlayersPanelController.h"
#include "src/ui/WinWindow.h"
#include "src/run/hub/PortalMasterPortalsController.h"
#include "src/run/hub/PortalToLevel.h"
#include "src/ui/layout/UIHider.h"
#include "src/ui/npc/GuildMasterPanelController.h"
#include "src/ui/npc/GuildMasterChoosePanelController.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/RootCanvas.h"
#include "src/ui/UIManager.h"
#include "src/ui/SettingsTabController.h"
#include "src/ui/SettingsWindowController.h"
#include "src/ui/gamepad/ChooseHeroGamepadController.h"
#include "src/ui/gamepad/GamepadSettingsController.h"
#include "src/ui/gamepad/LevelUpPerksJostik.h"
#include "src/ui/gamepad/SkillLevelGamepadController.h"
#include "src/ui/widgets/OpenWindowEffectsController.h"
#include "src/ui/widgets/SButton.h"
#include "src/progression/StatisticPanel.h"
#include "src/progression/endofrun/ProgressUnlockPanel.h"
#include "src/progression/endofrun/StatisticController.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/devtools/playground/PlaygroundLevel.h"
#include "src/settings/LevelMusicController.h"
#include "src/settings/tutorial/StartTooltipsController.h"
#include "src/settings/fx/MeshCombineController.h"
#include "src/settings/fx/Shadow.h"
#include "src/settings/quality/ShadowsSearcher.h"

namespace scenes {

namespace {
using engine::Layouts;

// Seconds of calm after a fight before the ambience returns.
constexpr float kSwitchMusicTime = 4.0f;
// The message feed, the party panel and the revive window over the HUD, and the statistics window that opens the
// run's counters and guild progress, then the end-of-run panel, with its hero power block and power-up page, the piggy bank's window and the page of what a
// newly reached world opened over it. A scene with its own end of the run (an event run) has none of the latter.
void BuildRunEndWindows(engine::GameObject* hud, engine::Transform* safeArea, bool withStatistics) {
  if (engine::GameObject* feed = Layouts::Instantiate("MessagePanel", safeArea)) {
    feed->AddComponent<hud::MessagePanelWindowGamepadController>();
  }
  Layouts::Instantiate("PlayersPanel", safeArea);
  Layouts::Instantiate("RevivePanel", safeArea);
  if (!withStatistics) return;
  engine::Transform* statistic = Layouts::Find(hud, "Statistic");
  engine::GameObject* statistics = Layouts::Instantiate("StatisticPanel", statistic);
  engine::GameObject* guild = Layouts::Instantiate("StatisticInfoPanel", statistic);
  engine::GameObject* endPanel = Layouts::Instantiate("EndGamePanel", statistic);
  engine::GameObject* heroProgress = Layouts::Instantiate("HeroProgressPanel", statistic);
  Layouts::Instantiate("HeroPowerUpPanel", statistic);
  Layouts::Instantiate("PigBankEndGameWindow", statistic);
  engine::GameObject* unlocks = Layouts::Instantiate("ProgressUnlockPanel", statistic);
  // Over the end-of-run pages, whose experience fill waits for it to close at each account level gained.
  engine::GameObject::Create<engine::RectTransform>("AccountLevelUpPanel", statistic).AddComponent<backend::AccountLevelUpPanel>();
  if (endPanel && heroProgress) {
    endPanel->GetComponent<hud::EndGamePanel>()->SetHeroProgressPanel(heroProgress->GetComponent<heroes::HeroProgressPanel>());
  }
  if (endPanel && unlocks) {
    endPanel->GetComponent<hud::EndGamePanel>()->SetProgressUnlockPanel(unlocks->GetComponent<progression::ProgressUnlockPanel>());
  }
  if (statistics) statistics->GetComponent<progression::StatisticPanel>()->SetEndGamePanel(endPanel);
  // Between the two: the run's counters and the guild's progress, whose OK opens the end-of-run panel.
  if (statistics && guild) {
    auto* page = guild->GetComponent<progression::StatisticInfoPanelController>();
    page->SetNextWindow(endPanel);
    statistics->GetComponent<progression::StatisticPanel>()->SetStatisticInfoPanel(page);
  }
  if (engine::Transform* win = Layouts::Find(endPanel, "content/winWindow")) {
    // One closing word per difficulty, easy to hard.
    win->gameObject().GetComponent<ui::WinWindow>()->SetEndTextTKs({"tkWinTextEasy", "tkWinTextNormal", "tkWinTextHard"});
  }
}

// The HUD's layers that full-screen overlays hide, each the canvas groups of the widgets it holds
// (a widget without a group gets one); a layer the scene lacks stays empty.
void BuildUIManager(engine::GameObject* hud) {
  using L = ui::UIManager;
  static constexpr struct {
    L::LayerId id;
    const char* paths[5];
  } kLayers[] = {
      {L::mapCanvas, {"SafeArea/MiniMap"}},
      {L::objectivesCanvas, {"SafeArea/ProgressPanelTutorial"}},
      {L::heroControlCanvas, {"SafeArea/Joystick", "SafeArea/FireButton", "SafeArea/ActionBar", "SafeArea/SlotBar"}},
      {L::shopCanvas, {"SafeArea/ItemBuyPanel"}},
      {L::buttonsCanvas,
       {"SafeArea/PausePanel/PauseButton", "SafeArea/PlayersPanel/OpenButton", "SafeArea/LeaveRunPanel/OpenButton",
        "SafeArea/HeroStatsWindow/ToggleButton", "SafeArea/EmojiPanel/OpenButton"}},
      {L::lvlUpCanvas, {"SafeArea/LevelUpPanel"}},
      {L::blessingCanvas, {"SafeArea/BlessingPanel", "SafeArea/GirlPanel"}},
      {L::ifritCanvas, {"SafeArea/IfritPanel"}},
      {L::pausePanel, {"SafeArea/PausePanel/Window"}},
      {L::experienceCanvas, {"SafeArea/HeroUI/Experience"}},
      {L::playersCanvas, {"SafeArea/PlayersPanel/Window"}},
      {L::endGameCanvas, {"Statistic/EndGamePanel"}},
  };
  auto& manager = engine::GameObject::Create("UIManager").AddComponent<ui::UIManager>();
  for (const auto& layer : kLayers) {
    L::Layer groups;
    for (const char* path : layer.paths) {
      if (!path) break;
      engine::Transform* found = Layouts::Find(hud, path);
      if (!found) continue;
      engine::GameObject& go = found->gameObject();
      auto* group = go.GetComponent<engine::CanvasGroup>();
      groups.emplace_back(group ? *group : go.AddComponent<engine::CanvasGroup>());
    }
    manager.SetLayer(layer.id, std::move(groups));
  }
}

// What every game scene holds: the fader, the mode, the mob registry and pool bridge, the camera, the HUD
// with the movement joystick, the teleports' black screen and the dialogue window, and the director with
// its spawn point (returned); a level's HUD also lists the world's objectives, with their banner, and the
// quests the level can advance.
engine::GameObject& BuildGameScene(bool level = false, engine::Transform** hudSafeArea = nullptr,
                                   bool ownRunEnd = false) {
  Layouts::Instantiate("SceneFader", nullptr);
  engine::GameObject::Create("GameModeController").AddComponent<run::GameModeController>();
  engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
  engine::GameObject::Create("PlayersCombatState").AddComponent<run::PlayersCombatState>();
  // Networked mobs, projectiles and effects come from and go back to the pools.
  engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
  devtools::AddDebugConsoleTools();

  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.set_tag("MainCamera");
  camera.AddComponent<engine::Camera>();
  // Over the origin until it has a hero to follow.
  camera.AddComponent<hud::CameraController>().SetPosition(engine::Vector3(0));
  // Scenery between the camera and the hero it looks at turns see-through: the ray reaches as far
  // as the hero stands in this window.
  camera.AddComponent<effects::ClearSightCamera>().SetDistanceToPlayer(glm::length(engine::OverheadView::Offset()) *
                                                                       hud::CameraController::AspectPullBack());

  engine::GameObject::Create("CursorController").AddComponent<hud::CursorController>();
  // What the pointer's ray finds for a refused skill's tooltip: a plane just under every floor, on
  // a layer nothing else looks for.
  engine::GameObject& pointerPlane = engine::GameObject::Create("PointerPlane");
  pointerPlane.set_layer(engine::PhysicsLayers::PointerPlane);
  pointerPlane.transform().set_position(engine::Vector3(0, -0.3f, 0));
  pointerPlane.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(4000, 0.02f, 4000));
  engine::GameObject* hud = Layouts::Instantiate("HudScreen", nullptr);
  if (hud) {
    hud->AddComponent<ui::RootCanvas>();
    hud->AddComponent<hud::CoolDownPanelController>();
  }
  // The off-screen marks, over the HUD's widgets.
  if (hud) {
    engine::UiBuilder indicators = engine::UiBuilder(*hud).Child("EnemyIndicator");
    indicators.Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0));
    indicators.object().AddComponent<hud::EnemyIndicator>();
  }
  engine::Transform* safeArea = Layouts::Find(hud, "SafeArea");
  if (hudSafeArea) *hudSafeArea = safeArea;
  Layouts::Instantiate("Joystick", safeArea);
  if (engine::GameObject* fireButton = Layouts::Instantiate("FireButton", safeArea)) {
    fireButton->AddComponent<ui::UIHider>();
  }
  Layouts::Instantiate("DialogueWindow", safeArea);
  // The developer console is part of the HUD only in a developer build's session.
  if (hud && devtools::DeveloperSetting::IsOn()) Layouts::Instantiate("ConsolePanel", Layouts::Find(hud, "Console"));
  // With the hero's other widgets, which the open map hides.
  Layouts::Instantiate("HudHealthBar", Layouts::Find(hud, "SafeArea/HeroUI"));
  engine::GameObject* currencies = Layouts::Instantiate("RunCurrencies", safeArea);
  Layouts::Instantiate("Crystals", currencies ? &currencies->transform() : nullptr);
  Layouts::Instantiate("Gold", currencies ? &currencies->transform() : nullptr);
  Layouts::Instantiate("Tokens", safeArea);
  Layouts::Instantiate("WaveTimer", safeArea);
  Layouts::Instantiate("SlotBar", safeArea);
  engine::GameObject* actionBar = Layouts::Instantiate("ActionBar", safeArea);
  Layouts::Instantiate("ApplyPerkPanel", safeArea);
  Layouts::Instantiate("BossHpBar", safeArea);
  Layouts::Instantiate("LevelPanel", safeArea);
  Layouts::Instantiate("GuildLevelPanel", safeArea);
  Layouts::Instantiate("PhotonStatisticPanel", safeArea);
  Layouts::Instantiate("BuffsPanel", safeArea);
  Layouts::Instantiate("EmojiPanel", safeArea);
  if (engine::GameObject* chat = Layouts::Instantiate("GUIChatController", safeArea)) {
    chat->GetComponent<social::GUIChatController>()->set_isInGame(true);
    chat->AddComponent<social::ChatSystemComands>();
  }
  if (hud::DebugPanel::IsAllowed()) Layouts::Instantiate("DebugPanel", safeArea);
  // The new player's one-off hints; the ultimate's follows the ultimate's slot.
  engine::GameObject* hints = Layouts::Instantiate("StartTooltips", safeArea);
  if (auto* controller = hints ? hints->GetComponent<settings::StartTooltipsController>() : nullptr) {
    controller->SetUltTooltipPoint(Layouts::Find(actionBar, "Slots/Ultimate"));
  }
  if (level) {
    if (engine::GameObject* objectives = Layouts::Instantiate("ProgressPanelTutorial", safeArea)) {
      objectives->GetComponent<hud::ProgressPanelTutorial>()->SetRewards(dungeon::DungeonScene::CurrentLevelMap().objectives);
    }
    Layouts::Instantiate("ProgressPanel", safeArea);
    Layouts::Instantiate("ObjectivesTutorial", safeArea);
    Layouts::Instantiate("LevelChestPanel", safeArea);
    Layouts::Instantiate("BossStatisticPanel", safeArea);
  }
  // The room map's small map sits among the HUD's widgets, under the run's windows; its window
  // rises over them all while open.
  Layouts::Instantiate("RoomMapWindow", safeArea);
  // Over the small map for its few seconds.
  Layouts::Instantiate("ApplyPowerupPanel", safeArea);
  // Over the whole HUD, notch included.
  Layouts::Instantiate("MapBlackScreen", hud ? &hud->transform() : nullptr);
  // A heroic or last-stand run draws its hero at random: the draw spins over the HUD once the level
  // has loaded, and its end has the girl open her perks.
  if (const run::GameModeType mode = run::GameModeController::GetMode();
      mode == run::GameModeType::time || mode == run::GameModeType::survival) {
    Layouts::Instantiate("RandomHeroAnimationPanel", safeArea);
  }
  BuildRunEndWindows(hud, safeArea, !ownRunEnd);

  engine::GameObject::Create("InventoryController").AddComponent<items::InventoryController>();
  // The first level's draw stays for the run; a later level's copy goes at once.
  engine::GameObject::Create("ScrollsController").AddComponent<player::ScrollsController>();
  // Under the level-up window, which the hero's window opens.
  Layouts::Instantiate("PausePanel", safeArea);
  Layouts::Instantiate("LeaveRunPanel", safeArea);
  Layouts::Instantiate("HeroStatsWindow", safeArea);
  // The trader's windows cover the hero-stats button with their dimmers.
  Layouts::Instantiate("TraderPanel", safeArea);
  Layouts::Instantiate("ItemSellWindow", safeArea);
  // A spell book's choice, and the librarian scroll's, over the hero window's button.
  if (engine::GameObject* skillLevel = Layouts::Instantiate("SkillLevelPanel", safeArea)) {
    skillLevel->AddComponent<ui::SkillLevelGamepadController>();
  }
  Layouts::Instantiate("ScrollOfLibrarianPanel", safeArea);
  // Asks for a rating when the hero window closes after a milestone.
  Layouts::Instantiate("RateUsWindow", safeArea);
  // Its choice is set up before the hero spawn marks the effects it starts with as taken.
  if (engine::GameObject* levelUp = Layouts::Instantiate("LevelUpPanel", safeArea)) levelUp->AddComponent<ui::LevelUpPerksJostik>();
  Layouts::Instantiate("PirateLuckPanel", safeArea);
  // The jinn's and the girl's choices, over the level-up window whose perk buttons they reuse.
  Layouts::Instantiate("BlessingPanel", safeArea);
  Layouts::Instantiate("GirlPanel", safeArea);
  // The ifrit's offers; its item buy window opens over it.
  Layouts::Instantiate("IfritPanel", safeArea);
  Layouts::Instantiate("ItemBuyPanel", safeArea);
  // Over the level-up window the level-up that did the task opens; it takes no touches.
  if (level) {
    Layouts::Instantiate("EndTaskPanel", safeArea);
    Layouts::Instantiate("ObjectiveDoneAnim", safeArea);
  }
  // Over the run's windows; the pause window's options button opens it, and while it shows it counts
  // among the HUD's windows and the game knows a menu is up; its chosen tab's header is painted, and
  // the pad finds its way through its tabs and rows.
  if (engine::GameObject* options = BuildOptionsPanel(safeArea, hud)) {
    options->AddComponent<ui::SettingsWindowController>();
    options->AddComponent<ui::SettingsTabController>();
    options->AddComponent<ui::GamepadSettingsController>();
  }
  // The pad's help and cursor, over the run's windows; the help opens only while none is open.
  Layouts::Instantiate("GamepadHelp", safeArea);
  // The room connection's state: another player gone, this client reconnecting.
  Layouts::Instantiate("PlayerDisconnectPanel", safeArea);
  Layouts::Instantiate("ReconnectingPanel", safeArea);
  BuildUIManager(hud);
  engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
  engine::GameObject::Create("StatisticController").AddComponent<progression::StatisticController>();
  engine::GameObject& spawnPoint = engine::GameObject::Create("SpawnPoint");
  spawnPoint.set_tag("SpawnPoint");
  return spawnPoint;
}

// A solid the hero stands on or walks into, drawn as the box it is.
void Solid(engine::Transform& parent, const char* name, int layer, engine::Vector3 center, engine::Vector3 size,
           engine::Color color) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent);
  go.set_layer(layer);
  go.transform().set_position(center);
  go.AddComponent<engine::BoxCollider>().set_size(size);
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, size, color);
}

}  // namespace

// A walled square room around the origin, where the scene's spawn point stands.
void BuildWalledRoom(const char* name, float side) {
  constexpr float kWallHeight = 3.0f;
  constexpr float kWall = 0.5f;
  constexpr engine::Color kFloorColor{0.46f, 0.43f, 0.38f};
  constexpr engine::Color kWallColor{0.58f, 0.55f, 0.50f};
  engine::Transform& room = engine::GameObject::Create(name).transform();
  Solid(room, "Floor", engine::PhysicsLayers::Default, engine::Vector3(0, -0.1f, 0), engine::Vector3(side, 0.2f, side),
        kFloorColor);
  const float edge = (side + kWall) * 0.5f;
  const engine::Vector3 alongX(side + 2 * kWall, kWallHeight, kWall);
  const engine::Vector3 alongZ(kWall, kWallHeight, side);
  Solid(room, "WallNorth", engine::PhysicsLayers::Walls, engine::Vector3(0, kWallHeight / 2, edge), alongX, kWallColor);
  Solid(room, "WallSouth", engine::PhysicsLayers::Walls, engine::Vector3(0, kWallHeight / 2, -edge), alongX, kWallColor);
  Solid(room, "WallEast", engine::PhysicsLayers::Walls, engine::Vector3(edge, kWallHeight / 2, 0), alongZ, kWallColor);
  Solid(room, "WallWest", engine::PhysicsLayers::Walls, engine::Vector3(-edge, kWallHeight / 2, 0), alongZ, kWallColor);
}

namespace {

void BuildTutorialScene(engine::Scene&) {
  engine::Transform* safeArea = nullptr;
  BuildGameScene(false, &safeArea);
  BuildWalledRoom("TutorialRoom", 24.0f);
  Layouts::Instantiate("TutorialScreen", nullptr);
  TutorialLevel::Build(safeArea);
}

// The trials' and the expedition's level: the director builds it from the chunk seed with the
// generator; the entrance chunk's spawn point becomes the heroes' once it stands.
void BuildChunkLevelScene(engine::Scene&) {
  engine::GameObject& sceneSpawnPoint = BuildGameScene();
  sceneSpawnPoint.set_tag("Untagged");
  engine::GameObject::Create("Room").AddComponent<dungeon::Room>();
  dungeon::DungeonScene::RegisterTemplates();
  dungeon::RegisterLevelChestTemplates();
  RegisterChunkTemplates();
  engine::GameObject& level = engine::GameObject::Create("Level");
  auto& surface = level.AddComponent<engine::NavMeshSurface>();
  surface.settings().cellSize = 1.0f;
  surface.settings().cellHeight = 0.2f;
  surface.settings().monotoneRegions = true;
  surface.settings().filterLedgeSpans = false;
  surface.settings().detailSampling = false;
  auto& generator = engine::GameObject::Create("DungeonGenerator").AddComponent<dungeon::DungeonGenerator>();
  generator.SetLevel(&level);
  dungeon::DungeonGenerator::Prefabs prefabs{dungeon::OreTemplates::kGoldOre, dungeon::OreTemplates::kItemResourceOre,
                                             dungeon::kLevelChestTemplate, {}};
  for (const core::PowerupTemplates::PowerupTemplate& powerup : core::PowerupTemplates::Get().powerups) {
    prefabs.powerups.push_back(powerup.name);
  }
  generator.SetPrefabs(std::move(prefabs));
  engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
  engine::GameObject::Create("LevelMusicController")
      .AddComponent<settings::LevelMusicController>()
      .SetMusic("bossIntroMusic", "bossMusic", kSwitchMusicTime);
  auto& shadows = engine::GameObject::Create("ShadowsSearcher").AddComponent<settings::ShadowsSearcher>();
  shadows.set_materialsToSearch({settings::Shadow::Material()});
}

void BuildLevelScene(engine::Scene&) {
  // Handed over: nothing of a scene being built is found by tag before it wakes.
  engine::GameObject& spawnPoint = BuildGameScene(true);
  // The run room is created closed; the level's room opens it to the other players.
  engine::GameObject::Create("Room").AddComponent<dungeon::Room>();
  // The level's own templates follow the world being played.
  dungeon::DungeonScene::RegisterTemplates();
  dungeon::DungeonScene::Build(&spawnPoint);
  engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
  // The level's own tracks come with each dungeon build; the boss tracks are the scene's.
  engine::GameObject::Create("LevelMusicController")
      .AddComponent<settings::LevelMusicController>()
      .SetMusic("bossIntroMusic", "bossMusic", kSwitchMusicTime);
  // The level's blob shadows follow the quality presets once the level stands.
  auto& shadows = engine::GameObject::Create("ShadowsSearcher").AddComponent<settings::ShadowsSearcher>();
  shadows.set_materialsToSearch({settings::Shadow::Material()});
  shadows.set_isSearchOnRuntime(true);
  engine::GameObject& combine = engine::GameObject::Create("MeshCombiner");
  combine.AddComponent<engine::MeshCombiner>();
  combine.AddComponent<settings::MeshCombineController>();
}

// The survival arena: a game scene around one wide walled floor.
// The survival level: the game scene and the level's parts over it; its arena comes in beside it.
void BuildSurvivalScene(engine::Scene&) {
  engine::Transform* safeArea = nullptr;
  BuildGameScene(false, &safeArea);
  // The waves draw on every world's mobs.
  dungeon::DungeonScene::RegisterTemplates();
  BuildSurvivalLevel(safeArea);
}

// A last stand: the level's flow over the game scene; its loader brings the event's arena in.
void BuildLastStandScene(engine::Scene&) {
  engine::Transform* safeArea = nullptr;
  BuildGameScene(false, &safeArea);
  // Its waves draw on every world's mobs.
  dungeon::DungeonScene::RegisterTemplates();
  BuildLastStandLevel(safeArea);
}

// A time-mode run: the game scene, the level's parts over it and the run's panels on its HUD, whose
// end panel alone reports the run's points.
void BuildTimeModeScene(engine::Scene&) {
  engine::Transform* safeArea = nullptr;
  BuildGameScene(false, &safeArea, true);
  // The run's waves and elites come from every world's mobs.
  dungeon::DungeonScene::RegisterTemplates();
  BuildTimeModeLevel(safeArea);
  BuildTimeModePanels(safeArea);
}

// The training mode: the game scene with the controller that marks the run as training and brings
// its level in; the practice mobs come from every world's.
void BuildTrainingModeScene(engine::Scene&) {
  BuildGameScene();
  dungeon::DungeonScene::RegisterTemplates();
  engine::GameObject::Create("TrainingModeLevelController").AddComponent<modes::TrainingModeLevelController>();
}

// The developer's playground: the game scene around its test floor; the packs and bosses it calls
// up come from every world's.
void BuildPlaygroundScene(engine::Scene&) {
  engine::Transform* safeArea = nullptr;
  engine::GameObject& heroStart = BuildGameScene(false, &safeArea);
  dungeon::DungeonScene::RegisterTemplates();
  BuildPlaygroundLevel(heroStart, safeArea);
}

// Where a room scene's heroes arrive, and where the level scene's first hero stands.
constexpr engine::Vector3 kRoomSpawnPoint{0.0f, 0.0f, -7.0f};
// The rooms a level is played through; a level starts at its world's room.
constexpr int kRoomScenes = 12;

// One room of a level played room by room: a walled square with its spawn point and, against the
// far wall, the door the party leaves it by, which glows while open.
void BuildRoomScene(engine::Scene&) {
  constexpr engine::Vector3 kDoorScale{4.0f, 4.0f, 2.0f};
  BuildWalledRoom("Room", 20.0f);
  engine::GameObject& spawnPoint = engine::GameObject::Create("SpawnPoint");
  spawnPoint.set_tag("SpawnPoint");
  spawnPoint.transform().set_position(kRoomSpawnPoint);
  engine::GameObject& door = engine::GameObject::Create("Door");
  door.transform().set_position(engine::Vector3(0.0f, 0.0f, 7.0f));
  door.transform().set_localScale(kDoorScale);
  door.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(1.0f, 0.75f, 0.2f),
                                             engine::Color{0.40f, 0.26f, 0.16f}, engine::Vector3(0.0f, 0.375f, 0.9f));
  engine::GameObject& fx = engine::GameObject::Create("OpenFx", &door.transform());
  fx.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.8f, 0.6f, 0.1f),
                                           engine::Color{0.45f, 0.85f, 1.0f}, engine::Vector3(0.0f, 0.3f, 0.75f));
  door.AddComponent<dungeon::Door>().set_fx(&fx);
}

// The level played room by room: the game scene and its level, which loads the rooms.
void BuildRoomsLevelScene(engine::Scene&) {
  engine::GameObject& spawnPoint = BuildGameScene();
  spawnPoint.transform().set_position(kRoomSpawnPoint);
  auto& level = engine::GameObject::Create("Level").AddComponent<run::Level>();
  if (engine::GameObject* blackScreen = engine::GameObject::Find("MapBlackScreen")) {
    level.set_mapBlackScreenCnvsGrp(blackScreen->GetComponent<engine::CanvasGroup>());
  }
}

// The stand that shows the current hero in the hub, on a plinth beside the spawn.
void BuildHeroStand() {
  constexpr engine::Vector3 kStandPosition{3.0f, 0.0f, 3.0f};
  constexpr float kPlinthHeight = 0.4f;
  engine::GameObject& stand = engine::GameObject::Create("HeroPlace");
  stand.transform().set_position(kStandPosition + engine::Vector3(0, kPlinthHeight, 0));
  Solid(stand.transform(), "Plinth", engine::PhysicsLayers::Walls, kStandPosition + engine::Vector3(0, kPlinthHeight / 2, 0),
        engine::Vector3(1.6f, kPlinthHeight, 1.6f), engine::Color{0.35f, 0.33f, 0.45f});
  AddHeroStand(stand);
}

// One hub portal: its use volume and disc, its trigger and its hold-together point.
run::PortalToLevel& BuildHubPortal(const char* name, engine::Vector3 position, engine::Color color,
                                   run::PortalToLevel::Links links) {
  engine::GameObject& go = engine::GameObject::Create(name);
  go.transform().set_position(position);
  run::LevelEndPointInteract::AddPortalBody(go, color);
  links.startNextLvlTrigger = &go.AddComponent<dungeon::Trigger>();
  links.levelEndPointInteract = &go.AddComponent<run::LevelEndPointInteract>();
  links.levelEndPointInteract->SetTrigger(links.startNextLvlTrigger, 0);
  engine::GameObject& label = engine::GameObject::Create("NameLabel", &go.transform());
  label.AddComponent<run::PortalNameAndDifficult>().SetLevelName(links.levelName);
  links.portalNameAndDifficult = &label;
  auto& portal = go.AddComponent<run::PortalToLevel>();
  portal.Setup(links);
  return portal;
}

// The obelisk's model behind its hold point: a stone that rises out of its plinth with two rings of
// spinning blocks, and beside each hub portal a locker whose top lifts once that portal is done.
run::ObeliskModelController& BuildObeliskModel(engine::Transform& obelisk, const std::vector<run::PortalToLevel*>& portals,
                                               run::PortalToLevel& finalPortal) {
  constexpr engine::Vector3 kModelPosition{0.0f, 0.0f, -10.5f};
  constexpr engine::Color kStoneColor{0.3f, 0.3f, 0.38f};
  constexpr engine::Color kBlockColor{0.45f, 0.6f, 0.95f};
  constexpr engine::Color kLockerColor{0.4f, 0.38f, 0.34f};
  constexpr float kBlockOrbit = 0.9f;
  Solid(obelisk, "Plinth", engine::PhysicsLayers::Walls, kModelPosition + engine::Vector3(0, 0.5f, 0), engine::Vector3(1.4f, 1.0f, 1.4f),
        kStoneColor);
  engine::GameObject& model = engine::GameObject::Create("Model", &obelisk);
  model.transform().set_position(kModelPosition);
  try {
    const auto& clips = engine::DataAssets::Load<engine::AnimatorController>("dungeon/ObeliskAnimator.json");
    model.AddComponent<engine::Animator>().set_runtimeAnimatorController(
        std::shared_ptr<const engine::AnimatorController>(&clips, [](const engine::AnimatorController*) {}));
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Obelisk animator not read, the obelisk cannot rise: ") + error.what());
  }
  model.AddComponent<dungeon::ObeliskAnimationEvents>();
  model.AddComponent<run::ObeliskSounder>();
  engine::GameObject& stone = engine::GameObject::Create("Stone", &model.transform());
  stone.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.8f, 3.0f, 0.8f), kStoneColor);
  run::ObeliskModelController::Links links;
  links.finalPortal = &finalPortal;
  links.stone = &stone.transform();
  links.sunkHeight = -0.6f;
  links.upHeight = 2.5f;
  // Each ring turns its blocks about the stone; they start spread around it.
  for (const auto& [ring, height, speed] : {std::tuple{"BlocksLow", 0.4f, 45.0f}, std::tuple{"BlocksHigh", 1.2f, -30.0f}}) {
    engine::GameObject& part = engine::GameObject::Create(ring, &stone.transform());
    auto& rotation = part.AddComponent<run::ObeliskPartRotation>();
    for (int b = 0; b < 3; ++b) {
      engine::GameObject& pivot = engine::GameObject::Create("Block" + std::to_string(b), &part.transform());
      pivot.transform().set_localPosition(engine::Vector3(0, height, 0));
      engine::GameObject& cube = engine::GameObject::Create("Cube", &pivot.transform());
      const float angle = engine::Mathf::Deg2Rad * 120.0f * static_cast<float>(b);
      cube.transform().set_localPosition(engine::Vector3(std::cos(angle), 0, std::sin(angle)) * kBlockOrbit);
      cube.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.3f), kBlockColor);
      rotation.AddBlock(pivot.transform(), speed);
    }
    links.rotationParts.push_back(&rotation);
  }
  for (std::size_t i = 0; i < portals.size(); ++i) {
    engine::GameObject& locker = engine::GameObject::Create("Locker" + std::to_string(i));
    locker.transform().set_position(portals[i]->transform().position() + engine::Vector3(2.2f, 0, 0));
    engine::GameObject& post = engine::GameObject::Create("Post", &locker.transform());
    post.transform().set_localPosition(engine::Vector3(0, 0.5f, 0));
    post.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.4f, 1.0f, 0.4f), kLockerColor);
    engine::GameObject& top = engine::GameObject::Create("Top", &locker.transform());
    top.transform().set_localPosition(engine::Vector3(0, 1.1f, 0));
    top.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(0.6f, 0.2f, 0.6f), kBlockColor);
    auto& guard = locker.AddComponent<run::ObeliskLocker>();
    guard.Setup({.index = static_cast<int>(i), .animSpeed = 0.8f, .lockerTop = &top.transform(),
                 .unlockPosition = top.transform().position() + engine::Vector3(0, 1.1f, 0), .portal = portals[i]});
    links.lockers.push_back(&guard);
  }
  auto& controller = model.AddComponent<run::ObeliskModelController>();
  controller.Setup(links);
  return controller;
}

// The hub's obelisk with its hold-together point, gating the portals to the first levels of the
// world along the north wall, one for each level a run takes before its end point, and the final
// portal in the middle of the square.
void BuildHubPortals() {
  constexpr int kHubPortals = dungeon::RoomPlacer::kPortalsBeforeEndGame;
  constexpr engine::Color kPortalColor{0.35f, 0.55f, 1.0f};
  constexpr engine::Color kFinalPortalColor{0.95f, 0.8f, 0.3f};
  const std::vector<core::LevelDefinition>& levels = dungeon::DungeonScene::CurrentLevelMap().levelDefinitions;
  run::ObeliskController::Links obelisk;
  std::vector<run::PortalToLevel*> portals;
  for (int i = 0; i < kHubPortals && i < static_cast<int>(levels.size()); ++i) {
    const core::LevelDefinition& level = levels[static_cast<std::size_t>(i)];
    const std::string name = "PortalToLevel" + std::to_string(i);
    portals.push_back(&BuildHubPortal(name.c_str(), engine::Vector3(-10.0f + 10.0f * static_cast<float>(i), 0.05f, 14.0f),
                                              kPortalColor, {i, level.levelName, level.isAdvanced}));
  }
  run::PortalToLevel& finalPortal = BuildHubPortal("FinalPortal", engine::Vector3(0.0f, 0.05f, 6.0f), kFinalPortalColor,
                                                   {kHubPortals, run::GameManager::kFinalBossLevelName, false});
  // The developer console's "openfinalportal" shows it at once.
  if (devtools::ConsolePanelController* console = devtools::ConsolePanelController::Get()) {
    console->set_finalPortal(&finalPortal.gameObject());
  }
  engine::GameObject& go = engine::GameObject::Create("Obelisk");
  go.transform().set_position(engine::Vector3(0.0f, 0.05f, -8.0f));
  run::LevelEndPointInteract::AddPortalBody(go, engine::Color{0.6f, 0.6f, 0.7f});
  obelisk.modelController = &BuildObeliskModel(go.transform(), portals, finalPortal);
  obelisk.interactTrigger = &go.AddComponent<dungeon::Trigger>();
  obelisk.interact = &go.AddComponent<run::LevelEndPointInteract>();
  obelisk.interact->SetTrigger(obelisk.interactTrigger, 0);
  go.AddComponent<run::ObeliskController>().Setup(obelisk);
}

// The guild master on the square's east side: his zone opens the guild panel, and he speaks first
// while one of his dialogues is due.
engine::GameObject* BuildGuildMaster() {
  constexpr engine::Vector3 kGuildMasterAt{12.0f, 0.0f, 0.0f};
  dungeon::NpcTemplates::Register();
  engine::TemplateRef master = engine::TemplateRegistry::Get().Find(dungeon::NpcTemplates::kGuildMaster);
  return master ? &master->Instantiate(kGuildMasterAt, engine::Quat::Euler(0, -90.0f, 0)) : nullptr;
}

// The guild master's windows: his zone opens the choice, which opens the talent tree, the schemes or
// the atlas; the choice's close button stays over them and closes them all.
void BuildGuildMasterWindows(engine::Transform* overLayers, engine::GameObject* master) {
  engine::GameObject* talents = Layouts::Instantiate("TalentsWindow", overLayers);
  engine::GameObject* schemes = Layouts::Instantiate("SchemesWindow", overLayers);
  engine::GameObject* atlas = Layouts::Instantiate("AtlasWindow", overLayers);
  engine::GameObject* panel = Layouts::Instantiate("GuildMasterPanel", overLayers);
  // The random talent's reveal, over the talents window whose shop draws it.
  Layouts::Instantiate("RandomPerkPanel", overLayers);
  auto* guild = panel ? panel->GetComponent<ui::GuildMasterPanelController>() : nullptr;
  if (!guild) return;
  // The guild master offers the schemes himself; the talents window's own way to them is the menu's.
  if (engine::Transform* schemesButton = Layouts::Find(talents, "frame/schemesButton")) schemesButton->gameObject().SetActive(false);
  guild->choosePanel().Setup({atlas ? atlas->GetComponent<heroes::AtlasPanelController>() : nullptr,
                              talents ? talents->GetComponent<heroes::TalantsPanelController>() : nullptr,
                              schemes ? schemes->GetComponent<heroes::SchemesPanelController>() : nullptr});
  engine::Transform* mark = master ? master->transform().Find(dungeon::NpcTemplates::kGuildAttentionMark) : nullptr;
  guild->set_guildMasterAttentionMark(mark ? mark->GetComponent<hud::AttentionMark>() : nullptr);
}

// The portal master on the square's west side, there once freed, and along the west wall the
// portals his stones open, one for each stone of the world's levels, hidden until then.
void BuildPortalMaster() {
  constexpr engine::Vector3 kPortalMasterAt{-12.0f, 0.0f, 0.0f};
  constexpr engine::Color kStonePortalColor{0.7f, 0.3f, 0.95f};
  // Their numbers come after the obelisk's portals: each portal number is a scene view.
  constexpr int kFirstStonePortal = 10;
  constexpr float kStonePortalSpacing = 6.0f;
  dungeon::RegisterHostageTemplates();
  const std::vector<core::LevelDefinition>& levels = dungeon::DungeonScene::CurrentLevelMap().levelDefinitions;
  std::vector<run::PortalMasterPortalsController::Portal> entries;
  try {
    const core::PortalStonesMap& stones = core::PortalStonesMap::Get();
    for (const core::PortalStonesMap::PortalStoneData& stone : stones.portalsStonesData) {
      const auto level = std::find_if(levels.begin(), levels.end(),
                                      [&](const core::LevelDefinition& l) { return l.levelName == stone.dropInLevel; });
      if (level == levels.end()) continue;  // another world's stone
      const int n = static_cast<int>(entries.size());
      const std::string name = "StonePortal" + std::to_string(n);
      run::PortalToLevel& portal =
          BuildHubPortal(name.c_str(), engine::Vector3(-16.0f, 0.05f, -6.0f + kStonePortalSpacing * static_cast<float>(n)),
                         kStonePortalColor, {kFirstStonePortal + n, level->levelName, level->isAdvanced});
      portal.gameObject().SetActive(false);
      entries.push_back({stone.portalName, engine::Ref<engine::GameObject>(&portal.gameObject())});
    }
    engine::GameObject::Create("PortalMasterPortals").AddComponent<run::PortalMasterPortalsController>().set_portals(std::move(entries));
    if (engine::TemplateRef master = engine::TemplateRegistry::Get().Find(stones.hostagePortalMaster)) {
      master->Instantiate(kPortalMasterAt, engine::Quaternion(1, 0, 0, 0));
    }
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("No portal master in the hub: ") + error.what());
  }
}

void BuildHubScene(engine::Scene&) {
  BuildGameScene();
  Layouts::Instantiate("PhotonConnectionProblemPanel", nullptr);
  // The hub's square until its own grounds are laid out.
  BuildWalledRoom("HubRoom", 40.0f);
  BuildHeroStand();
  BuildHubPortals();
  engine::GameObject* guildMaster = BuildGuildMaster();
  BuildPortalMaster();
  engine::GameObject::Create("Difficult").AddComponent<net::Difficult>();
  engine::GameObject::Create("HeroManager").AddComponent<player::HeroManager>();
  // Two screen layers: the hub's own controls, and the hero choice with the difficulty over them.
  engine::GameObject* mainUi = Layouts::Instantiate("HubScreen", nullptr);
  if (mainUi) mainUi->AddComponent<ui::OpenWindowEffectsController>();
  engine::Transform* exit = Layouts::Find(mainUi, "HudLayer/SafeArea/ExitButton");
  if (auto* button = exit ? exit->GetComponent<ui::SButton>() : nullptr) {
    engine::Listen(button->onClick(), button, [](ui::SButton&) {
      if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ExitCitadel();
    });
  }
  Layouts::Instantiate("RegionDropdown", Layouts::Find(mainUi, "HudLayer/SafeArea"));
  // The panel of the hub's name-based room party; the menu shows the messaging party's own views.
  Layouts::Instantiate("GroupPanel", Layouts::Find(mainUi, "HudLayer/SafeArea"));
  // The desktop build's store friends.
  const bool desktop = services::DesktopStore::Get().IsInitialized();
  if (desktop) Layouts::Instantiate("FriendPanel", Layouts::Find(mainUi, "HudLayer/SafeArea"));
  // The party panel's right-click menu.
  Layouts::Instantiate("ContextMenu", Layouts::Find(mainUi, "HudLayer/SafeArea"));
  engine::Transform* choiceLayer = Layouts::Find(mainUi, "HeroChoiceLayer/SafeArea");
  engine::GameObject* choice = Layouts::Instantiate("HeroChoice", choiceLayer);
  engine::GameObject* difficulty = Layouts::Instantiate("DifficultSelect", choiceLayer);
  // The pad moves over the offered heroes, the difficulty and the shown hero's perks.
  if (choice) {
    choice->AddComponent<ui::ChooseHeroGamepadController>().set_difficultSelect(
        difficulty ? difficulty->GetComponent<ui::DifficultSelect>() : nullptr);
  }
  // Over both layers, which the hero choice and the shop fade in and out: the party's disband
  // question and the kicked player's notice.
  engine::Transform* overLayers = mainUi ? &mainUi->transform() : nullptr;
  engine::GameObject* disband = Layouts::Instantiate("DisbandPanel", overLayers);
  engine::GameObject* kicked = Layouts::Instantiate("KickPanel", overLayers);
  // The window the party slots pick a store friend to invite from; the party panel asks it for a
  // name and the store friends list who is a friend already.
  if (desktop) {
    Layouts::Instantiate("OnlinePlayersPanel", overLayers);
    social::HubPartyLinks& links = engine::Singleton<social::HubPartyLinks>::Get();
    links.askPlayerName = [](social::HubPartyLinks::NameCallback callback, int slotId) {
      social::OnlinePlayersPanelController* window = social::OnlinePlayersPanelController::Get();
      if (!window) return;
      if (window->IsOpen()) {
        window->Hide();
      } else {
        window->Show();
      }
      window->GetPlayerName(std::move(callback), slotId);
    };
    links.hidePlayersWindow = [] {
      if (social::OnlinePlayersPanelController* window = social::OnlinePlayersPanelController::Get()) window->Hide();
    };
    links.isFriendExist = [](const std::string& name) {
      const social::FriendListController* friends = social::FriendListController::Get();
      return friends && friends->IsFriendExist(name);
    };
  }
  // The atlas's mob cards: their hub button opens the grid, which covers it, and its own button closes it.
  if (engine::GameObject* cards = Layouts::Instantiate("MobsCardsPanel", overLayers)) {
    engine::Ref<engine::CanvasGroup> group(cards->GetComponent<engine::CanvasGroup>());
    // Hidden, it takes no click over the hub either.
    if (engine::CanvasGroup* hidden = group.get()) hidden->SetShown(false);
    const auto showOn = [&group](engine::Transform* at, bool open) {
      auto* button = at ? at->GetComponent<ui::SButton>() : nullptr;
      if (!button) return;
      engine::Listen(button->onClick(), button, [group, open](ui::SButton&) {
        if (engine::CanvasGroup* shown = group.get()) shown->SetShown(open);
      });
    };
    showOn(Layouts::Find(mainUi, "HudLayer/SafeArea/MobCardsButton"), true);
    showOn(Layouts::Find(cards, "Frame/CloseButton"), false);
  }
  BuildGuildMasterWindows(overLayers, guildMaster);
  auto& hub = engine::GameObject::Create("CitadelManager").AddComponent<net::CitadelManager>();
  hub.SetSelectHeroController(choice ? choice->GetComponent<items::SelectHeroController>() : nullptr);
  const auto button = [](engine::GameObject* layout, std::string_view path) -> ui::SButton* {
    engine::Transform* found = Layouts::Find(layout, path);
    return found ? found->GetComponent<ui::SButton>() : nullptr;
  };
  if (disband) {
    hub.SetDisbandPanel(disband->GetComponent<engine::CanvasGroup>(), button(disband, "Frame/DisbandButton"),
                        button(disband, "Frame/CancelButton"));
  }
  if (kicked) {
    hub.SetKickPanelCnvsGr(kicked->GetComponent<engine::CanvasGroup>());
    hub.SetKickPanelOkBtn(button(kicked, "Frame/OkButton"));
  }
}
}  // namespace

void RegisterPlaygroundScene(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild(devtools::PlaygroundLevel::kScene, BuildPlaygroundScene);
}

void RegisterRunScenes(engine::SceneManager& sceneManager) {
  sceneManager.AddToBuild("Tutorial", BuildTutorialScene);
  sceneManager.AddToBuild("Generated", BuildLevelScene);
  RegisterTournamentScene(sceneManager, BuildLevelScene);
  sceneManager.AddToBuild("Expedition", BuildChunkLevelScene);
  sceneManager.AddToBuild("Trials", BuildChunkLevelScene);
  sceneManager.AddToBuild("\xD0\xA1itadel", BuildHubScene);
  sceneManager.AddToBuild("SurvivalMode", BuildSurvivalScene);
  RegisterSurvivalArena(sceneManager);
  sceneManager.AddToBuild("LastStand", BuildLastStandScene);
  sceneManager.AddToBuild("TimeMode", BuildTimeModeScene);
  RegisterTimeModeMaps(sceneManager);
  sceneManager.AddToBuild("TrainingMode", BuildTrainingModeScene);
  RegisterTrainingLevel(sceneManager);
  RegisterLastStandArenas(sceneManager);
  sceneManager.AddToBuild(kRoomsLevelScene, BuildRoomsLevelScene);
  sceneManager.AddToBuild(run::Level::kTutorialRoomScene, BuildRoomScene);
  for (int room = 1; room <= kRoomScenes; ++room) {
    sceneManager.AddToBuild(run::Level::kRoomScenePrefix + std::to_string(room), BuildRoomScene);
  }
}

}  // namespace scenes
