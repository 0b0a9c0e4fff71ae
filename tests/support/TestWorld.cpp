/*
 * Owns the client contexts and advances them in lockstep: Step runs the steppers and then the
 * clients, and the Run methods repeat it for a time or until a condition holds. Names, folders,
 * device ids and seeds derive from the client's index, so a restarted client gets the same ones.
 */
#include "tests/support/TestWorld.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace testing_support {

TestWorld::TestWorld(int clients, float frameDelta) : folder_("velmora-world"), frameDelta_(frameDelta) {
  for (int i = 0; i < clients; ++i) clients_.push_back(std::make_unique<engine::Context>(OptionsFor(i)));
}

TestWorld::~TestWorld() {
  // Later clients go first, as they were made last.
  while (!clients_.empty()) clients_.pop_back();
}

std::filesystem::path TestWorld::clientFolder(int index) const {
  return folder_.path() / ("client" + std::to_string(index));
}

engine::ContextOptions TestWorld::OptionsFor(int index) const {
  engine::ContextOptions options;
  options.name = "client" + std::to_string(index);
  options.dataFolder = clientFolder(index);
  options.deviceId = "test-device-" + std::to_string(index);
  options.randomSeed = 1000u + static_cast<std::uint32_t>(index);
  return options;
}

engine::Context& TestWorld::Restart(int index) {
  auto& slot = clients_.at(static_cast<std::size_t>(index));
  // The old context is gone before the new one opens the same folder. References taken earlier
  // from client(index) are invalid afterwards.
  slot.reset();
  slot = std::make_unique<engine::Context>(OptionsFor(index));
  return *slot;
}

void TestWorld::AddStepper(std::function<void(float)> stepper) { steppers_.push_back(std::move(stepper)); }

void TestWorld::Step() {
  for (auto& stepper : steppers_) stepper(frameDelta_);
  for (auto& c : clients_) c->Step(frameDelta_);
}

void TestWorld::RunFor(double seconds) {
  // The 1e-6 keeps a quotient just above a whole number from adding a frame: 0.5 seconds at 1/60
  // gives 30 frames. Zero seconds still steps once.
  const auto frames = static_cast<long long>(std::ceil(seconds / frameDelta_ - 1e-6));
  for (long long i = 0; i < std::max(1LL, frames); ++i) Step();
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
  double elapsed = 0;
  while (!condition()) {
    if (elapsed >= limitSeconds) return false;
    Step();
    elapsed += frameDelta_;
  }
  return true;
}

bool TestWorld::RunUntilServed(const std::function<bool()>& condition, double limitSeconds) {
  using Clock = std::chrono::steady_clock;
  // Taken before the stepped phase, whose real time therefore counts: if it used 5 of 30 seconds,
  // about 25 remain.
  const auto start = Clock::now();
  if (RunUntil(condition, limitSeconds)) return true;
  const auto frame = std::chrono::duration<double>(frameDelta_);
  while (Clock::now() - start < std::chrono::duration<double>(limitSeconds)) {
    std::this_thread::sleep_for(frame);
    Step();
    if (condition()) return true;
  }
  return condition();
}

}  // namespace testing_support
