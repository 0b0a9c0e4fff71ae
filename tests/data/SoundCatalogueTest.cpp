#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/settings/UiSounds.h"

namespace {

// Every string under a key that names a sound ("soundMobHit", "castSound", "chargeSound", ...),
// with the file it stands in.
void CollectSounds(const engine::Json& value, const std::string& file, std::map<std::string, std::string>& named) {
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      std::string lower = key;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower.find("sound") != std::string::npos && inner.is_string() && !inner.get<std::string>().empty()) {
        named.emplace(inner.get<std::string>(), file + " \"" + key + "\"");
      }
      CollectSounds(inner, file, named);
    }
  } else if (value.is_array()) {
    for (const auto& inner : value) CollectSounds(inner, file, named);
  }
}

// A sound the data names but the catalogue lacks plays nothing and logs "no sound item" at every play.
TEST(SoundCatalogue, EverySoundTheMobSkillAndRoomDataNameIsInTheCatalogue) {
  const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  std::set<std::string> items;
  for (const engine::AudioItem& item : catalogue.items) items.insert(item.name);
  std::map<std::string, std::string> named;
  for (const char* folder : {"mobs", "skills", "effects", "dungeon", "bosses"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::DataAssets::Root() / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      CollectSounds(engine::Json::parse(in), std::filesystem::relative(entry.path(), engine::DataAssets::Root()).string(), named);
    }
  }
  // The walk reaches the mobs' hit sounds, a tree's and a skill's.
  for (const char* known : {"skeletonHit", "golemHit", "fireballCast"}) EXPECT_TRUE(named.contains(known)) << known;
  for (const auto& [sound, where] : named) EXPECT_TRUE(items.contains(sound)) << "\"" << sound << "\" of " << where;
}

}  // namespace
