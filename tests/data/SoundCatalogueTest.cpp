#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "src/settings/UiSounds.h"

namespace {

// Every string under a key that names a sound or a track ("soundMobHit", "castSound",
// "fightMusicName", ...), with the file it stands in.
void CollectSounds(const engine::Json& value, const std::string& file, std::map<std::string, std::string>& named) {
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      std::string lower = key;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const bool names = lower.find("sound") != std::string::npos || lower.find("music") != std::string::npos;
      if (names && inner.is_string() && !inner.get<std::string>().empty()) {
        named.emplace(inner.get<std::string>(), file + " \"" + key + "\"");
      }
      CollectSounds(inner, file, named);
    }
  } else if (value.is_array()) {
    for (const auto& inner : value) CollectSounds(inner, file, named);
  }
}

std::set<std::string> CatalogueItems() {
  const auto& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  std::set<std::string> items;
  for (const engine::AudioItem& item : catalogue.items) items.insert(item.name);
  return items;
}

// The string literals of the first argument of each call that opens at `from` in text ("a" and "b"
// of `Play(x ? "a" : "b", here)`).
void CollectFirstArgumentLiterals(std::string_view text, std::size_t from, const std::string& file,
                                  std::map<std::string, std::string>& named) {
  int depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t end = text.find('"', i + 1);
      if (end == std::string_view::npos) return;
      named.emplace(std::string(text.substr(i + 1, end - i - 1)), file);
      i = end;
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}' || (c == ',' && depth == 0)) {
      if (depth-- == 0) return;
    }
  }
}

// The names the game's code plays: literals given to the audio manager's plays and to the sound
// helpers, and the defaults of sound-named members in headers.
std::map<std::string, std::string> SoundsTheCodeNames() {
  static const std::regex member(R"re(\b(\w*Sound(?:Name)?_?|sound\w*)\s*=\s*"([^"]+)")re");
  std::map<std::string, std::string> named;
  for (const char* folder : {"src", "apps"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(GAME_SOURCE_DIR) / folder)) {
      const std::filesystem::path& path = entry.path();
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      std::ifstream in(path);
      std::stringstream read;
      read << in.rdbuf();
      const std::string text = read.str();
      const std::string file = std::filesystem::relative(path, GAME_SOURCE_DIR).string();
      for (const char* call : {"AudioManager::Get().Play(", "AudioManager::Get().PlayAt(", "AudioManager::Get().PlayAtFor(",
                               "AudioManager::Get().PlayScheduled(", "PlaySound("}) {
        const std::string_view token(call);
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
          CollectFirstArgumentLiterals(text, at + token.size(), file, named);
        }
      }
      if (path.extension() != ".h") continue;
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);) {
        if (line.find("ound") == std::string::npos || line.find('"') == std::string::npos) continue;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), member); it != std::sregex_iterator(); ++it) {
          named.emplace((*it)[2].str(), file);
        }
      }
    }
  }
  return named;
}

// A sound the data names but the catalogue lacks plays nothing and logs "no sound item" (once a name).
TEST(SoundCatalogue, EverySoundAndTrackTheMobSkillRoomAndLevelDataNameIsInTheCatalogue) {
  const std::set<std::string> items = CatalogueItems();
  std::map<std::string, std::string> named;
  for (const char* folder : {"mobs", "skills", "effects", "dungeon", "bosses", "levels"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::DataAssets::Root() / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      CollectSounds(engine::Json::parse(in), std::filesystem::relative(entry.path(), engine::DataAssets::Root()).string(), named);
    }
  }
  // The walk reaches the mobs' hit sounds, a tree's and a skill's.
  for (const char* known : {"skeletonHit", "golemHit", "fireballCast", "fungal_ambiance", "web_fight"}) {
    EXPECT_TRUE(named.contains(known)) << known;
  }
  for (const auto& [sound, where] : named) EXPECT_TRUE(items.contains(sound)) << "\"" << sound << "\" of " << where;
}

TEST(SoundCatalogue, EverySoundTheCodePlaysByNameIsInTheCatalogue) {
  const std::set<std::string> items = CatalogueItems();
  const std::map<std::string, std::string> named = SoundsTheCodeNames();
  // The scan reaches a play's literal, both of a choice between two, a helper's and a member's default.
  for (const char* known : {"LevelUp", "startLevel", "startMainMenu", "perkChoose", "ButtonClick"}) {
    EXPECT_TRUE(named.contains(known)) << known;
  }
  for (const auto& [sound, where] : named) EXPECT_TRUE(items.contains(sound)) << "\"" << sound << "\" of " << where;
}

}  // namespace
