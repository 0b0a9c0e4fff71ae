/*
 * Holds the shop's current set of skin offers and moves it between memory and the store. When the
 * roster is ready, a set less than a day old is loaded and an older one is replaced by a fresh
 * draw. After that an unlocked hero can fill free places, a regenerate click redraws the set, and
 * a purchase marks its offer. The offers and their start time lie under separate keys, so a new
 * set has to write both. The update event follows a top-up or a regeneration, but not the first
 * load.
 */
#include "src/offers/HeroesSkinsOffersController.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;
using nlohmann::ordered_json;

// Price, image and the bought flag are left out, so a copy taken before a purchase still matches
// the held offer.
bool SameOffer(const HeroSkinOfferData& a, const HeroSkinOfferData& b) {
  return a.heroConfig == b.heroConfig && a.skinName == b.skinName;
}
}  // namespace

HeroesSkinsOffersController* HeroesSkinsOffersController::Get() {
  return engine::Singleton<HeroesSkinsOffersController>::Get();
}

// A later copy stays inert: it neither replaces the first nor hears anything.
void HeroesSkinsOffersController::Awake() {
  isInstance_ = engine::Singleton<HeroesSkinsOffersController>::KeepFirst(*this);
  if (!isInstance_) return;
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &HeroesSkinsOffersController::OnHeroesControllerReady);
  subs_.Add<heroes::OnHeroUnlockEvent>(this, &HeroesSkinsOffersController::OnHeroUnlock);
  subs_.Add<OnRegenerateSkinsOffersClickEvent>(this, &HeroesSkinsOffersController::OnRegenerate);
  subs_.Add<OnHeroSkinOfferBuyEvent>(this, &HeroesSkinsOffersController::OnOfferBuy);
}

engine::DateTime HeroesSkinsOffersController::GetOffersStartTime() {
  const std::int64_t seconds = NetworkPrefs::GetLong(kStartTimeKey);
  // A number outside the date range is caught here. Falling back to the epoch makes the set look
  // decades old, so the ready handler draws a new one.
  try {
    return engine::DateTime::FromUnixSeconds(seconds);
  } catch (const std::out_of_range&) {
    engine::Log::Error(std::string("Skin offers: the stored ") + kStartTimeKey + " " + std::to_string(seconds) +
                       " is no date; the offers count as drawn at the epoch");
    return engine::DateTime::UnixEpoch;
  }
}

// Bought offers are included, which keeps their skins out of further draws for the same set.
std::vector<std::string> HeroesSkinsOffersController::GetGeneratedSkinsNames() const {
  std::vector<std::string> names;
  for (const HeroSkinOfferData& offer : offersData_) names.push_back(offer.skinName);
  return names;
}

std::string HeroesSkinsOffersController::GetHeroImage(const std::string& skinName) { return kImageFolder + skinName; }

// Draws in two steps, first a hero and then one of that hero's skins, so with an even Range each
// hero has the same chance, not each skin. If one hero lacks one skin and another lacks four, the
// first hero's skin comes up half the time and each of the others one time in eight. Range must
// exclude its upper end, as both results are used as indexes.
std::optional<HeroSkinOfferData> HeroesSkinsOffersController::TryGenerateNewOffer() const {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (!roster) return std::nullopt;
  const std::vector<std::string> exceptions = GetGeneratedSkinsNames();
  std::vector<std::pair<const player::HeroData*, std::vector<std::string>>> candidates;
  for (const player::HeroData* hero : roster->GetHeroesData()) {
    std::vector<std::string> names = hero->GetCloseSkinsNames(player::HeroSkinQuality::rare, exceptions);
    if (!names.empty()) candidates.emplace_back(hero, std::move(names));
  }
  if (candidates.empty()) return std::nullopt;
  const auto& [hero, names] = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  HeroSkinOfferData offer;
  offer.heroConfig = hero->config;
  offer.skinName = names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
  offer.heroImage = GetHeroImage(offer.skinName);
  offer.price = priceCrystals;
  return offer;
}

int HeroesSkinsOffersController::DrawUpTo(int count) {
  int added = 0;
  // Starts at the current size, so two held offers and a count of 3 give one attempt, and a full
  // set gives none. Each offer is added before the next draw so that its name is among the
  // exceptions.
  for (int i = static_cast<int>(offersData_.size()); i < count; ++i) {
    std::optional<HeroSkinOfferData> offer = TryGenerateNewOffer();
    if (!offer) continue;
    offersData_.push_back(std::move(*offer));
    ++added;
  }
  return added;
}

// Starts the set's day anew. A top-up of a set that still holds offers must not call this, or the
// older offers would last longer.
void HeroesSkinsOffersController::RestartTime() {
  NetworkPrefs::SetLong(kStartTimeKey, TimeManager::GetUnixTimeSeconds(TimeManager::GetUtcNow()));
}

void HeroesSkinsOffersController::PublishUpdate() const {
  core::GlobalEventManager::Get().GetEvent<OnHeroSkinsOffersUpdateEvent>().Publish();
}

void HeroesSkinsOffersController::OnHeroesControllerReady() {
  // Only the first ready event counts; a repeat would throw away the set in use.
  if (isLoaded_) return;
  isLoaded_ = true;
  offersData_.clear();
  const engine::TimeSpan age = TimeManager::GetUtcNow() - GetOffersStartTime();
  // The cast drops the fraction: 23 hours are 0.96 days and become 0, so the set is loaded; 24
  // hours become 1 and bring a new draw.
  if (static_cast<int>(age.TotalDays()) < daysDuration) {
    LoadOffers();
    return;
  }
  // If nothing could be drawn, the old start time stays, so the next launch tries again.
  if (DrawUpTo(offersCount) > 0) {
    SaveOffers();
    RestartTime();
  }
}

void HeroesSkinsOffersController::OnHeroUnlock(player::HeroData* const&) {
  // Before the load the set isn't filled yet, and the ready handler would clear anything drawn
  // here.
  if (!isLoaded_) return;
  // Has to be read before the draw. A skin added to a set that is 20 hours old shares its
  // remaining 4 hours, while one drawn into an empty set begins a new day.
  const bool wasEmpty = offersData_.empty();
  if (DrawUpTo(offersCount) == 0) return;
  if (wasEmpty) RestartTime();
  SaveOffers();
  PublishUpdate();
}

void HeroesSkinsOffersController::OnRegenerate() {
  // Clearing first frees all the places and lifts the exceptions, so a skin from the old set can
  // be drawn again.
  offersData_.clear();
  if (DrawUpTo(offersCount) > 0) {
    SaveOffers();
    RestartTime();
  }
  // Published even when the draw gave nothing, so that listeners let go of the old set.
  PublishUpdate();
}

// Price and image are not written, as LoadOffers rebuilds them. The flag goes out as 1 or 0
// because only the integer 1 is read back as bought.
std::string HeroesSkinsOffersController::OffersJson() const {
  ordered_json document = ordered_json::array();
  for (const HeroSkinOfferData& offer : offersData_) {
    document.push_back({{"heroName", offer.heroConfig ? offer.heroConfig->heroName : std::string()},
                        {"skinName", offer.skinName},
                        {"isBuyed", offer.isBuyed ? 1 : 0}});
  }
  return document.dump();
}

void HeroesSkinsOffersController::SaveOffers() const { NetworkPrefs::SetString(kOffersKey, OffersJson()); }

// Replaces the set in memory with the stored one. Empty text leaves it empty without an error, and
// a bad entry costs only itself, not the rest of the list.
void HeroesSkinsOffersController::LoadOffers() {
  offersData_.clear();
  const std::string text = NetworkPrefs::GetString(kOffersKey);
  if (text.empty()) return;
  const ordered_json document = ordered_json::parse(text, nullptr, false);
  if (!document.is_array()) {
    engine::Log::Error(std::string("Skin offers: \"") + kOffersKey + "\" is no list; no offers until the next draw");
    return;
  }
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  for (const ordered_json& entry : document) {
    // The contains test must come first: operator[] on a const object may not be given an absent
    // key. A null pointer then stands for a missing member in the checks below.
    const ordered_json* hero = entry.is_object() && entry.contains("heroName") ? &entry["heroName"] : nullptr;
    const ordered_json* skin = entry.is_object() && entry.contains("skinName") ? &entry["skinName"] : nullptr;
    const player::HeroConfig* config =
        roster && hero && hero->is_string() ? roster->GetHeroConfig(hero->get<std::string>()) : nullptr;
    // The hero only has to be known here, not owned; ownership is tested when the offer is
    // granted.
    if (!config || !skin || !skin->is_string() || !config->GetSkinConfig(skin->get<std::string>())) {
      engine::Log::Error("Skin offers: a stored offer " + entry.dump() + " names no known hero and skin; dropped");
      continue;
    }
    HeroSkinOfferData offer;
    offer.heroConfig = config;
    offer.skinName = skin->get<std::string>();
    offer.heroImage = GetHeroImage(offer.skinName);
    offer.price = priceCrystals;
    // A missing flag passes silently as not bought, while one of another type, such as true, is
    // logged and read the same way.
    if (entry.contains("isBuyed") && !entry["isBuyed"].is_number_integer()) {
      engine::Log::Error("Skin offers: the stored offer of " + offer.skinName + " has a " + entry["isBuyed"].type_name() +
                         " \"isBuyed\"; read as not bought");
    }
    offer.isBuyed = entry.contains("isBuyed") && entry["isBuyed"].is_number_integer() && entry["isBuyed"].get<int>() == 1;
    offersData_.push_back(std::move(offer));
  }
}

// The pointer leads into offersData_, so use it before anything adds to or clears the set.
HeroSkinOfferData* HeroesSkinsOffersController::Find(const HeroSkinOfferData& offer) {
  const auto at = std::find_if(offersData_.begin(), offersData_.end(),
                               [&](const HeroSkinOfferData& held) { return SameOffer(held, offer); });
  return at == offersData_.end() ? nullptr : &*at;
}

bool HeroesSkinsOffersController::GrantOffer(const HeroSkinOfferData& offer) {
  HeroSkinOfferData* held = Find(offer);
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  player::HeroData* hero = roster && offer.heroConfig ? roster->GetHeroDataByConfig(*offer.heroConfig) : nullptr;
  // All conditions are tested before the first change, so a refusal leaves both the hero and the
  // offer as they were.
  if (!held || held->isBuyed || !hero) {
    engine::Log::Error("Skin offers: \"" + offer.skinName + "\" is not on offer for an owned hero; nothing granted");
    return false;
  }
  hero->AddNewSkin(offer.skinName);
  held->isBuyed = true;
  if (backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get()) {
    // Both texts are built after the skin and the flag are set, so the single write carries the
    // new state of each.
    prefs->SetPrefs({offer.heroConfig->heroName, kOffersKey}, {roster->GetHeroJonData(*hero), OffersJson()});
  }
  core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
  return true;
}

// A purchase made elsewhere than through GrantOffer is still marked.
void HeroesSkinsOffersController::OnOfferBuy(const HeroSkinOfferData& offer) {
  HeroSkinOfferData* held = Find(offer);
  // After GrantOffer the flag is already set, so the buy event causes no second write.
  if (!held || held->isBuyed) return;
  held->isBuyed = true;
  SaveOffers();
}

}  // namespace offers
