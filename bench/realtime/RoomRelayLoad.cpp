// Relayed messages a second over real UDP on loopback: the room server beside a relay on libenet
// alone, rooms of three, reliable and unreliable events; then the latency at a game's event rate.
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/realtime/RawRelay.h"
#include "bench/realtime/RelayLoad.h"
#include "engine/Log.h"
#include "realtime/EnetLibrary.h"
#include "realtime/EnetRoomHost.h"

namespace {

// Main fills these from the command line, except warmup, which has no option.
struct Options {
  int rooms = 100;
  int runs = 5;
  int threads = 2;
  double seconds = 2;
  double warmup = 0.5;
  int window = 8;      // events in flight in each room when saturating
  double rate = 500;  // events a room a second for the latency runs; each reaches two players
};

// The result of one run. The latencies stay 0 in saturating runs, which collect none.
struct Figures {
  double relayedPerSecond = 0;
  double serverCpu = 0;  // the server thread's share of one core over the measure, in percent
  // Its CPU time for each message relayed: what the machine's load changes least.
  double cpuPerRelayedNs = 0;
  double p50Us = 0;
  double p99Us = 0;
};

// Takes a copy because nth_element reorders it. The rank is rounded down: the 0.5 quantile of ten
// values is index 4, the fifth smallest.
double Quantile(std::vector<float> v, double q) {
  if (v.empty()) return 0;
  const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One run: a fresh server on its own thread, the load on options.threads others.
Figures RunOnce(const Options& o, bench::RelayKind kind, bool reliable, double eventsPerRoomSecond) {
  // The threads meet through atomics in a fixed order: port is set once the server listens, joined
  // counts the loads that are through with Join, end lets them into Run, start lets them raise
  // events, and stop ends the server last.
  std::atomic<bool> stop{false};
  std::atomic<double> end{0};  // of the measure, once the clients are in
  std::atomic<std::uint16_t> port{0};
  std::thread server([&] {
    // Named for a profiler's report by thread.
    pthread_setname_np(pthread_self(), kind == bench::RelayKind::Raw ? "raw-relay" : "room-server");
    // A poll may not return while the load lasts: its CPU time is read from outside the thread.
    const auto serve = [&](const std::function<void()>& poll) {
      while (!stop) poll();
    };
    if (kind == bench::RelayKind::Raw) {
      bench::RawRelay relay(static_cast<std::size_t>(o.rooms) * 3);
      port = relay.port();
      serve([&] { relay.Poll(1); });
    } else {
      auto host = realtime::EnetRoomHost::Listen("127.0.0.1", 0);
      if (!host) std::exit(1);
      port = host->port();
      // The room server is given seconds since its own start, not the raw steady clock.
      const double epoch = bench::SteadySeconds();
      serve([&] { host->Poll(1, bench::SteadySeconds() - epoch); });
    }
  });
  while (!port) std::this_thread::yield();

  // Infinity keeps Run from raising anything until the real start is stored.
  std::atomic<double> start{std::numeric_limits<double>::infinity()};
  std::atomic<int> joined{0};
  std::atomic<bool> failed{false};
  // Sized before the threads start, one element for each, so they write without a lock; it is read
  // only after they are joined.
  std::vector<bench::LoadResult> results(static_cast<std::size_t>(o.threads));
  std::vector<std::thread> loads;
  for (int t = 0; t < o.threads; ++t) {
    loads.emplace_back([&, t] {
      pthread_setname_np(pthread_self(), "load");
      bench::LoadSettings s;
      s.port = port;
      s.kind = kind;
      s.reliable = reliable;
      // Splits the rooms without gap or overlap whatever the remainder: 100 rooms on 3 threads
      // become 33, 33 and 34, starting at 0, 33 and 66.
      s.firstRoom = o.rooms * t / o.threads;
      s.rooms = o.rooms * (t + 1) / o.threads - s.firstRoom;
      // A subnet for each thread keeps the client addresses of the loads apart.
      s.subnet = 1 + t;
      s.eventsPerRoomSecond = eventsPerRoomSecond;
      s.window = o.window;
      bench::RelayLoad load(s);
      // A load that fails still counts as joined, or the wait for all of them would never end. The
      // flag ends the program after the threads are joined.
      if (!load.Join(20)) failed = true;
      ++joined;
      while (end.load() == 0) std::this_thread::yield();
      // The measure is the last o.seconds before end; what arrives during the warm-up is not
      // counted.
      results[static_cast<std::size_t>(t)] = load.Run(start, end.load() - o.seconds, end.load());
    });
  }
  while (joined < o.threads) std::this_thread::yield();
  // The 10 ms ahead give the loads time to leave their wait and enter Run. With the default times
  // the measure then lasts from 0.5 s to 2.5 s after this point.
  const double from = bench::SteadySeconds() + 0.01;
  end = from + o.warmup + o.seconds;
  start = from;
  clockid_t serverClock;
  // This clock belongs to the server's thread and needs it to be alive, so both readings are taken
  // before stop is set.
  pthread_getcpuclockid(server.native_handle(), &serverClock);
  const auto cpuSeconds = [&] {
    timespec t{};
    clock_gettime(serverClock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  const auto sleepUntil = [](double t) {
    // A time already past becomes a sleep of zero.
    std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, t - bench::SteadySeconds())));
  };
  // The two CPU readings fall on the bounds of the measure, the same span over which the loads
  // count messages.
  sleepUntil(end.load() - o.seconds);
  const double cpuFrom = cpuSeconds();
  sleepUntil(end.load());
  const double serverCpuSeconds = cpuSeconds() - cpuFrom;
  // The loads finish first, so that the server keeps answering through their last pass.
  for (auto& t : loads) t.join();
  stop = true;
  server.join();
  if (failed) {
    std::fprintf(stderr, "the clients did not all get into their rooms\n");
    std::exit(1);
  }
  Figures f;
  std::vector<float> latencies;
  std::uint64_t relayed = 0;
  for (auto& r : results) {
    relayed += r.relayed;
    latencies.insert(latencies.end(), r.latencyUs.begin(), r.latencyUs.end());
  }
  // A message counts once for each client it reaches, so one raised event can add two.
  f.relayedPerSecond = static_cast<double>(relayed) / o.seconds;
  f.serverCpu = 100 * serverCpuSeconds / o.seconds;
  // For example, 0.5 s of CPU time over 1,000,000 messages is 500 ns each.
  f.cpuPerRelayedNs = relayed ? serverCpuSeconds * 1e9 / static_cast<double>(relayed) : 0;
  f.p50Us = Quantile(latencies, 0.5);
  f.p99Us = Quantile(latencies, 0.99);
  return f;
}

int Usage() {
  std::fprintf(stderr,
               "usage: RoomRelayLoad [--rooms N] [--runs N] [--threads N] [--seconds S] [--window N] [--rate EVENTS]\n"
               "  rooms of three on loopback, the room server beside a raw ENet relay, medians of the runs;\n"
               "  --window: events in flight in each room when saturating; --rate: events a room a second\n"
               "  for the latency runs (0 skips them)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    // Reads the argument after the option into out and moves i onto it; false when there is none,
    // when text follows the number or when it is negative. As it moves i, it must stand after the
    // strcmp in each condition, so that && runs it only for the option that matched.
    const auto number = [&](double* out) {
      if (i + 1 >= argc) return false;
      char* endp = nullptr;
      *out = std::strtod(argv[++i], &endp);
      return *endp == 0 && *out >= 0;
    };
    double v = 0;
    if (!std::strcmp(argv[i], "--rooms") && number(&v) && v >= 1) {
      o.rooms = static_cast<int>(v);
    } else if (!std::strcmp(argv[i], "--runs") && number(&v) && v >= 1) {
      o.runs = static_cast<int>(v);
    } else if (!std::strcmp(argv[i], "--threads") && number(&v) && v >= 1) {
      o.threads = static_cast<int>(v);
    } else if (!std::strcmp(argv[i], "--seconds") && number(&v) && v > 0) {
      o.seconds = v;
    } else if (!std::strcmp(argv[i], "--window") && number(&v) && v >= 1) {
      o.window = static_cast<int>(v);
    } else if (!std::strcmp(argv[i], "--rate") && number(&v)) {
      o.rate = v;
    } else {
      return Usage();
    }
  }
  // Done once here, before any server or load thread uses ENet.
  if (!realtime::EnetLibrary::Ensure()) return 1;
  std::printf("%d rooms of 3 on loopback, %d load threads, %.1f s a run, medians of %d\n", o.rooms, o.threads, o.seconds, o.runs);

  // The raw relay and the room server in turn, so that both see the same moments of the machine's load.
  const auto runs = [&](bool reliable, double rate) {
    std::vector<Figures> ours, raw;
    for (int run = 0; run < o.runs; ++run) {
      raw.push_back(RunOnce(o, bench::RelayKind::Raw, reliable, rate));
      ours.push_back(RunOnce(o, bench::RelayKind::RoomServer, reliable, rate));
    }
    // The room server's figures come first, though it runs second; the callers unpack the pair in
    // this order.
    return std::pair{ours, raw};
  };
  // Prints one field of Figures, chosen by the member pointer, with its median for both servers
  // and each run's pair in order.
  const auto show = [](const std::string& what, const std::vector<Figures>& ours, const std::vector<Figures>& raw,
                       double Figures::*figure) {
    std::vector<double> a, b;
    std::string each;
    for (std::size_t i = 0; i < ours.size(); ++i) {
      a.push_back(ours[i].*figure);
      b.push_back(raw[i].*figure);
      char pair[48];
      std::snprintf(pair, sizeof pair, " %.0f/%.0f", a.back(), b.back());
      each += pair;
    }
    // The ratio is that of the two medians, not the median of the runs' ratios. Above 1 is good
    // for relayed/s, below 1 for CPU and latency.
    const double x = Median(a), y = Median(b);
    std::printf("%-30s room server %9.0f   raw ENet %9.0f   ratio %.2f   (runs:%s)\n", what.c_str(), x, y, y > 0 ? x / y : 0.0,
                each.c_str());
    // The runs take seconds each, so finished rows are shown at once even when the output goes to
    // a pipe.
    std::fflush(stdout);
  };
  for (bool reliable : {true, false}) {
    // Rate 0 makes the loads keep o.window events in flight in each room instead of following a
    // clock.
    const auto [ours, raw] = runs(reliable, 0);
    show(std::string(reliable ? "reliable" : "unreliable") + ", relayed/s", ours, raw, &Figures::relayedPerSecond);
    show("  server thread's CPU, %", ours, raw, &Figures::serverCpu);
    show("  its CPU ns a relayed message", ours, raw, &Figures::cpuPerRelayedNs);
  }
  if (o.rate > 0) {
    // With the defaults, 500 events reaching two players in each of 100 rooms make 100,000 relayed
    // a second.
    std::printf("at %.0f events a room a second, each to the two others (%.0f relayed/s in all):\n", o.rate, o.rate * 2 * o.rooms);
    for (bool reliable : {true, false}) {
      const std::string kind = reliable ? "reliable" : "unreliable";
      const auto [ours, raw] = runs(reliable, o.rate);
      show(kind + ", relayed/s", ours, raw, &Figures::relayedPerSecond);
      show("  server thread's CPU, %", ours, raw, &Figures::serverCpu);
      show("  its CPU ns a relayed message", ours, raw, &Figures::cpuPerRelayedNs);
      // Only paced runs gather latencies, so these two rows have no counterpart in the saturating
      // part.
      show(kind + ", p50 latency us", ours, raw, &Figures::p50Us);
      show(kind + ", p99 latency us", ours, raw, &Figures::p99Us);
    }
  }
  return 0;
}
