#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace dungeon {

class Hostage;

// An item object that belongs to a hostage: usable once that hostage is free.
class HostageItem : public engine::Component {
 public:
  bool CanUse() const;

 private:
  engine::Ref<Hostage> hostage_;
};

}  // namespace dungeon
