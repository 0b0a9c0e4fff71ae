#pragma once
#include <map>
#include <string>

#include "engine/Color.h"

namespace engine {

// A material as named properties: the main colour "_Color", "_EmissionColor" and any float or
// colour a shader would read. Reads of a missing property give zero (logged nowhere: shaders differ).
class Material {
 public:
  explicit Material(std::string name = "Default-Material", std::string shader = "Standard");

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& shaderName() const { return shader_; }
  void set_shaderName(std::string shader) { shader_ = std::move(shader); }

  Color color() const { return GetColor("_Color"); }
  void set_color(Color color) { SetColor("_Color", color); }

  bool HasProperty(const std::string& property) const;
  Color GetColor(const std::string& property) const;
  void SetColor(const std::string& property, Color color);
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);

 private:
  std::string name_;
  std::string shader_;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
