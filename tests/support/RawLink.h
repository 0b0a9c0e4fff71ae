#pragma once
#include <memory>

#include "engine/Value.h"
#include "realtime/Op.h"

namespace realtime {
class LoopbackNetwork;
class RealtimeClient;
}  // namespace realtime

namespace testing_support {

// Client's live link to the room server, on which a test writes requests as a modified client
// would: any op with any arguments, past every check of the client's own API.
class RawLink {
 public:
  // Client's next connections go over network through a link this one can write on.
  static std::shared_ptr<RawLink> Install(realtime::RealtimeClient& client, realtime::LoopbackNetwork& network);
  // False when the client has no open link.
  bool Send(realtime::Op op, engine::ValueArray args);

  struct Tap;

 private:
  std::shared_ptr<Tap> tap_;
};

}  // namespace testing_support
