#pragma once

namespace net {

// The hub portals taken in the current run.
class CitadelPortals {
 public:
  // 1 for the first portal; 0 before any was taken.
  static int GetCurrentPortalNumber();
  static void SetCurrentPortal(int levelIndex);
};

}  // namespace net
