/*
 * Decides whether a sender may make a call or raise an event, and counts refusals while limiting
 * how often each gets logged.
 */
#include "realtime/RefusedCalls.h"

namespace realtime {

bool SenderAllowed(const engine::Sender& from, std::int32_t sender, std::int32_t controller, std::int32_t master,
                   std::span<const engine::Value> args) {
  using Kind = engine::Sender::Kind;
  switch (from.kind) {
    case Kind::Owner:
      // Zero means no controller, so a sender of 0 can't match an unset one.
      return controller != 0 && sender == controller;
    case Kind::Master:
      return master != 0 && sender == master;
    case Kind::OwnerOrMaster:
      return (controller != 0 && sender == controller) || (master != 0 && sender == master);
    case Kind::NamedActor: {
      // Too few arguments, or a named element that isn't an int32, refuses the sender.
      if (from.actorArg >= args.size()) return false;
      const auto* named = args[from.actorArg].as<std::int32_t>();
      return named && *named == sender;
    }
    case Kind::Anyone:
      return true;
  }
  return false;
}

bool RefusedCalls::Count(std::int32_t sender, const std::string& name, double now) {
  ++total_;
  ++bySender_[sender];
  auto [it, first] = lastLogged_.try_emplace({sender, name}, now);
  if (first) return true;
  // A suppressed refusal leaves the stored time alone, so a steady stream still returns true once
  // per kLogPeriod.
  if (now - it->second < kLogPeriod) return false;
  it->second = now;
  return true;
}

std::int64_t RefusedCalls::from(std::int32_t sender) const {
  auto it = bySender_.find(sender);
  return it == bySender_.end() ? 0 : it->second;
}

void RefusedCalls::Clear() {
  bySender_.clear();
  lastLogged_.clear();
  total_ = 0;
}

}  // namespace realtime
