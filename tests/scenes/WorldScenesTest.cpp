/*
 * Loads the real scenes in a one-client world and checks what a player would meet there: the
 * camera, the hero, the built level and the hub's windows. The fixture registers the scenes and
 * offers helpers to join an offline room, load a scene and enter the hub. Most tests load a scene,
 * let world time pass until something is ready, then look objects up again and press real buttons
 * or publish events. A scene load destroys what is not kept, so pointers found before a load are
 * good afterwards only for kept objects. The hub tests depend on the roster and battle pass being
 * ready before the hub loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/GridMath.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Value.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/CardsDataBase.h"
#include "src/dungeon/objects/GuildMasterDialogueController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "engine/DeviceSettings.h"
#include "engine/ui/Button.h"
#include "realtime/NetworkView.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/hud/MobsCardsPanelController.h"
#include "src/mobskills/BossSpawner.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/progression/WorldsData.h"
#include "src/core/data/LevelDefinition.h"
#include "engine/render/SceneLight.h"
#include "engine/Color.h"
#include "src/effects/fx/HeroSelectFxController.h"
#include "src/heroes/HeroPlace.h"
#include "src/player/roster/HeroManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "engine/Mathf.h"
#include "engine/input/InputState.h"
#include "src/heroes/HeroesController.h"
#include "src/items/HeroIcon.h"
#include "src/items/SelectHeroController.h"
#include "src/net/rooms/CitadelEvents.h"
#include "src/net/rooms/CitadelManager.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/roster/HeroesConfigs.h"
#include "src/player/stats/PlayerParams.h"
#include "src/progression/BattlePassEvents.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/social/DisbandPanelGamepadController.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/PlayerSlotController.h"
#include "src/social/ui/GroupPanel.h"
#include "engine/ui/Text.h"
#include "tests/support/PanelLayouts.h"
#include "src/heroes/HeroDefinition.h"
#include "src/core/data/HeroModels.h"
#include "src/heroes/HeroesMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/CameraController.h"
#include "src/hud/FireButton.h"
#include "src/hud/OpenEndPanelEvent.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

// Each test gets a new world, and the context scope comes second because it refers to that world's
// client.
struct WorldScenes : ::testing::Test {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};

  void SetUp() override {
    scenes::RegisterScenes(world.client(0));
    // The screen checks below rest on this size: its centre is 640, 360.
    engine::Screen::SetSize(1280, 720);
  }
  void JoinOfflineRoom() {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    // Offline mode is set before the room is created, so no server is needed.
    client.set_offlineMode(true);
    client.CreateRoom("offline");
    // A failed assert leaves only this helper; the calling test goes on without a room.
    ASSERT_TRUE(world.RunUntil([&] { return client.inRoom(); }, 2.0));
  }
  void Load(const std::string& name) {
    engine::SceneManager::Get().LoadScene(name);
    // One step gives the new scene's objects a frame to start before a test looks for them.
    world.Step();
  }
  // The hub entered offline with the roster and the pass ready.
  void EnterHub() {
    // The roster has to exist before the event is published, as only a subscriber that is already
    // there hears it.
    engine::GameObject::Create("Roster").AddComponent<heroes::HeroesController>();
    core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
    JoinOfflineRoom();
    // The escaped bytes are part of the scene's name, so the same word typed with a plain C would
    // not match it.
    Load("\xD0\xA1itadel");
  }
};

TEST_F(WorldScenes, TheTutorialTheHubAndTheLevelLookThroughTheFollowingCamera) {
  for (const char* name : {"Tutorial", "\xD0\xA1itadel", "Generated"}) {
    SCOPED_TRACE(name);
    Load(name);
    // Looked up afresh for each scene, since the load replaces the camera.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->GetComponent<hud::CameraController>(), nullptr);
  }
}

TEST_F(WorldScenes, TheEndOfRunPanelHidesTheFireButton) {
  Load("Tutorial");
  hud::FireButton* button = hud::FireButton::GetFireButton();
  ASSERT_NE(button, nullptr);
  // Checked before the event as well, so the zero below is a change and not the starting state.
  EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(button->gameObject()), 1);
  core::GlobalEventManager::Get().GetEvent<hud::OpenEndPanelEvent>().Publish();
  // No step lies between publishing and checking: the panel's event hides the button at once.
  EXPECT_FLOAT_EQ(engine::CanvasGroup::GroupAlpha(button->gameObject()), 0);
  // An invisible button that still took raycasts would go on firing under the panel.
  EXPECT_FALSE(engine::CanvasGroup::GroupsAllowRaycasts(button->gameObject()));
}

TEST_F(WorldScenes, TheTutorialAndTheHubShowTheirHeroOnTheirFloorAtTheScreenCentreFromAbove) {
  // One room serves both scenes; it is joined first because the hero is a networked object.
  JoinOfflineRoom();
  struct Case {
    const char* scene;
    const char* room;
  };
  for (const Case& c : {Case{"Tutorial", "TutorialRoom"}, Case{"\xD0\xA1itadel", "HubRoom"}}) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    // Asks for the main camera on each call, so it never holds on to a camera from the scene
    // before.
    const auto followed = [] { return engine::Camera::main()->GetComponent<hud::CameraController>()->player(); };
    ASSERT_TRUE(world.RunUntil([&] { return followed() != nullptr; }, 10.0));
    world.RunFor(2.0);  // the camera settles on the hero

    const engine::GameObject& hero = *followed();
    // Looks for an active shape of the given kind anywhere below the object, so it does not depend
    // on the names of the model's parts.
    const auto drawn = [](const engine::GameObject& go, engine::MeshShape::Shape shape) {
      const auto& active = engine::MeshShape::Active();
      return std::any_of(active.begin(), active.end(), [&](const engine::MeshShape* s) {
        return s->shape() == shape && s->transform().IsChildOf(go.transform());
      });
    };
    EXPECT_TRUE(drawn(hero, engine::MeshShape::Shape::Capsule));
    const engine::GameObject* room = engine::GameObject::Find(c.room);
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(drawn(*room, engine::MeshShape::Shape::Box));

    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 toHero = hero.transform().position() - camera.transform().position();
    const float distance = glm::length(toHero);
    // Forward points down at the hero, so its y is negative; a y of -0.82, for example, gives a
    // pitch of about 55 degrees.
    const float pitch = glm::degrees(std::asin(-camera.transform().forward().y));
    EXPECT_GE(distance, 12.0f);
    EXPECT_LE(distance, 15.0f);
    EXPECT_GE(pitch, 50.0f);
    EXPECT_LE(pitch, 60.0f);
    // The distance and pitch alone would also hold for a camera looking past the hero; the
    // projection shows that it is centred, within 20 pixels.
    const engine::Vector3 onScreen = camera.WorldToScreenPoint(hero.transform().position());
    EXPECT_NEAR(onScreen.x, 640.0f, 20.0f);
    EXPECT_NEAR(onScreen.y, 360.0f, 20.0f);
  }
}

TEST_F(WorldScenes, TheLevelSeatsItsHeroAtTheStartRoomsSpawnPointWithTheCameraOverIt) {
  backend::NetworkPrefs::SetInt("TutorialPassed", 1);  // as a player reaches a run level
  JoinOfflineRoom();
  Load("Generated");
  const auto built = [] {
    // The level counts as built when the spawn cell is chosen, the grid model exists and the hero
    // has been created. These come about over several frames, so each is tested for null on every
    // poll.
    const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
    const auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
    return director && director->playerSpawnCellId() >= 0 && dungeon && dungeon->model() &&
           run::GameManager::FindKeptHero();
  };
  ASSERT_TRUE(world.RunUntil(built, 20.0));
  world.RunFor(3.0);  // the loading screen ends and the camera settles

  // One spawn point: the one the start room moved is the one the director seats the hero at.
  ASSERT_EQ(engine::GameObject::FindGameObjectsWithTag("SpawnPoint").size(), 1u);
  const engine::GameObject& hero = *run::GameManager::FindKeptHero();
  const engine::Vector3 at = hero.transform().position();
  const engine::grid::GridDungeonModel& model = *engine::FindObjectOfType<engine::grid::Dungeon>()->model();
  // The hero's world position is turned into a grid cell; a null cell means it stands outside
  // every room and corridor.
  const engine::grid::Cell* cell = model.GetCellAt(engine::grid::GridMath::WorldToGrid(at));
  ASSERT_NE(cell, nullptr) << "the hero stands outside the level at " << at.x << ", " << at.z;
  EXPECT_EQ(cell->id, engine::Singleton<dungeon::LevelBuildDirector>::Get()->playerSpawnCellId());
  const engine::Vector3 spawn = engine::GameObject::FindWithTag("SpawnPoint")->transform().position();
  // Compared on the floor plane only, because the hero and the spawn point may differ in height.
  EXPECT_LT(glm::distance(engine::Vector2(at.x, at.z), engine::Vector2(spawn.x, spawn.z)), 1.0f);

  const engine::Vector3 onScreen = engine::Camera::main()->WorldToScreenPoint(at);
  EXPECT_NEAR(onScreen.x, 640.0f, 20.0f);
  EXPECT_NEAR(onScreen.y, 360.0f, 20.0f);
}

TEST_F(WorldScenes, TheFourthWorldsLevelIsBuiltFromItsMapUnderItsLightAndItsEndRoomBringsItsBoss) {
  backend::NetworkPrefs::SetInt("TutorialPassed", 1);
  // World numbers count from zero, so 3 is the fourth world, and its levels are named level_3_1
  // and level_3_2.
  core::WorldsData::SetWorldNumber(3);
  JoinOfflineRoom();
  Load("Generated");
  const auto built = [] {
    const auto* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
    const auto* rooms = engine::Singleton<dungeon::RoomsController>::Get();
    // The end room is part of the condition because the boss checks below depend on it.
    return director && director->playerSpawnCellId() >= 0 && rooms && rooms->endRoom() && run::GameManager::FindKeptHero();
  };
  ASSERT_TRUE(world.RunUntil(built, 20.0));
  // The world's first level leads in without a boss; the second ends at one.
  dungeon::LevelBuildDirector& director = *engine::Singleton<dungeon::LevelBuildDirector>::Get();
  EXPECT_EQ(director.GetCurrentLevelDefinition()->levelName, "level_3_1");
  EXPECT_TRUE(director.GetCurrentLevelDefinition()->bosses.empty());
  // The spawner is looked for while the first level stands; the same search has to come back empty
  // on the second.
  EXPECT_TRUE(world.RunUntil([] { return engine::FindObjectOfType<mobskills::BossSpawner>() != nullptr; }, 5.0))
      << "a level without bosses summons one at its arena";
  director.StartNextLvl(0);
  // Searches the current rooms on each call, because the next level replaces them. The boss name
  // must be filled, so an end room without a boss does not end the wait early.
  const auto bossEndRoom = []() -> dungeon::RoomPlacer* {
    const auto* rooms = engine::Singleton<dungeon::RoomsController>::Get();
    if (!rooms) return nullptr;
    for (const auto& [cell, placer] : rooms->rooms()) {
      if (placer && placer->isEndRoom() && !placer->bossName().empty()) return placer.get();
    }
    return nullptr;
  };
  ASSERT_TRUE(world.RunUntil([&] { return bossEndRoom() != nullptr; }, 20.0));
  // Fetched again after the change of level, since the director now points to another definition.
  const core::LevelDefinition* level = director.GetCurrentLevelDefinition();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelName, "level_3_2");

  const engine::SceneLight& light = engine::SceneLight::Get();
  // Turns the level's colour text into a colour for comparison. It uses EXPECT because an ASSERT
  // cannot be used in a function that returns a value.
  const auto parsed = [](const std::string& text) {
    engine::Color color;
    EXPECT_TRUE(engine::TryParseHtmlString(text, color)) << text;
    return color;
  };
  EXPECT_EQ(light.color, parsed(level->baseLightColor));
  EXPECT_EQ(light.skyColor, parsed(level->skyColor));
  EXPECT_EQ(light.equatorColor, parsed(level->equatorColor));
  EXPECT_EQ(light.groundColor, parsed(level->groundColor));
  EXPECT_EQ(light.cookie, level->cookie);
  // Without this, the comparisons above could pass on a level whose colours happen to equal the
  // defaults.
  EXPECT_NE(light.skyColor, engine::SceneLight{}.skyColor) << "the level's light, not the default";

  // Polled and not checked once, as the first level's spawner may need some frames to go.
  EXPECT_TRUE(world.RunUntil([] { return engine::FindObjectOfType<mobskills::BossSpawner>() == nullptr; }, 5.0))
      << "the end room's own boss is the only one";
  dungeon::RoomPlacer* end = bossEndRoom();
  EXPECT_EQ(end->bossName(), "MirekingBoss");
  end->StartSpawn();
  const auto bossOut = [] {
    for (engine::GameObject* mob : engine::GameObject::FindGameObjectsWithTag("Mob")) {
      // Compares only the start of the name, since an instance can carry a suffix, as in
      // MageModel(Clone).
      if (mob->name().rfind("MirekingBoss", 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(world.RunUntil(bossOut, 5.0));
}

TEST_F(WorldScenes, AHeroStandsInItsCatalogueColourAndAnUnknownOneInTheDefault) {
  JoinOfflineRoom();
  struct Case {
    const char* hero;
    engine::Color color;
  };
  const Case cases[] = {
      {"tkMage", core::HeroesMap::Get().Find("Mage")->color},
      {"NoSuchHero", core::HeroDefinition::kDefaultColor},
  };
  // If the catalogue colour were the default, both cases would expect the same and prove nothing.
  ASSERT_NE(cases[0].color, core::HeroDefinition::kDefaultColor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    // The last of the four values is the hero's name, which decides the colour; the first is the
    // model's name.
    engine::GameObject* hero = realtime::RealtimeClient::Get().Instantiate(
        "Hero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
        engine::ValueArray{engine::Value(std::string("model")), engine::Value(100.0f), engine::Value(10.0f),
                           engine::Value(std::string(c.hero))});
    ASSERT_NE(hero, nullptr);
    const auto* figure = hero->transform().Find("MageModel/Body")->gameObject().GetComponent<engine::MeshShape>();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->color(), c.color);
  }
}

}  // namespace

namespace {

// A hero handed back to the hub's scene (the player left the party) goes with the next scene load;
// a kept one survives it.
TEST_F(WorldScenes, AHeroHandedBackToTheSceneGoesWithTheNextLoad) {
  JoinOfflineRoom();
  Load("\xD0\xA1itadel");
  const auto makeHero = [] {
    // The reference turns false once its object is destroyed, which is how the test sees whether
    // the hero outlived a load.
    return engine::Ref<engine::GameObject>(realtime::RealtimeClient::Get().Instantiate(
        "Hero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
        engine::ValueArray{engine::Value(std::string("MageModel")), engine::Value(100.0f), engine::Value(10.0f),
                           engine::Value(std::string("tkMage"))}));
  };
  engine::Ref<engine::GameObject> kept = makeHero();
  ASSERT_TRUE(kept);
  // This first load shows that the hero is kept by default; without it the last check could pass
  // for the wrong reason.
  Load("Tutorial");
  EXPECT_TRUE(kept) << "kept across a load";
  // The event only gives the hero back to the scene; it is the following load that destroys it.
  core::GlobalEventManager::Get().GetEvent<core::RemovePlayerFromDontdestroy>().Publish();
  Load("\xD0\xA1itadel");
  world.Step();
  EXPECT_FALSE(kept) << "handed back, it went with the scene";
}

// The stand makes one display copy per model and keeps the turn the player gave it; the model shown
// is the device's "ModelName"; a model no template makes shows the regular skin.
TEST_F(WorldScenes, TheGuildMasterStandsInTheHubOfferingHisFirstMeeting) {
  EnterHub();
  auto* master = engine::FindObjectOfType<dungeon::GuildMasterDialogueController>();
  ASSERT_NE(master, nullptr);
  EXPECT_TRUE(master->isOffered());
  // No dialogue has been played in this new world, so the guild master must be at his first one.
  EXPECT_EQ(master->dialogueIndex(), dungeon::GuildMasterDialogueController::firstMeeting);
}

TEST_F(WorldScenes, TheHubStandReusesEachModelsCopyAndRemembersTheShownModel) {
  EnterHub();
  auto* stand = engine::FindObjectOfType<heroes::HeroPlace>();
  ASSERT_NE(stand, nullptr);
  ASSERT_NE(stand->curHero(), nullptr) << "the current hero stands on it from the start";
  // Entering the hub already stores a model name, before anyone has changed the model.
  EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), "MageModel");

  stand->ChangeHeroModel("NinjaModel");
  engine::GameObject* ninja = stand->curHero();
  ASSERT_NE(ninja, nullptr);
  EXPECT_FLOAT_EQ(ninja->transform().localScale().x, 0.25f);
  // An angle well away from the starting turn, so that a match on the next model can only come
  // from carrying it over.
  const engine::Quaternion turned = engine::Quat::Euler(0.0f, 75.0f, 0.0f);
  ninja->transform().set_rotation(turned);
  stand->ChangeHeroModel("AngelModel");
  engine::GameObject* angel = stand->curHero();
  // Two separate objects: changing the model hides the old copy and does not rebuild it.
  ASSERT_NE(angel, ninja);
  EXPECT_FALSE(ninja->activeSelf());
  EXPECT_LT(engine::Quat::Angle(angel->transform().rotation(), turned), 0.01f);
  EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), "AngelModel");
  stand->ChangeHeroModel("NinjaModel");
  // The same pointer as before shows that the copy was found again; a new copy would have another
  // address.
  EXPECT_EQ(stand->curHero(), ninja) << "A, B and A again reuse A's copy";
  EXPECT_TRUE(ninja->activeSelf());
  EXPECT_FALSE(angel->activeSelf());
  EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), "NinjaModel");

  std::vector<std::string> errors;
  // Collects errors only around the one call with an unknown model. It is removed straight after,
  // because the loop below asks for unknown models again and the count must stay at one.
  const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  stand->ChangeHeroModel("NoSuchModel");
  engine::Log::RemoveListener(listener);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoSuchModel"), std::string::npos);
  // The repeated bad name and the empty one must both end at the regular skin, and the stored name
  // must follow what is shown, not what was asked for.
  for (const char* bad : {"NoSuchModel", ""}) {
    SCOPED_TRACE(bad);
    stand->ChangeHeroModel(bad);
    ASSERT_NE(stand->curHero(), nullptr);
    EXPECT_EQ(stand->curHero()->name(), "MageModel(Clone)");
    EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), heroes::HeroPlace::kRegularSkin);
  }
}

// Entering the hub without a pick opens the hero choice after 2.4 s; the pick outlives the hub, so
// entering it again re-seats the hero with no choice.
TEST_F(WorldScenes, TheHubOffersTheHeroChoiceUntilAHeroIsPicked) {
  EnterHub();
  // Two seconds is short of the 2.4 s delay and one more is past it, so the pair of checks
  // brackets the opening.
  world.RunFor(2.0);
  ASSERT_NE(engine::FindObjectOfType<items::SelectHeroController>(), nullptr);
  EXPECT_FALSE(engine::FindObjectOfType<items::SelectHeroController>()->IsOpen());
  world.RunFor(1.0);
  ASSERT_TRUE(engine::FindObjectOfType<items::SelectHeroController>()->IsOpen());
  // The stand shows the selected hero, whose outfit's rim glows as it appears.
  ASSERT_TRUE(engine::FindObjectOfType<items::SelectHeroController>()->ShowHero(0));
  // The model appears only after the show delay; the extra 0.05 s steps past it.
  world.RunFor(items::SelectHeroController::kShowDelay + 0.05);
  engine::GameObject* stand = engine::GameObject::Find("HeroPlace");
  ASSERT_NE(stand, nullptr);
  engine::GameObject* shown = stand->GetComponent<heroes::HeroPlace>()->curHero();
  ASSERT_NE(shown, nullptr);
  auto* glow = shown->GetComponent<effects::HeroSelectFxController>();
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->isGlowing());
  // Confirms the selected hero as the closing window would, which both records the pick and ends
  // the glow.
  engine::FindObjectOfType<net::CitadelManager>()->CreateSelectedHero();
  EXPECT_FALSE(glow->isGlowing()) << "the closing choice stops the glow";
  player::HeroManager* manager = player::HeroManager::Get();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsHeroPicked());

  // Only the scene is loaded again; the roster and the room from the first entry are still there.
  Load("\xD0\xA1itadel");
  // Longer than the 2.4 s delay, so a closed window now means the choice was not offered, not that
  // it is still to come.
  world.RunFor(3.0);
  EXPECT_EQ(player::HeroManager::Get(), manager) << "the first holder stays";
  // The hub is loaded twice but one manager remains: the one that kept the pick.
  EXPECT_EQ(engine::FindObjectsOfType<player::HeroManager>().size(), 1u);
  EXPECT_FALSE(engine::FindObjectOfType<items::SelectHeroController>()->IsOpen());
}

// The hub's mob cards button opens the grid of the atlas's mob cards, built as the hub came, and
// the grid's own button, over which nothing lies, closes it.
TEST_F(WorldScenes, TheHubsMobCardsButtonOpensAndClosesTheGridOfMobCards) {
  EnterHub();
  engine::GameObject* cards = engine::GameObject::Find("MobsCardsPanel");
  ASSERT_NE(cards, nullptr);
  auto* group = cards->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksRaycasts()) << "the hidden grid's close button takes the hub's clicks";
  // One child for each card in the database, so cards added to the data are counted without a
  // change here.
  EXPECT_EQ(cards->GetComponent<hud::MobsCardsPanelController>()->content().transform().childCount(),
            static_cast<int>(core::CardsDataBase::Mobs().cards.size()));
  // The order matters: the first press opens the grid to alpha 1 and the second closes it to 0.
  // Both buttons are found up front, as the grid's own exists even while hidden.
  const struct {
    engine::Transform* button;
    float alpha;
  } presses[] = {{&engine::GameObject::Find("MobCardsButton")->transform(), 1.0f},
                 {cards->transform().Find("Frame/CloseButton"), 0.0f}};
  for (const auto& press : presses) {
    ASSERT_NE(press.button, nullptr);
    press.button->GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
    EXPECT_EQ(group->alpha(), press.alpha);
    // Clicks must be blocked exactly while the grid can be seen.
    EXPECT_EQ(group->blocksRaycasts(), press.alpha > 0.0f);
  }
}

// Inviting from the hub while in a party asks first: the disband question comes up over the hub
// and stops the clicks behind it; its disband and cancel buttons each put it away. The kicked
// notice waits hidden.
TEST_F(WorldScenes, TheHubsDisbandQuestionComesUpForAPartysInviteAndItsButtonsPutItAway) {
  EnterHub();
  auto* hub = engine::FindObjectOfType<net::CitadelManager>();
  ASSERT_NE(hub, nullptr);
  // Gives null for a missing panel as well as for a missing group, so the asserts below cover
  // both.
  const auto panel = [](const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
  };
  // Finds the button by its path inside the question and waits out the press, so the result can be
  // checked on return.
  const auto press = [&](const char* path) {
    engine::GameObject::Find("DisbandPanel")->transform().Find(path)->GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  };
  engine::CanvasGroup* question = panel("DisbandPanel");
  ASSERT_NE(question, nullptr);
  ASSERT_NE(panel("KickPanel"), nullptr);
  EXPECT_EQ(panel("KickPanel")->alpha(), 0.0f);
  // Checked before the invite, so that the question's appearance is the invite's doing.
  EXPECT_EQ(question->alpha(), 0.0f);
  // Unseen, neither takes the hub's clicks.
  EXPECT_FALSE(panel("KickPanel")->blocksRaycasts());
  EXPECT_FALSE(question->blocksRaycasts());
  EXPECT_NE(question->GetComponent<social::DisbandPanelGamepadController>(), nullptr) << "the gamepad's hook is on the question";

  for (const char* button : {"Frame/DisbandButton", "Frame/CancelButton"}) {
    SCOPED_TRACE(button);
    // Each pass invites again, because the button of the pass before has put the question away.
    hub->LeaveRoomAndInvitePlayer("Bob", -1, true);
    EXPECT_EQ(question->alpha(), 1.0f);
    EXPECT_TRUE(question->blocksRaycasts());
    EXPECT_TRUE(realtime::RealtimeClient::Get().inRoom()) << "a party member stays in the room until it answers";
    press(button);
    EXPECT_EQ(question->alpha(), 0.0f);
    EXPECT_FALSE(question->blocksRaycasts());
  }
}

// The name-based room party has its panel in the hub, where its invitations are made; the menu
// shows only the messaging party, in its own views, so no second panel there counts free slots.
TEST_F(WorldScenes, TheRoomPartysPanelStandsInTheHubAndTheMenuShowsOnlyTheMessagingParty) {
  auto& searcher = engine::GameObject::Create("GameSearcher");
  // The party must outlast both the load of the hub and the load of the menu.
  engine::DontDestroyOnLoad(searcher);
  auto& party = searcher.AddComponent<net::PlayersGroupController>();
  EnterHub();
  // The party is put into single mode before Bob is invited, so his invitation is the only other
  // entry to expect in the panel.
  party.SetSingleMode();
  party.InvitePlayer("Bob", -1);
  auto* hubPanel = engine::FindObjectOfType<social::GroupPanelController>();
  ASSERT_NE(hubPanel, nullptr) << "the hub shows its room party";
  ASSERT_FALSE(hubPanel->topSlots().empty());
  // Bob takes the first of the top slots, and its waiting sign is on because he has not answered.
  const social::PlayerSlotController* first = hubPanel->topSlots()[0].get();
  EXPECT_EQ(first->GetPlayerName(), "Bob");
  EXPECT_TRUE(first->waitPanel()->IsActive());

  Load("MainMenu");
  // The hub's panel goes with the hub, and the menu must not bring one of its own even though the
  // party object is still alive.
  EXPECT_EQ(engine::FindObjectOfType<social::GroupPanelController>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<social::GroupPanel>(), nullptr) << "the messaging party's panel";
}

// A drag turns the stand's model only while the hero window lets it: 8 degrees per pixel, the
// finger against the turn.
TEST_F(WorldScenes, ADragTurnsTheStandsModelOnlyWhileAllowed) {
  EnterHub();
  auto* stand = engine::FindObjectOfType<heroes::HeroPlace>();
  ASSERT_NE(stand, nullptr);
  ASSERT_NE(stand->curHero(), nullptr);
  engine::Transform& model = stand->curHero()->transform();
  const float start = model.eulerAngles().y;
  // Plays one frame of a finger moving dx pixels sideways, then lifts all touches so that the
  // movement is not applied again in a later frame.
  const auto drag = [&](float dx) {
    engine::InputState::Get().SetTouches({{0, {300, 300}, {dx, 0}, engine::TouchPhase::Moved}});
    world.Step();
    engine::InputState::Get().SetTouches({});
  };
  drag(2);
  EXPECT_FLOAT_EQ(model.eulerAngles().y, start) << "no turn before the window allows it";
  core::GlobalEventManager::Get().GetEvent<heroes::CanRotateHeroModelEvent>().Publish(true);
  drag(2);
  // Two pixels at 8 degrees each turn the model by -16. The difference is taken as a wrapped
  // angle: from 10 degrees the model ends at 354, which still counts as -16 and not 344.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(start, model.eulerAngles().y), -16.0f, 0.01f);
  core::GlobalEventManager::Get().GetEvent<heroes::CanRotateHeroModelEvent>().Publish(false);
  drag(2);
  // Still -16 and not -32: once the event forbids it, the same drag adds nothing.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(start, model.eulerAngles().y), -16.0f, 0.01f);
}

// The hero a player picks in the hub is the roster's current hero, and the run creates that hero
// with the roster's stats and skin.
TEST_F(WorldScenes, TheHeroChosenInTheHubIsTheOneTheRunSpawns) {
  // Both entries are stored before the roster is created, so it finds the tutorial passed and the
  // Ninja owned at level 3 when it loads.
  backend::NetworkPrefs::SetInt("TutorialPassed", 1);
  backend::NetworkPrefs::SetString("tkNinja", R"({"level":3,"power":0,"perk1Level":1,"perk2Level":0,"points":0,"isOnPlayer":1})");
  // the roster as start-up leaves it: loaded, the default hero current
  auto& roster = engine::GameObject::Create("Roster").AddComponent<heroes::HeroesController>();
  core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
  // The test starts from another hero, so the Ninja in the run can only come from the choice made
  // below.
  ASSERT_EQ(roster.GetCurrentHeroData()->heroName(), "tkMage");
  JoinOfflineRoom();

  Load("\xD0\xA1itadel");
  engine::Singleton<net::CitadelManager>::Get()->UseCitadel();
  auto* choice = engine::FindObjectOfType<items::SelectHeroController>();
  ASSERT_NE(choice, nullptr);
  // Waits for the opening animation too, so that the icon is pressed while the window is at rest.
  ASSERT_TRUE(world.RunUntil([&] { return choice->IsOpen() && !choice->animIsRun(); }, 10.0));
  ASSERT_EQ(choice->generatedHeroes().size(), 2u) << "the hub offers the owned heroes";
  // With two heroes on offer, the Ninja is in slot 0 or slot 1; the next assert confirms the guess
  // when slot 0 holds someone else.
  const int ninjaSlot = choice->generatedHeroes()[0].heroDefinition->nameLocalizationKey == "tkNinja" ? 0 : 1;
  ASSERT_EQ(choice->generatedHeroes()[static_cast<std::size_t>(ninjaSlot)].heroDefinition->nameLocalizationKey, "tkNinja");
  // Icons and heroes share their order, so the hero's slot also picks its icon.
  choice->heroIcons()[static_cast<std::size_t>(ninjaSlot)]->GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  // Selecting only changes the preview; the Choose button below makes it the current hero.
  ASSERT_TRUE(world.RunUntil([&] { return choice->selectedHeroNum() == ninjaSlot && !choice->animIsRun(); }, 5.0));
  choice->transform().Find("Window/Frame/Choose")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  // The choice is stored by hero name, while the device keeps the model name; the run needs both.
  EXPECT_EQ(backend::NetworkPrefs::GetString("CurrentHeroName"), "tkNinja");
  const auto* stand = engine::FindObjectOfType<heroes::HeroPlace>();
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->curHero()->name(), "NinjaModel(Clone)") << "the stand shows the chosen hero";
  EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), "NinjaModel");

  Load("Generated");
  ASSERT_TRUE(world.RunUntil([] { return run::GameManager::Get().GetCurrentPlayer() != nullptr; }, 20.0));
  const engine::GameObject& hero = *run::GameManager::Get().GetCurrentPlayer();
  const engine::ValueArray& data = hero.GetComponent<realtime::NetworkView>()->instantiationData();
  // Checked before indexing: model name first, two numbers, then the hero's name.
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(*data[0].as<std::string>(), "NinjaModel");
  EXPECT_EQ(*data[3].as<std::string>(), "tkNinja");
  const player::HeroData& ninja = *roster.GetHeroDataByName("tkNinja");
  // The saved level and perk must raise health above the base value; equal values would hide a run
  // that ignored the roster.
  EXPECT_GT(ninja.health, player::HeroesConfigs::Get().GetHeroConfig("tkNinja")->baseHealth);
  EXPECT_EQ(hero.GetComponent<player::PlayerParams>()->maxHp.GetValue(), ninja.health);
  EXPECT_EQ(hero.GetComponent<player::PlayerParams>()->critChance.GetValue(), ninja.critChance);
  // The Ninja's model is made beside the built-in one, so one must be visible and the other
  // hidden, or two figures would overlap.
  const engine::GameObject* model = hero.GetComponent<player::HeroSkin>()->GetModel();
  ASSERT_NE(model, nullptr) << "the Ninja's skin model is made";
  EXPECT_TRUE(model->activeInHierarchy());
  EXPECT_FALSE(hero.transform().Find("MageModel")->gameObject().activeSelf()) << "the built-in model is hidden";
  EXPECT_EQ(model->transform().Find("Body")->gameObject().GetComponent<engine::MeshShape>()->color(),
            core::HeroModels::Get().GetModelInfo("NinjaModel").color);
  // The fallback of -1 stands for a key that was never written, so anything above it shows that a
  // start time was stored.
  EXPECT_GT(engine::DeviceSettings::GetInt("tkNinja_start_time", -1), -1) << "the run marks the start of play";
}

}  // namespace
