#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/render/Picture.h"

namespace effects {

// The fog pictures by name (data/worlds/FogTextures.json): each world's map fog and the room fog
// pieces of maps built from rooms. A fog picture is black, its alpha the fog's opacity.
struct FogTextures {
  struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    float alpha = 1.0f;
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("name", &Texture::name),
          engine::Req("width", &Texture::width),
          engine::Req("height", &Texture::height),
          engine::Opt("alpha", &Texture::alpha),
      };
    }
  };
  std::vector<Texture> textures;

  static const FogTextures& Get();
  // A fresh picture of the named fog; none, logged, for an unknown name or a bad size.
  std::optional<engine::Picture> Make(std::string_view name) const;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("textures", &FogTextures::textures)}; }
};

}  // namespace effects
