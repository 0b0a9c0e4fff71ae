/*
 * Keeps a per-context table of 32 layer names and turns names into indices and bit masks. The
 * static lookups read the current context's table, which starts with a few names filled in and
 * changes through SetName.
 */
#include "engine/Layers.h"

#include "engine/Context.h"
#include "engine/Log.h"

namespace engine {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

Layers& Layers::Get() { return ClientStatic<Layers>(); }

int Layers::NameToLayer(std::string_view name) {
  const Layers& l = Get();
  for (int i = 0; i < 32; ++i) {
    // Unnamed slots are skipped, so an empty name gives -1; for a duplicate name the lowest index
    // wins.
    if (!l.names_[static_cast<std::size_t>(i)].empty() && l.names_[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Get().names_[static_cast<std::size_t>(layer)];
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    // Unknown names add no bit. With the initial names, "Water" and "UI" give bits 4 and 5, a mask
    // of 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) {
    Log::Error("Layer " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  names_[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
