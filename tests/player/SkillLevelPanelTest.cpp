/*
 * Plays through the skill level panel as the owner of the hero would: using a book opens it, and
 * its buttons improve the main skill, learn a random one or close it. The fixture adds the panel
 * and an inventory to client 0, and helpers use books, press buttons and read back levels. Tests
 * then check three things together: the skill's level, whether the panel is open and whether the
 * book was spent. The last test uses the action bar instead and follows a slot's cooldown label
 * over time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/LearnSkillEffect.h"
#include "src/hud/ActionBarSlotController.h"
#include "src/hud/HUDManager.h"
#include "src/hud/SlotController.h"
#include "src/hud/SkillLevelChoseButton.h"
#include "src/hud/SkillLevelPanel.h"
#include "src/hud/SkillViewController.h"
#include "src/items/InventoryController.h"
#include "src/items/SkillLevel.h"
#include "src/skills/core/Skill.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellInfo.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/gamepad/SkillLevelGamepadController.h"
#include "tests/player/SkillFixture.h"
#include "tests/support/PanelLayouts.h"

namespace player_tests {
namespace {

using Chooser = hud::SkillLevelChoseButton;

// Client 0's hero with the run's inventory and the skill level panel, its trait levels 4 and 0.1.
class SkillLevelPanelTest : public SkillFixture {
 protected:
  // The base constructor has already waited for the hero, so its SkillLevel component can be
  // reached here. Everything is created inside client 0's context, where the panel and the
  // inventory have to find each other.
  SkillLevelPanelTest() {
    In(0, [&] {
      panel = &testing_support::InstantiatePanel<hud::SkillLevelPanel>("SkillLevelPanel");
      inventory = &engine::GameObject::Create("InventoryController").AddComponent<items::InventoryController>();
      On<items::SkillLevel>(0).SetTrait(4, 0.1f);
    });
  }
  // Needs a filled main slot, since the slot's skill is dereferenced. MainLevel depends on it too,
  // so neither is called once the slot has been emptied.
  const skills::SkillDescription* Main() {
    return In(0, [&] { return On<skills::SkillController>(0).slot(skills::SkillController::mainSlotId)->description(); });
  }
  int MainLevel() { return In(0, [&] { return On<items::SkillLevel>(0).GetLevel(Main()); }); }
  // Counts the active entries of the spell book, so learning one more skill raises the result by
  // one.
  int LearnedCount() {
    return In(0, [&] {
      int learned = 0;
      for (const skills::UISpellInfo& info : On<skills::SkillController>(0).SpellDataBase()) learned += info.isActive ? 1 : 0;
      return learned;
    });
  }
  // A spell book in the first slot, used.
  std::shared_ptr<core::InventoryItem> UseBook() {
    // The helper assumes that the new book lands in slot 0, so a previous one must be spent before
    // it is called again. Books made here share the fixture's learnRandom effect by address.
    auto book = std::make_shared<core::InventoryItem>();
    book->itemType = core::InventoryItem::ItemType::book;
    book->gameEffect = &learnRandom;
    In(0, [&] {
      inventory->AddItem(book);
      inventory->UseSlot(0);
    });
    return book;
  }
  bool Holds(const std::shared_ptr<core::InventoryItem>& item) {
    // Compares pointers, so it is true for this very book and not for another one like it.
    return In(0, [&] { return inventory->GetSlotItems()[0] == item; });
  }
  void Press(const char* path) {
    In(0, [&] { panel->transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press(); });
    // The press takes kButtonPress seconds to play out; waiting slightly longer lets the button's
    // action finish before the caller checks anything.
    Wait(testing_support::kButtonPress + 0.05);
  }
  int OpenWindows() { return In(0, [] { return hud::HUDManager::Get()->windowsOpenCount(); }); }

  effects::LearnSkillEffect learnRandom;
  hud::SkillLevelPanel* panel = nullptr;
  items::InventoryController* inventory = nullptr;
};

// A book opens the panel; closing it spends nothing; each improvement spends the book, and the
// fourth level is the last: the panel then says so and its button does nothing.
TEST_F(SkillLevelPanelTest, BooksRaiseTheMainSkillUpToItsHighestLevel) {
  const auto first = UseBook();
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(OpenWindows(), 1);
  EXPECT_EQ(panel->chooser()->title(), In(0, [&] {
              return On<skills::SkillController>(0).GetSlotSpellInfo(skills::SkillController::mainSlotId)->nameLocalizationKey;
            }));
  EXPECT_EQ(panel->chooser()->description(), "tkImproveSkillDamage");
  // Taken before the panel is closed, to show later that closing it did not fall through to the
  // book's own effect.
  const int learned = LearnedCount();
  Press("Frame/CloseButton");
  EXPECT_FALSE(panel->isOpen());
  EXPECT_EQ(OpenWindows(), 0);
  EXPECT_TRUE(Holds(first)) << "closed: the book stays";
  EXPECT_EQ(MainLevel(), 1);
  // Learning may take a trip over the link, so half a second is left for an unwanted skill to show
  // up before the count is compared.
  Wait(0.5);
  EXPECT_EQ(LearnedCount(), learned) << "closed: no skill learned";

  // Uses the same book again, since closing kept it. That is why the loop's first round, for level
  // 2, needs no new one.
  In(0, [&] { inventory->UseSlot(0); });
  for (int level = 2; level <= 4; ++level) {
    if (level > 2) UseBook();
    ASSERT_TRUE(panel->isOpen()) << level;
    Press("Frame/IncreaseButton");
    EXPECT_EQ(MainLevel(), level);
    EXPECT_FALSE(panel->isOpen());
    // A spent slot may be null or hold an item without an effect; both count as empty.
    EXPECT_TRUE(In(0, [&] { return inventory->GetSlotItems()[0] == nullptr || inventory->GetSlotItems()[0]->gameEffect == nullptr; }))
        << "the book is spent";
  }
  // Level 1 gives no bonus and each level above it adds the trait's 0.1, so level 4 gives (4 - 1)
  // * 0.1 = 0.3.
  EXPECT_NEAR(In(0, [&] { return On<items::SkillLevel>(0).GetDamageCoef(Main()); }), 0.3f, 1e-6f);
  EXPECT_EQ(OpenWindows(), 0);

  const auto last = UseBook();
  EXPECT_EQ(panel->chooser()->description(), Chooser::kImprovedToMaximum);
  EXPECT_FALSE(panel->chooser()->CanUse());
  EXPECT_FALSE(panel->increaseButton()->interactable());
  In(0, [&] { panel->chooser()->Select(); });
  EXPECT_FALSE(panel->chooser()->isSelected()) << "a cell at its maximum takes no focus";
  // Calls the handler directly, past the disabled button, to show that the handler itself refuses:
  // the level stays at 4 and the book is kept.
  In(0, [&] { panel->OnIncreaseSkillLevel(); });
  EXPECT_EQ(MainLevel(), 4);
  EXPECT_TRUE(Holds(last));
}

// With a pad connected the panel's showing hands it the pad a frame later on the improvement,
// whose pad use raises the main skill; the closing takes the pad away.
TEST_F(SkillLevelPanelTest, WithAPadTheImprovementIsHighlightedAndThePadsUseRaisesTheMainSkill) {
  // The pad actions, the window manager and the connected state are set up before the controller
  // is added to the panel, so it finds them in place from its first frame.
  ui::SkillLevelGamepadController* pad = In(0, [&] {
    ui::PadActions::Register();
    engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
    engine::InputState::Get().SetGamepadConnected(true);
    return &panel->gameObject().AddComponent<ui::SkillLevelGamepadController>();
  });
  Wait(0.05);
  UseBook();
  ASSERT_TRUE(panel->isOpen());
  EXPECT_FALSE(In(0, [&] { return pad->IsActive(); })) << "a frame later";
  Wait(0.05);
  ASSERT_TRUE(In(0, [&] { return pad->IsActive(); }));
  EXPECT_TRUE(panel->chooser()->isSelected());
  // The button is held for 0.05 s and then released, so that frames run in both states. The wait
  // after the release covers the on-screen button's press time before the level is checked.
  In(0, [] { engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, true); });
  Wait(0.05);
  In(0, [] { engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, false); });
  Wait(testing_support::kButtonPress + 0.05);
  EXPECT_EQ(MainLevel(), 2);
  EXPECT_FALSE(panel->isOpen());
  EXPECT_FALSE(In(0, [&] { return pad->IsActive(); }));
  EXPECT_FALSE(panel->chooser()->isSelected());
  // Puts the input state back to having no pad.
  In(0, [] { engine::InputState::Get().SetGamepadConnected(false); });
}

// The other choice is the book's own effect: a random skill learned, and the book spent.
TEST_F(SkillLevelPanelTest, TheOtherChoiceLearnsARandomSkillInstead) {
  const int learned = LearnedCount();
  UseBook();
  Press("Frame/LearnRandomButton");
  EXPECT_FALSE(panel->isOpen());
  // The new skill may arrive some time after the click, so poll for it. Exactly one more is
  // expected; the unchanged main level shows that the book did not do both things.
  EXPECT_TRUE(room.RunUntil([&] { return LearnedCount() == learned + 1; }));
  EXPECT_EQ(MainLevel(), 1);
  EXPECT_FALSE(In(0, [&] { return inventory->GetSlotItems()[0] && inventory->GetSlotItems()[0]->gameEffect; }));
}

// RemoveSkillRPC is called here as a plain function, so it empties the slot on client 0, the one
// the panel reads. The panel still opens but offers no improvement, and calling the handler
// directly neither closes it nor spends the book.
TEST_F(SkillLevelPanelTest, AnEmptyMainSlotHasNothingToImprove) {
  In(0, [&] { On<skills::SkillController>(0).RemoveSkillRPC(skills::SkillController::mainSlotId, -1); });
  const auto book = UseBook();
  ASSERT_TRUE(panel->isOpen());
  EXPECT_EQ(panel->chooser()->description(), Chooser::kNothingToImprove);
  EXPECT_EQ(panel->chooser()->title(), "");
  EXPECT_FALSE(panel->increaseButton()->interactable());
  In(0, [&] { panel->OnIncreaseSkillLevel(); });
  EXPECT_TRUE(panel->isOpen());
  EXPECT_TRUE(Holds(book));
}

// The slot's cooldown label counts the whole seconds left, in network time; a cooldown of a
// second or less shows no number.
TEST_F(SkillLevelPanelTest, ACooldownLabelCountsDownItsWholeSeconds) {
  struct Case {
    float cd;
    std::vector<std::string> shown;  // sampled every second from the start, just after each whole second
  };
  // Samples fall 0.1 s after each whole second. With 5 s the time left is 4.9, 3.9 and so on to
  // 0.9, shown rounded up as 5, 4 ... 1, then nothing. The 0.8 s case is blank from the first
  // sample although 0.9 s left of the longer one reads 1: what decides is the cooldown's full
  // length, not what remains.
  const Case cases[] = {
      {5.0f, {"5", "4", "3", "2", "1", ""}},
      {0.8f, {"", ""}},
  };
  hud::SkillViewController* label = In(0, [] {
    auto& bar = testing_support::InstantiatePanel<hud::ActionBarSlotController>("ActionBar");
    return bar.slot(skills::SkillController::advanceSlotId)->cdLabel();
  });
  ASSERT_NE(label, nullptr);
  hud::HUDManager* hud = In(0, [] { return hud::HUDManager::Get(); });
  for (const Case& c : cases) {
    In(0, [&] { hud->SetSkillCD(skills::SkillController::advanceSlotId, c.cd); });
    // Moves sampling off the exact second, where a small timing difference could show either of
    // two numbers.
    Wait(0.1);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(In(0, [&] { return label->label(); }), c.shown[i]) << c.cd << " s, after " << i << " s";
      Wait(1.0);
    }
    // Clears the label so that the next case starts without a running count.
    In(0, [&] { label->ResetCd(); });
  }
  In(0, [&] { hud->SetSkillCD(skills::SkillController::advanceSlotId, 5.0f); });
  Wait(0.1);
  // Here the reset goes through the HUD by slot, not through the label. About 4.8 s would still be
  // left at the check and read 5, so an empty label can only come from the reset.
  In(0, [&] { hud->ResetSkillCd(skills::SkillController::advanceSlotId); });
  Wait(0.1);
  EXPECT_EQ(In(0, [&] { return label->label(); }), "") << "a reset ends the count at once";
}

}  // namespace
}  // namespace player_tests
