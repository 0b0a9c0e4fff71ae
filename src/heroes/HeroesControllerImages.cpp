/*
 * Builds a picture's path from a folder and the hero's name exactly as given, and returns it only
 * if the shipped sprite table has it.
 */
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/ui/SpriteStyles.h"
#include "src/heroes/HeroesController.h"

namespace heroes {

std::string HeroesController::GetHeroImage(std::string_view heroName) const {
  return HeroPicture("Heroes/HeroImages/", heroName);
}

std::string HeroesController::GetHeroSkinImage(std::string_view heroName) const {
  return HeroPicture("Heroes/HeroSkinImages/", heroName);
}

std::string HeroesController::GetHeroIconForQuestSlot(std::string_view heroName) const {
  return HeroPicture("Heroes/QuestsIcons/", heroName);
}

// A shipped picture is one the sprite table draws.
std::string HeroesController::HeroPicture(std::string_view folder, std::string_view heroName) const {
  std::string path = std::string(folder) + std::string(heroName);
  if (engine::SpriteStyles::Shipped().Find(path)) return path;
  // insert reports true only for a path not seen before, which keeps repeated lookups from filling
  // the log. The set is mutable so that const lookups can record misses.
  if (missingPictures_.insert(path).second) engine::Log::Error("Hero picture \"" + path + "\" is not shipped");
  return {};
}

}  // namespace heroes
