/*
 * Dispatches the game server's calls by method name and carries out those on accounts, stored
 * props, ranks, served documents and friend requests. Call looks the name up in methods_, takes
 * either the identity mutex or the account locks, and runs the handler while holding them. A
 * handler about a player turns the session into an account, answers code 1 if there is none, then
 * reads its further parameters and works on the database. Refusals the client should expect come
 * back as codes in the result, while malformed parameters, forbidden keys and a full store leave
 * as an RpcFault. Handlers take no locks themselves and rely on Call for them.
 */
#include "server/GameServerMethods.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "server/GameServerOptions.h"
#include "server/MethodParams.h"
#include "server/RpcFault.h"
#include "server/ServerDocuments.h"
#include "server/TokenRevocations.h"
#include "server/WallClock.h"

namespace server {

namespace {

constexpr std::size_t kMaxValueBytes = 64u << 10;   // one stored value as JSON text
constexpr std::size_t kMaxBatch = 1000;             // pairs of one setProps, ids of one getOnline
// Far above what the game writes; it keeps one account from filling the disk or slowing its reads.
constexpr ServerDatabase::StoreCap kStoreCap{10000, 8u << 20};

using Identity = ServerDatabase::Identity;

// Bounds the work of one call before a handler loops over the entries: 1000 pass, 1001 are
// refused.
const engine::Json& Array(const engine::Json& params, std::size_t index) {
  const engine::Json& value = Param(params, index);
  if (!value.is_array()) throw RpcFault(RpcFault::kInvalidParams, "parameter " + std::to_string(index) + " must be an array");
  if (value.size() > kMaxBatch) {
    throw RpcFault(RpcFault::kInvalidParams, "parameter " + std::to_string(index) + " holds more than " +
                                                 std::to_string(kMaxBatch) + " entries");
  }
  return value;
}

// A key the client may write or delete.
std::string WritableKey(const engine::Json& key) {
  // The type test has to come first, since get_ref throws an exception of its own on a value that
  // isn't a string. The length counts bytes, so a letter that takes two bytes in UTF-8 counts
  // twice.
  if (!key.is_string() || key.get_ref<const std::string&>().empty() || key.get_ref<const std::string&>().size() > kMaxTextBytes) {
    throw RpcFault(RpcFault::kInvalidParams, "a key must be a string of 1 to " + std::to_string(kMaxTextBytes) + " bytes");
  }
  std::string text = key.get<std::string>();
  // This guards the client's calls alone. The server's own writes, such as the friends list in
  // AddToFriendsList, go to the database directly and don't pass here.
  if (ServerDatabase::IsServerKey(text)) throw RpcFault(RpcFault::kForbidden, "the key \"" + text + "\" is the server's");
  return text;
}

// Ends the handler by throwing, so the Result(0) after a call to it isn't reached.
[[noreturn]] void StoreFull() {
  throw RpcFault(RpcFault::kStoreFull, "the account may store at most " + std::to_string(kStoreCap.keys) + " keys and " +
                                           std::to_string(kStoreCap.bytes) + " bytes");
}

// Measures the value as JSON text, so quotes and escapes count: a string of 65534 plain ASCII
// letters takes 65536 bytes and just passes, one letter more is refused.
void CheckValue(const engine::Json& value) {
  if (value.dump().size() > kMaxValueBytes) {
    throw RpcFault(RpcFault::kInvalidParams, "a value may take at most " + std::to_string(kMaxValueBytes) + " bytes");
  }
}

}  // namespace

// Keeps references to its four arguments, so they must outlive this object. After the constructor
// methods_ is only read, which is why Call may search it from many threads without a lock.
GameServerMethods::GameServerMethods(ServerDatabase& database, const ServerDocuments& documents,
                                     const GameServerOptions& options, TokenRevocations& revocations)
    : database_(database), documents_(documents), options_(options), revocations_(revocations) {
  // The names are what clients send and are matched exactly, including case. A handler not entered
  // here can't be called, and Call answers its name with kMethodNotFound.
  methods_ = {
      {"authByDeviceID", &GameServerMethods::AuthByDeviceID},
      {"authByGooglePlayID", &GameServerMethods::AuthByGooglePlayID},
      {"authByAppleID", &GameServerMethods::AuthByAppleID},
      {"linkGooglePlayID", &GameServerMethods::LinkGooglePlayID},
      {"relinkGooglePlayID", &GameServerMethods::RelinkGooglePlayID},
      {"linkAppleID", &GameServerMethods::LinkAppleID},
      {"relinkAppleID", &GameServerMethods::RelinkAppleID},
      {"deleteAccount", &GameServerMethods::DeleteAccount},
      {"getProps", &GameServerMethods::GetProps},
      {"setProp", &GameServerMethods::SetProp},
      {"setProps", &GameServerMethods::SetProps},
      {"removeProp", &GameServerMethods::RemoveProp},
      {"heartBeat", &GameServerMethods::HeartBeat},
      {"logout", &GameServerMethods::Logout},
      {"getOnline", &GameServerMethods::GetOnline},
      {"setRank", &GameServerMethods::SetRank},
      {"getRanks", &GameServerMethods::GetRanks},
      {"getServerTime", &GameServerMethods::GetServerTime},
      {"getConfigVersion", &GameServerMethods::GetConfigVersion},
      {"getExpeditionConfigVersion", &GameServerMethods::GetExpeditionConfigVersion},
      {"getMainConfig", &GameServerMethods::GetMainConfig},
      {"getBattlePassConfig", &GameServerMethods::GetBattlePassConfig},
      {"getEventsConfig", &GameServerMethods::GetEventsConfig},
      {"getABTestsConfig", &GameServerMethods::GetABTestsConfig},
      {"getProhibitedDevicesConfig", &GameServerMethods::GetProhibitedDevicesConfig},
      {"getOffersConfig", &GameServerMethods::GetOffersConfig},
      {"getExpeditionConfig", &GameServerMethods::GetExpeditionConfig},
      {"authCent", &GameServerMethods::AuthCent},
      {"getFriendRequests", &GameServerMethods::GetFriendRequests},
      {"getMyFriendRequests", &GameServerMethods::GetMyFriendRequests},
      {"getPlayersInfo", &GameServerMethods::GetPlayersInfo},
      {"sendFriendRequest", &GameServerMethods::SendFriendRequest},
      {"acceptFriendRequest", &GameServerMethods::AcceptFriendRequest},
      {"declineFriendRequest", &GameServerMethods::DeclineFriendRequest},
      {"withdrawFriendRequest", &GameServerMethods::WithdrawFriendRequest},
      {"getEventEnergy", &GameServerMethods::GetEventEnergy},
      {"getEventBoughtEnergy", &GameServerMethods::GetEventBoughtEnergy},
      {"getTimeToNextEventEnergy", &GameServerMethods::GetTimeToNextEventEnergy},
      {"getMoreFreeAdsEnergyCount", &GameServerMethods::GetMoreFreeAdsEnergyCount},
      {"getTimeToNextFreeAdsEnergy", &GameServerMethods::GetTimeToNextFreeAdsEnergy},
      {"buyEnergy", &GameServerMethods::BuyEnergy},
      {"buyEnergySmall", &GameServerMethods::BuyEnergySmall},
      {"buyEnergyAds", &GameServerMethods::BuyEnergyAds},
      {"startPlayEvent", &GameServerMethods::StartPlayEvent},
      {"startPlayEventWithBoughtEnergy", &GameServerMethods::StartPlayEventWithBoughtEnergy},
      {"finishPlayEvent", &GameServerMethods::FinishPlayEvent},
      {"finishPlayWinStreakEvent", &GameServerMethods::FinishPlayWinStreakEvent},
      {"getEventRunsCount", &GameServerMethods::GetEventRunsCount},
      {"getMyRatingPosition", &GameServerMethods::GetMyRatingPosition},
      {"getMyRating", &GameServerMethods::GetMyRating},
      {"getRatings", &GameServerMethods::GetRatings},
  };
}

// These methods carry a device or platform id where the others carry a session. A new method that
// finds or makes accounts by such an id belongs in this set: otherwise Call would take its first
// parameter for a session and run it without the identity mutex.
bool GameServerMethods::ByIdentity(const std::string& method) {
  static const std::unordered_set<std::string> kMethods = {
      "authByDeviceID", "authByGooglePlayID", "authByAppleID", "linkGooglePlayID",
      "relinkGooglePlayID", "linkAppleID", "relinkAppleID"};
  return kMethods.count(method) > 0;
}

engine::Json GameServerMethods::Call(const std::string& method, const engine::Json& params) {
  auto found = methods_.find(method);
  if (found == methods_.end()) throw RpcFault(RpcFault::kMethodNotFound, "no method \"" + method + "\"");
  // The account isn't known before the lookup, so there is nothing to lock by account and one
  // mutex serves these calls. Without it two first logins from the same device could both find no
  // account and make two.
  if (ByIdentity(method)) {
    std::lock_guard lock(identityMutex_);
    return (this->*(found->second))(params);
  }
  std::vector<std::string> accounts;
  // Empty parameters skip the lookup, so "getServerTime" can be called with none. A bad session
  // adds no account to lock, and the handler still runs and answers with its own code.
  if (!params.empty()) {
    if (auto account = SessionAccount(params)) accounts.push_back(*account);
  }
  // An acceptance writes the friends list of the player who asked too.
  if (method == "acceptFriendRequest" && params.size() > 2 && params[2].is_string()) {
    // Both accounts go into one Lock call. If the handler took the second lock later, two players
    // accepting each other could each hold one and wait for the other forever. The id isn't
    // checked yet, so it may be unknown or equal to the caller's.
    accounts.push_back(params[2].get<std::string>());
  }
  // Has to stay a named variable: it holds the locks until the handler has returned, where a
  // temporary would let go of them before the handler began.
  const AccountLocks::Held held = accountLocks_.Lock(std::move(accounts));
  return (this->*(found->second))(params);
}

double GameServerMethods::Now() const { return WallSeconds(options_); }

// Runs twice in a session call: in Call to learn which account to lock, then in the handler under
// that lock. The second lookup is the one that counts, as it notices a session that ended while
// the call was waiting.
std::optional<std::string> GameServerMethods::SessionAccount(const engine::Json& params) {
  const engine::Json& session = Param(params, 0);
  // A session of the wrong type or length is answered like an expired one, with code 1, and not as
  // a fault.
  if (!session.is_string() || session.get_ref<const std::string&>().size() > kMaxTextBytes) return std::nullopt;
  return database_.SessionAccount(session.get<std::string>(), Now(), options_.sessionIdleSeconds);
}

// Finds the device's account or makes one. Its callers run under identityMutex_, which keeps the
// search and the creation together.
std::string GameServerMethods::DeviceAccount(const std::string& deviceId) {
  if (auto account = database_.FindAccount(Identity::Device, deviceId)) return *account;
  const std::string account = database_.CreateAccount();
  // Without this binding the next login from the same device would find nothing and make yet
  // another account.
  database_.SetIdentity(account, Identity::Device, deviceId);
  return account;
}

engine::Json GameServerMethods::Login(Identity identity, const engine::Json& params) {
  const std::string id = Text(params, 0);
  // A known platform id decides alone and the device id isn't looked at, so a player who signs in
  // on a new phone gets the old account back.
  std::optional<std::string> account = database_.FindAccount(identity, id);
  if (!account) {
    // An unknown platform id joins the device's account, or a new one at re-authentication.
    const bool hasDevice = params.size() > 1 && params[1].is_string();
    // The device id is optional. With one, the progress made before signing in stays with the
    // player, because the device's account is taken over; without one a new account is made.
    account = hasDevice ? DeviceAccount(Text(params, 1)) : database_.CreateAccount();
    // An account that already has an id of this kind keeps it. The caller still gets a session for
    // that account, but the new id isn't bound; replacing an id is left to the relink methods.
    if (!database_.IdentityOf(*account, identity)) database_.SetIdentity(*account, identity, id);
  }
  return Result(0, database_.NewSession(*account, Now()));
}

engine::Json GameServerMethods::AuthByDeviceID(const engine::Json& params) {
  return Result(0, database_.NewSession(DeviceAccount(Text(params, 0)), Now()));
}

engine::Json GameServerMethods::AuthByGooglePlayID(const engine::Json& params) { return Login(Identity::Platform, params); }

engine::Json GameServerMethods::AuthByAppleID(const engine::Json& params) { return Login(Identity::Apple, params); }

// Needs no session: the device id names the account, and an unknown device gets a new one even if
// the link is then refused. The outcome is in the data, with code 0 in both cases: 0 for linked, 1
// for taken.
engine::Json GameServerMethods::Link(Identity identity, const engine::Json& params, bool relink) {
  const std::string id = Text(params, 0);
  const std::string account = DeviceAccount(Text(params, 1));
  const std::optional<std::string> owner = database_.FindAccount(identity, id);
  // 1: the platform account already belongs to another game account.
  if (!relink && owner && *owner != account) return Result(0, 1);
  // Reached when the id is free, when it is already this account's, so that repeating a link does
  // no harm, or on a relink, which binds it even though another account owned it.
  database_.SetIdentity(account, identity, id);
  return Result(0, 0);
}

engine::Json GameServerMethods::LinkGooglePlayID(const engine::Json& params) { return Link(Identity::Platform, params, false); }

engine::Json GameServerMethods::RelinkGooglePlayID(const engine::Json& params) { return Link(Identity::Platform, params, true); }

engine::Json GameServerMethods::LinkAppleID(const engine::Json& params) { return Link(Identity::Apple, params, false); }

engine::Json GameServerMethods::RelinkAppleID(const engine::Json& params) { return Link(Identity::Apple, params, true); }

engine::Json GameServerMethods::DeleteAccount(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  database_.DeleteAccount(*account);
  // Told after the deletion, so whoever reacts to it finds the account's data already changed.
  revocations_.Revoked(*account);
  return Result(0);
}

engine::Json GameServerMethods::GetProps(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  // Gives the props of the session's own account; no parameter can name another one.
  return Result(0, database_.GetProps(*account));
}

engine::Json GameServerMethods::SetProp(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  // Key and value are both checked before the database is touched, so a fault leaves the store as
  // it was.
  std::string key = WritableKey(Param(params, 1));
  const engine::Json& value = Param(params, 2);
  CheckValue(value);
  // The cap goes along with the write, and a false result means the account would exceed it.
  if (!database_.SetProps(*account, {{std::move(key), value}}, &kStoreCap)) StoreFull();
  return Result(0);
}

engine::Json GameServerMethods::SetProps(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  const engine::Json& keys = Array(params, 1);
  const engine::Json& values = Array(params, 2);
  // Keys and values are matched by position, so three keys with two values can't be paired and the
  // whole call is refused.
  if (keys.size() != values.size()) throw RpcFault(RpcFault::kInvalidParams, "keys and values differ in length");
  std::vector<std::pair<std::string, engine::Json>> pairs;
  pairs.reserve(keys.size());
  // Gathers and checks the pairs first and writes them in one call after the loop. A bad key in
  // the last pair therefore fails the batch before the first pair is stored.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    CheckValue(values[i]);
    pairs.emplace_back(WritableKey(keys[i]), values[i]);
  }
  if (!database_.SetProps(*account, pairs, &kStoreCap)) StoreFull();
  return Result(0);
}

engine::Json GameServerMethods::RemoveProp(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  // Goes through the same key check as a write, so a client can't delete a key it may not set. The
  // reply doesn't say whether the key existed.
  database_.RemoveProp(*account, WritableKey(Param(params, 1)));
  return Result(0);
}

engine::Json GameServerMethods::HeartBeat(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  // This is the time GetOnline measures against, so a client has to repeat the call within
  // onlineSeconds to go on being shown as online.
  database_.SetLastSeen(*account, Now());
  return Result(0);
}

engine::Json GameServerMethods::Logout(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  // SessionAccount has accepted this parameter, so it is surely a string here. It names the one
  // session to end.
  database_.EndSession(params[0].get<std::string>());
  // A last-seen time of 0 lies before GetOnline's cutoff, so the player goes offline at once
  // instead of after onlineSeconds.
  database_.SetLastSeen(*account, 0);
  // The messaging tokens go by account and not by session, so they end for the player's other
  // sessions too. This comes before the revocation is announced, so that the tokens have ended
  // when it is heard.
  database_.EndMessagingTokens(*account);
  revocations_.Revoked(*account);
  return Result(0);
}

engine::Json GameServerMethods::GetOnline(const engine::Json& params) {
  if (!SessionAccount(params)) return Result(1);
  std::vector<std::string> ids;
  for (const engine::Json& id : Array(params, 1)) {
    // An id of the wrong type or too long is left out of the question rather than failing the
    // whole list.
    if (id.is_string() && id.get_ref<const std::string&>().size() <= kMaxTextBytes) ids.push_back(id.get<std::string>());
  }
  // Passes the earliest last-seen time that still counts: with onlineSeconds 60 and now 1000 it is
  // 940.
  return Result(0, database_.Online(ids, Now() - options_.onlineSeconds));
}

engine::Json GameServerMethods::SetRank(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  const std::string key = Text(params, 1);
  // Nothing here checks beforehand whose rank it is: the database refuses a key that isn't this
  // account's by returning false, and that becomes a fault.
  if (!database_.SetRank(*account, key, Text(params, 2))) {
    throw RpcFault(RpcFault::kForbidden, "the rank \"" + key + "\" is not this account's");
  }
  return Result(0);
}

engine::Json GameServerMethods::GetRanks(const engine::Json& params) {
  if (!SessionAccount(params)) return Result(1);
  engine::Json ranks = engine::Json::array();
  // Each rank becomes a two-element array of key and value, so the order of the rows is kept,
  // which an object keyed by rank wouldn't promise.
  for (auto& [key, value] : database_.GetRanks()) ranks.push_back(engine::Json::array({key, value}));
  return Result(0, std::move(ranks));
}

// Ignores its parameters and asks for no session, so a client can set its clock before it logs in.
// The fraction is cut off, so the time told is never ahead of the server's.
engine::Json GameServerMethods::GetServerTime(const engine::Json&) {
  return Result(0, static_cast<std::int64_t>(std::floor(Now())));
}

// The shared way to serve a text: session check, then the text in an array of one. The caller
// works the text out before the session is checked.
engine::Json GameServerMethods::Document(const engine::Json& params, const std::string& text) {
  if (!SessionAccount(params)) return Result(1);
  // array() is spelled out because braces around a single value may copy that value instead of
  // wrapping it.
  return Result(0, engine::Json::array({text}));
}

engine::Json GameServerMethods::GetConfigVersion(const engine::Json& params) {
  // The version depends on the time as well as on the configured one, and GetEventsConfig takes
  // its text by the same clock.
  return Document(params, documents_.events.Version(documents_.configVersion, Now()));
}

engine::Json GameServerMethods::GetExpeditionConfigVersion(const engine::Json& params) {
  return Document(params, documents_.expeditionConfigVersion);
}

engine::Json GameServerMethods::GetMainConfig(const engine::Json& params) {
  if (!SessionAccount(params)) return Result(1);
  // The client tells the two versions apart by position alone, so their order must stay.
  return Result(0, engine::Json::array({documents_.minGameVersion, documents_.tcpOnVersion}));
}

engine::Json GameServerMethods::GetBattlePassConfig(const engine::Json& params) {
  return Document(params, documents_.battlePassConfig);
}

engine::Json GameServerMethods::GetEventsConfig(const engine::Json& params) {
  return Document(params, documents_.events.Text(Now()));
}

engine::Json GameServerMethods::GetABTestsConfig(const engine::Json& params) {
  return Document(params, documents_.abTestsConfig);
}

engine::Json GameServerMethods::GetProhibitedDevicesConfig(const engine::Json& params) {
  return Document(params, documents_.prohibitedDevicesConfig);
}

engine::Json GameServerMethods::GetOffersConfig(const engine::Json& params) { return Document(params, documents_.offersConfig); }

engine::Json GameServerMethods::GetExpeditionConfig(const engine::Json& params) {
  return Document(params, documents_.expeditionConfig);
}

engine::Json GameServerMethods::AuthCent(const engine::Json& params) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  // A token only for the session's own account: no one asks for another player's channel.
  if (Text(params, 1) != *account) return Result(2);
  // The tokens made here are those that Logout ends. The option passed along limits how many one
  // account holds.
  return Result(0, database_.NewMessagingToken(*account, Now(), options_.messagingTokensPerAccount));
}

// Checks in a fixed order: session, then the caller's own id in the second parameter, then call,
// whose result is passed on unchanged. The friend handlers inside read their own parameters from
// the third on and can rely on the account being the session's.
engine::Json GameServerMethods::ForOwnAccount(const engine::Json& params,
                                              const std::function<engine::Json(const std::string&)>& call) {
  const auto account = SessionAccount(params);
  if (!account) return Result(1);
  if (Text(params, 1) != *account) return Result(2);
  return call(*account);
}

engine::Json GameServerMethods::GetFriendRequests(const engine::Json& params) {
  return ForOwnAccount(params, [this](const std::string& account) {
    return Result(0, database_.FriendRequests(account, true));
  });
}

engine::Json GameServerMethods::GetMyFriendRequests(const engine::Json& params) {
  return ForOwnAccount(params, [this](const std::string& account) {
    return Result(0, database_.FriendRequests(account, false));
  });
}

std::string GameServerMethods::PlayerSummary(const std::string& account) {
  // A prop that is missing or of another type falls back to a default in both helpers, so odd
  // stored data can't make the summary fail. An account with none of these props gives "0, , 0.00,
  // 0".
  const auto integer = [&](const char* key) {
    const auto value = database_.GetProp(account, key);
    return value && value->is_number_integer() ? value->get<std::int64_t>() : 0;
  };
  const auto text = [&](const char* key, const char* fallback) {
    const auto value = database_.GetProp(account, key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
  };
  return std::to_string(integer("AccountLevel")) + ", " + text("PlayerName", "") + ", " +
         text("AccountProgressValue", "0.00") + ", " + std::to_string(integer("IconID"));
}

engine::Json GameServerMethods::GetPlayersInfo(const engine::Json& params) {
  return ForOwnAccount(params, [this, &params](const std::string&) {
    engine::Json summaries = engine::Json::array();
    for (const engine::Json& id : Array(params, 2)) {
      // Each requested id gets one entry, even one that isn't a string, so the client can match
      // the answers to its ids by position. The type and length tests come first and spare the
      // database a useless lookup.
      const bool known = id.is_string() && id.get_ref<const std::string&>().size() <= kMaxTextBytes &&
                         database_.AccountExists(id.get<std::string>());
      // The marker of an account the server does not know.
      summaries.push_back(known ? PlayerSummary(id.get<std::string>()) : "0, d, 0, 0");
    }
    return Result(0, std::move(summaries));
  });
}

// Reads the list, changes it and writes it back, so the owner's account must be locked; that is
// why Call locks both players for an acceptance.
void GameServerMethods::AddToFriendsList(const std::string& owner, const std::string& friendId) {
  const auto stored = database_.GetProp(owner, "FriendsList");
  std::string list = stored && stored->is_string() ? stored->get<std::string>() : "";
  // Compares whole entries, since a plain search would find the id 12 inside 123. For "ab, cd" the
  // entries are 0 to 2 and 4 to 6, then start becomes 8 and the loop ends.
  for (std::size_t start = 0; start < list.size();) {
    // The last entry has no separator after it; find then gives npos, which min turns into the end
    // of the list.
    const std::size_t end = std::min(list.find(", ", start), list.size());
    // A friend already listed ends the method without a write, so the list holds no id twice
    // through repeated acceptances.
    if (list.compare(start, end - start, friendId) == 0) return;
    start = end + 2;
  }
  list = list.empty() ? friendId : list + ", " + friendId;
  // Written without kStoreCap, unlike the client's own writes.
  database_.SetProps(owner, {{"FriendsList", list}});
}

// Code 3: the other account can't be asked (unknown, the caller itself, or no such request).
engine::Json GameServerMethods::SendFriendRequest(const engine::Json& params) {
  return ForOwnAccount(params, [this, &params](const std::string& account) {
    const std::string target = Text(params, 2);
    // The player's own id exists, so it has to be ruled out separately. Both cases give the same
    // code, and the client can't tell them apart.
    if (target == account || !database_.AccountExists(target)) return Result(3);
    // The order is asker, then asked. The methods below depend on it when they remove a request.
    database_.AddFriendRequest(account, target);
    return Result(0);
  });
}

engine::Json GameServerMethods::AcceptFriendRequest(const engine::Json& params) {
  return ForOwnAccount(params, [this, &params](const std::string& account) {
    const std::string requester = Text(params, 2);
    // The removal is also the check: it fails when this requester hasn't asked this account, and
    // then neither friends list is touched. So no one becomes a friend without having asked.
    if (!database_.RemoveFriendRequest(requester, account)) return Result(3);
    // If both players had asked each other, the opposite request would stay open between two
    // friends. Usually there is none, so the result isn't looked at.
    database_.RemoveFriendRequest(account, requester);
    // Friendship is stored on both sides, one entry in each player's list.
    AddToFriendsList(account, requester);
    AddToFriendsList(requester, account);
    return Result(0);
  });
}

engine::Json GameServerMethods::DeclineFriendRequest(const engine::Json& params) {
  return ForOwnAccount(params, [this, &params](const std::string& account) {
    // The other player is the asker here and the caller the one asked. Both orders compile, and
    // the wrong one would withdraw the caller's own request instead.
    return Result(database_.RemoveFriendRequest(Text(params, 2), account) ? 0 : 3);
  });
}

engine::Json GameServerMethods::WithdrawFriendRequest(const engine::Json& params) {
  return ForOwnAccount(params, [this, &params](const std::string& account) {
    // The reverse of declining: the caller is the asker, so the account comes first. Code 3 also
    // answers a request that has already been accepted or declined.
    return Result(database_.RemoveFriendRequest(account, Text(params, 2)) ? 0 : 3);
  });
}

}  // namespace server
