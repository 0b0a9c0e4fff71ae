#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace bench {

// Which server the load speaks to: the room server's protocol, or the raw relay's.
enum class RelayKind { RoomServer, Raw };

struct LoadSettings {
  std::uint16_t port = 0;
  RelayKind kind = RelayKind::RoomServer;
  bool reliable = true;
  int firstRoom = 0;
  int rooms = 50;
  // Each client host holds this many rooms of three, on a loopback address of its own (127.0.subnet.N):
  // fewer players than the server takes from one address.
  int roomsPerHost = 10;
  int subnet = 1;
  // Events raised per room a second; 0 keeps window events of each room in flight instead.
  double eventsPerRoomSecond = 0;
  int window = 8;
};

struct LoadResult {
  std::uint64_t relayed = 0;     // events received between the measure's start and end
  std::vector<float> latencyUs;  // of each, when paced
};

// Rooms of three ENet clients; each raises events in turn to the two others and counts what they get.
// One thread drives one load; several loads split the rooms between them.
class RelayLoad {
 public:
  explicit RelayLoad(LoadSettings settings);
  ~RelayLoad();
  // Connects every client and puts them in their rooms; false when that takes longer than limit seconds.
  bool Join(double limitSeconds);
  // Keeps the clients serviced until start (a steady clock's seconds), then raises events until
  // end, counting what arrives from measureFrom on.
  LoadResult Run(const std::atomic<double>& start, double measureFrom, double end);

 private:
  struct Room {
    ENetPeer* players[3] = {};
    int joined = 0;  // players in the room
    bool creatorIn = false;
    bool welcomed[3] = {};
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
    double lastHeard = 0;
    double nextSend = 0;
    int nextSender = 0;
  };

  void SendJoinSteps(Room& room, int player, const std::uint8_t* data, std::size_t size);
  void Raise(Room& room, double now);
  // Services every host once; true when anything arrived.
  bool Service(LoadResult* result, double measureFrom, double end);
  void WaitForDatagrams(std::uint32_t ms);

  LoadSettings settings_;
  std::vector<ENetHost*> hosts_;
  std::vector<Room> rooms_;
  int ready_ = 0;  // rooms with all three in
};

double SteadySeconds();

}  // namespace bench
