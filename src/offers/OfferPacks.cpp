/*
 * Turns authored offer JSON into a list of packs and reads back how far a stored offer has run.
 * LoadOfferPacks fetches the file and hands it to ReadOfferPacks, which leaves out, with a log
 * line, a pack or reward it cannot use, so one bad entry does not cost the others. The stored side
 * is separate: LoadStoredPackOffer reads a record's start time, which IsOfferExpired can measure
 * against the authored duration.
 */
#include "src/offers/OfferPacks.h"

#include <array>
#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"

namespace offers {
namespace {

// ReadReward casts a name's index here to core::RewardType, so the order must follow that enum's
// values; a name put in the middle would turn later rewards into another kind.
constexpr std::array<std::string_view, 9> kRewardNames{"gold", "crystals", "chest", "ingots", "hero",
                                                       "heroSkin", "heroParts", "item", "pickaxes"};

bool IsGranted(core::RewardType type) {
  return type == core::RewardType::gold || type == core::RewardType::crystals || type == core::RewardType::chest ||
         type == core::RewardType::ingots;
}

// A string must equal a tier's name exactly, tried over the values 0 to 9, so a tier numbered 10
// or more would need a higher bound. A number goes to shop::TierOf, and other JSON types give no
// tier.
std::optional<shop::SpecialOfferType> ReadPrice(const engine::Json& value) {
  if (value.is_string()) {
    for (int i = 0; i < 10; ++i) {
      const auto tier = static_cast<shop::SpecialOfferType>(i);
      if (shop::TierName(tier) == value.get<std::string>()) return tier;
    }
    return std::nullopt;
  }
  if (value.is_number()) return shop::TierOf(value.get<float>());
  return std::nullopt;
}

std::optional<items::Reward> ReadReward(const engine::Json& entry, const std::string& where) {
  const auto type = entry.is_object() ? entry.find("rewardType") : entry.end();
  // The array's size stands for not found. An entry that is no object also ends with it, so the
  // finds further down run on objects only.
  std::size_t kind = kRewardNames.size();
  if (type != entry.end() && type->is_string()) {
    for (std::size_t i = 0; i < kRewardNames.size(); ++i) {
      if (kRewardNames[i] == type->get<std::string>()) kind = i;
    }
  }
  if (kind == kRewardNames.size()) {
    engine::Log::Error(where + ": a reward of no known kind is left out");
    return std::nullopt;
  }
  items::Reward reward;
  reward.rewardType = static_cast<core::RewardType>(kind);
  if (!IsGranted(reward.rewardType)) {
    engine::Log::Error(where + ": a reward of kind " + std::string(kRewardNames[kind]) +
                       " reward cannot be granted by these packs; it is left out");
    return std::nullopt;
  }
  const auto count = entry.find("count");
  // A missing, textual or fractional count becomes 0 and is refused just below: 2.5 is no integer,
  // so it is not rounded to 2.
  reward.count = count != entry.end() && count->is_number_integer() ? count->get<int>() : 0;
  if (reward.count <= 0) {
    engine::Log::Error(where + ": a reward without a positive count is left out");
    return std::nullopt;
  }
  if (reward.rewardType == core::RewardType::chest) {
    const auto chest = entry.find("chest");
    if (chest == entry.end() || !chest->is_string() || chest->get<std::string>().empty()) {
      engine::Log::Error(where + ": a chest reward naming no chest is left out");
      return std::nullopt;
    }
    reward.chest = chest->get<std::string>();
  }
  return reward;
}

}  // namespace

OfferPacksConfig ReadOfferPacks(const engine::Json& document, std::string_view who) {
  OfferPacksConfig config;
  const std::string name(who);
  if (!document.is_object()) {
    engine::Log::Error(name + ": the offer is not a JSON object; no packs");
    return config;
  }
  if (const auto days = document.find("durationDays"); days != document.end() && days->is_number_integer()) {
    config.durationDays = days->get<int>();
  }
  if (const auto icon = document.find("buttonIcon"); icon != document.end() && icon->is_string()) {
    config.buttonIcon = icon->get<std::string>();
  }
  if (const auto all = document.find("allPacksPrice"); all != document.end()) {
    config.allPacksPrice = ReadPrice(*all);
    if (!config.allPacksPrice) engine::Log::Error(name + ": the price of all packs is no store tier");
  }
  const auto offers = document.find("offers");
  if (offers == document.end() || !offers->is_array()) {
    engine::Log::Error(name + ": no \"offers\" list; no packs");
    return config;
  }
  for (std::size_t i = 0; i < offers->size(); ++i) {
    const engine::Json& entry = (*offers)[i];
    // The number is the authored position, which can differ from the index in config.offers: when
    // pack 1 is left out, the log still says pack 2 for the one stored at index 1.
    const std::string where = name + " pack " + std::to_string(i);
    if (!entry.is_object()) {
      engine::Log::Error(where + ": not an object; left out");
      continue;
    }
    OfferPack pack;
    const auto free = entry.find("isFree");
    // Only a JSON true makes a pack free; 1 or "true" does not, and such a pack then needs a
    // price. A free pack's price is not read and keeps the struct's default.
    pack.isFree = free != entry.end() && free->is_boolean() && free->get<bool>();
    if (!pack.isFree) {
      const auto price = entry.find("price");
      const std::optional<shop::SpecialOfferType> tier = price != entry.end() ? ReadPrice(*price) : std::nullopt;
      if (!tier) {
        engine::Log::Error(where + ": neither free nor priced at a store tier; left out");
        continue;
      }
      pack.price = *tier;
    }
    if (const auto rewards = entry.find("rewards"); rewards != entry.end() && rewards->is_array()) {
      for (const engine::Json& reward : *rewards) {
        if (std::optional<items::Reward> read = ReadReward(reward, where)) pack.rewards.push_back(std::move(*read));
      }
    }
    config.offers.push_back(std::move(pack));
  }
  return config;
}

OfferPacksConfig LoadOfferPacks(std::string_view relativePath) {
  try {
    return ReadOfferPacks(engine::DataAssets::LoadJson(relativePath), relativePath);
  } catch (const engine::DataError& error) {
    engine::Log::Error(error.what());
    return {};
  }
}

bool IsOfferExpired(engine::DateTime start, int durationDays, engine::DateTime now) {
  // The end itself still counts as running: an offer of 3 days started on the 1st at noon is live
  // at noon on the 4th and expired just after.
  return start + engine::TimeSpan::FromDays(durationDays) < now;
}

bool StoredFlag(const engine::Json& record, const char* key) {
  const auto found = record.is_object() ? record.find(key) : record.end();
  return found != record.end() && found->is_number_integer() && found->get<std::int64_t>() == 1;
}

std::optional<StoredPackOffer> LoadStoredPackOffer(const char* key, std::string_view who) {
  using backend::NetworkPrefs;
  if (!NetworkPrefs::HasKey(key)) return std::nullopt;
  // Parsing without exceptions turns broken text into a discarded value, which is no object and so
  // takes the same path as a missing start time.
  engine::Json stored = engine::Json::parse(NetworkPrefs::GetString(key), nullptr, false);
  const auto start = stored.is_object() ? stored.find("startTime") : stored.end();
  if (start == stored.end() || !start->is_number_integer()) {
    engine::Log::Error(std::string(who) + ": the stored offer has no start time; it starts anew");
    return std::nullopt;
  }
  StoredPackOffer offer;
  offer.startTime = core::TimeManager::GetDateTimeFromUnixSeconds(start->get<std::int64_t>());
  offer.isShowed = StoredFlag(stored, "isShowed");
  // The move comes last because start points into stored and StoredFlag reads it too.
  offer.record = std::move(stored);
  return offer;
}

}  // namespace offers
