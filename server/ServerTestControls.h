#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace server {

// Faults a test asks of the next replies. Each fault serves the given number of requests whose
// method matches (an empty method matches any), in the order the faults were added.
// Thread-safe: tests add faults from their thread while the server's threads take them.
class ServerTestControls {
 public:
  enum class Kind { Slow, SlowReply, Drop, Http500, Code };
  struct Fault {
    Kind kind;
    std::string method;
    int count;
    int milliseconds;  // Slow, SlowReply: the delay before the reply
    int code;          // Code: the "code" the result carries instead of the method's own
  };

  void MakeSlow(int milliseconds, int count = 1, std::string method = {});
  // The call runs at once; only its answer waits.
  void MakeReplySlow(int milliseconds, int count = 1, std::string method = {});
  // The request is held without an answer until the server stops.
  void Drop(int count = 1, std::string method = {});
  void Fail500(int count = 1, std::string method = {});
  void AnswerCode(int code, int count = 1, std::string method = {});
  void Clear();
  // Requests the faults added so far have yet to serve: a test waits on it to know a request arrived.
  int faultsLeft();

  std::optional<Fault> Take(const std::string& method);
  // Waits up to milliseconds, or without end when negative; returns early when stopping.
  void Wait(int milliseconds);
  void Stop();
  void Resume();

 private:
  void Add(Fault fault);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Fault> faults_;
  bool stopping_ = false;
};

}  // namespace server
