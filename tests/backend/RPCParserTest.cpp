/*
 * Pins the JSON-RPC text that the parser writes and the callbacks that it runs for incoming
 * messages. The first test compares whole strings, so member order counts as much as content. The
 * second feeds raw messages to HandleMessage and watches two routes at once: listeners registered
 * on the handler, and callbacks passed with the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "src/backend/rpc/RPCHandler.h"
#include "src/backend/rpc/RPCParser.h"

namespace {

using engine::Json;

backend::RPCParser MakeParser() { return backend::RPCParser(std::make_unique<backend::RPCHandler>()); }

TEST(RPCParserTest, RequestTextKeepsMemberOrderAndEscapesOutsidePrintableAscii) {
  backend::RPCParser parser = MakeParser();
  EXPECT_EQ(parser.formatRequest("getServerTime", "id-1", std::vector<Json>{}),
            R"({"jsonrpc":"2.0","method":"getServerTime","params":[],"id":"id-1"})");
  // "Сitadel" opens with the Cyrillic Es; the astral emoji travels as a surrogate pair.
  const std::string text = parser.formatRequest(
      "setProp", "x", std::vector<Json>{"s", "PlayerName", "Сitadel Игрок\n\t\"\\\x7f\x01/é😀", 7, 1.5});
  // The emoji is U+1F600: less 0x10000 that leaves 0xF600, whose upper ten bits give d83d and
  // lower ten de00. DEL is escaped although it is ASCII, while the slash stays as it is.
  EXPECT_EQ(text,
            R"({"jsonrpc":"2.0","method":"setProp","params":["s","PlayerName",)"
            R"("\u0421itadel \u0418\u0433\u0440\u043e\u043a\n\t\"\\\u007f\u0001/\u00e9\ud83d\ude00",7,1.5],"id":"x"})");
  EXPECT_EQ(parser.formatNotification("ping", Json::object()), R"({"jsonrpc":"2.0","method":"ping","params":{}})");
  EXPECT_EQ(parser.formatResponse("r", nullptr), R"({"jsonrpc":"2.0","id":"r","result":null})");
  EXPECT_EQ(parser.formatResponseError("r", Json{{"k", 1}}, std::runtime_error("bad")),
            R"({"jsonrpc":"2.0","id":"r","error":{"code":1,"message":"bad","data":{"k":1}}})");
  // Invalid UTF-8 from the game is replaced, not thrown.
  EXPECT_NE(parser.formatRequest("m", "i", std::vector<Json>{std::string("\xff")}).find("\\ufffd"), std::string::npos);
}

TEST(RPCParserTest, HandleMessageDispatchesByKind) {
  auto handler = std::make_unique<backend::RPCHandler>();
  // Taken before the move, which empties the unique_ptr but leaves the handler at the same
  // address.
  backend::RPCHandler* listeners = handler.get();
  backend::RPCParser parser(std::move(handler));
  int errorCode = -1;
  std::string errorMessage;
  listeners->addResponseListener(
      "e", nullptr, [&](int code, const std::string& message, const Json&) {
        errorCode = code;
        errorMessage = message;
      });
  listeners->addRequestListener("ask", [](const Json&) -> Json { throw std::runtime_error("no"); });

  Json seen;
  int responseErrors = 0;
  const auto response = [&](const Json& result) { seen = result; };
  const auto responseError = [&](int, const Json&) { ++responseErrors; };
  // One error reply must reach both the listener registered for id "e" and the responseError
  // callback.
  parser.HandleMessage(R"({"id":"e","error":{"code":5,"message":"boom"}})", nullptr, nullptr, response, responseError);
  EXPECT_EQ(errorCode, 5);
  EXPECT_EQ(errorMessage, "boom");
  EXPECT_EQ(responseErrors, 1);

  parser.HandleMessage(R"({"id":"r","result":{"code":0,"data":"S"}})", nullptr, nullptr, response, responseError);
  EXPECT_EQ(seen.dump(), R"({"code":0,"data":"S","id":"r"})");
  // Cleared so that the null check below can tell that neither message delivered a result: one
  // already has an "id" member, the other is an array with no place for one.
  seen = nullptr;
  parser.HandleMessage(R"({"id":"r","result":{"id":"taken"}})", nullptr, nullptr, response, responseError);
  parser.HandleMessage(R"({"id":"r","result":[1]})", nullptr, nullptr, response, responseError);
  EXPECT_TRUE(seen.is_null());

  std::string failedId;
  // The listener for "ask" throws, and the exception must come out through the request error
  // callback with the request's id, not out of HandleMessage.
  parser.HandleMessage(R"({"id":"q","method":"ask","params":"{}"})", nullptr,
                       [&](const std::string& id, const Json&, const std::exception&) { failedId = id; }, response,
                       responseError);
  EXPECT_EQ(failedId, "q");
}

}  // namespace
