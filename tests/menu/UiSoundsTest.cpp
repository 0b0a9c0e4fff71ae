/*
 * Looks up a list of sound names in the audio catalogue after UiSounds::AddToCatalogue has filled
 * it, and checks the category and clip length of each.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "src/settings/UiSounds.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(UiSounds, TheCatalogueHoldsEverySoundTheInterfacePlaysByName) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::AudioManager& audio = engine::AudioManager::Get();
  // Missing here, so the entry found below comes from AddToCatalogue.
  EXPECT_EQ(audio.FindItem("shopTab"), nullptr);
  settings::UiSounds::AddToCatalogue();
  for (const char* name : {"ButtonClick", "shopTab", "BotMenuClick", "HeroSelecting", "openWindow", "closeWindow", "totalTokens"}) {
    const engine::AudioItem* item = audio.FindItem(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->category, "sounds") << name;
    EXPECT_GT(item->clipLength, 0) << name;
  }
}

}  // namespace
