#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Json.h"
#include "server/AccountLocks.h"
#include "server/ServerDatabase.h"

namespace server {

class ServerDocuments;
class TokenRevocations;
struct GameServerOptions;

// The game server's methods: each takes the positional parameters and gives the result object
// ("code", 0 for success, and "data"). Code 1 answers an invalid or expired session. Calls may come
// from many threads: those for one account wait for each other, others do not.
class GameServerMethods {
 public:
  // revocations hears of each account whose messaging tokens "logout" or "deleteAccount" ended.
  GameServerMethods(ServerDatabase& database, const ServerDocuments& documents, const GameServerOptions& options,
                    TokenRevocations& revocations);

  // Throws RpcFault for an unknown method or parameters of the wrong shape or size.
  engine::Json Call(const std::string& method, const engine::Json& params);

 private:
  using Method = engine::Json (GameServerMethods::*)(const engine::Json& params);
  // Whether the method finds accounts by identity rather than by session.
  static bool ByIdentity(const std::string& method);

  engine::Json AuthByDeviceID(const engine::Json& params);
  engine::Json AuthByGooglePlayID(const engine::Json& params);
  engine::Json AuthByAppleID(const engine::Json& params);
  engine::Json LinkGooglePlayID(const engine::Json& params);
  engine::Json RelinkGooglePlayID(const engine::Json& params);
  engine::Json LinkAppleID(const engine::Json& params);
  engine::Json RelinkAppleID(const engine::Json& params);
  engine::Json DeleteAccount(const engine::Json& params);
  engine::Json GetProps(const engine::Json& params);
  engine::Json SetProp(const engine::Json& params);
  engine::Json SetProps(const engine::Json& params);
  engine::Json RemoveProp(const engine::Json& params);
  engine::Json HeartBeat(const engine::Json& params);
  engine::Json Logout(const engine::Json& params);
  engine::Json GetOnline(const engine::Json& params);
  engine::Json SetRank(const engine::Json& params);
  engine::Json GetRanks(const engine::Json& params);
  engine::Json GetServerTime(const engine::Json& params);
  engine::Json GetConfigVersion(const engine::Json& params);
  engine::Json GetExpeditionConfigVersion(const engine::Json& params);
  engine::Json GetMainConfig(const engine::Json& params);
  engine::Json GetBattlePassConfig(const engine::Json& params);
  engine::Json GetEventsConfig(const engine::Json& params);
  engine::Json GetABTestsConfig(const engine::Json& params);
  engine::Json GetProhibitedDevicesConfig(const engine::Json& params);
  engine::Json GetOffersConfig(const engine::Json& params);
  engine::Json GetExpeditionConfig(const engine::Json& params);
  engine::Json AuthCent(const engine::Json& params);
  engine::Json GetFriendRequests(const engine::Json& params);
  engine::Json GetMyFriendRequests(const engine::Json& params);
  engine::Json GetPlayersInfo(const engine::Json& params);
  engine::Json SendFriendRequest(const engine::Json& params);
  engine::Json AcceptFriendRequest(const engine::Json& params);
  engine::Json DeclineFriendRequest(const engine::Json& params);
  engine::Json WithdrawFriendRequest(const engine::Json& params);
  // Points events (GameServerEventMethods.cpp): [session, event name, event number as decimal
  // digits, and for two of them one more whole number]. Code 2 answers an event the served
  // document does not hold, code 3 a ticket or place that is not there, code 4 an ad past the
  // day's allowance; none of them changes anything.
  engine::Json GetEventEnergy(const engine::Json& params);
  engine::Json GetEventBoughtEnergy(const engine::Json& params);
  engine::Json GetTimeToNextEventEnergy(const engine::Json& params);
  engine::Json GetMoreFreeAdsEnergyCount(const engine::Json& params);
  engine::Json GetTimeToNextFreeAdsEnergy(const engine::Json& params);
  engine::Json BuyEnergy(const engine::Json& params);
  engine::Json BuyEnergySmall(const engine::Json& params);
  engine::Json BuyEnergyAds(const engine::Json& params);
  engine::Json StartPlayEvent(const engine::Json& params);
  engine::Json StartPlayEventWithBoughtEnergy(const engine::Json& params);
  engine::Json FinishPlayEvent(const engine::Json& params);
  engine::Json FinishPlayWinStreakEvent(const engine::Json& params);
  engine::Json GetEventRunsCount(const engine::Json& params);
  engine::Json GetMyRatingPosition(const engine::Json& params);
  engine::Json GetMyRating(const engine::Json& params);
  engine::Json GetRatings(const engine::Json& params);

  // One call about the session's account in a points event: its state as of now, the event's
  // stored name, and the event's ticket cap.
  struct EventCall {
    std::string account;
    std::string event;
    int maxEnergy;
    ServerDatabase::EventPlayer player;
  };
  // call for the event the parameters name, or the code of a bad session or an unknown event.
  engine::Json ForEvent(const engine::Json& params, const std::function<engine::Json(EventCall&)>& call);
  // A finished run: the score in the fourth parameter joins the rating.
  engine::Json FinishRun(EventCall& call, const engine::Json& params);
  // Keeps the state a call changed.
  void Keep(const EventCall& call);

  // The account of the session in the first parameter, when it is valid.
  std::optional<std::string> SessionAccount(const engine::Json& params);
  // call for the session's account when the second parameter names it; code 2 when it names another.
  engine::Json ForOwnAccount(const engine::Json& params, const std::function<engine::Json(const std::string&)>& call);
  // "level, nickname, progress, icon id" of a known account.
  std::string PlayerSummary(const std::string& account);
  void AddToFriendsList(const std::string& owner, const std::string& friendId);
  std::string DeviceAccount(const std::string& deviceId);
  engine::Json Login(ServerDatabase::Identity identity, const engine::Json& params);
  engine::Json Link(ServerDatabase::Identity identity, const engine::Json& params, bool relink);
  engine::Json Document(const engine::Json& params, const std::string& text);
  double Now() const;

  ServerDatabase& database_;
  const ServerDocuments& documents_;
  const GameServerOptions& options_;
  TokenRevocations& revocations_;
  std::unordered_map<std::string, Method> methods_;
  AccountLocks accountLocks_;
  std::mutex identityMutex_;  // finding or making the account of a device or platform id
};

}  // namespace server
