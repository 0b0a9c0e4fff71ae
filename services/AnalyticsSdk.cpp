/*
 * Keeps the recorders in one array indexed by AnalyticsSdkId and searches their calls by exact
 * kind and name.
 */
#include "services/AnalyticsSdk.h"

#include <array>

#include "engine/Context.h"

namespace services {
namespace {
struct AnalyticsSdkSet {
  // The size must cover the whole enum, since Get uses its value as the index.
  std::array<AnalyticsSdk, 4> sdks;
};
}  // namespace

AnalyticsSdk& AnalyticsSdk::Get(AnalyticsSdkId id) {
  return engine::ClientStatic<AnalyticsSdkSet>().sdks[static_cast<std::size_t>(id)];
}

void AnalyticsSdk::Record(std::string kind, std::string name, engine::Json params) {
  // Tested before kind is moved away below.
  if (kind == "init") initialized_ = true;
  calls_.push_back(Call{std::move(kind), std::move(name), std::move(params)});
}

std::vector<AnalyticsSdk::Call> AnalyticsSdk::Find(const std::string& kind, const std::string& name) const {
  std::vector<Call> found;
  for (const Call& call : calls_) {
    if (call.kind == kind && call.name == name) found.push_back(call);
  }
  return found;
}

}  // namespace services
