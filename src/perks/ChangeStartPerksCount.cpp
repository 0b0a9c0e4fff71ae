/*
 * Writes the configured count to the network preferences when the talent is applied.
 */
#include "src/perks/ChangeStartPerksCount.h"

#include "src/backend/store/NetworkPrefs.h"

namespace perks {

void ChangeStartPerksCount::TalantApply() const { backend::NetworkPrefs::SetInt("StartPerksCount", startPerksCount); }

}  // namespace perks
