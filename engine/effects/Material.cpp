/*
 * Stores colours and floats in two separate maps, so one name can hold a value in each.
 */
#include "engine/effects/Material.h"

namespace engine {

Material::Material(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {
  // Seeded so that color() starts white, where a missing property would read as transparent black.
  colors_["_Color"] = Color::white;
}

bool Material::HasProperty(const std::string& property) const {
  return colors_.count(property) > 0 || floats_.count(property) > 0;
}

Color Material::GetColor(const std::string& property) const {
  // Looked up with find, since operator[] would insert the name and make HasProperty true after a
  // mere read.
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::SetColor(const std::string& property, Color color) { colors_[property] = color; }

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

}  // namespace engine
