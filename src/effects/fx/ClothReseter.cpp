/*
 * Each enable switches the listed cloths off on one frame and back on at the next, after an
 * initial wait of a frame; empty entries are skipped.
 */
#include "src/effects/fx/ClothReseter.h"

#include "engine/effects/Cloth.h"

namespace effects {

void ClothReseter::SetClothes(std::vector<engine::Cloth*> clothes) { clothes_.assign(clothes.begin(), clothes.end()); }

void ClothReseter::OnEnable() { StartCoroutine(Reset()); }

engine::Routine ClothReseter::Reset() {
  co_await engine::NextFrame{};
  SetClothesEnabled(false);
  co_await engine::NextFrame{};
  SetClothesEnabled(true);
}

void ClothReseter::SetClothesEnabled(bool enabled) {
  for (const auto& cloth : clothes_) {
    if (cloth) cloth->set_enabled(enabled);
  }
}

}  // namespace effects
