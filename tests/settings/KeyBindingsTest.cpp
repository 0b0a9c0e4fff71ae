/*
 * Tests how action keys are loaded at start-up, read as axes and key states, named for display and
 * rebound through the options panel. The stored integers, the bl_Input table and the engine's
 * InputActions must agree after a load or a rebind, so the tests compare all three. Input is
 * simulated by pressing keys and stepping the world, and the panel tests extend the same fixture
 * once the bindings have been loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/settings/options/bl_Input.h"
#include "src/settings/options/bl_KeyInfoUI.h"
#include "src/settings/options/bl_KeyOptionsUI.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DeviceSettings;
using engine::KeyCode;
using settings::bl_Input;
using settings::ZiviRedirExtension;

struct KeyBindings : ::testing::Test {
  // The bootstrap's extension, after its start-up wait.
  void LoadBindings() {
    engine::GameObject::Create("Controllers").AddComponent<ZiviRedirExtension>();
    world.RunFor(0.6);
  }
  // The key stays down until Release, so successive calls add up: the axis test relies on W still
  // being held when S is pressed. The step lets per-frame input code see the press.
  void Hold(KeyCode key) {
    engine::InputState::Get().PressKey(key);
    world.Step();
  }
  void Release(KeyCode key) {
    engine::InputState::Get().ReleaseKey(key);
    world.Step();
  }

  testing_support::TestWorld world;
  // Declared after world because it refers to one of its clients; members are destroyed in
  // reverse, so the scope ends while the world still exists.
  engine::ContextScope scope{world.client(0)};
};

TEST_F(KeyBindings, StartUpStoresTheDefaultsTakesStoredKeysAndMendsUnreadableOnes) {
  // Three stored states: a valid integer that must be kept, a string where an integer belongs, and
  // an integer that is no key code. The last two must fall back to the defaults S and A.
  DeviceSettings::SetInt("Key.Up", static_cast<int>(KeyCode::UpArrow));
  DeviceSettings::SetString("Key.Down", "S");
  DeviceSettings::SetInt("Key.Left", 9999);
  std::vector<std::string> errors;
  const auto listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.emplace_back(m.message);
  });
  std::vector<std::string> heard;
  // Subscribed before loading, since the start-up announcements are what is being recorded.
  const auto id = ZiviRedirExtension::Subscribe(
      [&](const std::string& action, const std::string& key) { heard.push_back(action + "=" + key); });
  LoadBindings();
  ZiviRedirExtension::Unsubscribe(id);
  engine::Log::RemoveListener(listener);

  struct Case {
    const char* action;
    KeyCode key;
  };
  const Case cases[] = {{"Pause", KeyCode::Escape}, {"Up", KeyCode::UpArrow},   {"Down", KeyCode::S},
                        {"Left", KeyCode::A},       {"Right", KeyCode::D},      {"Interact", KeyCode::E}};
  for (const Case& c : cases) {
    EXPECT_EQ(bl_Input::Instance()->GetKeyCode(c.action), c.key) << c.action;
    // Reading the integers back shows that Down's string and Left's 9999 were overwritten, and
    // that an action with nothing stored, such as Pause, now has its default saved.
    EXPECT_EQ(DeviceSettings::GetInt(std::string("Key.") + c.action), static_cast<int>(c.key)) << c.action;
    EXPECT_EQ(engine::InputActions::Get().GetPrimaryKey(c.action), c.key) << c.action;
  }
  // One error for Down and one for Left; a key that is merely absent is not an error.
  EXPECT_EQ(errors.size(), 2u);
  const std::vector<std::string> expected = {"Pause=Escape",     "Up=UpArrow",       "Down=S",           "Left=A",
                                             "Right=D",          "Interact=E",       "MainSpell=LMB",    "AdvanceSpell=RMB",
                                             "SupportSpell=Q",   "UltimateSpell=R",  "InventorySlot1=1", "InventorySlot2=2",
                                             "InventorySlot3=3", "InventorySlot4=4", "InventorySlot5=5", "InventorySlot6=6"};
  EXPECT_EQ(heard, expected);
}

TEST_F(KeyBindings, AxesAndUnknownActions) {
  LoadBindings();
  EXPECT_EQ(bl_Input::VerticalAxis(), 0);
  Hold(KeyCode::W);
  EXPECT_EQ(bl_Input::VerticalAxis(), 1);
  Hold(KeyCode::S);
  // Opposite keys held together give 0.5 here instead of cancelling to 0.
  EXPECT_EQ(bl_Input::VerticalAxis(), 0.5f);
  Hold(KeyCode::A);
  EXPECT_EQ(bl_Input::HorizontalAxis(), -1);
  EXPECT_TRUE(bl_Input::GetKey("Left"));
  EXPECT_FALSE(bl_Input::GetKey("Jump"));
  EXPECT_EQ(bl_Input::Instance()->GetKeyCode("Jump"), KeyCode::None);
  EXPECT_FALSE(bl_Input::Instance()->SetKey("Jump", KeyCode::Space));
}

TEST(HotKeyNames, DigitsKeypadMouseAndNames) {
  struct Case {
    KeyCode key;
    const char* name;
  };
  const Case cases[] = {{KeyCode::Alpha3, "3"},   {KeyCode::Keypad5, "Num 5"}, {KeyCode::Mouse0, "LMB"},
                        {KeyCode::Mouse1, "RMB"}, {KeyCode::Space, "Space"},   {KeyCode::Mouse2, "Mouse2"}};
  for (const Case& c : cases) EXPECT_EQ(ZiviRedirExtension::GetHotKeyName(c.key), c.name);
}

struct RebindingPanel : KeyBindings {
  void SetUp() override {
    LoadBindings();
    panel = &testing_support::InstantiatePanel<settings::bl_KeyOptionsUI>("KeyOptionsPanel");
    world.Step();
  }
  // Searches afresh on each call and skips empty entries, so the tests need not keep a row across
  // steps. A missing row throws, which GoogleTest reports as a failure.
  settings::bl_KeyInfoUI& Row(const std::string& action) {
    for (const auto& row : panel->cacheKeysInfoUI()) {
      if (row && row->cacheInfo().Function == action) return *row;
    }
    throw std::logic_error("no row for " + action);
  }
  void Pick(const std::string& action) {
    Row(action).transform().Find("KeyButton")->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  settings::bl_KeyOptionsUI* panel = nullptr;
};

TEST_F(RebindingPanel, RefusesAKeyOfAnotherActionThenTakesAFreeOne) {
  ASSERT_EQ(panel->cacheKeysInfoUI().size(), 16u);
  EXPECT_EQ(Row("Up").KeyText()->text(), "W");
  EXPECT_FALSE(panel->WaitKeyWindowUI()->activeSelf());
  Pick("Up");
  ASSERT_TRUE(panel->WaitForKey());
  EXPECT_TRUE(panel->WaitKeyWindowUI()->activeSelf());

  // S already belongs to Down, so the panel names it in its message and goes on waiting, leaving
  // Up on W.
  Hold(KeyCode::S);
  EXPECT_TRUE(panel->WaitForKey());
  EXPECT_NE(panel->WaitKeyText()->text().find("'S'"), std::string::npos) << panel->WaitKeyText()->text();
  EXPECT_EQ(bl_Input::Instance()->GetKeyCode("Up"), KeyCode::W);
  // Released first so that F is the one key down when the panel looks again.
  Release(KeyCode::S);

  Hold(KeyCode::F);
  EXPECT_FALSE(panel->WaitForKey());
  EXPECT_FALSE(panel->WaitKeyWindowUI()->activeSelf());
  EXPECT_EQ(bl_Input::Instance()->GetKeyCode("Up"), KeyCode::F);
  EXPECT_EQ(DeviceSettings::GetInt("Key.Up"), static_cast<int>(KeyCode::F));
  EXPECT_EQ(engine::InputActions::Get().GetPrimaryKey("Up"), KeyCode::F);
  // The binding itself has already changed in the frame of the key press; the row's text is
  // checked one step later.
  world.Step();
  EXPECT_EQ(Row("Up").KeyText()->text(), "F");
}

TEST_F(RebindingPanel, ItsOwnKeyIsTakenAgainAndCancelStopsWaiting) {
  Pick("Interact");
  // E is Interact's current key. A clash counts against other actions, not the one being rebound,
  // so the wait ends as for a free key.
  Hold(KeyCode::E);
  EXPECT_FALSE(panel->WaitForKey());
  EXPECT_EQ(DeviceSettings::GetInt("Key.Interact"), static_cast<int>(KeyCode::E));
  Release(KeyCode::E);

  world.Step();
  Pick("Pause");
  panel->CancelWait();
  // With the wait cancelled, a key press must no longer reach the binding, so Pause stays on
  // Escape.
  Hold(KeyCode::G);
  EXPECT_EQ(bl_Input::Instance()->GetKeyCode("Pause"), KeyCode::Escape);
  EXPECT_FALSE(panel->WaitKeyWindowUI()->activeSelf());
}

}  // namespace
