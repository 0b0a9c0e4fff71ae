/*
 * Turns button clicks into game-server requests and prints the answers as coloured text in the
 * result field. The single-request buttons go through Send, which takes a Row of texts and
 * switches plus the parameters that EventParams reads from the input fields. The fake-player chain
 * goes through SendFakeStep instead: authByDeviceID, setProps, getEventEnergy, startPlayEvent, a
 * one-second wait and finishPlayEvent, each success starting the next step. The steps share
 * curFakeSession_ and fakePlayersCount_, and isAddPlayersInProgress_ keeps a second chain from
 * overwriting them. Both paths accept a reply only when its integer code is 0.
 */
#include "src/devtools/cheats/CheatPanelEvents.h"

#include <optional>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/rpc/GameServerAddress.h"
#include "src/backend/startup/LoginController.h"
#include "src/core/time/TimeManager.h"

namespace devtools {
namespace {

// The code of an error reply, else the client's own code.
int ErrorCode(int code, const engine::Json& reply) {
  // value() works on objects only, so a reply of another type stands in as a null error and the
  // client's code is returned.
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  // The test through value() comes first because operator[] on a const object needs the key to
  // exist. An error object with code 17 gives 17, whatever number the client passed.
  if (error.is_object() && error.value("code", engine::Json()).is_number_integer()) return error["code"].get<int>();
  return code;
}

// Falls back step by step: a text message is returned as it is, a message of another type as its
// JSON, and the whole reply is dumped when it has no error object. An error object without a
// message gives "null".
std::string ErrorMessage(const engine::Json& reply) {
  const engine::Json error = reply.is_object() ? reply.value("error", engine::Json()) : engine::Json();
  if (!error.is_object()) return reply.dump();
  const engine::Json message = error.value("message", engine::Json());
  return message.is_string() ? message.get<std::string>() : message.dump();
}

// A missing or non-integer code reads as -1, so callers that test for 0 treat such a reply as
// failed. A result of 0 also proves that the reply is an object, which the callers rely on when
// they go on to read "data" from it.
int ReplyCode(const engine::Json& reply) {
  const engine::Json code = reply.is_object() ? reply.value("code", engine::Json()) : engine::Json();
  return code.is_number_integer() ? code.get<int>() : -1;
}

// An unbound field reads as empty text, so a request can still be built without it.
std::string InputText(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

void CheatPanelEvents::BindWidgets(engine::WidgetTable& t) {
  using P = CheatPanelEvents;
  t.Widget("eventNameInputField", &P::eventNameInputField_);
  t.Widget("eventNumberInputField", &P::eventNumberInputField_);
  t.Widget("eventResultInputField", &P::eventResultInputField_);
  t.Widget("fakePlayersCountField", &P::fakePlayersCountField_);
  t.Widget("resultText", &P::resultText_);
  t.Click("Buttons/GetEventEnergy", &P::GetEventEnergy);
  t.Click("Buttons/StartPlayEvent", &P::StartPlayEvent);
  t.Click("Buttons/FinishPlayEvent", &P::FinishPlayEvent);
  t.Click("Buttons/BuyEnergy", &P::BuyEnergy);
  t.Click("Buttons/BuyEnergyAds", &P::BuyEnergyAds);
  t.Click("Buttons/GetEventBoughtEnergy", &P::GetEventBoughtEnergy);
  t.Click("Buttons/StartPlayEventWithBoughtEnergy", &P::StartPlayEventWithBoughtEnergy);
  t.Click("Buttons/GetTimeToNextEventEnergy", &P::GetTimeToNextEventEnergy);
  t.Click("Buttons/GetTimeToNextFreeAdsEnergy", &P::GetTimeToNextFreeAdsEnergy);
  t.Click("Buttons/GetMyRating", &P::GetMyRating);
  t.Click("Buttons/GetRatings", &P::GetRatings);
  t.Click("Buttons/AddFakePlayers", &P::AddFakePlayersFromField);
}

void CheatPanelEvents::Awake() {
  try {
    const engine::Json profile = engine::DataAssets::LoadJson(kFakePlayerFile);
    if (!profile.is_object()) throw engine::DataError(kFakePlayerFile, "", "expected an object");
    // The assignment comes last, so when loading or the object check throws, the profile already
    // held is untouched. It is kept as text and parsed again for each fake player.
    fakePlayerJson_ = profile.dump();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("The fake players' profile is not read, the built-in one is used: ") + error.what());
  }
}

void CheatPanelEvents::SetEvent(const std::string& name, const std::string& number, const std::string& result) {
  if (eventNameInputField_) eventNameInputField_->set_text(name);
  if (eventNumberInputField_) eventNumberInputField_->set_text(number);
  if (eventResultInputField_) eventResultInputField_->set_text(result);
}

const std::string& CheatPanelEvents::resultText() const {
  // The function returns a reference, so the empty fallback needs static lifetime.
  static const std::string none;
  return resultText_ ? resultText_->text() : none;
}

void CheatPanelEvents::SetResult(std::string text) {
  if (resultText_) resultText_->set_text(std::move(text));
}

// The order is part of the request: session, event name, event number, all sent as text. The
// session is a parameter so that the same fields serve both the logged-in account and a fake one.
// The fields are read at each call, so editing them during a chain changes the steps not yet
// built.
std::vector<engine::Json> CheatPanelEvents::EventParams(const std::string& session) const {
  return {session, InputText(eventNameInputField_), InputText(eventNumberInputField_)};
}

// Expects a flat list in which ids and ratings alternate: ["a", 5, "b", 3] becomes "a: 5;\nb:
// 3;\n". Items of other types are skipped, and data that is no array gives empty text.
std::string CheatPanelEvents::RatingsText(const engine::Json& data) {
  std::string text;
  if (!data.is_array()) return text;
  for (const engine::Json& item : data) {
    if (item.is_string()) {
      text += item.get<std::string>() + ": ";
    } else if (item.is_number_integer()) {
      text += std::to_string(item.get<std::int64_t>()) + ";\n";
    }
  }
  return text;
}

// Sends one request for the logged-in account and lets row decide how the answer is worded. The
// reply comes through a callback, so the result field is filled after this method has returned.
void CheatPanelEvents::Send(const Row& row, std::vector<engine::Json> params) {
  // Clears the previous answer first. It stays blank until a reply arrives, and also when there is
  // no client or the reply has a non-zero code, since those two cases only write to the log.
  SetResult("");
  backend::ClientNetworking* client = backend::LoginController::client();
  if (client == nullptr) {
    engine::Log::Error(std::string(row.method) + ": not available before the login");
    return;
  }
  const std::string method = row.method;
  // The callbacks hold this reference and test it before touching the component. They also copy
  // row, because the caller's Row is a temporary; its pointers stay valid as they point to string
  // literals.
  engine::Ref<CheatPanelEvents> self(this);
  client->sendRequest(
      method, params,
      [self, row, method](const engine::Json& reply) {
        if (!self) return;
        const int code = ReplyCode(reply);
        if (code != 0) {
          engine::Log::Info(row.codeLog + std::to_string(code));
          return;
        }
        const engine::Json data = reply.value("data", engine::Json());
        std::string text = kOkColor;
        // Ratings are chosen by method name, ahead of showsValue, because their data is a list and
        // not one number.
        if (method == "getRatings") {
          text += std::string(row.success) + RatingsText(data);
        } else if (row.showsValue) {
          // Data that is no integer is shown as 0 and logged with its real content. For
          // getEventEnergy a value of 5 prints "Energy: 5".
          const std::int64_t value = data.is_number_integer() ? data.get<std::int64_t>() : 0;
          if (!data.is_number_integer()) engine::Log::Error(method + ": \"data\" is no integer: " + data.dump());
          text += std::string(row.success) + std::to_string(value) + row.unit;
        } else {
          text += row.success;
        }
        self->SetResult(text + "</color>");
      },
      [self, row](int code, const engine::Json& reply) {
        if (!self) return;
        // The server's own error code takes precedence over the client's, and the message is added
        // only for rows that ask for it.
        std::string text = std::string(kErrorColor) + row.error + std::to_string(ErrorCode(code, reply));
        if (row.errorMessage) text += " Message: " + ErrorMessage(reply);
        self->SetResult(text + "</color>");
      });
}

// clang-format off
void CheatPanelEvents::GetEventEnergy() {
  Send({"getEventEnergy", "Energy: ", "", true, "Something went wrong in get prefs, code: ",
        "GET ENERGY ERROR: Code: ", true}, EventParams(backend::LoginController::session()));
}

void CheatPanelEvents::StartPlayEvent() {
  Send({"startPlayEvent", "Start play event success", "", false, "Something went wrong in get prefs, code: ",
        "START PLAY EVENT ERROR: Code: ", true}, EventParams(backend::LoginController::session()));
}

// The result is parsed before anything is sent, so text that is no whole number prints an error
// and makes no request. It travels as a number in fourth place, after the session, name and
// number.
void CheatPanelEvents::FinishPlayEvent() {
  const std::string resultText = InputText(eventResultInputField_);
  std::int64_t result = 0;
  if (!engine::TryParseLong(resultText, result)) {
    SetResult(std::string(kErrorColor) + "Fail parse to int result string: Code: " + resultText + "</color>");
    return;
  }
  std::vector<engine::Json> params = EventParams(backend::LoginController::session());
  params.emplace_back(result);
  Send({"finishPlayEvent", "Finish play event success", "", false, "Something went wrong in get prefs, code: ",
        "FINISH PLAY EVENT ERROR: Code: ", true}, std::move(params));
}

// The last switch is false here, so a failure prints the code without the server's message.
void CheatPanelEvents::BuyEnergy() {
  Send({"buyEnergy", "Buy energy: ", "", true, "Something went wrong in Buy energy, code: ",
        "BUY ENERGY ERROR: Code: ", false}, EventParams(backend::LoginController::session()));
}

void CheatPanelEvents::BuyEnergyAds() {
  Send({"buyEnergyAds", "Buy energy Ads: ", "", true, "Something went wrong in buy energy ads, code: ",
        "BUY ENERGY ADS ERROR: Code: ", false}, EventParams(backend::LoginController::session()));
}

void CheatPanelEvents::GetEventBoughtEnergy() {
  Send({"getEventBoughtEnergy", "Event bought energy: ", "", true, "Something went wrong in get prefs, code: ",
        "GET EVENT BOUGHT ENERGY ERROR: Code: ", true}, EventParams(backend::LoginController::session()));
}

void CheatPanelEvents::StartPlayEventWithBoughtEnergy() {
  Send({"startPlayEventWithBoughtEnergy", "Start play with bought energy success", "", false,
        "Something went wrong in Start play with bought energy, code: ", "START PLAY WITH BOUGHT ENERGY ERROR: Code: ",
        false}, EventParams(backend::LoginController::session()));
}

// The unit follows the number directly, so it carries its own leading space: 90 prints as "Time to
// next event energy: 90 sec".
void CheatPanelEvents::GetTimeToNextEventEnergy() {
  Send({"getTimeToNextEventEnergy", "Time to next event energy: ", " sec", true,
        "Something went wrong in get prefs, code: ", "GET TIME TO NEXT EVENT ENERGY ERROR: Code: ", true},
       EventParams(backend::LoginController::session()));
}

void CheatPanelEvents::GetTimeToNextFreeAdsEnergy() {
  Send({"getTimeToNextFreeAdsEnergy", "Get time to next free Ads energy: ", " s", true,
        "Something went wrong in Get time to next free Ads energy, code: ",
        "GET TIME TO NEXT FREE ADS ENERGY ERROR: Code: ", false}, EventParams(backend::LoginController::session()));
}

void CheatPanelEvents::GetMyRating() {
  Send({"getMyRating", "Get my rating: ", "", true, "Something went wrong in get prefs, code: ",
        "GET MY RATING ERROR: Code: ", true}, EventParams(backend::LoginController::session()));
}

// The server pages its ratings: the first page.
void CheatPanelEvents::GetRatings() {
  std::vector<engine::Json> params = EventParams(backend::LoginController::session());
  // The page index goes after the three common parameters. The value switch in the row is false,
  // as Send formats this method's list through RatingsText.
  params.emplace_back(0);
  Send({"getRatings", "Get ratings: \n", "", false, "Something went wrong in get prefs, code: ",
        "GET RATINGS ERROR: Code: ", true}, std::move(params));
}
// clang-format on

bool CheatPanelEvents::IsLocalOrTestServer(const std::string& url) {
  const std::size_t scheme = url.find("://");
  // Skips the scheme when there is one, so an address with or without it is cut the same way.
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  std::string host;
  // An IPv6 host stands in brackets because it contains colons itself, so it is cut at the closing
  // bracket. With the brackets at 7 and 11, substr(8, 3) yields "::1".
  if (start < url.size() && url[start] == '[') {
    const std::size_t close = url.find(']', start);
    host = url.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
  } else {
    // The host ends at the port or the path. When neither follows, the count is so large that
    // substr takes the rest of the string.
    host = url.substr(start, url.find_first_of(":/", start) - start);
  }
  if (host == "localhost" || host == "127.0.0.1" || host == "::1") return true;
  const std::string test = engine::Singleton<backend::GameServerAddress>::Get().urlTest();
  // After the test address only the end, a slash or a colon may follow, so a longer host name that
  // merely begins with the same text does not match.
  return url == test || url.rfind(test + "/", 0) == 0 || url.rfind(test + ":", 0) == 0;
}

void CheatPanelEvents::AddFakePlayersFromField() {
  int count = 0;
  // Empty text, text that is no number and counts below 1 all stop here with a printed error,
  // before any server check.
  if (!engine::TryParseInt(InputText(fakePlayersCountField_), count) || count < 1) {
    SetResult(std::string(kErrorColor) + "Fail parse to int count string: " + InputText(fakePlayersCountField_) +
              "</color>");
    return;
  }
  AddFakePlayers(count);
}

void CheatPanelEvents::AddFakePlayers(int count) {
  // Tested first, as a second start would overwrite the count of the running chain.
  if (isAddPlayersInProgress_) {
    engine::Log::Info("Fake players add is in progress");
    return;
  }
  backend::ClientNetworking* client = backend::LoginController::client();
  // The client is tested before its url is read, and the same holds for the text of the error
  // below.
  if (client == nullptr || !IsLocalOrTestServer(client->url())) {
    const std::string url = client ? client->url() : std::string("no client");
    engine::Log::Error("Fake players are only for a local or test game server, not " + url);
    SetResult(std::string(kErrorColor) + "FAKE PLAYERS ERROR: not a local or test server: " + url + "</color>");
    return;
  }
  if (count < 1) return;
  fakePlayersCount_ = count;
  // The flag must be set before the first step: without a client SendFakeStep calls StopChain at
  // once, and setting it afterwards would leave the page blocked.
  isAddPlayersInProgress_ = true;
  StartFakePlayer();
}

// The id changes once a second. The wait before finishPlayEvent lies between two calls in a chain,
// which keeps the ids of successive players apart.
std::string CheatPanelEvents::GetRandomDeviceID() const {
  return kFakePrefix + std::to_string(core::TimeManager::GetUnixTimeSeconds(core::TimeManager::GetUtcNow()));
}

// Runs one link of the chain: next is the method that receives the accepted reply and starts the
// following step. The two log texts are copied into strings so the callbacks own them.
void CheatPanelEvents::SendFakeStep(const std::string& method, std::vector<engine::Json> params, const char* okLog,
                                    void (CheatPanelEvents::*next)(const engine::Json&), const char* errorLog) {
  backend::ClientNetworking* client = backend::LoginController::client();
  if (client == nullptr) {
    // No request went out, so the code for a missing reply is reported.
    StopChain(errorLog, backend::kNoReply);
    return;
  }
  engine::Ref<CheatPanelEvents> self(this);
  const std::string error = errorLog;
  const std::string ok = okLog;
  client->sendRequest(
      method, params,
      [self, next, ok, error](const engine::Json& reply) {
        if (!self) return;
        const int code = ReplyCode(reply);
        if (code != 0) {
          self->StopChain(error, code);
          return;
        }
        engine::Log::Info(ok);
        (self.get()->*next)(reply);
      },
      [self, error](int code, const engine::Json& reply) {
        if (self) self->StopChain(error, ErrorCode(code, reply));
      });
}

// Ends the chain on failure. Clearing the flag allows a new start; the players still to be added
// are dropped, and the next AddFakePlayers sets the count anew.
void CheatPanelEvents::StopChain(const std::string& logLine, int code) {
  isAddPlayersInProgress_ = false;
  engine::Log::Error(logLine + ", code: " + std::to_string(code));
  SetResult(std::string(kErrorColor) + "FAKE PLAYERS ERROR: " + logLine + ": Code: " + std::to_string(code) +
            "</color>");
}

void CheatPanelEvents::StartFakePlayer() {
  SendFakeStep("authByDeviceID", {GetRandomDeviceID(), engine::Json::object()}, "fake auth success",
               &CheatPanelEvents::AuthResponce, "fake auth error");
}

// Takes the session of the new account and sends its profile. SendFakeStep passes on only replies
// with code 0, so a missing session is reported with code 0.
void CheatPanelEvents::AuthResponce(const engine::Json& reply) {
  const engine::Json session = reply.value("data", engine::Json());
  if (!session.is_string()) {
    StopChain("fake auth error", ReplyCode(reply));
    return;
  }
  // The later steps act for this account through the stored session, and the next player's login
  // replaces it.
  curFakeSession_ = session.get<std::string>();
  // With exceptions turned off, text that does not parse gives a value that is no object and ends
  // the chain below.
  const engine::Json profile = engine::Json::parse(fakePlayerJson_, nullptr, false);
  if (!profile.is_object()) {
    StopChain("fakePlayerJson is no JSON object", -1);
    return;
  }
  // setProps takes two parallel lists, so each pass pushes exactly one key and one value.
  // PlayerName and IconID are replaced for each player, and other keys keep the value from the
  // profile; the built-in profile gives two entries in each list.
  engine::Json keys = engine::Json::array();
  engine::Json values = engine::Json::array();
  const std::string seconds = std::to_string(core::TimeManager::GetUnixTimeSeconds(core::TimeManager::GetUtcNow()));
  for (const auto& [key, value] : profile.items()) {
    keys.push_back(key);
    if (key == "PlayerName") {
      values.push_back(kFakePrefix + seconds);
    } else if (key == "IconID") {
      values.push_back(engine::Random::Range(1, 9));
    } else {
      values.push_back(value);
    }
  }
  SendFakeStep("setProps", {curFakeSession_, std::move(keys), std::move(values)}, "OnSetPropsSuccess",
               &CheatPanelEvents::OnSetPropsSuccess, "OnSetPropsFailure");
}

// The reply's content is not needed, only its success. From here on the steps use the event typed
// in the page's fields.
void CheatPanelEvents::OnSetPropsSuccess(const engine::Json&) {
  SendFakeStep("getEventEnergy", EventParams(curFakeSession_), "OnGetFakeEnergyOk", &CheatPanelEvents::OnGetFakeEnergyOk,
               "OnGetFakeEnergyError");
}

void CheatPanelEvents::OnGetFakeEnergyOk(const engine::Json&) {
  SendFakeStep("startPlayEvent", EventParams(curFakeSession_), "StartFakePlayEventSuccess",
               &CheatPanelEvents::StartFakePlayEventSuccess, "StartPlayFakeEventError");
}

// Adds a random result as the fourth parameter, the place where FinishPlayEvent puts the typed
// one.
void CheatPanelEvents::StartFakePlayEventSuccess(const engine::Json&) {
  std::vector<engine::Json> params = EventParams(curFakeSession_);
  params.emplace_back(engine::Random::Range(1, 4));
  StartCoroutine(WaitAndSenFinishPlay(std::move(params)));
}

// The parameters are taken by value because the coroutine outlives its caller: they must still
// exist after the wait. They were read before it, so later edits of the fields do not reach this
// request.
engine::Routine CheatPanelEvents::WaitAndSenFinishPlay(std::vector<engine::Json> params) {
  co_await engine::WaitForSeconds{1.0f};
  SendFakeStep("finishPlayEvent", std::move(params), "FinishPlayFakeEventSuccess",
               &CheatPanelEvents::FinishPlayFakeEventSuccess, "FinishPlayFakeEventError");
}

void CheatPanelEvents::FinishPlayFakeEventSuccess(const engine::Json&) {
  // Counts a player only once its last step succeeded. A start with 3 goes 3, 2, 1, 0 and logs in
  // three accounts, strictly one after the other.
  --fakePlayersCount_;
  if (fakePlayersCount_ > 0) {
    StartFakePlayer();
    return;
  }
  engine::Log::Info("Fake players add is done");
  // Cleared only when the count reaches 0, so the page refuses a new start between two players
  // too.
  isAddPlayersInProgress_ = false;
}

}  // namespace devtools
