#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "services/HttpResult.h"

namespace engine {
class Context;
}

namespace services {

// The current client's HTTP client: any number of POSTs in flight on libcurl's multi interface,
// driven from the frame loop, so every completion runs on the client's main thread at the start
// of a frame. HTTPS verifies the peer's certificate and host name. A server that answers 503 with
// Retry-After gets nothing more from this client until then: later posts to it wait, on the
// context's real-time clock, and the wait counts toward their time-out.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResult&)>;

  explicit HttpClient(engine::Context& context);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The current context's client.
  static HttpClient& Get();

  // Posts body (raw UTF-8, sent as application/json) to url. The completion runs exactly once on
  // the main thread, unless the client goes away first.
  void Post(std::string_view url, std::string body, Completion completion);

  // Time-outs in milliseconds of real time; a request that takes longer ends without a response.
  // The one given to Post is the one in force when it was posted.
  void SetConnectTimeout(long milliseconds) { connectTimeoutMs_ = milliseconds; }
  void SetRequestTimeout(long milliseconds) { requestTimeoutMs_ = milliseconds; }
  long requestTimeout() const { return requestTimeoutMs_; }
  // A PEM file of certificates trusted besides the system's (a self-signed local server).
  void SetTrustedCertificateFile(std::string path) { trustedCertificateFile_ = std::move(path); }
  // How long a frame may wait for network activity while requests are in flight; 0 never waits.
  // Stepped tests set a little so they don't spin while a real server thinks.
  void SetPollWait(int milliseconds) { pollWaitMs_ = milliseconds; }
  // How long, in real time after the last request was posted, a frame may hold for the answers in
  // flight; 0 never holds. Stepped tests set it so a real server's answer comes in the next frame
  // however busy the machine, not after some number of frames that depends on its speed.
  void SetAnswerWait(int milliseconds) { answerWaitMs_ = milliseconds; }
  // This build has one TLS implementation (OpenSSL); the switch is kept for callers that set it.
  void SetUseAlternateSSLDefaultValue(bool value) { useAlternateSSL_ = value; }
  bool useAlternateSSL() const { return useAlternateSSL_; }

  int inFlight() const { return static_cast<int>(transfers_.size()); }
  // Waits until one of the requests in flight ends or until passes, whichever comes first, so a
  // frame loop that has only answers to wait for goes on as soon as one comes; false at once when
  // none is in flight.
  bool AwaitAnswer(std::chrono::steady_clock::time_point until);

 private:
  struct Transfer;

  void Poll();
  // Hands the posts whose server no longer asks to wait to libcurl.
  void ReleaseHeld();
  void Finish(void* easy, int code);

  engine::Context& context_;
  void* multi_;
  std::uint64_t hookId_;
  std::unordered_map<void*, std::unique_ptr<Transfer>> transfers_;
  // Posts waiting for their server, in the order they were posted.
  std::vector<void*> held_;
  // Per scheme, host and port: until when, in the context's real time, a server asked to wait.
  std::unordered_map<std::string, double> waitUntil_;
  long connectTimeoutMs_ = 15000;
  long requestTimeoutMs_ = 60000;
  std::string trustedCertificateFile_;
  int pollWaitMs_ = 0;
  int answerWaitMs_ = 0;
  std::chrono::steady_clock::time_point lastPosted_;
  bool useAlternateSSL_ = false;
};

}  // namespace services
