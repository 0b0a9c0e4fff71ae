/*
 * Sets up the tournament scene, the pad that starts its waves and the classes behind its two
 * windows. The scene's builder first runs the level builder it was given and then adds the
 * tournament's parts, which need the HUD to be there already. The end window, the board and the
 * controller are linked at that point: the board is handed to the window, and the window to the
 * controller through its setup.
 */
#include "src/scenes/TournamentScenes.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Layouts.h"
#include "src/dungeon/PlaceTrigger.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/WaveStarter.h"
#include "src/modes/tournament/LeaderboardController.h"
#include "src/modes/tournament/TournamentController.h"
#include "src/modes/tournament/TournamentEndWindowController.h"

namespace scenes {

namespace {

using Shape = engine::MeshShape::Shape;

// x and z are the pad's footprint and y is the height of the trigger above it, not the thickness
// of the mesh.
constexpr engine::Vector3 kStarterPad{3.0f, 1.0f, 3.0f};

}  // namespace

// A glowing pad in the room's middle: a hero stepping on it starts the next wave (on the master).
void RegisterTournamentTemplates() {
  // The name is read from a default Setup. The setup handed to the controller has to carry the
  // same name for the pad to be found.
  engine::TemplateRegistry::Get().Register(modes::TournamentController::Setup{}.waveStarter, [](engine::GameObject& go) {
    go.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(kStarterPad.x, 0.1f, kStarterPad.z),
                                             engine::Color{0.35f, 0.3f, 0.45f}, engine::Vector3(0, 0.05f, 0));
    engine::GameObject& glow = engine::GameObject::Create("InteractUI", &go.transform());
    // The glow is 2.4 across on a pad of 3, leaving a rim. Its top is at 0.08 + 0.06 = 0.14, above
    // the pad's 0.1, so the two surfaces do not flicker.
    glow.AddComponent<engine::MeshShape>().Set(Shape::Cylinder, engine::Vector3(kStarterPad.x * 0.8f, 0.12f, kStarterPad.z * 0.8f),
                                               engine::Color{1.0f, 0.55f, 0.2f}, engine::Vector3(0, 0.08f, 0));
    engine::GameObject& zone = engine::GameObject::Create("WaveStartTrigger", &go.transform());
    auto& area = zone.AddComponent<engine::BoxCollider>();
    area.set_size(kStarterPad);
    // Raised by half its height, so the box reaches from the floor at 0 up to 1.
    area.set_center(engine::Vector3(0, kStarterPad.y * 0.5f, 0));
    area.set_isTrigger(true);
    mobs::WaveStarter::Links links;
    links.waveStartTrigger = &zone.AddComponent<dungeon::PlaceTrigger>();
    links.interactUI = &glow;
    // Added after the zone and the glow, as the links point to both.
    go.AddComponent<mobs::WaveStarter>().Setup(links);
  });
}

namespace {

// The template is registered before the controller is created, and the controller comes last so
// that its setup already holds the end window.
void BuildTournamentRoom() {
  modes::TournamentController::Setup setup = modes::TournamentController::ShippedSetup();
  RegisterTournamentTemplates();
  // Found before the scene wakes: the HUD is built but not yet active.
  hud::HUDManager* hud = engine::FindObjectOfType<hud::HUDManager>(true);
  if (!hud) engine::Log::Error("Tournament: no HUD; its windows stand at the scene root");
  // The run's end opens its statistics windows too: the end window and the board stand over them
  // (the HUD's last children), or the player could never type a name.
  engine::Transform* over = hud ? &hud->transform() : nullptr;
  // With no HUD the parent is null and both windows are still created.
  engine::GameObject* end = engine::Layouts::Instantiate("TournamentEndWindow", over);
  engine::GameObject* board = engine::Layouts::Instantiate("TournamentLeaderboard", over);
  // Stays null when the layout gives no object or the object lacks the component; the setup then
  // carries a null end window.
  auto* window = end ? end->GetComponent<modes::TournamentEndWindowController>() : nullptr;
  if (window && board) window->set_leaderboardController(board->GetComponent<modes::LeaderboardController>());
  setup.endWindow = window;
  engine::GameObject::Create("TournamentController").AddComponent<modes::TournamentController>().Configure(setup);
}

}  // namespace

// The function pointer is copied into the lambda and called when the scene is built, so it must
// not be null. The level goes first, because the room's code searches for the HUD.
void RegisterTournamentScene(engine::SceneManager& sceneManager, void (*buildLevelScene)(engine::Scene&)) {
  sceneManager.AddToBuild(kTournamentScene, [buildLevelScene](engine::Scene& scene) {
    buildLevelScene(scene);
    BuildTournamentRoom();
  });
}

// Has to run before the tournament scene is built, since the room looks for the first two classes
// on the layouts it instantiates.
void RegisterTournamentPanels() {
  engine::Layouts::RegisterPanel<modes::TournamentEndWindowController>("TournamentEndWindowController");
  engine::Layouts::RegisterPanel<modes::LeaderboardController>("LeaderboardController");
  engine::Layouts::RegisterPanel<modes::LeaderboardItem>("LeaderboardItem");
}

}  // namespace scenes
