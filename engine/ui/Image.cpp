/*
 * Holds a table of sprite sizes per client context and sizes image rectangles from it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <map>

#include "engine/Context.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct SpriteSizes {
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, Vector2, std::less<>> sizes;
};

}  // namespace

void Image::set_fillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  RectTransform& rt = rectTransform();
  // With both anchors equal, sizeDelta is the whole size; on stretched anchors it would be added
  // to the parent's span.
  rt.set_anchorMax(rt.anchorMin());
  rt.set_sizeDelta(SpriteSize(sprite_));
}

void Image::RegisterSpriteSize(std::string_view sprite, Vector2 size) {
  ClientStatic<SpriteSizes>().sizes.insert_or_assign(std::string(sprite), size);
}

Vector2 Image::SpriteSize(std::string_view sprite) {
  const auto& sizes = ClientStatic<SpriteSizes>().sizes;
  const auto it = sizes.find(sprite);
  return it == sizes.end() ? Vector2(100, 100) : it->second;
}

}  // namespace engine
