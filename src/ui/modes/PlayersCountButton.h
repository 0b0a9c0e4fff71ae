#pragma once
#include <optional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace ui {

// The players-count chooser's button: greyed while it offers a single count, its own colour back
// once it offers more.
class PlayersCountButton final : public engine::Component {
 public:
  static constexpr engine::Color blockButtonColor = engine::Color::FromBytes(0x5A, 0x60, 0x6B, 0xFF);

  void SetBlockColor();
  // The colour the image had before its first change.
  void SetUnblockColor();

 private:
  // On the first change: the image and its colour then.
  engine::Image* ThisButtonImage();

  engine::Ref<engine::Image> thisButtonImage_;
  std::optional<engine::Color> prevColor_;
};

}  // namespace ui
