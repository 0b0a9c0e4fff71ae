#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace hud {

// One buff's icon on the own hero's bar, with the fill that shows how much of its time has run.
class BuffSlot final : public engine::Component {
 public:
  // Makes the icon and the fill on this object.
  void Build(const std::string& sprite);

  // 0 at the buff's start, 1 at its end.
  void SetProgress(float fill);
  float progressFill() const;
  const std::string& sprite() const;

  engine::Image* icon() const { return icon_.get(); }
  engine::Image* progress() const { return progress_.get(); }

 private:
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> progress_;
};

}  // namespace hud
