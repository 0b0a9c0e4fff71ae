/*
 * Builds the tooltip once, when the portal name is set, and hands the stored text to the label.
 */
#include "src/run/PortalStone.h"

#include <utility>

#include "engine/loc/Localization.h"

namespace run {

void PortalStone::SetPortalName(std::string portalName) {
  portalName_ = std::move(portalName);
  // Reads portalName_, because the parameter has just been moved from.
  tooltipText_ = engine::Localization::Translate(kTooltipTextTk) + " " + engine::Localization::Translate(portalName_);
}

engine::WorldLabel::Content PortalStone::content() const {
  Content c;
  c.name = tooltipText_;
  // No name yet, no tooltip.
  c.alpha = tooltipText_.empty() ? 0.0f : 1.0f;
  return c;
}

}  // namespace run
