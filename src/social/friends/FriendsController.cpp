/*
 * Keeps the player's friends, the requests in both directions, the online list and a cache of
 * player summaries in one shared state. After login OnPrefsReady loads the three id lists, and
 * once all have arrived a single batch query fills the cache. From then on the state changes in
 * two ways: the player's own actions send a server request and a direct message to the other
 * player, and incoming messages apply the other side's actions. Changes to the lists are announced
 * mostly through global events. A routine asks for the online friends at intervals.
 */
#include "src/social/friends/FriendsController.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/social/CommandSenders.h"
#include "src/social/CommandText.h"
#include "src/social/PlayerName.h"
#include "src/social/friends/FriendsEvents.h"
#include "src/social/messaging/CentrifugeEvents.h"
#include "src/social/messaging/CentrifugeManager.h"

namespace social {

namespace {

using engine::Json;
using Ids = std::vector<std::string>;

constexpr float kPresencePollSeconds = 25.0f;
constexpr float kOnlineAnnounceDelay = 1.0f;
// ParsePlayerSummary compares a whole summary with this text. Split into fields like any other, it
// would give a player named "d".
constexpr const char* kUnknownAccount = "0, d, 0, 0";

// The lists hold account ids only, and friendsData holds the summaries for them. The two are kept
// apart: taking an id off a list leaves its summary cached until Uncache is called.
struct FriendsState {
  Ids friends;
  Ids tempPlayers;
  Ids myFriendsRequests;
  Ids friendsRequests;
  Ids onlineFriends;
  // Insertion order is the order of the batch query.
  std::vector<std::pair<std::string, FriendData>> friendsData;
  bool isLoaded = false;
  bool isFriendsGetted = false;
  bool isMyRequestsGetted = false;
  bool isRequestsGetted = false;
  bool canGetOnline = true;
};

FriendsState& Friends() { return engine::ClientStatic<FriendsState>(); }

template <class E, class... A>
void PublishFriendsEvent(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

bool Contains(const Ids& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
void Remove(Ids& ids, const std::string& id) { std::erase(ids, id); }

// The pointer leads into the friendsData vector, so it is good only until the next Cache of a new
// id or the next Uncache.
FriendData* Cached(const std::string& id) {
  for (auto& [cachedId, data] : Friends().friendsData) {
    if (cachedId == id) return &data;
  }
  return nullptr;
}
void Cache(const std::string& id, FriendData data) {
  if (FriendData* cached = Cached(id)) {
    *cached = std::move(data);
  } else {
    Friends().friendsData.emplace_back(id, std::move(data));
  }
}
// Gives the id a place in the batch query without overwriting a summary that is already there. The
// blank entry has no nickname and icon 0, so IsUnknownAccount, which wants icon 1, does not take
// it for an unknown account.
void CachePlaceholder(const std::string& id) {
  if (!Cached(id)) Cache(id, {});
}
void Uncache(const std::string& id) {
  std::erase_if(Friends().friendsData, [&id](const auto& entry) { return entry.first == id; });
}

// A field from another player or the server: a bad one is logged and reads as 0.
int ParseInteger(const std::string& text, const char* what) {
  const std::optional<int> value = CommandText::ParseInt(text);
  if (!value) engine::Log::Error(std::string("Friends: ") + what + " is not an integer: \"" + text + "\"");
  return value.value_or(0);
}

// "." or "," as the decimal separator; anything else reads as 0.
float ParseProgress(std::string text) {
  // std::from_chars ignores the locale and accepts only a point, so "0,5" is turned into "0.5"
  // first.
  std::replace(text.begin(), text.end(), ',', '.');
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "0.5x" gives 0, not 0.5.
  return error == std::errc() && end == text.data() + text.size() ? value : 0.0f;
}

// "level, nickname, progress, icon id".
FriendData ParseSummary(const std::string& summary) {
  // The separator is a comma with a space, so a progress written "0,4" stays one field. "12, Ann,
  // 0,4, 3" gives level 12, name Ann, progress 0.4 and icon 3.
  const std::vector<std::string> fields = CommandText::Split(summary, ", ");
  if (fields.size() != 4) {
    engine::Log::Error("Friends: a player summary without its four fields: \"" + summary + "\"");
    return FriendData{.nickName = std::string()};
  }
  return FriendData{.nickName = fields[1],
                    .level = ParseInteger(fields[0], "a summary's level"),
                    .iconID = ParseInteger(fields[3], "a summary's icon id"),
                    .progressVal = ParseProgress(fields[2])};
}

// A malformed reply gives -1, so callers that compare with 0 treat it like a refusal by the
// server.
int ReplyCode(const Json& result) {
  if (result.is_object() && result.contains("code") && result["code"].is_number_integer()) return result["code"].get<int>();
  engine::Log::Error("Friends: a reply without an integer \"code\": " + result.dump());
  return -1;
}

Ids IdsOf(const Json& result) {
  Ids ids;
  if (!result.contains("data") || !result["data"].is_array()) return ids;
  for (const Json& id : result["data"]) {
    if (id.is_string()) ids.push_back(id.get<std::string>());
  }
  return ids;
}

// The session and the account id lead the parameters of each request here; a method's own argument
// is appended after them.
std::vector<Json> OwnParams() { return {backend::LoginController::session(), backend::NetworkPrefs::accountID()}; }

void Send(const char* method, std::vector<Json> params, backend::ResponseAction onSuccess,
          backend::ResponseErrorAction onError) {
  backend::ClientNetworking* rpc = backend::LoginController::client();
  // Without a client neither callback runs, so a caller must not count on getting one of them.
  if (!rpc) {
    engine::Log::Error(std::string("Friends: no game server client for ") + method);
    return;
  }
  rpc->sendRequest(method, params, std::move(onSuccess), std::move(onError));
}

// A friend method whose reply carries nothing to read.
void SendChange(const char* method, const std::string& id, const char* successLog, const std::string& errorLog) {
  // successLog is captured as a bare pointer and read when the reply comes, so it must be a string
  // literal or live as long. errorLog is copied into its callback.
  std::vector<Json> params = OwnParams();
  params.emplace_back(id);
  Send(
      method, params, [successLog](const Json&) { engine::Log::Info(successLog); },
      [errorLog](int code, const Json& error) {
        engine::Log::Info(errorLog + std::to_string(code) + " Message: " + error.dump());
      });
}

// The reply carries no ids: entry i belongs to sent[i]. The ids are therefore the copy taken when
// the request went out, not the cache's present order, which may have changed since.
void OnLoadPlayersInfoSuccess(const Ids& sent, const Json& result) {
  const int code = ReplyCode(result);
  if (code != 0) {
    engine::Log::Info("Wrong code: " + std::to_string(code));
    return;
  }
  if (!result.contains("data") || !result["data"].is_array()) return;
  const Json& data = result["data"];
  for (std::size_t i = 0; i < sent.size() && i < data.size(); ++i) {
    // An id uncached while the request was under way is passed over, not added again. An entry
    // that is not a string leaves the old summary in place.
    FriendData* cached = Cached(sent[i]);
    if (!cached || !data[i].is_string()) continue;
    *cached = FriendsController::ParsePlayerSummary(data[i].get<std::string>());
  }
}

void GetFriendsData() {
  FriendsState& s = Friends();
  // Each of the three loads calls this when it ends, in whatever order the replies come, and only
  // the last one gets past this line. A load that failed leaves its flag false and the query
  // unsent.
  if (!s.isFriendsGetted || !s.isMyRequestsGetted || !s.isRequestsGetted) return;
  Ids sent;
  for (const auto& entry : s.friendsData) sent.push_back(entry.first);
  std::vector<Json> params = OwnParams();
  params.emplace_back(sent);
  Send(
      "getPlayersInfo", params, [sent](const Json& result) { OnLoadPlayersInfoSuccess(sent, result); },
      [](int code, const Json& error) {
        engine::Log::Info("OnGetPlayersInfoError: " + std::to_string(code) + " Message: " + error.dump());
      });
}

// list and loaded refer to one of the two request lists and its flag. A refused reply returns
// before the flag is set, so the batch query does not start with that list missing.
void OnRequestsLoaded(const Json& result, Ids& list, bool& loaded) {
  const int code = ReplyCode(result);
  if (code != 0) {
    engine::Log::Info("Wrong code: " + std::to_string(code));
    return;
  }
  // Ids are added to the list and the cache before the flag is set, because GetFriendsData builds
  // its query from the cache at once.
  for (const std::string& id : IdsOf(result)) {
    list.push_back(id);
    CachePlaceholder(id);
  }
  loaded = true;
  GetFriendsData();
}

void LoadFriends() {
  FriendsState& s = Friends();
  s.friends.clear();
  for (const std::string& id : CommandText::Split(backend::NetworkPrefs::GetString("FriendsList"), ", ")) {
    // An empty piece of the stored text is not an account id and must not enter the list or the
    // batch query.
    if (id.empty()) continue;
    s.friends.push_back(id);
    CachePlaceholder(id);
  }
  s.isFriendsGetted = true;
  GetFriendsData();
}

// Replaces the whole list with the answer, dropping repeated ids, and publishes the event even
// when nothing changed.
void OnOnlinePlayersGetted(const Ids& ids) {
  Ids& online = Friends().onlineFriends;
  online.clear();
  for (const std::string& id : ids) {
    if (!Contains(online, id)) online.push_back(id);
  }
  PublishFriendsEvent<OnOnlineFriendsChangeEvent>();
}

void AskOnline() {
  if (backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get()) {
    prefs->GetOnline(Friends().friends, &OnOnlinePlayersGetted);
  }
}

void AddFriendToList(const std::string& id) {
  engine::Log::Info("AddFriendToList: " + id);
  FriendsState& s = Friends();
  // A friend already listed causes no second event and no presence query, so a repeated accept
  // message changes nothing.
  if (Contains(s.friends, id)) return;
  s.friends.push_back(id);
  PublishFriendsEvent<OnNewFriendAddEvent>(id);
  // Asks at once so that the new friend's presence does not wait for the next poll. This call does
  // not look at canGetOnline.
  AskOnline();
}

void OnFriendRequest(const std::string& sender, const std::string& data) {
  FriendsState& s = Friends();
  if (Contains(s.friendsRequests, sender)) return;
  s.friendsRequests.push_back(sender);
  PublishFriendsEvent<OnFriendRequestAddEvent>(sender);
  // A summary already cached is kept, as the message carries only an icon and a name and would
  // reset level and progress.
  if (Cached(sender)) return;
  // "icon id+nickname"
  const std::size_t plus = data.find('+');
  if (plus == std::string::npos) engine::Log::Error("Friends: a friend request without \"+\": \"" + data + "\"");
  const std::string icon = data.substr(0, plus);
  Cache(sender, FriendData{.nickName = plus == std::string::npos ? std::string() : data.substr(plus + 1),
                           .level = 1,
                           .iconID = ParseInteger(icon, "a friend request's icon id")});
}

}  // namespace

// Answers from memory only and never sends a request. The cache comes first, then the player's own
// live values; any other id gets a record with no nickname, which differs from the empty nickname
// of a blank summary.
FriendData FriendsController::GetFriendData(const std::string& accountId) {
  engine::Log::Info("GetFriendData: " + accountId);
  if (const FriendData* cached = Cached(accountId)) {
    engine::Log::Info("friendsData.ContainsKey");
    return *cached;
  }
  if (accountId == backend::NetworkPrefs::accountID()) {
    return FriendData{.nickName = PlayerName::GetName(),
                      .level = backend::AccountLevel::GetCurLevel(),
                      .iconID = backend::NetworkPrefs::GetInt("IconID"),
                      .progressVal = backend::AccountLevel::GetProgressFillValue()};
  }
  engine::Log::Info("no such friend in friendss data");
  return {};
}

FriendData FriendsController::ParsePlayerSummary(const std::string& summary) {
  // These values must keep matching IsUnknownAccount: empty name, level 0, icon 1 and progress 0.
  if (summary == kUnknownAccount) return FriendData{.nickName = std::string(), .level = 0, .iconID = 1};
  return ParseSummary(summary);
}

// For a cached id the callback runs before this method returns; otherwise it runs when the reply
// arrives. It is not called when the reply is refused or malformed, so a caller should not wait on
// it without another way out.
void FriendsController::GetPlayerInfo(const std::string& accountId, InfoCallback callback) {
  if (const FriendData* cached = Cached(accountId)) {
    if (callback) callback(*cached, accountId);
    return;
  }
  engine::Log::Info("GetPlayerInfo");
  engine::Log::Info("Send get players info");
  std::vector<Json> params = OwnParams();
  // The server method takes a list of ids, so a single id is wrapped in an array and its answer is
  // read from data[0].
  params.emplace_back(Ids{accountId});
  Send(
      "getPlayersInfo", params,
      [accountId, callback](const Json& result) {
        if (ReplyCode(result) != 0 || !result.contains("data") || !result["data"].is_array() || result["data"].empty() ||
            !result["data"][0].is_string()) {
          return;
        }
        const FriendData data = ParsePlayerSummary(result["data"][0].get<std::string>());
        Cache(accountId, data);
        if (callback) callback(data, accountId);
      },
      {});
}

void FriendsController::AddMyRequestFriend(const std::string& accountId) {
  // An id in any of the three lists is turned away, so a player who has already sent us a request
  // is not sent one back.
  if (IsFriendInLists(accountId)) return;
  Friends().myFriendsRequests.push_back(accountId);
  SendChange("sendFriendRequest", accountId, "Add friend sucess", "Add friend Error: ");
  engine::Log::Info("send request to: " + accountId);
  // The text after the command, such as "7+Ann", is what OnFriendRequest takes apart on the other
  // side; both must change together.
  CentrifugeManager::SendCommand(accountId, CentrifugeManager::COMMAND_FRIEND_REQUEST,
                                 std::to_string(backend::NetworkPrefs::GetInt("IconID")) + "+" + PlayerName::GetName());
  PublishFriendsEvent<OnMyFriendRequestAddEvent>(accountId);
  // The placeholder lets later batch queries include this player.
  CachePlaceholder(accountId);
}

bool FriendsController::IsFriendInLists(const std::string& accountId) {
  const FriendsState& s = Friends();
  return Contains(s.friends, accountId) || Contains(s.myFriendsRequests, accountId) || Contains(s.friendsRequests, accountId);
}

void FriendsController::AcceptRequest(const std::string& accountId) {
  // An existing friend is left alone: no request, no message and no event.
  if (Contains(Friends().friends, accountId)) return;
  std::vector<Json> params = OwnParams();
  params.emplace_back(accountId);
  Send(
      "acceptFriendRequest", params, [](const Json&) { engine::Log::Info("Accept request success"); },
      [](int code, const Json& error) {
        engine::Log::Info("Accept request Error: " + std::to_string(code));
        if (!error.is_object()) return;
        for (const auto& [key, value] : error.items()) engine::Log::Info(key + ": " + value.dump());
      });
  CentrifugeManager::SendCommand(accountId, CentrifugeManager::COMMAND_ACCEPT_FRIEND_REQUEST);
  // The lists change without waiting for the server's reply. The id leaves the requests before
  // AddFriendToList publishes its event, so listeners do not find it in both lists.
  Remove(Friends().friendsRequests, accountId);
  AddFriendToList(accountId);
}

void FriendsController::DeclineRequest(const std::string& accountId) {
  SendChange("declineFriendRequest", accountId, "Decline success", "Decline Error: ");
  CentrifugeManager::SendCommand(accountId, CentrifugeManager::COMMAND_DECLINE_REQUEST);
  Remove(Friends().friendsRequests, accountId);
}

void FriendsController::WithdrawInvite(const std::string& accountId) {
  SendChange("withdrawFriendRequest", accountId, "Withdraw success", "Withdraw Error: ");
  CentrifugeManager::SendCommand(accountId, CentrifugeManager::COMMAND_WITHDRAW_REQUEST);
  // Only this side's list changes here; the message above makes the other client drop the request
  // from its own.
  Remove(Friends().myFriendsRequests, accountId);
}

void FriendsController::AddTempPlayer(const std::string& accountId, const std::string& nickName, const std::string& level,
                                      const std::string& iconId, const std::string& progress) {
  // Overwrites a summary cached earlier, since the party's values are taken as the newer ones. An
  // id added twice is refreshed here but listed once.
  Cache(accountId, FriendData{.nickName = nickName,
                              .level = ParseInteger(level, "a party member's level"),
                              .iconID = ParseInteger(iconId, "a party member's icon id"),
                              .progressVal = ParseProgress(progress)});
  if (!Contains(Friends().tempPlayers, accountId)) Friends().tempPlayers.push_back(accountId);
}

// Only the list is emptied. The summaries stay cached, so GetFriendData still answers for these
// players.
void FriendsController::ResetTempPlayers() { Friends().tempPlayers.clear(); }

// This and the getters below return the live lists. Messages, replies and calls such as
// DeclineRequest change them, so copy a list before looping over it with such calls.
const std::vector<std::string>& FriendsController::GetFriends() { return Friends().friends; }
const std::vector<std::string>& FriendsController::GetTempPlayers() { return Friends().tempPlayers; }
const std::vector<std::string>& FriendsController::GetMyFriendsRequests() { return Friends().myFriendsRequests; }
const std::vector<std::string>& FriendsController::GetFriendsRequests() { return Friends().friendsRequests; }
const std::vector<std::string>& FriendsController::GetOnlineFriends() { return Friends().onlineFriends; }

// Returns a copy, online friends first and then the temporary players. An id in both lists appears
// twice.
std::vector<std::string> FriendsController::GetOnlineFriendsForGroup() {
  Ids ids = Friends().onlineFriends;
  ids.insert(ids.end(), Friends().tempPlayers.begin(), Friends().tempPlayers.end());
  return ids;
}

void FriendsController::SetOfflineState() {
  engine::Log::Info("SetOfflineState");
  // Goes only to friends now listed as online, while the online announcement goes to the whole
  // friends list.
  for (const std::string& id : Friends().onlineFriends) {
    engine::Log::Info(id);
    CentrifugeManager::SendCommand(id, CentrifugeManager::COMMAND_SET_OFFLINE);
  }
}

void FriendsController::SetCanGetOnline(bool canGetOnline) { Friends().canGetOnline = canGetOnline; }

void FriendsController::DeleteAllFriends() {
  backend::NetworkPrefs::SetString("FriendsList", "");
  // Requests, the online list and cached summaries are not touched.
  Friends().friends.clear();
  PublishFriendsEvent<OnFriendsDeleteEvent>();
}

// Only subscribes. Requests wait for OnPrefsReady, because OwnParams needs the session and the
// account id.
void FriendsController::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &FriendsController::OnPrefsReady);
  subs_.Add<OnCentrifugePrivateMessageGetEvent>(this, &FriendsController::OnCentrifugeMessage);
  subs_.Add<OnConnectToCetrifugeEvent>(this, &FriendsController::OnConnectToCentrifuge);
}

void FriendsController::OnApplicationQuit() { SetOfflineState(); }

void FriendsController::OnPrefsReady() {
  FriendsState& s = Friends();
  // When the event comes again the lists are kept and only the summaries are asked for anew.
  // Loading again would append the requests a second time and start a second polling routine.
  if (s.isLoaded) {
    GetFriendsData();
    return;
  }
  const std::vector<Json> params = OwnParams();
  Send(
      "getFriendRequests", params,
      [](const Json& result) { OnRequestsLoaded(result, Friends().friendsRequests, Friends().isRequestsGetted); },
      [](int, const Json&) { engine::Log::Info("OnGetFriendRequestsFailure"); });
  Send(
      "getMyFriendRequests", params,
      [](const Json& result) { OnRequestsLoaded(result, Friends().myFriendsRequests, Friends().isMyRequestsGetted); },
      [](int code, const Json& error) {
        engine::Log::Info("OnGetMyFriendsRequestsError: " + std::to_string(code) + " Message: " + error.dump());
      });
  LoadFriends();
  StartCoroutine(UpdateOnlinePlayers());
  s.isLoaded = true;
}

void FriendsController::OnCentrifugeMessage(const std::pair<std::string, std::string>& message) {
  const auto& [sender, text] = message;
  engine::Log::Info("OnCentrifugeMessageGet: " + sender);
  const std::vector<std::string> chunks = CommandText::Split(text, "|");
  const std::string& command = chunks[0];
  // Data is taken only from a message of exactly two parts; with any other number it stays empty.
  const std::string data = chunks.size() == 2 ? chunks[1] : std::string();
  // Comes before the branches, so a message that is not admitted changes no list and publishes
  // nothing.
  if (!CommandSenders::Admit(CommandSenders::Handler::Friends, command, sender)) return;
  FriendsState& s = Friends();
  if (command == CentrifugeManager::COMMAND_FRIEND_REQUEST) {
    engine::Log::Info("Get friend request from: " + sender);
    OnFriendRequest(sender, data);
  } else if (command == CentrifugeManager::COMMAND_ACCEPT_FRIEND_REQUEST) {
    Remove(s.myFriendsRequests, sender);
    AddFriendToList(sender);
  } else if (command == CentrifugeManager::COMMAND_DECLINE_REQUEST) {
    Remove(s.myFriendsRequests, sender);
    // The event goes out before the summary is dropped, so that a listener can still read the
    // player's name with GetFriendData. The withdraw branch keeps the same order.
    PublishFriendsEvent<OnDeclineFriendRequestEvent>(sender);
    Uncache(sender);
  } else if (command == CentrifugeManager::COMMAND_WITHDRAW_REQUEST) {
    Remove(s.friendsRequests, sender);
    PublishFriendsEvent<OnWithdrawFriendRequestEvent>(sender);
    Uncache(sender);
  } else if (command == CentrifugeManager::COMMAND_SET_ONLINE) {
    // A friend may already be listed from a poll, so the id is added only once; the event is
    // published either way.
    if (!Contains(s.onlineFriends, sender)) s.onlineFriends.push_back(sender);
    PublishFriendsEvent<OnOnlineFriendsChangeEvent>();
  } else if (command == CentrifugeManager::COMMAND_SET_OFFLINE) {
    Remove(s.onlineFriends, sender);
    PublishFriendsEvent<OnOnlineFriendsChangeEvent>();
  }
}

void FriendsController::OnConnectToCentrifuge() { StartCoroutine(WaitAndSendOnlineStatusMessage()); }

engine::Routine FriendsController::UpdateOnlinePlayers() {
  for (;;) {
    if (!Friends().canGetOnline) {
      // The wait for the next frame is needed: without it the loop would never give control back
      // while the flag is off. Polling resumes within a frame of the flag being set.
      co_await engine::NextFrame{};
      continue;
    }
    // With no friends the query is skipped but the full wait still follows. Switching canGetOnline
    // off during that wait takes effect at the next round.
    if (!Friends().friends.empty()) AskOnline();
    co_await engine::WaitForSeconds{kPresencePollSeconds};
  }
}

engine::Routine FriendsController::WaitAndSendOnlineStatusMessage() {
  co_await engine::WaitForSeconds{kOnlineAnnounceDelay};
  // The list is read after the delay, so friends added in the meantime are told too.
  for (const std::string& id : Friends().friends) CentrifugeManager::SendCommand(id, CentrifugeManager::COMMAND_SET_ONLINE);
}

}  // namespace social
