/*
 * Publishes shop and summon events through the global event manager and reads which voice line the
 * vendor's component holds afterwards. Each test starts with a new vendor that has spoken nothing,
 * so an empty line name means the event was ignored.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/TraderEvents.h"
#include "src/dungeon/traders/VendorVoice.h"
#include "src/items/DynamicItemEvents.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::VendorVoice;

class VendorLines : public ::testing::Test {
 protected:
  void SetUp() override {
    vendor = &engine::GameObject::Create("Trader(Clone)");  // as the level makes it
    voice = &vendor->AddComponent<VendorVoice>();
    voice->Setup({"open", "close", "summon", "saving", 2.0f});
  }
  void UseShop(engine::GameObject* go, bool open) {
    // The args live in this call's frame, so a handler may use the pointer only until Publish
    // returns.
    core::UseShopEventArgs args(go, open);
    core::GlobalEventManager::Get().GetEvent<core::UseShopEvent>().Publish(&args);
  }

  // Must stay above scope, which is built from its client and has to be destroyed before it.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* vendor = nullptr;
  VendorVoice* voice = nullptr;
};

TEST_F(VendorLines, EachOpeningAndItsClosingSpeakOnceAndOnlyForTheirOwnVendor) {
  engine::GameObject& other = engine::GameObject::Create("PotionTrader(Clone)");
  UseShop(&other, true);
  EXPECT_EQ(voice->curVoiceName(), "") << "another vendor's shop";
  UseShop(vendor, false);
  EXPECT_EQ(voice->curVoiceName(), "") << "a close before any opening";
  UseShop(vendor, true);
  EXPECT_EQ(voice->curVoiceName(), "open");
  voice->StartVoice("");  // forget the line, to see whether a second opening speaks
  UseShop(vendor, true);
  EXPECT_EQ(voice->curVoiceName(), "") << "a second opening spoke again";
  UseShop(vendor, false);
  EXPECT_EQ(voice->curVoiceName(), "close");
  // Without this reset the old "close" would hide whether the repeated close stayed silent.
  voice->StartVoice("");
  UseShop(vendor, false);
  EXPECT_EQ(voice->curVoiceName(), "");
}

TEST_F(VendorLines, ASummonSpeaksOnlyForTheVendorOfThatName) {
  // "PotionTrader" ends in "Trader", so matching by suffix would wrongly speak here.
  core::GlobalEventManager::Get().GetEvent<core::OnVendorSummon>().Publish(std::string("PotionTrader"));
  EXPECT_EQ(voice->curVoiceName(), "");
  core::GlobalEventManager::Get().GetEvent<core::OnVendorSummon>().Publish(std::string("Trader"));
  EXPECT_EQ(voice->curVoiceName(), "summon");
}

}  // namespace
