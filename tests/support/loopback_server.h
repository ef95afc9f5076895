#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace test {

/// An HTTP server on the loopback interface, answering on its own thread. Add the routes to
/// `server`, then `Start`.
class LoopbackServer {
  std::unique_ptr<httplib::Server> owned_;

 public:
  LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>()) {}
  /// Serves through `server`, for instance one that speaks TLS.
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : owned_(std::move(server)), server(*owned_) {}
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Stop(); }

  /// Bound before listening: a connection made at once waits in the backlog.
  void Start() {
    port = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
  }

  /// Closes the port: later connections are refused.
  void Stop() {
    if (!thread_.joinable()) return;
    // A stop before the listening loop has begun would be missed.
    while (!server.is_running()) std::this_thread::yield();
    server.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server& server;
  int port = 0;

 private:
  std::thread thread_;
};

}  // namespace test
