/*
 * Decides which pop-up offers the main menu shows and in what order. Read picks one variant of the
 * offers configuration and ApplyConfig turns its active entries into offersData_, which the
 * queries and the queue draw on. When the chest intro finishes, BuildQueue filters those entries
 * into offersToShow_ and starts ShowNextOffer. From then on control passes by events: one offer is
 * announced, its check event calls ShowNextOffer again, and the next one follows. Once the queue
 * is empty, OnPopUpOffersCheckEvent hands over to the first-show chain.
 */
#include "src/offers/PopUpOffersController.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/startup/LoadingGameManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/HeroUnlockOfferController.h"
#include "src/offers/HeroUpgradeOfferController.h"
#include "src/offers/NinjaPackOfferController.h"
#include "src/offers/OffersEvents.h"
#include "src/offers/ThreeOffersInOne.h"
#include "src/run/GameManager.h"
#include "src/ui/menu/MainMenuUIStateLoader.h"
#include "src/ui/offers/SpetialOfferPanel.h"

namespace offers {
namespace {
using backend::NetworkPrefs;

// Any kind other than ninjaPack gets the copies pack's controller, so call it with the two ninja
// kinds only. The result can be null; callers test it.
const NinjaPackOffer* NinjaPack(PopUpOfferType offerType) {
  if (offerType == PopUpOfferType::ninjaPack) return NinjaPackOfferController::Get();
  return NinjaCopiesPackOfferController::Get();
}

// The kinds whose offer answers its turn in the queue with its check event, shown or refused; any
// other kind queued would hold the queue and the first-show chain for good.
bool AnswersQueueTurn(PopUpOfferType offerType) {
  // These five kinds match the five check events subscribed in Awake. A kind added here needs its
  // subscription there too, or the queue stops after it.
  switch (offerType) {
    case PopUpOfferType::ninjaPack:
    case PopUpOfferType::ninjaCopiesPack:
    case PopUpOfferType::chapterPack:
    case PopUpOfferType::heroUnlock:
    case PopUpOfferType::heroUpgrade:
      return true;
    default:
      return false;
  }
}

// A missing key, a string, a boolean or a fraction such as 1.5 reads as 0. For the day and launch
// conditions 0 sets no lower bound, so leaving them out means the offer may show from the start.
std::int32_t Int(const engine::Json& entry, const char* key) {
  const auto found = entry.find(key);
  return found != entry.end() && found->is_number_integer() ? static_cast<std::int32_t>(found->get<std::int64_t>()) : 0;
}
}  // namespace

PopUpOffersController* PopUpOffersController::Get() { return engine::Singleton<PopUpOffersController>::Get(); }

void PopUpOffersController::Awake() {
  // A rejected duplicate subscribes to nothing; with two subscribers one check event would advance
  // the queue twice.
  isInstance_ = engine::Singleton<PopUpOffersController>::KeepFirst(*this);
  if (!isInstance_) return;
  subs_.Add<OnHeroUpgradeOfferCheckEvent>(this, &PopUpOffersController::ShowNextOffer);
  subs_.Add<OnHeroUnlockOfferCheckEvent>(this, &PopUpOffersController::ShowNextOffer);
  subs_.Add<OnNinjaCopiesPackOfferCheckEvent>(this, &PopUpOffersController::ShowNextOffer);
  subs_.Add<OnNinjaPackOfferCheckEvent>(this, &PopUpOffersController::ShowNextOffer);
  subs_.Add<OnChapterPackOfferCheckEvent>(this, &PopUpOffersController::ShowNextOffer);
  subs_.Add<events::OnGameEventChestIntroFinishedEvent>(this, &PopUpOffersController::BuildQueue);
}

void PopUpOffersController::Start() {
  if (isInstance_) subs_.Add<backend::OnAppLovinInitializedEvent>(this, &PopUpOffersController::ReadConfig);
}

void PopUpOffersController::ReadConfig() { Read(backend::GameConfigManager::GetOffersJson()); }

void PopUpOffersController::Read(const std::optional<std::string>& text) {
  // The flag is set before parsing, so an unreadable document is not tried again and leaves the
  // list empty until the application restarts.
  if (!isRead_) {
    isRead_ = true;
    offersData_.clear();
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // reaches the error branch. Absent or empty text becomes an empty object instead and means no
    // offers, without an error.
    const engine::Json document =
        text && !text->empty() ? engine::Json::parse(*text, nullptr, false) : engine::Json::object();
    if (!document.is_object()) {
      engine::Log::Error("PopUpOffersController: the offers configuration is not a JSON object; no offers");
    } else if (!document.empty()) {
      // Variant 0 applies when neither a test nor defaultConfig names another.
      int index = 0;
      if (const std::optional<int> tested = TryApplyABTest(document)) {
        index = *tested;
        engine::Log::Info("apply offers ab test config number: " + std::to_string(index));
      } else {
        engine::Log::Info("No ab test on offers");
        if (document.contains("defaultConfig")) {
          index = Int(document, "defaultConfig");
          engine::Log::Info("Get default config number: " + std::to_string(index));
        }
      }
      ApplyConfig(index, document);
    }
  }
  // Stands outside the isRead_ check, so a repeated call still announces readiness although it
  // reads nothing.
  core::GlobalEventManager::Get().GetEvent<OnPopUpOffersControllerReadyEvent>().Publish();
}

// The document's conditions are checked before the stored draw. When the test date or the variants
// disappear from the document, the account falls back to the default variant while its draw stays
// stored.
std::optional<int> PopUpOffersController::TryApplyABTest(const engine::Json& document) const {
  const auto date = document.find("testDate");
  if (date == document.end() || !date->is_string() || date->get<std::string>().empty()) return std::nullopt;
  engine::DateTime testDate;
  if (!engine::DateTime::TryParseExact(date->get<std::string>(), "dd.MM.yyyy", testDate)) return std::nullopt;
  // Only accounts first launched on or after the test's first day take part.
  const engine::DateTime firstLaunch = backend::LoadingGameManager::GetFirstLaunchTime();
  if (testDate.Ticks() > firstLaunch.Ticks()) return std::nullopt;
  const auto configs = document.find("configs");
  if (configs == document.end() || !configs->is_array() || configs->empty()) return std::nullopt;
  // A kept draw is returned as it stands, so the account stays in its variant across launches;
  // ApplyConfig checks it against the present number of variants.
  if (NetworkPrefs::HasKey(kTestKey)) return NetworkPrefs::GetInt(kTestKey);
  const int drawn = engine::Random::Range(0, static_cast<int>(configs->size()));
  // Stored at the moment of drawing, so the analytics event is sent with the draw and not again on
  // later launches.
  NetworkPrefs::SetInt(kTestKey, drawn);
  backend::GameAnalytics::SendEvent("OffersTestConfigNumber", "offers_test_config_number", drawn, true);
  engine::Log::Info("set offers ab test config number: " + std::to_string(drawn));
  return drawn;
}

void PopUpOffersController::ApplyConfig(int index, const engine::Json& document) {
  engine::Log::Info("Apply offers config number: " + std::to_string(index));
  const auto configs = document.find("configs");
  // The index may come from the document or from an earlier launch's draw, so it is checked here.
  // With two variants, 0 and 1 pass; 2 or -1 is logged and leaves offersData_ empty.
  if (configs == document.end() || !configs->is_array() || index < 0 || index >= static_cast<int>(configs->size()) ||
      !(*configs)[static_cast<std::size_t>(index)].is_object()) {
    engine::Log::Error("PopUpOffersController: the offers configuration has no variant " + std::to_string(index) +
                       "; no offers");
    return;
  }
  for (const auto& [name, entry] : (*configs)[static_cast<std::size_t>(index)].items()) {
    // Only the integer 1 activates an entry: a missing isActive reads as 0, and so does the JSON
    // value true.
    if (!entry.is_object() || Int(entry, "isActive") != 1) continue;
    const std::optional<PopUpOfferType> type = ParsePopUpOfferType(name);
    // An unknown name costs only its own entry; the others are still read.
    if (!type) {
      engine::Log::Error("PopUpOffersController: the offers configuration names the unknown offer " + name);
      continue;
    }
    PopUpOfferData data;
    data.offerType = *type;
    data.duration = Int(entry, "duration");
    data.showPlace = Int(entry, "place");
    data.priority = Int(entry, "priority");
    data.gameDayNumber = Int(entry, "gameDayNumber");
    data.gameLaunchNumber = Int(entry, "gameLaunchNumber");
    // Without the key blockOffer stays none and the entry is unblocked. A value that is not text
    // or not a known kind drops the whole entry, so that a mistyped name cannot release an offer
    // meant to wait.
    if (const auto block = entry.find("blockOffer"); block != entry.end()) {
      const std::optional<PopUpOfferType> blocking =
          block->is_string() ? ParsePopUpOfferType(block->get<std::string>()) : std::nullopt;
      if (!blocking) {
        engine::Log::Error("PopUpOffersController: " + name + " is blocked by an unknown offer; it is left out");
        continue;
      }
      data.blockOffer = *blocking;
      data.blockOfferDelay = Int(entry, "blockOfferDelay");
    }
    offersData_.push_back(data);
  }
}

engine::TimeSpan PopUpOffersController::GetDuration(PopUpOfferType offerType) const {
  for (const PopUpOfferData& data : offersData_) {
    if (data.offerType == offerType) return engine::TimeSpan::FromHours(data.duration);
  }
  return engine::TimeSpan::Zero;
}

bool PopUpOffersController::IsOfferBought(PopUpOfferType offerType) {
  // A ninja pack whose controller is absent counts as not bought. The kinds under default are
  // never bought, so an entry blocked by one of them, such as goldOffer, stays blocked.
  switch (offerType) {
    case PopUpOfferType::ninjaPack:
    case PopUpOfferType::ninjaCopiesPack:
      return NinjaPack(offerType) && NinjaPack(offerType)->IsOfferBought();
    case PopUpOfferType::chapterPack:
      return ui::SpetialOfferPanel::IsOfferBought();
    case PopUpOfferType::heroUnlock:
      return NetworkPrefs::HasKey(HeroUnlockOfferController::kBuyTimeKey);
    case PopUpOfferType::heroUpgrade:
      return NetworkPrefs::HasKey(HeroUpgradeOfferController::kBuyTimeKey);
    default:
      return false;
  }
}

// Meaningful only once IsOfferBought holds, because the hero cases read their key without checking
// that it exists. IsBlockingOfferBought asks in that order.
engine::DateTime PopUpOffersController::GetBuyTime(PopUpOfferType offerType) {
  switch (offerType) {
    case PopUpOfferType::ninjaPack:
    case PopUpOfferType::ninjaCopiesPack:
      return NinjaPack(offerType) ? NinjaPack(offerType)->GetOfferBuyTime() : core::TimeManager::GetUtcNow();
    case PopUpOfferType::chapterPack:
      return ui::SpetialOfferPanel::GetOfferBuyTime();
    case PopUpOfferType::heroUnlock:
      return core::TimeManager::GetDateTimeFromUnixSeconds(
          NetworkPrefs::GetLong(HeroUnlockOfferController::kBuyTimeKey));
    case PopUpOfferType::heroUpgrade:
      return core::TimeManager::GetDateTimeFromUnixSeconds(
          NetworkPrefs::GetLong(HeroUpgradeOfferController::kBuyTimeKey));
    default:
      return core::TimeManager::GetUtcNow();
  }
}

const PopUpOfferData* PopUpOffersController::GetOffer(PopUpOfferType offerType) const {
  const auto found = std::find_if(offersData_.begin(), offersData_.end(),
                                  [&](const PopUpOfferData& entry) { return entry.offerType == offerType; });
  // Points into offersData_, which the first Read refills; do not keep the pointer across that
  // call.
  return found == offersData_.end() ? nullptr : &*found;
}

// The delay is the one configured with the blocked entry, where the configuration names it.
bool PopUpOffersController::IsBlockingOfferBought(const PopUpOfferData& entry) const {
  // The kind none normally has no entry and gives false here, which would read as blocked;
  // BuildQueue therefore tests for none before asking.
  if (!GetOffer(entry.blockOffer) || !IsOfferBought(entry.blockOffer)) return false;
  const engine::TimeSpan since = core::TimeManager::GetUtcNow() - GetBuyTime(entry.blockOffer);
  // Strictly longer: with a delay of 24, a purchase exactly 24 hours old still blocks.
  return since > engine::TimeSpan::FromHours(entry.blockOfferDelay);
}

int PopUpOffersController::GetPlaceNumber() {
  if (!backend::TutorialManager::IsPassed()) return -1;
  // Capped so that offers placed at 3 keep matching later: 3, 4 or 7 runs all give place 3.
  return std::min(run::GameManager::levelRuns(), 3);
}

void PopUpOffersController::BuildQueue(const events::GameEventChestData&) {
  const int launches = NetworkPrefs::GetInt("GameLaunchCount");
  const int days = (core::TimeManager::GetUtcNow() - backend::LoadingGameManager::GetFirstLaunchTime()).Days();
  const int place = GetPlaceNumber();
  // Drops what an earlier menu entry left unshown; its conditions are judged afresh below.
  offersToShow_.clear();
  // Set before the queue runs, once its day and launch are reached: the first-show chain the
  // queue ends in asks the offer.
  if (const PopUpOfferData* threeInOne = GetOffer(PopUpOfferType::threeInOneOffer);
      threeInOne && threeInOne->gameDayNumber <= days && threeInOne->gameLaunchNumber <= launches) {
    if (ThreeOffersInOne* offer = ThreeOffersInOne::Get()) offer->Set();
  }
  for (const PopUpOfferData& entry : offersData_) {
    if (!AnswersQueueTurn(entry.offerType)) continue;
    const bool isChapterPack = entry.offerType == PopUpOfferType::chapterPack;
    // The chapter pack shows from its place on, the others only at exactly theirs. At place 2, a
    // chapter pack configured for 1 passes while a hero offer configured for 1 does not.
    const bool placed = isChapterPack ? place >= entry.showPlace : place == entry.showPlace;
    // The chapter pack ignores blockOffer altogether.
    const bool blocked =
        !isChapterPack && entry.blockOffer != PopUpOfferType::none && !IsBlockingOfferBought(entry);
    // Keeps one entry of a kind in the queue: the first that meets the conditions.
    const bool queued = std::any_of(offersToShow_.begin(), offersToShow_.end(),
                                    [&](const PopUpOfferData& q) { return q.offerType == entry.offerType; });
    if (placed && !blocked && entry.gameDayNumber <= days && entry.gameLaunchNumber <= launches && !queued) {
      offersToShow_.push_back(entry);
    }
  }
  // Stable, so equal priorities keep their order from offersData_: A with 2, B with 1 and C with 1
  // become B, C, A.
  std::stable_sort(offersToShow_.begin(), offersToShow_.end(),
                   [](const PopUpOfferData& a, const PopUpOfferData& b) { return a.priority < b.priority; });
  ShowNextOffer();
}

void PopUpOffersController::ShowNextOffer() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // While a menu screen waits, the queue is left as it is and the chain step is announced at once.
  if (!ui::MainMenuUIStateLoader::IsActiveScreenExists() && !offersToShow_.empty()) {
    const PopUpOfferType next = offersToShow_.front().offerType;
    // Removed before the event goes out: an offer that answers during Publish re-enters this
    // method and must find the queue already shortened, or it would be announced again.
    offersToShow_.erase(offersToShow_.begin());
    bus.GetEvent<OnShowNextPopUpOfferEvent>().Publish(next);
    // The chain event is held back here; the announced offer's check event brings control back.
    return;
  }
  bus.GetEvent<OnPopUpOffersCheckEvent>().Publish();
}

}  // namespace offers
