/*
 * A map from name to template shared across the client, where the first template entered under a
 * name keeps it and a null one is ignored.
 */
#include "realtime/NetworkTemplateCache.h"

#include "engine/Context.h"

namespace realtime {

NetworkTemplateCache& NetworkTemplateCache::Get() { return engine::ClientStatic<NetworkTemplateCache>(); }

engine::TemplateRef NetworkTemplateCache::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

void NetworkTemplateCache::AddIfAbsent(engine::TemplateRef templ) {
  if (!templ) return;
  byName_.emplace(templ->name(), std::move(templ));
}

}  // namespace realtime
