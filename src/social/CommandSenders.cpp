#include "src/social/CommandSenders.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/social/GroupController.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"

namespace social {
namespace {

using C = CentrifugeManager;
using H = CommandSenders::Handler;

enum class From : std::uint8_t {
  AnyAccount,               // a stranger may ask
  AskedAccount,             // an account this player sent a friend request to
  RequestingAccount,        // an account that sent this player a friend request
  FriendOrPartyPlayer,      // a friend, or a party member met in a party
  Invitee,                  // an account one of this player's party invitations waits for
  Leader,                   // the leader of this player's party
  LeaderOrAcceptedInviter,  // or, while alone, the account whose invitation this player accepted
  Member,                   // any member of this player's party, its leader included
};

struct Declared {
  std::string_view command;
  H handler;
  From from;
};

constexpr Declared kCommands[] = {
    {C::COMMAND_FRIEND_REQUEST, H::Friends, From::AnyAccount},
    {C::COMMAND_ACCEPT_FRIEND_REQUEST, H::Friends, From::AskedAccount},
    {C::COMMAND_DECLINE_REQUEST, H::Friends, From::AskedAccount},
    {C::COMMAND_WITHDRAW_REQUEST, H::Friends, From::RequestingAccount},
    {C::COMMAND_SET_ONLINE, H::Friends, From::FriendOrPartyPlayer},
    {C::COMMAND_SET_OFFLINE, H::Friends, From::FriendOrPartyPlayer},

    {C::COMMAND_INVITE, H::Party, From::AnyAccount},
    {C::COMMAND_INVITE_ACCEPT, H::Party, From::Invitee},
    {C::COMMAND_INVITE_REJECT, H::Party, From::Invitee},
    {C::COMMAND_INVITER_LOW_VERSION, H::Party, From::Invitee},
    {C::COMMAND_PLAYER_LOW_VERSION, H::Party, From::Invitee},
    {C::COMMAND_UPDATE_GROUP, H::Party, From::LeaderOrAcceptedInviter},
    {C::COMMAND_LEAVE, H::Party, From::Member},
    {C::COMMAND_EXCLUDE, H::Party, From::Leader},
    {C::COMMAND_DISBAND, H::Party, From::Leader},
    {C::COMMAND_START, H::Party, From::Leader},
    {C::COMMAND_IN_RUN, H::Party, From::Member},
    {C::COMMAND_IN_LOBBY, H::Party, From::Member},
    {C::COMMAND_SEND_HERO_STATS, H::Party, From::Member},
    {C::COMMAND_SEND_HERO_NAME, H::Party, From::Member},
    {C::COMMAND_UPDATE_NORMAL_MODE, H::Party, From::Member},
    {C::COMMAND_UPDATE_HARD_MODE, H::Party, From::Member},
    {C::COMMAND_INVITE_EVENT, H::Party, From::AnyAccount},
    {C::COMMAND_INVITE_EVENT_ACCEPT, H::Party, From::Invitee},
    // Each member tells its own tickets: the stamped sender is whose they are.
    {C::COMMAND_UPDATE_EVENT_TICKETS, H::Party, From::Member},
    {C::COMMAND_GAME_EVENT_START_PLAY, H::Party, From::Leader},
};

constexpr double kLogPeriod = 60;  // s

// When each sender's refused command was last logged.
struct RefusedCommands {
  std::map<std::pair<std::string, std::string>, double> lastLogged;
};

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Holds(From from, const std::string& sender) {
  switch (from) {
    case From::AnyAccount:
      return true;
    case From::AskedAccount:
      return Lists(FriendsController::GetMyFriendsRequests(), sender);
    case From::RequestingAccount:
      return Lists(FriendsController::GetFriendsRequests(), sender);
    case From::FriendOrPartyPlayer:
      return Lists(FriendsController::GetFriends(), sender) || Lists(FriendsController::GetTempPlayers(), sender);
    case From::Invitee: {
      const auto& waiting = GroupController::GetWaitingPlayers();
      return std::any_of(waiting.begin(), waiting.end(),
                         [&](const GroupController::PendingInvite& p) { return p.id == sender; });
    }
    case From::Leader:
      return GroupController::isInGroup() && GroupController::IsLeader(sender);
    case From::LeaderOrAcceptedInviter:
      return Holds(From::Leader, sender) || GroupController::IsAcceptedInviter(sender);
    case From::Member:
      return GroupController::isInGroup() && Lists(GroupController::GetPlayers(), sender);
  }
  return false;
}

const char* Wanted(From from) {
  switch (from) {
    case From::AnyAccount:
      return "an account";
    case From::AskedAccount:
      return "an account this player asked to be friends";
    case From::RequestingAccount:
      return "an account that asked this player to be friends";
    case From::FriendOrPartyPlayer:
      return "a friend or a party member";
    case From::Invitee:
      return "an account this player's invitation waits for";
    case From::Leader:
      return "the party's leader";
    case From::LeaderOrAcceptedInviter:
      return "the party's leader or the accepted inviter";
    case From::Member:
      return "a party member";
  }
  return "";
}

void LogRefused(const std::string& command, const std::string& sender, From from) {
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  auto& lastLogged = engine::ClientStatic<RefusedCommands>().lastLogged;
  const auto [at, first] = lastLogged.try_emplace({sender, command}, now);
  if (!first) {
    if (now - at->second < kLogPeriod) return;
    at->second = now;
  }
  const std::string who = sender.empty() ? std::string("a publication without a sender") : sender;
  engine::Log::Warning("Messaging: refused \"" + command + "\" from " + who + ", who is not " + Wanted(from));
}

}  // namespace

bool CommandSenders::Admit(Handler handler, const std::string& command, const std::string& sender) {
  const auto* declared = std::find_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Declared& d) { return d.command == command; });
  if (declared == std::end(kCommands) || declared->handler != handler) return false;
  // A push without the server's stamp is no one's.
  if (!sender.empty() && Holds(declared->from, sender)) return true;
  // The own channel echoes what the leader sends every member, itself included; an echo that
  // arrives after the party changed is late, not hostile.
  if (sender != backend::NetworkPrefs::accountID()) LogRefused(command, sender, declared->from);
  return false;
}

}  // namespace social
