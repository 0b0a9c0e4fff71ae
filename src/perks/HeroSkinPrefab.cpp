/*
 * Searches in list order, so the earliest record of a skin wins; the static string keeps the
 * returned reference valid.
 */
#include "src/perks/HeroSkinPrefab.h"

namespace perks {

const std::string& HeroSkinPrefab::Find(const std::vector<HeroSkinPrefab>& list, std::string_view skinName) {
  static const std::string kNone;
  for (const HeroSkinPrefab& record : list) {
    if (record.skinName == skinName) return record.prefab;
  }
  return list.empty() ? kNone : list.front().prefab;
}

}  // namespace perks
