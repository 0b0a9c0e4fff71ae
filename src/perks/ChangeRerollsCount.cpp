/*
 * Stores the talent's configured count in the network preferences when it is applied.
 */
#include "src/perks/ChangeRerollsCount.h"

#include "src/backend/store/NetworkPrefs.h"

namespace perks {

void ChangeRerollsCount::TalantApply() const { backend::NetworkPrefs::SetInt("HeroRerollsCount", heroRerollsCount); }

}  // namespace perks
