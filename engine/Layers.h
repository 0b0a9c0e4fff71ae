#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named object layers of a context and masks over them.
class Layers {
 public:
  Layers();
  static Layers& Get();
  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  void SetName(int layer, std::string name);

 private:
  std::array<std::string, 32> names_;
};

}  // namespace engine
