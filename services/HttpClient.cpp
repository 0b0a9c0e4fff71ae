/*
 * Runs HTTP posts through one libcurl multi handle that is driven by a hook at the start of a
 * frame. Post prepares a transfer and either starts it or, when its origin has asked for a pause,
 * puts it in held_. Poll first releases or expires held posts, then moves the network on and
 * passes ended transfers to Finish, which builds the result and runs the completion. transfers_
 * owns both running and held requests, so the difference between its size and that of held_ is
 * what libcurl is working on.
 */
#include "services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace services {

namespace {

// Replies bigger than this are refused rather than held in memory.
constexpr std::size_t kMaxResponseBytes = 32u << 20;
// A server cannot hold this client off for longer than this with one reply.
constexpr double kMaxRetryAfterSeconds = 120;

// "scheme://host:port" of a URL: where a Retry-After holds.
std::string Origin(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t path = url.find_first_of("/?#", scheme == std::string_view::npos ? 0 : scheme + 3);
  return std::string(url.substr(0, path));
}

void InitCurlOnce() {
  static std::once_flag once;
  // libcurl's global set-up belongs to the process, while there can be several clients, hence the
  // once flag.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Holds the memory libcurl points into during a request: body, headers, error buffer and the
// target of Write. It lives behind a unique_ptr so its address stays the same when the map grows,
// and it must outlive its easy handle.
struct HttpClient::Transfer {
  std::string body;
  std::string origin;
  double postedAt = 0;  // the context's real time
  long timeoutMs = 0;
  std::string response;
  bool tooLarge = false;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  Completion completion;

  ~Transfer() { curl_slist_free_all(headers); }

  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    // Tested before appending, so response never grows past the limit; a reply of exactly the
    // limit still passes.
    if (transfer->response.size() + bytes > kMaxResponseBytes) {
      transfer->tooLarge = true;
      return 0;  // makes libcurl end the transfer
    }
    transfer->response.append(data, bytes);
    return bytes;
  }
};

HttpClient::HttpClient(engine::Context& context) : context_(context) {
  InitCurlOnce();
  multi_ = curl_multi_init();
  hookId_ = context_.AddPhaseHook(engine::FramePhase::FrameStart, [this] { Poll(); });
}

HttpClient::~HttpClient() {
  // The hook captures this, so it goes first. Easy handles are then cleaned up before the
  // transfers whose buffers they use, and the multi handle goes last. Completions still
  // outstanding are not called.
  context_.RemovePhaseHook(hookId_);
  for (auto& [easy, transfer] : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
  }
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Get() { return engine::ClientStatic<HttpClient>(); }

void HttpClient::Post(std::string_view url, std::string body, Completion completion) {
  CURL* easy = curl_easy_init();
  auto transfer = std::make_unique<Transfer>();
  transfer->body = std::move(body);
  transfer->completion = std::move(completion);
  transfer->origin = Origin(url);
  transfer->postedAt = context_.time().realtimeSinceStartup;
  transfer->timeoutMs = requestTimeoutMs_;
  transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/json; charset=utf-8");
  // No 100-continue round trip before larger bodies.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");

  const std::string target(url);
  curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  // libcurl keeps this pointer and makes no copy, so body must already be in its final place. The
  // explicit size lets a body contain zero bytes.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  // Keeps libcurl from using signals for time-outs, which don't mix with threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs_);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, requestTimeoutMs_);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (!trustedCertificateFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificateFile_.c_str());

  const auto wait = waitUntil_.find(transfer->origin);
  // Worked out before the move below empties transfer. If the origin asked to wait until 130.0, a
  // post at 125.0 is held and one at 130.0 goes out at once.
  const bool hold = wait != waitUntil_.end() && transfer->postedAt < wait->second;
  transfers_.emplace(easy, std::move(transfer));
  if (hold) {
    held_.push_back(easy);
    return;
  }
  curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
  // Out at once, not at the next frame: the server works on it while this frame goes on.
  int running = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &running);
  lastPosted_ = std::chrono::steady_clock::now();
}

void HttpClient::ReleaseHeld() {
  const double now = context_.time().realtimeSinceStartup;
  // Passed waits are dropped first, so an entry found in the loop below means the server still
  // wants a pause.
  std::erase_if(waitUntil_, [now](const auto& wait) { return now >= wait.second; });
  if (held_.empty()) return;
  std::vector<void*> expired;
  std::erase_if(held_, [&](void* easy) {
    Transfer& transfer = *transfers_.at(easy);
    // Time spent held is taken off the time-out: with 60000 ms, posted at 100.0 and released at
    // 112.5, 47500 ms remain. Zero must not reach libcurl, which reads it as no time-out.
    const long left = transfer.timeoutMs - static_cast<long>((now - transfer.postedAt) * 1000.0);
    if (left <= 0) {
      expired.push_back(easy);
      return true;
    }
    if (waitUntil_.count(transfer.origin) > 0) return false;
    curl_easy_setopt(static_cast<CURL*>(easy), CURLOPT_TIMEOUT_MS, left);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    lastPosted_ = std::chrono::steady_clock::now();
    return true;
  });
  // Finished after the walk, because a completion may call Post, which can add to held_.
  for (void* easy : expired) Finish(easy, CURLE_OPERATION_TIMEDOUT);
}

bool HttpClient::AwaitAnswer(std::chrono::steady_clock::time_point until) {
  // A request held for a Retry-After is no answer to wait for: the frame clock paces those.
  const int active = static_cast<int>(transfers_.size() - held_.size());
  if (active == 0) return false;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  // A transfer libcurl no longer runs has ended; the next frame's poll hands it over.
  while (running >= active) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    curl_multi_perform(multi, &running);
  }
  return true;
}

void HttpClient::Poll() {
  ReleaseHeld();
  if (transfers_.size() == held_.size()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  if (running > 0 && pollWaitMs_ > 0) {
    curl_multi_poll(multi, nullptr, 0, pollWaitMs_, nullptr);
    curl_multi_perform(multi, &running);
  }
  // Counted from the last post, not from this frame, so a slow answer cannot hold up frame after
  // frame. With a wait of 0 the deadline has already passed and the loop ends on its first check.
  const auto holdUntil = lastPosted_ + std::chrono::milliseconds(answerWaitMs_);
  while (running > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(holdUntil - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    curl_multi_poll(multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    curl_multi_perform(multi, &running);
  }

  // Completions run after the walk: they may post new requests.
  std::vector<std::pair<void*, int>> done;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) done.emplace_back(message->easy_handle, message->data.result);
  }
  for (auto [easy, code] : done) Finish(easy, code);
}

// Takes the transfer out of the map before anything else, so the completion sees a consistent
// client and may post again. The local unique_ptr keeps the buffers alive until the easy handle is
// cleaned up.
void HttpClient::Finish(void* easyHandle, int code) {
  auto* easy = static_cast<CURL*>(easyHandle);
  auto found = transfers_.find(easy);
  if (found == transfers_.end()) return;
  std::unique_ptr<Transfer> transfer = std::move(found->second);
  transfers_.erase(found);

  HttpResult result;
  // An error status such as 404 is still a response; hasResponse is false when the transfer itself
  // failed.
  if (code == CURLE_OK) {
    result.hasResponse = true;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(transfer->response);
    curl_off_t retryAfter = 0;
    if (result.status == 503 && curl_easy_getinfo(easy, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0) {
      const double seconds = std::min(static_cast<double>(retryAfter), kMaxRetryAfterSeconds);
      double& until = waitUntil_[transfer->origin];
      // A new entry starts at 0, and max keeps a later reply from shortening a wait: with 200
      // stored, a reply at 150 asking for 30 s leaves 200. A request for 500 s is cut to 120.
      until = std::max(until, context_.time().realtimeSinceStartup + seconds);
      engine::Log::Info(transfer->origin + " is busy: nothing more is sent to it for " +
                        std::to_string(static_cast<int>(seconds)) + " s");
    }
  } else if (transfer->tooLarge) {
    result.error = "response larger than " + std::to_string(kMaxResponseBytes) + " bytes";
  } else {
    result.error = transfer->error[0] != '\0' ? transfer->error : curl_easy_strerror(static_cast<CURLcode>(code));
  }
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
  curl_easy_cleanup(easy);
  if (!transfer->completion) return;
  // One failing completion must not strand the others finished in the same frame.
  try {
    transfer->completion(result);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

}  // namespace services
