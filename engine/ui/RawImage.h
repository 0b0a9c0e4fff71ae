#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A texture (by name, such as a render target) drawn in its rectangle.
class RawImage : public Graphic {
 public:
  const std::string& texture() const { return texture_; }
  void set_texture(std::string texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(Rect r) { uvRect_ = r; }

 private:
  std::string texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
