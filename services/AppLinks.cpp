/*
 * Passes an activated link to the handlers in registration order.
 */
#include "services/AppLinks.h"

#include "engine/Context.h"

namespace services {

AppLinks& AppLinks::Get() { return engine::ClientStatic<AppLinks>(); }

void AppLinks::Activate(const std::string& address) {
  // A copy, so a handler may register another while the loop runs.
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& handler : handlers) handler(address);
}

}  // namespace services
