#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class ItemsMap;
}

namespace items {

// Turns an account's legacy items ("ItemsList" and its records) once into owned items and an
// amount of item resource, which the claim panel then pays out. "OldItemsResource" marks an
// account as converted; an account without a legacy list has nothing to convert and writes nothing. Copies of gold and legendary legacy items are not converted: their
// records stay in "ItemsList".
class OldItemsConverter final : public engine::Component {
 public:
  // Item resource per converted copy by legacy quality.
  static constexpr int kCommonPrice = 16;
  static constexpr int kRarePrice = 32;
  static constexpr int kEpicPrice = 48;

  // The catalogue the legacy records name; none takes the owned-items store's.
  void set_itemsMap(const core::ItemsMap* itemsMap) { itemsMap_ = itemsMap; }

  void Awake() override;

  // Copies a legacy item stands for: its own and those its level-ups consumed.
  static int GetCopies(int count, int level);

  static int GetResource();
  static void ResetResource();
  static bool IsDataSaved();
  // A write attempt finished, confirmed or not.
  static bool IsTryToSave();
  // Adds the converted items and writes "Items" and "OldItemsResource" in one batch; success is
  // reported once the store has queued it durably, failure when it could not.
  static void TryToSaveData(std::function<void()> onSuccess = {}, std::function<void()> onFailure = {});

 private:
  void OnBattlePassDataReady();

  const core::ItemsMap* itemsMap_ = nullptr;
  core::Subscriptions subs_;
};

}  // namespace items
