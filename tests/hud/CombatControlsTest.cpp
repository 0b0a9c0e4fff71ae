/*
 * Tests the fight controls of the run level's HUD in a live scene: the action bar, the refusal
 * tooltips, the spell keys and the fire button. The tests either publish the events that the bar
 * listens to or press keys and step the world, then read back the slots and tooltips. The bar is
 * addressed with the same slot ids as the hero's SkillController, so one id names a spell's place
 * in both. Input is set between steps and takes effect in the step that follows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/bots/Bot.h"
#include "src/bots/BotsController.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/CoolDownPanelController.h"
#include "src/hud/CoolDownTooltip.h"
#include "src/hud/CooldownFill.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "src/hud/HotKeyController.h"
#include "src/hud/SlotController.h"
#include "src/player/hero/SecondRes.h"
#include "src/run/GameManager.h"
#include "src/settings/options/ZiviRedirExtension.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::SlotController;

// The run level's HUD with its action bar and cooldown tooltip.
struct CombatControls : ::testing::Test {
  // The level is entered first because the bar and the HUD are found in its scene. A fatal failure
  // in SetUp keeps the test body from running, so the tests use both pointers without checking
  // them again.
  void SetUp() override {
    ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
    bar = engine::FindObjectOfType<hud::ActionBarSlotController>();
    hud = engine::FindObjectOfType<hud::HUDManager>();
    ASSERT_TRUE(bar && hud && hud->coolDownPanelController());
  }
  // The event arguments live only for the call, but the slot keeps the info pointer: the caller's
  // object has to last until the slot is given another one or null.
  static void Announce(const skills::UISpellInfo* info, int slot) {
    core::SkillSlotChangedEventArgs args(info, slot);
    core::GlobalEventManager::Get().GetEvent<core::SkillSlotChangedEvent>().Publish(&args);
  }
  static void Drag(bool start, skills::SpellSlot type) {
    core::SkillDrugEventArgs args(start, type);
    core::GlobalEventManager::Get().GetEvent<core::SkillDrugEvent>().Publish(&args);
  }
  // The pointer at the screen's centre, where the scene's pointer plane lies under the floor.
  void PointAtTheFloor() {
    // The step that follows gives the scene one frame with the new position before a tooltip
    // depends on it.
    engine::InputState::Get().SetMousePosition(engine::Screen::size() * 0.5f);
    world.Step();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  hud::ActionBarSlotController* bar = nullptr;
  hud::HUDManager* hud = nullptr;
};

TEST_F(CombatControls, TheActionBarShowsTheAnnouncedSpellsAndSkipsSlotsBeyondIt) {
  skills::SkillDescription description;
  description.icon = "FrostIcon";
  skills::UISpellInfo info;
  info.skillDescription = &description;
  Announce(&info, 2);
  SlotController* support = bar->slot(2);
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->spellInfo(), &info);
  EXPECT_EQ(support->icon()->sprite(), "FrostIcon");
  EXPECT_TRUE(support->icon()->gameObject().activeSelf());

  Announce(&info, 4);  // a passive's slot: not on the bar
  // Slot 2 rightly still holds this pointer from the first announcement, so it is left out; a slot
  // that took the spell meant for 4 would show up here.
  for (int i = 0; i < hud::ActionBarSlotController::kSlotCount; ++i) {
    if (i != 2) EXPECT_NE(bar->slot(i)->spellInfo(), &info) << i;
  }
  EXPECT_EQ(bar->slot(4), nullptr);

  Announce(nullptr, 2);
  EXPECT_EQ(support->spellInfo(), nullptr);
  EXPECT_FALSE(support->icon()->gameObject().activeSelf());
}

TEST_F(CombatControls, ADraggedSpellMarksTheSlotsOfItsKindAndBlocksTheOthers) {
  Drag(true, skills::SpellSlot::advance);
  for (int i = 0; i < hud::ActionBarSlotController::kSlotCount; ++i) {
    const SlotController& s = *bar->slot(i);
    // Only slot 1 is of the advance kind, so it gets the border and the others get the block
    // image; no slot has both.
    const bool fits = s.spellType() == skills::SpellSlot::advance;
    EXPECT_EQ(fits, i == 1) << i;
    EXPECT_EQ(s.skillBorder()->activeSelf(), fits) << i;
    EXPECT_EQ(s.blockImage()->activeSelf(), !fits) << i;
  }
  // The end of the drag clears both marks on all slots, including those that did not fit.
  Drag(false, skills::SpellSlot::advance);
  for (int i = 0; i < hud::ActionBarSlotController::kSlotCount; ++i) {
    EXPECT_FALSE(bar->slot(i)->skillBorder()->activeSelf()) << i;
    EXPECT_FALSE(bar->slot(i)->blockImage()->activeSelf()) << i;
  }
}

// A key with a glyph shows the glyph; any other shows its name; other actions change nothing.
TEST_F(CombatControls, ARebindingRelabelsItsSpellSlot) {
  const hud::HotKeyController& ultimate = *bar->slot(3)->hotKey();
  settings::ZiviRedirExtension::Publish("UltimateSpell", engine::KeyCode::Mouse1);
  EXPECT_TRUE(ultimate.hotKeyImage()->gameObject().activeSelf());
  EXPECT_FALSE(ultimate.hotKeyText()->gameObject().activeSelf());
  settings::ZiviRedirExtension::Publish("UltimateSpell", engine::KeyCode::R);
  EXPECT_FALSE(ultimate.hotKeyImage()->gameObject().activeSelf());
  EXPECT_EQ(ultimate.hotKeyText()->text(), "R");
  settings::ZiviRedirExtension::Publish("Interact", engine::KeyCode::T);
  // A slot that took the key without looking at the action's name would now read T.
  for (int i = 0; i < hud::ActionBarSlotController::kSlotCount; ++i) {
    EXPECT_NE(bar->slot(i)->hotKey()->hotKeyText()->text(), "T") << i;
  }
}

TEST_F(CombatControls, ARefusedSkillsTooltipStandsWhereThePointerPointsForASecond) {
  // Values are shown rounded up to a whole number, 2.3 as 3, and the type picks the unit and the
  // colour.
  struct Case {
    double value;
    hud::TooltipType type;
    const char* text;
    engine::Color color;
  };
  const Case cases[] = {{2.3, hud::TooltipType::mana, "3 mana", hud::CoolDownPanelController::kManaTextColor},
                        {3, hud::TooltipType::cd, "3s", hud::CoolDownPanelController::kCdTextColor},
                        {4, hud::TooltipType::resource, "4res", hud::CoolDownPanelController::kResourceTextColor}};
  const hud::CoolDownPanelController& tooltips = *hud->coolDownPanelController();
  PointAtTheFloor();
  engine::GameObject* plane = engine::GameObject::Find("PointerPlane");
  ASSERT_NE(plane, nullptr);
  // With the plane off, the pointer meets nothing, so there is no place to put a tooltip. The
  // plane has to be back on before the cases below, which expect one.
  plane->SetActive(false);
  hud->InstPanel(1, "Icon", hud::TooltipType::cd);
  EXPECT_EQ(tooltips.currentPanel(), nullptr) << "no collider of the layer under the pointer: nothing shows";
  plane->SetActive(true);

  hud::CoolDownTooltip* previous = nullptr;
  for (const Case& c : cases) {
    hud->InstPanel(c.value, "SkillIcon", c.type);
    hud::CoolDownTooltip* shown = tooltips.currentPanel();
    ASSERT_NE(shown, nullptr) << c.text;
    EXPECT_EQ(shown->text(), c.text);
    EXPECT_EQ(shown->color(), c.color);
    EXPECT_EQ(shown->icon(), "SkillIcon");
    // If the same tooltip object is used again there is no older one to be switched off, so the
    // check is skipped.
    if (previous && previous != shown) EXPECT_FALSE(previous->gameObject().activeSelf()) << "a newer one replaces it";
    previous = shown;
    world.RunFor(0.5);
  }
  // The tooltips go up at 0, 0.5 and 1 s and last a second each. At 1.5 s the time of the first
  // two has run out while the third has half a second left; 0.6 s later its own is over as well.
  EXPECT_TRUE(previous->gameObject().activeSelf()) << "a replaced tooltip's removal does not take the new one";
  world.RunFor(0.6);
  EXPECT_EQ(tooltips.currentPanel(), nullptr);
  EXPECT_FALSE(previous->gameObject().activeSelf());
}

}  // namespace

namespace {

using skills::SkillController;

// The own hero's advance slot holds the flask throw (a 0.9 s cooldown and the default 20 mana) and
// its key is F: a ready press casts it and starts its cooldown on the bar; a refused one casts
// nothing and tells why where the pointer points.
TEST_F(CombatControls, ASpellKeyCastsAReadySlotAndTellsWhyItRefusesOne) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_NE(hero, nullptr);
  auto& skills = *hero->GetComponent<SkillController>();
  auto& mana = *hero->GetComponent<player::SecondRes>();
  constexpr std::int32_t kFlaskThrow = 1;
  skills.ApplySkillRPC(SkillController::advanceSlotId, kFlaskThrow);
  ASSERT_NE(skills.slot(SkillController::advanceSlotId), nullptr);
  // Clears whatever cooldown the slot may hold, so that the first press meets a ready spell.
  skills.ResetSpellSlotCd(SkillController::advanceSlotId);
  int casts = 0;
  // The callback counts into a local variable, so it has to be taken off at the end of the test:
  // the world belongs to the fixture and outlives casts.
  skills.SetOnMainSkillCastEnd([&] { ++casts; });
  engine::InputActions::Get().AddAction("AdvanceSpell", engine::KeyCode::F);
  PointAtTheFloor();
  const hud::CooldownFill& fill = *bar->slot(SkillController::advanceSlotId)->cooldown();
  const hud::CoolDownPanelController& tooltips = *hud->coolDownPanelController();
  // One frame with the key down and one with it up. Without the release, the next call would find
  // the key still held and be no new press.
  const auto press = [&] {
    engine::InputState::Get().PressKey(engine::KeyCode::F);
    world.Step();
    engine::InputState::Get().ReleaseKey(engine::KeyCode::F);
    world.Step();
  };
  const auto tooltip = [&] { return tooltips.currentPanel() ? tooltips.currentPanel()->text() : std::string(); };

  mana.set_curValue(mana.maxValue());
  press();
  EXPECT_EQ(casts, 1);
  EXPECT_EQ(tooltip(), "");
  // The cooldown starts at 0.9 s during the press and may already have run for a frame or two,
  // hence a range and not an exact value.
  EXPECT_GT(fill.secondsLeft(), 0.5f);
  EXPECT_LE(fill.secondsLeft(), 0.9f);

  // After 0.3 s roughly 0.6 s of the cooldown is left, enough to refuse the press and less than
  // the whole second shown.
  world.RunFor(0.3);
  press();
  EXPECT_EQ(tooltip(), "1s") << "the part of a second left, rounded up";

  // With the cooldown cleared, mana is what is left to refuse the press: the spell costs 20 and
  // 7.5 is there, so 12.5 is missing.
  skills.ResetSpellSlotCd(SkillController::advanceSlotId);
  EXPECT_EQ(fill.secondsLeft(), 0.0f) << "a reset clears the bar's cooldown";
  mana.set_curValue(7.5f);
  press();
  EXPECT_EQ(tooltip(), "13 mana") << "12.5 missing, rounded up";
  // A refused press spends nothing, and the cast count still stands at the 1 from the first press.
  EXPECT_FLOAT_EQ(mana.curValue(), 7.5f);
  EXPECT_EQ(casts, 1);
  skills.SetOnMainSkillCastEnd(nullptr);
}

// The bar and the slots it hands spells to are the own hero's: a bot of the master learning a
// spell, or coming into the room with its own attack, leaves them alone, so the own hero's spell
// learned afterwards still finds its slot free.
TEST_F(CombatControls, ABotsSpellsStayOffTheOwnBarAndItsSlots) {
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  ASSERT_NE(hero, nullptr);
  auto& own = *hero->GetComponent<SkillController>();
  // The result points into the list that SpellDataBase returns, so comparing it with a bar slot
  // compares identity and not the spell's name. Entries without a description are passed over, and
  // an unknown name gives null.
  const auto spell = [&](const SkillController& skills, const char* name) -> const skills::UISpellInfo* {
    for (const skills::UISpellInfo& info : skills.SpellDataBase()) {
      if (info.skillDescription && info.skillDescription->name == name) return &info;
    }
    return nullptr;
  };
  // Noted before the bot arrives, so that the later check can tell whether the bot's own attack
  // replaced it.
  const skills::UISpellInfo* ownAttack = bar->slot(SkillController::mainSlotId)->spellInfo();

  bots::BotsController::SetBotsEnable(true);
  engine::FindObjectOfType<bots::BotsController>()->CreateBot(1);
  // The bot may not be there as soon as CreateBot returns; taking the front of the list is only
  // valid once it is filled.
  ASSERT_TRUE(world.RunUntil([] { return !bots::BotsController::GetAllBots().empty(); }, 5.0));
  auto& bot = *bots::BotsController::GetAllBots().front()->GetComponent<SkillController>();
  const skills::UISpellInfo* fireball = spell(bot, "Fireball");
  ASSERT_NE(fireball, nullptr);
  bot.LearnThatSkill(*fireball);
  // Nothing is expected to change, so the wait gives a stray update time to show itself; checking
  // at once could pass too early.
  world.RunFor(1.0);
  EXPECT_EQ(bar->slot(SkillController::mainSlotId)->spellInfo(), ownAttack);
  EXPECT_EQ(bar->slot(SkillController::advanceSlotId)->spellInfo(), nullptr);
  EXPECT_EQ(own.slot(SkillController::advanceSlotId), nullptr);

  const skills::UISpellInfo* meteor = spell(own, "Meteor");
  ASSERT_NE(meteor, nullptr);
  own.LearnThatSkill(*meteor);
  // The learned skill may reach the slot some frames after the call. It is recognised by its
  // description, the same object that the database entry points to.
  EXPECT_TRUE(world.RunUntil([&] {
    const skills::Skill* held = own.slot(SkillController::advanceSlotId);
    return held && held->description() == meteor->skillDescription;
  }, 2.0));
  EXPECT_EQ(bar->slot(SkillController::advanceSlotId)->spellInfo(), meteor);
}

// The main spell's key holds the fire button while the pointer is off the HUD; on the HUD the key's
// click is the HUD's.
TEST_F(CombatControls, TheMainSpellKeyHoldsTheFireButtonOffTheHud) {
  ASSERT_NE(hud::FireButton::GetFireButton(), nullptr);
  engine::InputActions::Get().AddAction("MainSpell", engine::KeyCode::Space);
  engine::InputState& input = engine::InputState::Get();
  engine::EventSystem& events = engine::EventSystem::current();
  // The screen's centre has to be free of HUD elements for this half of the test, which the next
  // check confirms before the key goes down.
  events.PointerMove(engine::Screen::size() * 0.5f);
  ASSERT_FALSE(events.IsPointerOverGameObject());
  input.PressKey(engine::KeyCode::Space);
  world.Step();
  // A second frame shows that the button stays pressed while the key is held, not just on the
  // frame of the press.
  world.Step();
  EXPECT_TRUE(hud::FireButton::isPressed());
  input.ReleaseKey(engine::KeyCode::Space);
  world.Step();
  EXPECT_FALSE(hud::FireButton::isPressed());

  // The fire button is itself part of the HUD, so with the pointer on its centre the key must not
  // hold it.
  events.PointerMove(hud::FireButton::GetFireButton()->GetComponent<engine::RectTransform>()->worldRect().center());
  ASSERT_TRUE(events.IsPointerOverGameObject());
  input.PressKey(engine::KeyCode::Space);
  world.Step();
  EXPECT_FALSE(hud::FireButton::isPressed());
  input.ReleaseKey(engine::KeyCode::Space);
  world.Step();
}

}  // namespace
