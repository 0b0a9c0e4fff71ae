#pragma once
#include <string>

#include "engine/render/WorldLabel.h"

namespace run {

// A portal stone lying in a level: the term of the hub portal it opens, named in the tooltip over it.
class PortalStone final : public engine::WorldLabel {
 public:
  static constexpr const char* kTooltipTextTk = "tkPortalStoneTooltip";
  static constexpr float kTooltipHeight = 0.9f;

  void SetPortalName(std::string portalName);
  const std::string& GetPortalName() const { return portalName_; }
  const std::string& tooltipText() const { return tooltipText_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kTooltipHeight; }
  Content content() const override;

 private:
  std::string portalName_;
  std::string tooltipText_;
};

}  // namespace run
