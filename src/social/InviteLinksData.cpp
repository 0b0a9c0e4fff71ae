/*
 * Gives access to the invite link settings held in a JSON data asset.
 */
#include "src/social/InviteLinksData.h"

#include "engine/DataAssets.h"

namespace social {

const InviteLinksData& InviteLinksData::Get() {
  return engine::DataAssets::Load<InviteLinksData>("social/InviteLinks.json");
}

}  // namespace social
