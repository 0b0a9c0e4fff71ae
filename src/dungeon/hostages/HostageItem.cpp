/*
 * Refuses use while the hostage link is empty or its hostage is not released.
 */
#include "src/dungeon/hostages/HostageItem.h"

#include "src/dungeon/hostages/Hostage.h"

namespace dungeon {

bool HostageItem::CanUse() const { return hostage_ && hostage_->IsReleased(); }

}  // namespace dungeon
