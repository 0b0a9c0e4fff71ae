/*
 * Looks a season up in the authored picture list, registers the sprite's size and returns its
 * name.
 */
#include "src/progression/battlepass/SeasonPicture.h"

#include <cstddef>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace progression {
namespace {
constexpr const char* kFile = "battlepass/SeasonPictures.json";
}  // namespace

std::optional<std::string> SeasonPicture(int season) {
  try {
    const engine::Json json = engine::DataAssets::LoadJson(kFile);
    const engine::DataReader root(json, kFile);
    const engine::DataReader pictures = root.Child("pictures");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const engine::DataReader entry = pictures.At(i);
      // The first entry with the season's number wins; later duplicates are not reached.
      if (entry.Child("season").As<int>() != season) continue;
      const std::string sprite = "BattlePass/" + std::to_string(season);
      // Registered before the name is handed out, so the caller can size an image from it at once.
      engine::Image::RegisterSpriteSize(sprite, entry.Required<engine::Vector2>("size"));
      return sprite;
    }
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Season pictures not read; no season picture: ") + error.what());
  }
  // Reached both when no entry matches and after a logged read error.
  return std::nullopt;
}

}  // namespace progression
