#include "src/dungeon/hostages/HostageItem.h"

#include "src/dungeon/hostages/Hostage.h"

namespace dungeon {

bool HostageItem::CanUse() const { return hostage && hostage->IsReleased(); }

}  // namespace dungeon
