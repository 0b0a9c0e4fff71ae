#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace player {

class HeroesConfigs;
struct HeroData;

// A hero's stored record: one compact JSON object under the hero's name in the server-synced store.
struct HeroRecord {
  int level = 0;
  int power = 0;
  int perk1Level = 0;
  int perk2Level = 0;
  int points = 0;
  int isOnPlayer = 0;  // 1 when the player owns the hero; 0 when it only keeps won skins
  std::optional<int> playTime;
  std::optional<std::vector<std::string>> openSkins;  // unlocked skins not open to all, by name
  std::optional<std::string> currentSkin;

  // The record of a hero; playTime is left out when withPlayTime is false.
  static HeroRecord Of(const HeroData& data, int isOnPlayer, bool withPlayTime = true);
  // Keys in the stored order, without whitespace.
  std::string ToJson() const;
  // Integers keep their low 32 bits. Text that is not a JSON object, lacks an always-read key,
  // holds a value of another type or numbers outside the configuration's ranges gives none and
  // says why in error.
  static std::optional<HeroRecord> Parse(std::string_view text, const HeroesConfigs& configs, std::string& error);
};

}  // namespace player
