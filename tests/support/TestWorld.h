#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

// A stepped world of N clients, each its own context with its own device folder and device id,
// advanced together frame by frame. Local servers join as steppers that run between the clients.
class TestWorld {
 public:
  explicit TestWorld(int clients = 1, float frameDelta = 1.0f / 60.0f);
  ~TestWorld();

  int clientCount() const { return static_cast<int>(clients_.size()); }
  engine::Context& client(int index) const { return *clients_.at(static_cast<std::size_t>(index)); }
  std::filesystem::path clientFolder(int index) const;
  // Destroys a client's context and makes it anew on the same device folder, as a restart would.
  engine::Context& Restart(int index);

  // Runs once per frame before the clients, with the frame's delta.
  void AddStepper(std::function<void(float)> stepper);

  void Step();
  void RunFor(double seconds);
  // Steps until the condition holds or the limit passes; returns whether it holds.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds);
  // As RunUntil, for a wait that only a real server's threads end (messaging, presence): they
  // answer in real time, so once the game-time limit passes it goes on, one frame of real time
  // per step, until limitSeconds of real time have passed.
  bool RunUntilServed(const std::function<bool()>& condition, double limitSeconds);

  float frameDelta() const { return frameDelta_; }

  // Runs a call inside client index's context and returns its result.
  template <class F>
  auto In(int index, F&& call) {
    engine::ContextScope scope(client(index));
    return call();
  }

 private:
  engine::ContextOptions OptionsFor(int index) const;

  TempFolder folder_;
  float frameDelta_;
  std::vector<std::unique_ptr<engine::Context>> clients_;
  std::vector<std::function<void(float)>> steppers_;
};

}  // namespace testing_support
