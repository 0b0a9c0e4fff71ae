/*
 * Drives the hero stand in its scenes and checks which model it shows, how that model is turned,
 * and when the stand's camera is on. The tests enter a scene through the fixture, publish the
 * events that windows and buttons would send, and read the result from the stand, the device
 * settings and the main camera. Enter has a fixed order: the stored hero, the roster, the
 * data-ready event, an offline room, and last the scene. The handlers' effects are mostly read
 * straight after publishing; the world is stepped where input, a glow or the removal of an object
 * needs frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputState.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/HeroModels.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroHighlight.h"
#include "src/heroes/HeroPlace.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/ContinuePlayEvents.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePassEvents.h"
#include "src/scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

struct HeroStandScenes : ::testing::Test {
  // Must stay above scope, which is built from its client; members are constructed in this order
  // and destroyed in reverse.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};

  void SetUp() override {
    scenes::RegisterScenes(world.client(0));
    engine::Screen::SetSize(1280, 720);
  }
  // Static, so the captureless lambdas in the case tables below can call it and still convert to
  // plain function pointers.
  template <class E, class... A>
  static void Publish(A&&... args) {
    core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(args)...);
  }
  void Load(const std::string& name) {
    engine::SceneManager::Get().LoadScene(name);
    world.Step();
  }
  // The roster loaded (owning the Ninja too) and the scene entered offline; its stand.
  heroes::HeroPlace& Enter(const std::string& scene) {
    // Stored before the roster is told that its data is ready, so that the roster can find the
    // Ninja among the owned heroes.
    backend::NetworkPrefs::SetString("tkNinja", R"({"level":0,"power":0,"perk1Level":0,"perk2Level":0,"points":0,"isOnPlayer":1})");
    roster = &engine::GameObject::Create("Roster").AddComponent<heroes::HeroesController>();
    Publish<progression::OnBattlePassDataReadyEvent>();
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    // Set before CreateRoom, so the room is made without a server.
    client.set_offlineMode(true);
    client.CreateRoom("offline");
    EXPECT_TRUE(world.RunUntil([&] { return client.inRoom(); }, 2.0));
    Load(scene);
    auto* stand = engine::FindObjectOfType<heroes::HeroPlace>();
    EXPECT_NE(stand, nullptr);
    return *stand;
  }
  // Gives the object and not the camera component, since the tests read whether it is active.
  static engine::GameObject& Camera(heroes::HeroPlace& stand) { return stand.transform().Find("HeroCamera")->gameObject(); }
  // One frame of a moving touch. The touches are cleared afterwards, or later steps would see the
  // same drag again.
  void Drag(float dx) {
    engine::InputState::Get().SetTouches({{0, {300, 300}, {dx, 0}, engine::TouchPhase::Moved}});
    world.Step();
    engine::InputState::Get().SetTouches({});
  }

  // Null until Enter has run.
  heroes::HeroesController* roster = nullptr;
};

// A skin offer previews its skin facing the player, held still whatever the window allowed; its
// close gives back the hero shown before it, at the stand's own turn, remembered as "ModelName",
// and drops the preview's copy (a preview of the skin already shown keeps that copy).
TEST_F(HeroStandScenes, ASkinPreviewHoldsStillAndItsCloseGivesTheShownHeroBack) {
  // The scene's name begins with escaped non-ASCII bytes and has to match the registered name byte
  // for byte.
  heroes::HeroPlace& stand = Enter("\xD0\xA1itadel");
  // The first skin differs from the hero on show, so the preview is a second copy; the other is
  // the hero's own model, so preview and hero are one object.
  for (const char* skin : {"AngelModel", "NinjaModel"}) {
    SCOPED_TRACE(skin);
    Publish<heroes::OnHeroSkinChangeEvent>(std::string("NinjaModel"));
    engine::GameObject* ninja = stand.curHero();
    ASSERT_NE(ninja, nullptr);
    // An odd angle, so that finding 180 degrees later proves the stand turned the model back.
    ninja->transform().set_eulerAngles(engine::Vector3(0, 75, 0));
    // Turning is allowed beforehand; if the drag below has no effect, the preview itself is what
    // stops it.
    Publish<heroes::CanRotateHeroModelEvent>(true);
    ASSERT_FALSE(Camera(stand).activeSelf());

    Publish<heroes::OnHeroSkinOfferWindowOpenEvent>(std::string(skin));
    // Held by Ref and not by raw pointer, because whether the object still exists is tested after
    // the close.
    engine::Ref<engine::GameObject> preview = stand.curHero();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->name(), std::string(skin) + "(Clone)");
    EXPECT_TRUE(preview->activeSelf());
    // DeltaAngle gives the shortest way round, so an angle stored as -180 passes as well as 180.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(preview->transform().eulerAngles().y, 180), 0, 0.01f);
    EXPECT_TRUE(Camera(stand).activeSelf());
    EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), skin);
    Drag(3);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(preview->transform().eulerAngles().y, 180), 0, 0.01f) << "no turn in a preview";

    Publish<heroes::OnHeroSkinOfferWindowCloseEvent>();
    // The dropped copy's removal is given a frame before the reference is tested.
    world.Step();
    EXPECT_EQ(stand.curHero(), ninja);
    EXPECT_TRUE(ninja->activeSelf());
    EXPECT_NEAR(engine::Mathf::DeltaAngle(ninja->transform().eulerAngles().y, 180), 0, 0.01f);
    EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), "NinjaModel");
    EXPECT_FALSE(Camera(stand).activeSelf());
    // Covers both passes: for AngelModel the preview is not the ninja and must be gone; for
    // NinjaModel it is the ninja and must still exist.
    EXPECT_EQ(static_cast<bool>(preview), preview.get() == ninja) << "only a copy other than the hero's goes";
  }
  // This model's copy was dropped in the first pass, so the stand may not hand back a remembered
  // pointer to it.
  Publish<heroes::OnHeroModelChangeEvent>(std::string("AngelModel"));
  ASSERT_NE(stand.curHero(), nullptr) << "a dropped preview's model is made again";
  EXPECT_TRUE(stand.curHero()->activeSelf());
}

// The stand's camera frames it while the hero window or the continue-play panel is up.
TEST_F(HeroStandScenes, TheStandsCameraShowsWhileAHeroWindowIsUp) {
  heroes::HeroPlace& stand = Enter("\xD0\xA1itadel");
  struct Case {
    const char* name;
    void (*open)();
    void (*close)();
  };
  const Case kCases[] = {
      {"hero window", [] { Publish<items::CharacterButtonClickEvent>(); }, [] { Publish<items::CharacterPanelCloseEvent>(); }},
      {"continue play", [] { Publish<hud::OnContinuePlayPanelOpenEvent>(); }, [] { Publish<hud::OnContinuePlayPanelCloseEvent>(); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // On the second pass this also shows that the first window's close left nothing switched on.
    EXPECT_FALSE(Camera(stand).activeSelf());
    c.open();
    EXPECT_TRUE(Camera(stand).activeSelf());
    c.close();
    EXPECT_FALSE(Camera(stand).activeSelf());
  }
}

// The menu's hero window and quest slots show their hero on the menu's own stand, with a glow that
// fades back to the model's colours; the stand's camera is the menu's world view while the window is up.
TEST_F(HeroStandScenes, TheMenusHeroPicksShowOnItsStandWithAGlow) {
  heroes::HeroPlace& stand = Enter("MainMenu");
  EXPECT_EQ(engine::Camera::main(), nullptr) << "no world behind the menu until a hero window opens";
  struct Case {
    const char* hero;
    const char* model;
    void (*publish)(player::HeroData*);
  };
  const Case kCases[] = {
      {"tkNinja", "NinjaModel", [](player::HeroData* h) { Publish<heroes::OnHeroSelectEvent>(h); }},
      {"tkMage", "MageModel", [](player::HeroData* h) { Publish<heroes::OnHeroQuestSlotClickEvent>(h); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hero);
    player::HeroData* hero = roster->GetHeroDataByName(c.hero);
    ASSERT_NE(hero, nullptr);
    c.publish(hero);
    engine::GameObject* shown = stand.curHero();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name(), std::string(c.model) + "(Clone)");
    EXPECT_EQ(engine::DeviceSettings::GetString("ModelName"), c.model);
    auto* glow = shown->GetComponent<heroes::HeroHighlight>();
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isGlowing());
    // The glow is read from the mesh of the Body child, and the model's colour from HeroModels, so
    // the test does not depend on what the glow remembered.
    const engine::MeshShape* body = shown->transform().Find("Body")->gameObject().GetComponent<engine::MeshShape>();
    const engine::Color own = core::HeroModels::Get().GetModelInfo(c.model).color;
    // The flash starts from nothing and brightens frame by frame.
    world.Step();
    world.Step();
    EXPECT_NE(body->color(), own);
    // Runs a little past the glow's length, so that the last frame of the fade falls inside the
    // run whatever the frame step.
    world.RunFor(heroes::HeroHighlight::highlightTime + 0.1);
    EXPECT_FALSE(glow->isGlowing());
    EXPECT_EQ(body->color(), own);
  }
  Publish<items::CharacterButtonClickEvent>();
  // The main camera was null on entering the menu; it must now be this stand's camera and no
  // other.
  EXPECT_EQ(engine::Camera::main(), Camera(stand).GetComponent<engine::Camera>());
}

}  // namespace
