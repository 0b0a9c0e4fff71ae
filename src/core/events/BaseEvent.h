#pragma once

namespace core {

// The common base through which the registry owns events of every payload type.
class BaseEvent {
 public:
  BaseEvent() = default;
  virtual ~BaseEvent() = default;
  BaseEvent(const BaseEvent&) = delete;
  BaseEvent& operator=(const BaseEvent&) = delete;
};

}  // namespace core
