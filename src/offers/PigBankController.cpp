/*
 * Keeps one crystal bank in memory and in a stored record, and moves it along by events. A run's
 * tokens add crystals that are saved at once, the end of the run's animations publishes the state,
 * and the window's events restart the period or start a purchase. The event handlers load the
 * record before touching the data, so it does not matter which comes first. Receivers of the state
 * get a pointer to the controller's own data, not a copy.
 */
#include "src/offers/PigBankController.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/hud/EndGameEvents.h"
#include "src/offers/PigBankEvents.h"
#include "src/shop/PurchaseEvents.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
}  // namespace

void PigBankController::Awake() {
  // A second instance leaves before subscribing, so a token event is not counted twice.
  if (!engine::Singleton<PigBankController>::KeepFirst(*this)) return;
  subs_.Add<hud::OnEndGameTokensApplyEvent>(this, &PigBankController::OnTokensApply);
  subs_.Add<hud::OnEndGamePanelAnimationsFinishEvent>(this, &PigBankController::OnEndGameAnimationsFinish);
  subs_.Add<OnPigBankWindowAppearEvent>(this, &PigBankController::OnWindowAppear);
  subs_.Add<OnPigBankBuyEvent>(this, &PigBankController::OnBuy);
}

PigBankData& PigBankController::bankData() {
  if (!isSetted_) Load();
  return bankData_;
}

void PigBankController::Load() {
  isSetted_ = true;
  // This resets the whole struct to the authored values, so the stored crystals, flag and time
  // must be laid over it afterwards.
  bankData_ = engine::DataAssets::Load<PigBankData>("rewards/PigBank.json");
  if (!NetworkPrefs::HasKey(kKey)) {
    bankData_.time = core::TimeManager::GetUtcNow();
    Save();
    return;
  }
  const engine::Json record = engine::Json::parse(NetworkPrefs::GetString(kKey), nullptr, false);
  const auto number = [&](const char* key) -> const engine::Json* {
    // The contains test has to come before the index, since a const Json must not be indexed by a
    // missing key. The pointer returned lives only as long as record.
    return record.is_object() && record.contains(key) && record[key].is_number_integer() ? &record[key] : nullptr;
  };
  const engine::Json* crystals = number("crystals");
  const engine::Json* bought = number("isBought");
  const engine::Json* time = number("Time");
  if (!crystals || !bought || !time) engine::Log::Error("PigBank: the stored record is unreadable; its missing parts read as empty");
  // A cap lowered in the authored file also cuts what was saved: 300 stored under a cap of 200
  // reads as 200.
  bankData_.curCrystalsCount = crystals ? std::clamp(crystals->get<int>(), 0, bankData_.maxCrystalsValue) : 0;
  bankData_.isBought = bought && bought->get<int>() == 1;
  bankData_.time = time ? engine::DateTime::FromUnixSeconds(time->get<std::int64_t>()) : core::TimeManager::GetUtcNow();
}

// The flag is a parameter so that OnBuy can prepare the bought record while the bank in memory is
// still unbought.
std::string PigBankController::Record(bool isBought) const {
  engine::Json record = engine::Json::object();
  record["crystals"] = bankData_.curCrystalsCount;
  record["isBought"] = isBought ? 1 : 0;
  record["Time"] = bankData_.time.ToUnixSeconds();
  return record.dump();
}

void PigBankController::Save() const { NetworkPrefs::SetString(kKey, Record(bankData_.isBought)); }

void PigBankController::OnTokensApply(const int& tokens) {
  if (!isSetted_) Load();
  if (!backend::TutorialManager::IsPassed() || bankData_.isBought) return;
  // The rate is the one before this run's crystals.
  const auto added = std::min(static_cast<int>(bankData_.GetTokensCoef() * static_cast<float>(tokens)),
                              bankData_.maxCrystalsValue - bankData_.curCrystalsCount);
  // With the default values, 40 tokens at 140 crystals add 10 (40 x 0.25), at 150 they add 40, and
  // at 290 the room left cuts them to 10. Fractions are dropped, and the result replaces the last
  // run's rather than adding to it.
  bankData_.newCrystals = std::max(added, 0);
  bankData_.curCrystalsCount = std::min(bankData_.curCrystalsCount + bankData_.newCrystals, bankData_.maxCrystalsValue);
  Save();
}

void PigBankController::OnEndGameAnimationsFinish() {
  core::GlobalEventManager::Get().GetEvent<OnPigBankStateCheckEvent>().Publish(&bankData());
}

void PigBankController::OnWindowAppear() {
  if (!isSetted_) Load();
  if (bankData_.isBought) return;
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  // A period that ended unbought starts again; the crystals stay.
  if (bankData_.EndTime() < now) {
    bankData_.time = now;
    Save();
  }
  core::GlobalEventManager::Get().GetEvent<OnPigBankReadyEvent>().Publish(&bankData_);
}

void PigBankController::OnBuy() {
  if (!isSetted_) Load();
  if (buying_ || bankData_.isBought) return;
  // While this is set, a second buy event cannot replace, and so destroy, a transaction still in
  // progress; both callbacks clear it.
  buying_ = true;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::BuyCrystalsTrasaction>(
      bankData_.curCrystalsCount, kProductPack, bankData_.price, [this] { buying_ = false; },
      [this](int crystals) { OnBought(crystals); });
  // The bought flag goes in the grant's own write, so crystals are never granted twice.
  transaction_->AddPurchaseData(kKey, Record(true));
  transaction_->StartTransaction();
}

void PigBankController::OnBought(int crystals) {
  buying_ = false;
  // No Save is needed here: the record with this flag went into the transaction in OnBuy.
  bankData_.isBought = true;
  core::GlobalEventManager::Get().GetEvent<OnPigBankBuySuccessEvent>().Publish(crystals);
  backend::GameAnalytics::SendEvent("BuyPigBankCrystals", "buy_pig_bank_crystals", crystals, true);
  StartCoroutine(AnimationEndLater());
}

engine::Routine PigBankController::AnimationEndLater() {
  co_await engine::WaitForSeconds{kAnimationEndDelay};
  core::GlobalEventManager::Get().GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
}

}  // namespace offers
