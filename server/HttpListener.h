#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/HttpReply.h"
#include "server/GameServerOptions.h"
#include "server/RefusalLog.h"

namespace boost::asio {
class io_context;
class thread_pool;
namespace ssl {
class context;
}
}  // namespace boost::asio

namespace server {

// HTTP/1.1 (HTTPS with a certificate) POST on "/v1" and "/". Sockets are served asynchronously on
// a few threads, so slow or idle clients hold no thread; each request body goes to the handler on a
// worker pool. Bodies are limited as read, whatever their framing, and again as inflated.
// Connections past the caps get a 503 with Retry-After, so a client backs off from a reply.
class HttpListener {
 public:
  using Handler = std::function<HttpReply(const std::string& body)>;

  HttpListener(const GameServerOptions& options, std::size_t maxBodyBytes, Handler handler);
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Binds and starts serving; the bound port. Throws std::runtime_error when it cannot.
  int Start();
  // Closes every connection; waits for handlers still running.
  void Stop();

  // For the connections: false when address may not open another one.
  bool Admit(const std::string& address);
  void Release(const std::string& address);
  // For connections that were not admitted: false when no more refusals may be answered now.
  bool AdmitRefusal();
  void ReleaseRefusal();
  void Refused(const std::string& address, const std::string& why) { refusals_.Refused(address, why); }
  const GameServerOptions& options() const { return options_; }
  std::size_t maxBodyBytes() const { return maxBodyBytes_; }
  HttpReply Call(const std::string& body) const { return handler_(body); }
  boost::asio::thread_pool& workers() { return *workers_; }

 private:
  void Accept();

  const GameServerOptions& options_;
  std::size_t maxBodyBytes_;
  Handler handler_;
  std::unique_ptr<boost::asio::io_context> io_;
  std::unique_ptr<boost::asio::ssl::context> tls_;
  std::unique_ptr<boost::asio::thread_pool> workers_;
  struct Acceptor;
  std::unique_ptr<Acceptor> acceptor_;
  std::vector<std::thread> threads_;
  std::mutex countsMutex_;
  std::map<std::string, std::size_t> perAddress_;
  std::size_t connections_ = 0;
  std::size_t refusing_ = 0;
  RefusalLog refusals_;
};

}  // namespace server
