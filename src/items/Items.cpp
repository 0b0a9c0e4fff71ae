#include "src/items/Items.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"

namespace items {

void Items::Awake() { engine::Singleton<Items>::KeepFirst(*this); }

std::string Items::GetUpgradeItemData(const core::Item& item) {
  std::array<long long, 4> fields{item.ID, 0, 0, 0};
  const std::string stored = backend::NetworkPrefs::GetString(item.nameID);
  if (!stored.empty()) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::size_t end = std::min(stored.find('-', start), stored.size());
      long long value = 0;
      const auto [ptr, ec] = std::from_chars(stored.data() + start, stored.data() + end, value);
      if (ec != std::errc() || ptr != stored.data() + end) {
        engine::Log::Error("Items: field " + std::to_string(i) + " of the record \"" + stored + "\" under " +
                           item.nameID + " does not read; 0 taken");
        value = 0;
      }
      fields[i] = value;
      start = std::min(end + 1, stored.size());
    }
  }
  return std::to_string(fields[0]) + "-" + std::to_string(std::max(0LL, fields[1])) + "-1-" + std::to_string(fields[3]);
}

void Items::ClearPerks() {
  startPerks_ = {};
  gameEffects_ = {};
}

void Items::AddPerk(std::shared_ptr<const perks::HeroStartPerk> heroStartPerk) {
  startPerks_.push_back(std::move(heroStartPerk));
}

void Items::AddGameEffect(const core::LevelUpEffect& levelUpEffect) { gameEffects_.push_back(levelUpEffect); }

}  // namespace items
