#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"

namespace run {

// A portal stone lying in a level: the term of the hub portal it opens.
class PortalStone final : public engine::Component {
 public:
  void SetPortalName(std::string portalName) { portalName_ = std::move(portalName); }
  const std::string& GetPortalName() const { return portalName_; }

 private:
  std::string portalName_;
};

}  // namespace run
