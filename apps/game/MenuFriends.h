#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/SceneRoad.h"
#include "engine/Context.h"

namespace scenes {
class LocalServers;
struct ServerSettings;
}  // namespace scenes

// Friends of the first player for a look at its social windows: windowless clients of this
// process, each on a device of its own against the same servers, that take the road to the main
// menu, name themselves and ask the player for friendship through the messaging server. Once the
// player counts a friend as a friend (and the friend sees the player online), the friend does what
// its part asks: stays online, goes offline (its process ends, telling its friends), or accepts the
// player's party invitation from its pop-up.
class MenuFriends {
 public:
  enum class Part { staysOnline, goesOffline, joinsParty };
  struct Friend {
    const char* name;
    Part part;
  };
  // Who comes for each moment that needs friends: "social-friends" and "friend-actions" (one stays
  // online, one goes offline) and "party-invite" (one joins the party, one leaves the invitation open).
  static std::vector<Friend> For(const std::string& moment);
  static constexpr std::array<const char*, 2> kNames = {"Mira", "Tobin"};

  MenuFriends(scenes::LocalServers& servers, const scenes::ServerSettings& settings, const std::filesystem::path& devices,
              std::string playerID, const std::vector<Friend>& friends);
  ~MenuFriends();
  MenuFriends(const MenuFriends&) = delete;
  MenuFriends& operator=(const MenuFriends&) = delete;

  void Step(float delta);
  // Every friend has done its part: the leaving one has gone, the joining one has answered, and
  // each other one counts the player as an online friend.
  bool settled() const;
  // Set when a friend's road fails.
  const std::string& error() const { return error_; }

 private:
  struct Client;
  void StepFriend(Client& client);

  std::string playerID_;
  std::vector<std::unique_ptr<Client>> clients_;
  std::string error_;
};
