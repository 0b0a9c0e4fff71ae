/*
 * Looks up a fog description by name in the loaded data asset and makes a new uniform picture from
 * it, so a caller can clear its copy without changing the shared description.
 */
#include "src/effects/fog/FogTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace effects {

namespace {
// Beyond this a fog picture is taken for a data fault, not a map.
constexpr int kLargestFogSide = 4096;
}  // namespace

const FogTextures& FogTextures::Get() { return engine::DataAssets::Load<FogTextures>("worlds/FogTextures.json"); }

std::optional<engine::Picture> FogTextures::Make(std::string_view name) const {
  const auto found = std::ranges::find(textures, name, &Texture::name);
  if (found == textures.end()) {
    engine::Log::Error("FogTextures: no fog picture \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  // Checked before Blank, so a faulty entry cannot ask for an empty or enormous picture.
  if (found->width <= 0 || found->height <= 0 || found->width > kLargestFogSide || found->height > kLargestFogSide) {
    engine::Log::Error("FogTextures: \"" + found->name + "\" has a bad size");
    return std::nullopt;
  }
  engine::Picture picture = engine::Picture::Blank(found->width, found->height);
  const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(found->alpha, 0.0f, 1.0f) * 255.0f));
  // Pixels are four bytes with alpha last, hence the start at 3; an alpha of 0.5 is stored as 128.
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = alpha;
  return picture;
}

}  // namespace effects
