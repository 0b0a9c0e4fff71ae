#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "engine/render/MeshShape.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}

namespace core {

// The level power-ups' templates (data/effects/PowerupTemplates.json): each applies its game effect
// to the hero within radius and plays its sound; the window draws it as a floating shape ("box",
// "sphere", "capsule" or "cylinder") of its colour.
struct PowerupTemplates {
  static engine::MeshShape::Shape ReadShape(const engine::DataReader& value);

  struct PowerupTemplate {
    std::string name;
    std::string effect;  // game effect name
    std::string sound;
    float radius = 1.5f;
    bool showPanel = true;
    engine::MeshShape::Shape shape = engine::MeshShape::Shape::Sphere;
    engine::Color color = engine::Color::white;

    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("name", &PowerupTemplate::name),
          engine::Req("effect", &PowerupTemplate::effect),
          engine::Opt("sound", &PowerupTemplate::sound),
          engine::Opt("radius", &PowerupTemplate::radius),
          engine::Opt("showPanel", &PowerupTemplate::showPanel),
          engine::Opt("shape", &PowerupTemplate::shape, ReadShape),
          engine::Opt("color", &PowerupTemplate::color, ReadColor32),
      };
    }
  };

  std::vector<PowerupTemplate> powerups;

  static const PowerupTemplates& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("powerups", &PowerupTemplates::powerups),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
