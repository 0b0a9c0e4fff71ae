#include "src/net/rooms/CitadelPortals.h"

#include <vector>

#include "engine/Context.h"

namespace net {

namespace {
struct PortalsTaken {
  std::vector<int> portalsFinish;
};
}  // namespace

int CitadelPortals::GetCurrentPortalNumber() {
  return static_cast<int>(engine::ClientStatic<PortalsTaken>().portalsFinish.size());
}

void CitadelPortals::SetCurrentPortal(int levelIndex) {
  engine::ClientStatic<PortalsTaken>().portalsFinish.push_back(levelIndex);
}

}  // namespace net
