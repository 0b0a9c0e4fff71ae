#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferData.h"

namespace events {
struct GameEventChestData;
}

namespace offers {

// The pop-up offers of the main menu. Once the advertising SDK is ready it reads the server's
// offers configuration once per run of the application, in the variant of the account's A/B test
// ("offersTestConfigNumber", drawn once and kept) or the default one. At each menu entry it queues
// the offers whose place, day and launch conditions hold, by priority, and lets them show one at a
// time (only the kinds that answer their turn); an empty queue starts the first-show chain. An
// active three-in-one entry sets that offer at each entry from its day and launch on. Kept across scenes.
class PopUpOffersController final : public engine::Component {
 public:
  static constexpr const char* kTestKey = "offersTestConfigNumber";

  static PopUpOffersController* Get();

  // Reads the configuration document once per run of the application, then announces readiness.
  void Read(const std::optional<std::string>& document);

  // How long an offer of that kind lives once made; zero without an entry.
  engine::TimeSpan GetDuration(PopUpOfferType offerType) const;
  // Asks the offer of that kind; only the packs and hero offers can be bought.
  static bool IsOfferBought(PopUpOfferType offerType);
  // The purchase time of those offers; now for every other kind.
  static engine::DateTime GetBuyTime(PopUpOfferType offerType);
  // The first entry of that kind, or nullptr.
  const PopUpOfferData* GetOffer(PopUpOfferType offerType) const;
  // The offer blocking entry was bought longer ago than entry's delay; false while the blocking
  // kind has no entry of its own.
  bool IsBlockingOfferBought(const PopUpOfferData& entry) const;
  // -1 before the tutorial is passed, else the adventure scenes of this launch, at most 3.
  static int GetPlaceNumber();
  // Shows the next queued offer, or starts the first-show chain when none is left or a menu
  // screen waits to be restored after a run.
  void ShowNextOffer();

  const std::vector<PopUpOfferData>& offersData() const { return offersData_; }
  const std::vector<PopUpOfferData>& offersToShow() const { return offersToShow_; }

  void Awake() override;
  void Start() override;

 private:
  void ReadConfig();
  // The stored or a newly drawn variant when the document's test applies to this account.
  std::optional<int> TryApplyABTest(const engine::Json& document) const;
  void ApplyConfig(int index, const engine::Json& document);
  void BuildQueue(const events::GameEventChestData&);

  bool isInstance_ = false;
  bool isRead_ = false;
  std::vector<PopUpOfferData> offersData_;
  std::vector<PopUpOfferData> offersToShow_;
  core::Subscriptions subs_;
};

}  // namespace offers
