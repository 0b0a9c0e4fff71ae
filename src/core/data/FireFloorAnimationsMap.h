#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/FireFloorAnimation.h"

namespace core {

// The fire-floor trap's patterns (data/extras/FireFloorAnimationsMap.json).
struct FireFloorAnimationsMap {
  float nextAnimationDelay = 5.0f;
  std::vector<FireFloorAnimation> animations;

  int Count() const { return static_cast<int>(animations.size()); }
  const FireFloorAnimation& Item(int index) const { return animations.at(static_cast<std::size_t>(index)); }
  // Uniform in 0 to Count() - 1, from the engine's generator; the map has an animation.
  int GetRandomAnimationIndex() const;
  const FireFloorAnimation& GetRandomAnimation() const { return Item(GetRandomAnimationIndex()); }

  static const FireFloorAnimationsMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("nextAnimationDelay", &FireFloorAnimationsMap::nextAnimationDelay),
        engine::Req("animations", &FireFloorAnimationsMap::animations),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
