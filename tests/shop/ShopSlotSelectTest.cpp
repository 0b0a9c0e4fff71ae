/*
 * Checks how a trader's entry looks while it is selected, deselected and bought, by driving its
 * PurchaseController and reading back the alphas of the frame and highlight and the colours of the
 * coin and price. The fixture builds an offline hero and one entry and notes the entry's resting
 * colours. Each test then sets the hero's gold, and the table test also the bought flag, before
 * selecting.
 */
#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/traders/ProductInfoController.h"
#include "src/dungeon/traders/PurchaseController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"
#include "src/shop/ShopSlotSelect.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using shop::ShopSlotSelect;

// One trader entry of price 10 for an offline hero whose in-run gold a case sets.
class TraderSlotLook : public ::testing::Test {
 protected:
  // world and scope are declared further down but are built before this body runs, so the
  // singletons used here belong to the test's client.
  TraderSlotLook() {
    realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    client.set_offlineMode(true);
    client.CreateRoom("offline");
    engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
      go.set_tag("Player");
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<shop::GoldController>();
    });
    hero = run::GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero");
    entry = &testing_support::InstantiatePanel<dungeon::ProductInfoController>("TraderProduct");
    entry->price = 10;
    // The label's own colour: the entry turns it red while the hero's gold is short.
    priceColor = entry->priceText->color();
    // The price colour is read before this call and the coin's after it, so coinColor is the tint
    // of the activated entry.
    entry->purchaseController->ActivateButton();
    coinColor = entry->coinImg->color();
  }
  float Frame() const { return entry->transform().Find("SelectFrame")->gameObject().GetComponent<engine::CanvasGroup>()->alpha(); }
  float Highlight() const {
    return entry->transform().Find("SelectHighlight")->gameObject().GetComponent<engine::CanvasGroup>()->alpha();
  }

  // scope needs a client of world, so world must be declared first. It is then also destroyed
  // last.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* hero = nullptr;
  dungeon::ProductInfoController* entry = nullptr;
  Color coinColor, priceColor;
};

// The device alone picks the marker: frame for a pad, highlight for a pointer. The state picks the
// colours: the coin lights unless the entry is bought, the price only if it is also affordable.
// With 5 gold against a price of 10, the coin lights and the price does not.
TEST_F(TraderSlotLook, ASelectionLightsThePartsItsStateAndItsPointerOrPadAskFor) {
  struct Case {
    const char* state;
    int gold;
    bool bought;
    bool isGamepad;
    float frame, highlight;
    bool coinLit, priceLit;
  };
  const Case cases[] = {
      {"affordable, pad", 20, false, true, 1, 0, true, true},
      {"affordable, pointer", 20, false, false, 0, 1, true, true},
      {"too dear, pad", 5, false, true, 1, 0, true, false},
      {"too dear, pointer", 5, false, false, 0, 1, true, false},
      {"bought, pad", 20, true, true, 1, 0, false, false},
      {"bought, pointer", 20, true, false, 0, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    hero->GetComponent<shop::GoldController>()->set_goldval(c.gold);
    entry->wasBuy = c.bought;
    // All cases share one entry, and a case with too little gold may have left the label red, so
    // each starts from the label's own colour.
    entry->priceText->set_color(priceColor);
    dungeon::PurchaseController& buy = *entry->purchaseController;
    buy.SelectSlot(c.isGamepad);
    EXPECT_EQ(Frame(), c.frame);
    EXPECT_EQ(Highlight(), c.highlight);
    EXPECT_EQ(entry->coinImg->color(), c.coinLit ? ShopSlotSelect::kHighlinedColor : coinColor);
    EXPECT_EQ(entry->priceText->color(), c.priceLit ? ShopSlotSelect::kHighlinedColor : priceColor);
    // Deselecting gets the same device flag as the selection, and must put back both markers and
    // both colours.
    buy.DeselectSlot(c.isGamepad);
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Highlight(), 0);
    EXPECT_EQ(entry->coinImg->color(), coinColor) << "the coin keeps its own tint";
    EXPECT_EQ(entry->priceText->color(), priceColor);
  }
}

// The purchase takes 10 of the 20 gold and shows the frame, though a pointer selection lights only
// the highlight. The frame comes from the press itself: in the table above, an entry merely
// flagged as bought shows none under the pointer.
TEST_F(TraderSlotLook, ABuyUnderThePointerLeavesTheFrameOnTheBoughtEntry) {
  hero->GetComponent<shop::GoldController>()->set_goldval(20);
  dungeon::PurchaseController& buy = *entry->purchaseController;
  buy.SelectSlot(false);
  buy.ButtonPressed();
  EXPECT_TRUE(entry->wasBuy);
  EXPECT_EQ(hero->GetComponent<shop::GoldController>()->goldval(), 10);
  EXPECT_EQ(Frame(), 1);
  buy.DeselectSlot(false);
  EXPECT_EQ(Frame(), 1) << "a bought entry's pointer highlight goes, its frame stays";
  EXPECT_EQ(Highlight(), 0);
}

}  // namespace
