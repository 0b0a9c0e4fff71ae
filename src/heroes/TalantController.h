#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class TalantMap;
struct TalantDefinition;
}  // namespace core

namespace heroes {

// The talents bought with talent points; each talent's level is kept device-local under its asset
// name and mirrored into the server-synced store, so a reinstall gets the paid levels back.
// Schemes and tomes, one-time talents, are opened first; what is open is kept in the server-synced
// store, so it stays with the account. Kept across scenes on the start-up object.
class TalantController final : public engine::Component {
 public:
  static constexpr std::string_view TALANTS_PREFIX = "__talants__";
  static constexpr std::string_view openedSchemesPrefix = "__opened_schemes__";
  static constexpr std::string_view openedTomesPrefix = "__opened_tomes__";
  // Device-local: schemes and tomes opened since the schemes panel last showed them.
  static constexpr std::string_view kNewSchemesCountKey = "NewSchemesCount";
  // Server-synced: the free talent points.
  static constexpr const char* kPointsKey = "TalantPoints";

  static TalantController* Get();

  // The talent level bought, 0 when none; static because it reads only the device-local value, so
  // talent look-ups work in scenes without the controller.
  static int GetTalantValue(std::string_view name);
  // No bound is applied; the level goes to the device and to the server-synced store.
  static void SetTalantValue(std::string_view name, int level);

  // Static for the same reason: a scheme or tome found in a run opens with no talents screen.
  static void OpenScheme(std::string_view name);
  static void OpenTome(std::string_view name);
  static bool IsItemOpen(std::string_view name, bool isSchemes);
  static bool IsSchemeOpen(std::string_view name);
  static bool IsTomeOpen(std::string_view name);

  const core::TalantMap& talantMap() const { return *talantMap_; }
  // Another map than the shipped one (tests); its missing levels are created as on start-up.
  void set_talantMap(const core::TalantMap& map);

  int FreePoints() const { return freePoints_; }
  void set_FreePoints(int points) { freePoints_ = points; }

  // The talent cells listen here; UpdateTalants tells them all.
  engine::Signal<>& updateTalants() { return updateTalants_; }
  void UpdateTalants() { updateTalants_.Emit(); }

  // Never below 0.
  void ReduceTalantPoints();
  // One more than the stored count, whatever is held in memory.
  void IncreaseTalantPoints();
  // While any talent of its blockedBy list is not learned.
  bool IsTalantBlocked(const core::TalantDefinition& talant) const;
  // Hands a run's gold to the gold-saving talent at its level.
  void SaveGoldToTalent(int goldValue) const;
  float GetTalentsFullHealth() const;
  float GetTalentsFullAttack() const;
  int GetAppliedTalentsCount() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  static void UpdateNewSchemesCount();
  // Every talent gets its device key, 0 when new; a level outside 0..maxCount is brought within
  // (logged), here and at the store's load.
  void CreateMissingLevels() const;
  // The store is loaded: the free points come from it, and each talent's level is the higher of
  // the device's and the store's, written back to whichever had less.
  void OnStoreReady();

  const core::TalantMap* talantMap_ = nullptr;
  int freePoints_ = 0;
  engine::Signal<> updateTalants_;
  core::Subscriptions subs_;
};

}  // namespace heroes
