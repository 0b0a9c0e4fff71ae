#pragma once
#include <cstddef>

#include "engine/Value.h"

namespace realtime {

// The state of one networked object at one sync: the owner writes it, the others read it in the
// same order.
class NetworkStream {
 public:
  explicit NetworkStream(bool writing, engine::ValueArray data = {}) : writing_(writing), data_(std::move(data)) {}
  bool isWriting() const { return writing_; }
  bool isReading() const { return !writing_; }
  void SendNext(engine::Value value) { data_.push_back(std::move(value)); }
  // The next value, or null past the end.
  engine::Value ReceiveNext() { return next_ < data_.size() ? data_[next_++] : engine::Value(); }
  std::size_t count() const { return data_.size(); }
  const engine::ValueArray& data() const { return data_; }

 private:
  bool writing_;
  engine::ValueArray data_;
  std::size_t next_ = 0;
};

}  // namespace realtime
