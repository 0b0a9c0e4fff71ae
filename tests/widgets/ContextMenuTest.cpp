/*
 * Drives the context menu through direct pointer presses and looks at what a player would notice:
 * whether it is shown, whether its image catches presses, and which entries hang under "Items".
 * Entries go in as text and action pairs, come back as items, and a press on an item runs its
 * action and closes the menu. The last test reaches the same menu from the other side, by pressing
 * friend and party rows that fill it themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/social/ui/FriendSlot.h"
#include "src/social/ui/GroupPanel.h"
#include "src/social/ui/GroupPanelSlot.h"
#include "src/ui/widgets/ContextMenu.h"
#include "src/ui/widgets/ContextMenuItem.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using ui::ContextMenu;
using ui::ContextMenuItem;

struct ContextMenuFixture : ::testing::Test {
  engine::Transform& Anchor(engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Anchor");
    go.transform().set_position(at);
    return go.transform();
  }
  bool Catches() const { return menu->GetComponent<engine::Image>()->raycastTarget(); }
  int EntriesUnderRoot() const { return menu->transform().Find("Items")->childCount(); }
  // Calls the handler directly, with no raycast, so a press lands even where the menu's image
  // would let it through; Catches() covers that side. Callers pass one object twice because it is
  // needed both as a component, for pointerPress, and as a handler.
  static void Press(engine::Component& target, engine::IPointerDownHandler& handler, int button = 0) {
    engine::PointerEventData data;
    data.button = button;
    data.pointerPress = &target.gameObject();
    handler.OnPointerDown(data);
  }

  // Members are built in this order: the scope needs the world's client 0, and the menu is created
  // inside that scope.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ContextMenu* menu = &testing_support::InstantiatePanel<ContextMenu>("ContextMenu");
};

TEST_F(ContextMenuFixture, AnEmptyListLeavesTheMenuClosedAndPressesPassThrough) {
  menu->ShowContextMenu({}, Anchor({10, 10, 0}));
  world.Step();
  EXPECT_FALSE(menu->isShown());
  EXPECT_FALSE(Catches());
  EXPECT_EQ(EntriesUnderRoot(), 0);
}

TEST_F(ContextMenuFixture, AnEntryRunsItsActionWhileShownThenTheMenuClosesAndLeavesNoEntries) {
  std::vector<std::string> ran;
  // The second action records whether the menu is still shown at the moment it runs, so the
  // recorded string proves the order: action first, close afterwards.
  menu->ShowContextMenu({{"First", [&] { ran.push_back("first"); }},
                         {"Second", [&] { ran.push_back(menu->isShown() ? "second while shown" : "second after close"); }}},
                        Anchor({120, 80, 0}));
  ASSERT_TRUE(menu->isShown());
  EXPECT_TRUE(Catches());
  // A copy of the pointer list, since the menu's own list is empty once an entry has been pressed.
  // The pointers are not used after that press.
  const std::vector<ContextMenuItem*> items = menu->items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->itemText()->text(), "First");
  EXPECT_EQ(items[1]->itemText()->text(), "Second");
  EXPECT_EQ(items[0]->transform().localScale(), engine::Vector3(1, 1, 1));
  const engine::Vector3 at = menu->transform().Find("Items")->position();
  EXPECT_FLOAT_EQ(at.x, 120);
  EXPECT_FLOAT_EQ(at.y, 80);

  Press(*items[1], *items[1]);
  EXPECT_EQ(ran, std::vector<std::string>{"second while shown"});
  EXPECT_FALSE(menu->isShown());
  EXPECT_FALSE(Catches());
  EXPECT_TRUE(menu->items().empty());
  // The item list is expected empty right after the press, but the child objects under "Items" are
  // counted only after a step.
  world.Step();
  EXPECT_EQ(EntriesUnderRoot(), 0);

  // A press on the catcher closes a shown menu without running anything.
  menu->ShowContextMenu({{"Only", [&] { ran.push_back("only"); }}}, Anchor({0, 0, 0}));
  Press(*menu, *menu);
  EXPECT_FALSE(menu->isShown());
  // The one recorded run is still the earlier "second while shown"; "only" was never added.
  EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ContextMenuFixture, AFriendRowOpensItsActionsOnAnyPressAndAPartyRowOnlyOnASecondaryPress) {
  auto& friendRow = testing_support::InstantiatePanel<social::FriendSlot>("FriendSlot");
  Press(friendRow, friendRow);
  ASSERT_TRUE(menu->isShown());
  ASSERT_EQ(menu->items().size(), 1u);
  EXPECT_EQ(menu->items()[0]->itemText()->text(), engine::Localization::Translate("tkInvite"));
  // Closed by hand so that the next isShown() check speaks of the party row's press and not of the
  // friend row's menu.
  menu->Hide();

  auto& party = testing_support::InstantiatePanel<social::GroupPanel>("PartyPanel");
  auto& partyRow = *party.transform().Find("content/playerSlot1")->gameObject().GetComponent<social::GroupPanelSlot>();
  partyRow.Fill("other-player", "Other", 0);
  // With these flags the row offers two entries, add friend and then exclude; the comparison below
  // also fixes their order.
  partyRow.SetButtons(false, true, false);
  Press(partyRow, partyRow, 0);
  EXPECT_FALSE(menu->isShown()) << "a primary press opens nothing";
  Press(partyRow, partyRow, 1);
  ASSERT_TRUE(menu->isShown());
  std::vector<std::string> texts;
  for (ContextMenuItem* item : menu->items()) texts.push_back(item->itemText()->text());
  EXPECT_EQ(texts, (std::vector<std::string>{engine::Localization::Translate("tkAddFriend"),
                                             engine::Localization::Translate("tkExclude")}));
}

}  // namespace
