/*
 * The tests build the hero window over a roster and a store of owned items, then drive it through
 * global events and simulated input. They check three views of the same state: the tiles in the
 * inventory list, the tiles in the worn places and the slot numbers in the stored "Items" text. A
 * HeroWindow test must call Open() before it uses the window, its places or its tiles, since the
 * pointers are null until then. Some effects are immediate and others need frames or a finished
 * animation, so the steps between an event and its checks are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Format.h"
#include "engine/Json.h"
#include "engine/Transform.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/CharacterSlots.h"
#include "src/items/CharacterStats.h"
#include "src/items/CharacterWindow.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/Inventory.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"
#include "src/items/RingPlaceChoice.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroData.h"
#include "src/run/GameStartEvents.h"
#include "src/ui/menu/LeftMenu.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/RosterFixture.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using items::CharacterSlots;

// The n-th shipped item of a type.
const core::Item& ShippedItem(core::ItemType type, int n = 0) {
  // The type is compared first, so n goes down only on a match. With n = 1 the first match lowers
  // it to 0 and the second is returned.
  for (const core::Item& item : core::ItemsMap::Get().GetAllItems()) {
    if (item.itemType == type && n-- == 0) return item;
  }
  throw std::logic_error("no such shipped item");
}

// A slot of -1 means not worn. A ring has 0 for the left place and 1 for the right, and the other
// types used here are worn in 0.
Json OwnedItem(const core::Item& item, int slot, int id) {
  return Json{{"itemName", item.name}, {"exp", 0}, {"equipedSlot", slot}, {"id", id}};
}

// The menu's hero window over the test roster (its default hero current) and a store holding the
// given owned items, with the list built.
struct HeroWindow : testing_support::RosterFixture {
  void Open(Json ownedItems, Json prefs = Json::object()) {
    // The items are stored as JSON text inside a string preference, which is why StoredSlot parses
    // them again.
    prefs["Items"] = ownedItems.dump();
    // The store is loaded before the components that read it are created, and the window comes
    // last because it shows both the roster and the owned items.
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<NetworkPrefs>();
    owned = &engine::GameObject::Create("OwnedItems").AddComponent<items::ItemsController>();
    Ready();
    window = &testing_support::InstantiatePanel<items::CharacterWindow>("CharacterWindow");
    slots = window->transform().Find("Frame/Slots")->gameObject().GetComponent<CharacterSlots>();
    world.Step();
  }
  // Returns -2 when no record has the id, which keeps a missing item distinct from one stored as
  // not worn (-1).
  int StoredSlot(int id) const {
    for (const Json& element : Json::parse(NetworkPrefs::GetString("Items"))) {
      if (element["id"] == id) return element["equipedSlot"];
    }
    return -2;
  }
  // The inventory's list also holds the worn tiles, so this finds an item wherever its tile
  // stands. Entries may be null, and an unknown id gives null.
  items::ItemSlot* TileOf(int id) const {
    for (const auto& tile : items::Inventory::Get()->itemSlots()) {
      if (tile && tile->GetID() == id) return tile.get();
    }
    return nullptr;
  }
  // An empty place reads as -1, so the items in these tests use ids from 0 up.
  int TileId(CharacterSlots::Place place) const {
    const items::ItemSlot* tile = slots->GetSlot(place);
    return tile ? tile->GetID() : -1;
  }
  // Whether the tile takes pointer input.
  bool Active(int id) const { return TileOf(id)->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts(); }
  // Passes the tile itself, so the id must have one in the list; otherwise the event carries null.
  void Equip(int id) {
    core::GlobalEventManager::Get().GetEvent<items::OnItemEquipEvent>().Publish(
        items::OnItemEquipEventArgs{TileOf(id), "equipItem", true});
  }
  items::ChooseCharacterSlot& RingPlace(const char* name) const {
    return *slots->transform().Find(name)->gameObject().GetComponent<items::ChooseCharacterSlot>();
  }

  items::ItemsController* owned = nullptr;
  items::CharacterWindow* window = nullptr;
  CharacterSlots* slots = nullptr;
  // Three different rings are needed to fill both places and leave one over. They are looked up as
  // the fixture is constructed, and a shortage there throws.
  const core::Item& ring0 = ShippedItem(core::ItemType::ring, 0);
  const core::Item& ring1 = ShippedItem(core::ItemType::ring, 1);
  const core::Item& ring2 = ShippedItem(core::ItemType::ring, 2);
};

TEST_F(HeroWindow, WithNothingWornTheSummaryIsTheHerosOwnDamageOverTheBaseInterval) {
  // The ring is owned but not worn, so it must add nothing to the figures.
  Open(Json::array({OwnedItem(ring0, -1, 0)}));
  const player::HeroData* hero = roster().GetCurrentHeroData();
  ASSERT_NE(hero, nullptr);
  // The damage loses its fraction before the division, so 10.9 would count as 10. Dividing the
  // float directly could give a different result.
  const float dps = static_cast<float>(static_cast<int>(hero->damage)) / 0.55f;
  EXPECT_FLOAT_EQ(items::CharacterStats::GetDps(), dps);
  EXPECT_EQ(items::CharacterStats::GetHealth(), static_cast<int>(hero->health));
  const auto* attack = window->transform().Find("Frame/Stats/attack")->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(attack->text(), "DPS: " + engine::ToString(dps, "0.0"));
}

TEST(CharacterStatsSums, DamagePerSecondIsTheAttackOverTheCastIntervalAndZeroWithoutAnInterval) {
  // The rows fit attack * (1 + damagePercent) / (base * (1 - addSpeed)). A speed bonus of 0.5
  // halves the interval, 55 / 0.25 = 220, and a damage bonus of 0.2 gives 66 / 0.5 = 132. At 1 the
  // interval is zero and at 1.5 negative, and both give 0 instead of an infinite or negative
  // figure.
  struct Case {
    float addSpeed;
    float damagePercent;
    float dps;
  };
  // attack 55 over a base interval of 0.5
  for (const Case& c : {Case{0, 0, 110}, Case{0.5f, 0, 220}, Case{0, 0.2f, 132}, Case{1, 0, 0}, Case{1.5f, 0, 0}}) {
    items::CharacterStats::Sums sums;
    sums.heroAttack = 50;
    sums.itemsAttack = 5;
    sums.baseSpeed = 0.5f;
    sums.addSpeed = c.addSpeed;
    sums.damagePercent = c.damagePercent;
    EXPECT_FLOAT_EQ(sums.Dps(), c.dps) << c.addSpeed << " " << c.damagePercent;
  }
}

TEST_F(HeroWindow, AThirdRingWaitsForTheChoiceAndTheRightPlaceStoresOneForItAndMinusOneForTheOldRing) {
  // Both ring places are taken, so the third ring cannot be put on without asking which one to
  // replace.
  Open(Json::array({OwnedItem(ring0, 0, 0), OwnedItem(ring1, 1, 1), OwnedItem(ring2, -1, 2)}));
  ASSERT_EQ(TileId(CharacterSlots::leftRing), 0);
  ASSERT_EQ(TileId(CharacterSlots::rightRing), 1);
  int choices = 0;
  struct Counter {
    int* count;
    void On(items::ItemSlot*) { ++*count; }
  } counter{&choices};
  // The event is given the address of a local object, so the test unsubscribes it before the
  // object goes out of scope.
  core::GlobalEventManager::Get().GetEvent<items::ChooseRingSlotEvent>().Subscribe(&counter, &Counter::On);

  Equip(2);
  world.Step();
  EXPECT_EQ(choices, 1);
  EXPECT_EQ(StoredSlot(2), -1) << "nothing changes until the choice";
  EXPECT_EQ(StoredSlot(1), 1);
  EXPECT_FALSE(Active(0)) << "the worn rings ignore the pointer during the choice";
  ASSERT_TRUE(RingPlace("rightRing").isShown());
  const engine::CanvasGroup* list =
      window->transform().Find("Frame/Inventory/Scroll")->gameObject().GetComponent<engine::CanvasGroup>();
  world.RunFor(0.3);
  EXPECT_EQ(list->alpha(), 0) << "the list fades out during the choice";
  EXPECT_FALSE(list->blocksRaycasts());

  engine::PointerEventData pointer;
  // The hover picks the place and the press confirms it. Without the hover the same press would
  // count as outside and cancel the choice.
  RingPlace("rightRing").OnPointerEnter(pointer);
  engine::InputState::Get().PressKey(engine::KeyCode::Mouse0);
  world.Step();
  engine::InputState::Get().ReleaseKey(engine::KeyCode::Mouse0);
  world.Step();
  EXPECT_EQ(TileId(CharacterSlots::rightRing), 2);
  EXPECT_EQ(TileId(CharacterSlots::leftRing), 0);
  // The slot numbers follow the exchange: ring 2 goes from -1 to 1, ring 1 from 1 to -1, and ring
  // 0 keeps its 0.
  EXPECT_EQ(StoredSlot(2), 1);
  EXPECT_EQ(StoredSlot(1), -1);
  EXPECT_EQ(StoredSlot(0), 0);
  EXPECT_FALSE(RingPlace("leftRing").isShown());
  EXPECT_FALSE(RingPlace("rightRing").isShown());
  EXPECT_TRUE(Active(0));
  world.RunFor(0.3);
  EXPECT_EQ(list->alpha(), 1);
  EXPECT_TRUE(list->blocksRaycasts());
  core::GlobalEventManager::Get().GetEvent<items::ChooseRingSlotEvent>().Unsubscribe(&counter, &Counter::On);
}

TEST_F(HeroWindow, APressOutsideBothRingPlacesCancelsOnceAndTheRingGoesBack) {
  Open(Json::array({OwnedItem(ring0, 0, 0), OwnedItem(ring1, 1, 1), OwnedItem(ring2, -1, 2)}));
  // The parent and index are taken before the equip, because the waiting ring is moved out of the
  // list and must return to exactly this position.
  engine::Transform* list = TileOf(2)->transform().parent();
  const int sibling = TileOf(2)->transform().GetSiblingIndex();
  int cancels = 0;
  struct Counter {
    int* count;
    void On() { ++*count; }
  } counter{&cancels};
  core::GlobalEventManager::Get().GetEvent<items::OnCancelChooseSlot>().Subscribe(&counter, &Counter::On);
  Equip(2);
  world.Step();
  EXPECT_NE(TileOf(2)->transform().parent(), list) << "the ring waits apart";
  // No place was entered by the pointer, so this press lies outside both of them.
  engine::InputState::Get().PressKey(engine::KeyCode::Mouse0);
  world.Step();
  engine::InputState::Get().ReleaseKey(engine::KeyCode::Mouse0);
  world.RunFor(0.7);  // the flight back
  // Two places are on offer during the choice, but one press must give one notice and not one for
  // each place.
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(TileOf(2)->transform().parent(), list);
  EXPECT_EQ(TileOf(2)->transform().GetSiblingIndex(), sibling);
  EXPECT_EQ(StoredSlot(2), -1);
  EXPECT_EQ(TileId(CharacterSlots::rightRing), 1);
  core::GlobalEventManager::Get().GetEvent<items::OnCancelChooseSlot>().Unsubscribe(&counter, &Counter::On);
}

TEST_F(HeroWindow, ARingStoredInTheRightPlaceLoadsThereWithTheLeftEmptyAndLoadingWritesNothing) {
  Open(Json::array({OwnedItem(ring0, 1, 0)}));
  EXPECT_EQ(TileId(CharacterSlots::rightRing), 0);
  EXPECT_EQ(TileId(CharacterSlots::leftRing), -1);
  // The extra frame gives a late write time to show. A ring put in the first free place would end
  // up on the left with slot 0 instead of 1.
  world.Step();
  EXPECT_EQ(StoredSlot(0), 1);
}

TEST_F(HeroWindow, TheWornListNamesTheEarringBeforeTheNecklaceWhileTheRunTakesTheNecklaceFirst) {
  const core::Item& necklace = ShippedItem(core::ItemType::necklace);
  const core::Item& earring = ShippedItem(core::ItemType::earring);
  const core::Item& weapon = ShippedItem(core::ItemType::weapon);
  // Each of these types has a single place, so all three are worn in slot 0 and only the ids tell
  // them apart.
  Open(Json::array({OwnedItem(necklace, 0, 0), OwnedItem(earring, 0, 1), OwnedItem(weapon, 0, 2)}));
  std::vector<int> worn;
  struct Recorder {
    std::vector<int>* ids;
    void On(const std::vector<items::ItemSlot*>& list) {
      // Clearing first keeps just the latest list, even if the event comes more than once.
      ids->clear();
      for (items::ItemSlot* slot : list) ids->push_back(slot->GetID());
    }
  } recorder{&worn};
  auto& equipped = core::GlobalEventManager::Get().GetEvent<items::EquipedItemsChangeEvent>();
  equipped.Subscribe(&recorder, &Recorder::On);
  // A change notice makes the worn list go out at once, so the recorder listens only around this
  // call and no frame is needed.
  core::GlobalEventManager::Get().GetEvent<items::ItemsChangeEvent>().Publish(items::ItemsChangeEventArgs{});
  equipped.Unsubscribe(&recorder, &Recorder::On);
  // The ids read weapon 2, earring 1, necklace 0.
  EXPECT_EQ(worn, (std::vector<int>{2, 1, 0}));

  auto& facade = engine::GameObject::Create("ItemsFacade").AddComponent<items::Items>();
  core::GlobalEventManager::Get().GetEvent<run::OnStartLevel>().Publish();
  std::vector<std::string> statPerks;
  for (const auto& perk : facade.GetPerks()) {
    // The run may hold other perks and empty entries, so only perks named after the three items
    // are compared.
    if (perk && (perk->name == necklace.name || perk->name == earring.name || perk->name == weapon.name)) {
      statPerks.push_back(perk->name);
    }
  }
  EXPECT_EQ(statPerks, (std::vector<std::string>{weapon.name, necklace.name, earring.name}));
}

TEST_F(HeroWindow, ASecondChestReplacesTheFirstAndAnUnknownTypeIsIgnored) {
  const core::Item& chest0 = ShippedItem(core::ItemType::chest, 0);
  const core::Item& chest1 = ShippedItem(core::ItemType::chest, 1);
  Open(Json::array({OwnedItem(chest0, 0, 0), OwnedItem(chest1, -1, 1)}));
  // A chest has one place, so the exchange happens without a choice, unlike a third ring.
  Equip(1);
  world.RunFor(0.7);  // the flights in and out
  EXPECT_EQ(TileId(CharacterSlots::chest), 1);
  EXPECT_EQ(StoredSlot(1), 0);
  EXPECT_EQ(StoredSlot(0), -1);
  EXPECT_EQ(TileOf(0)->transform().parent()->name(), "content") << "the old chest is back in the list";

  // An equip request without a tile must leave the worn chest in place.
  core::GlobalEventManager::Get().GetEvent<items::OnItemEquipEvent>().Publish(
      items::OnItemEquipEventArgs{nullptr, "equipItem", true});
  EXPECT_EQ(TileId(CharacterSlots::chest), 1);
}

TEST_F(HeroWindow, TheListIsRebuiltFromTheStoreAndASoldItemsTileGoesAFrameBeforeTheNotice) {
  Open(Json::array({OwnedItem(ring0, 0, 0), OwnedItem(ring1, -1, 1), OwnedItem(ring2, 1, 2)}));
  items::Inventory* inventory = items::Inventory::Get();
  ASSERT_EQ(inventory->itemSlots().size(), 3u);
  EXPECT_EQ(inventory->itemSlots()[0]->gameObject().name(), items::Inventory::kItemSlotTutor)
      << "the first tile of an account in its tutorial";
  EXPECT_EQ(inventory->itemSlots()[1]->gameObject().name(), items::Inventory::kItemSlot);

  int notices = 0;
  struct Counter {
    int* count;
    void On(const items::ItemsChangeEventArgs& args) {
      // Only the notice of a removal counts, with no tile and a count of -1, so other item changes
      // do not disturb the total.
      if (args.slot == nullptr && args.count == -1) ++*count;
    }
  } counter{&notices};
  auto& changed = core::GlobalEventManager::Get().GetEvent<items::ItemsChangeEvent>();
  changed.Subscribe(&counter, &Counter::On);
  core::GlobalEventManager::Get().GetEvent<items::DeleteItemEvent>().Publish(1);
  // No item has the id 42. It must neither remove a tile nor send a notice, so the count goes from
  // 3 to 2 and one notice follows.
  core::GlobalEventManager::Get().GetEvent<items::DeleteItemEvent>().Publish(42);
  EXPECT_EQ(inventory->itemSlots().size(), 2u);
  // The tile is already gone here, but listeners hear of it only after the next frame.
  EXPECT_EQ(notices, 0);
  world.Step();
  EXPECT_EQ(notices, 1);
  changed.Unsubscribe(&counter, &Counter::On);

  // a rebuild places the worn tiles again without unequipping anything
  core::GlobalEventManager::Get().GetEvent<items::OnItemsListChangeEvent>().Publish();
  world.Step();
  world.Step();
  // The deletion above took away the tile and not the stored record, so a rebuild from the store
  // brings item 1 back.
  EXPECT_EQ(inventory->itemSlots().size(), 3u);
  EXPECT_EQ(TileId(CharacterSlots::leftRing), 0);
  EXPECT_EQ(TileId(CharacterSlots::rightRing), 2);
  // Taking the tiles off during the rebuild would have stored -1 for both worn rings.
  EXPECT_EQ(StoredSlot(0), 0);
  EXPECT_EQ(StoredSlot(2), 1);
}

TEST_F(HeroWindow, AGrantedItemJoinsTheListMarkedNewUntilTheWindowCloses) {
  Open(Json::array());
  // The character button comes with the left menu, so the menu must exist before the button is
  // asked for.
  testing_support::InstantiatePanel<ui::LeftMenu>("LeftMenu");
  items::CharacterButton* button = items::CharacterButton::GetCharacterButton();
  ASSERT_NE(button, nullptr);
  world.Step();
  EXPECT_FALSE(button->isNewItems());

  items::Items::AddItem(ring0.ID);
  // Granting an item marks the button and adds the tile within the call, without a frame in
  // between.
  EXPECT_TRUE(button->isNewItems());
  ASSERT_EQ(items::Inventory::Get()->itemSlots().size(), 1u);
  items::ItemSlot* tile = items::Inventory::Get()->itemSlots()[0].get();
  EXPECT_TRUE(tile->transform().Find("content/newItemSign")->gameObject().activeSelf());

  // The attention mark is separate from the new mark: opening the window clears the first, closing
  // it the second.
  core::GlobalEventManager::Get().GetEvent<items::AddCanUpgradeItemEvent>().Publish();
  EXPECT_TRUE(button->isAttentionShown());
  core::GlobalEventManager::Get().GetEvent<items::CharacterButtonClickEvent>().Publish();
  EXPECT_FALSE(button->isAttentionShown()) << "opening the window lights it down";
  EXPECT_TRUE(window->isShown());

  core::GlobalEventManager::Get().GetEvent<items::CharacterPanelCloseEvent>().Publish();
  EXPECT_FALSE(button->isNewItems());
  EXPECT_FALSE(tile->transform().Find("content/newItemSign")->gameObject().activeSelf());
}

TEST_F(HeroWindow, TheListsTipStandsOverTheTilesUntilOneIsPressed) {
  Open(Json::array({OwnedItem(ring0, -1, 0)}));
  // The tip is looked up while it still sits at this path. It is moved under the inventory
  // afterwards, so the pointer is kept for the later checks.
  engine::GameObject* tip = &window->transform().Find("Frame/Inventory/InventoryItemTip")->gameObject();
  ASSERT_TRUE(tip->activeSelf());
  world.Step();
  world.Step();
  EXPECT_EQ(tip->transform().parent(), &items::Inventory::Get()->transform());
  // Being the last child puts the tip over the tiles, which are its siblings.
  EXPECT_EQ(tip->transform().GetSiblingIndex(), tip->transform().parent()->childCount() - 1);
  TileOf(0)->OnClick();
  EXPECT_FALSE(tip->activeSelf());
}

TEST_F(HeroWindow, TheListsTipStaysAwayOnceTheUpgradeTutorialWasSeen) {
  // The stored flag alone keeps the tip hidden; the owned item is the same as in the test above.
  Open(Json::array({OwnedItem(ring0, -1, 0)}), {{"isItemUpgradeTutorShow", 1}});
  EXPECT_FALSE(window->transform().Find("Frame/Inventory/InventoryItemTip")->gameObject().activeSelf());
}

}  // namespace
