#pragma once
#include <optional>
#include <string>
#include <vector>

namespace core {
struct LevelDefinition;
}

namespace net {

// The hub portals taken in the current run, their difficulty ladder, and the device-local list of
// levels whose portal was completed ("PortalsDoneList", names joined by "|").
class CitadelPortals {
 public:
  static constexpr const char* PORTALS_DONE_LIST = "PortalsDoneList";

  static const std::vector<int>& difficults();
  // 1 for the first portal; 0 before any was taken.
  static int GetCurrentPortalNumber();
  static void SetCurrentPortal(int levelIndex);
  // The level index of the portal taken last; none before any was taken.
  static std::optional<int> GetCurrentPortalLevel();
  static bool IsPortalFinish(int levelIndex);
  static void ResetPortals();
  // The ladder at n clamped to its ends.
  static int GetDifficult(int n);
  // The current portal's difficulty; 0 before any portal was taken.
  static int GetDifficult();
  static int GetMaxCitadelDifficult();
  static void SaveToPortalsDoneList(const core::LevelDefinition& level);
  // Empty parts kept; empty when the key is absent or empty.
  static std::vector<std::string> GetPortalsDoneList();
  static bool IsPortalDone(const core::LevelDefinition& level);
};

}  // namespace net
