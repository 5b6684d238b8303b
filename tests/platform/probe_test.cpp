/*
 * Runs the connectivity monitor against a real HTTP client and a tiny web server, all on one
 * thread. The fixture installs the desktop platform, gives it a curl client and records the
 * statuses that the monitor publishes. Frames drive the monitor and polls drive the server, so
 * RunUntil alternates the two until the expected request arrives. The second test takes the client
 * away and leaves the device's own reachability as the only source.
 */
#include <arpa/inet.h>
#include <sys/socket.h>

#include "engine/storage/files.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/platform.h"
#include "shell/services/connectivity_monitor.h"
#include "support/engine_test.h"

namespace carrom {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// A web server on this thread: it moves only when the test polls it, so a request that blocked would hang.
class LoopbackServer {
 public:
  LoopbackServer() {
    // The port is left at zero, so the system picks a free one; getsockname below reads it back
    // for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_.number(), generic, size), 0);
    listen(listener_.number(), 1);
    getsockname(listener_.number(), generic, &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/probe";
  }

  /// Returns whether a request has come in.
  bool Poll() {
    // The listener does not block, so with nobody waiting the accept fails at once and the next
    // poll tries again.
    if (!client_ || !*client_) client_.emplace(accept4(listener_.number(), nullptr, nullptr, SOCK_NONBLOCK));
    std::array<char, 1024> bytes{};
    if (recv(client_->number(), bytes.data(), bytes.size() - 1, 0) <= 0) return false;
    request = bytes.data();
    return true;
  }

  /// Sends `answer` and hangs up.
  void Reply(std::string_view answer) {
    send(client_->number(), answer.data(), answer.size(), MSG_NOSIGNAL);
    client_.reset();
  }

  std::string url;
  std::string request;

 private:
  FileDescriptor listener_{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
  std::optional<FileDescriptor> client_;
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    // Keeps a proxy set in the environment from taking the requests meant for the loopback server.
    setenv("no_proxy", "127.0.0.1", 1);
    platform::InstallDesktopPlatform({.sealed = true, .is_reachable = [this] { return reachable; }});
    platform::Current().http = std::make_unique<platform::CurlHttp>();
  }

  void Watch(const std::string& url) {
    auto& monitor = Scene().kept().Add<ConnectivityMonitor>(url);
    ConnectivityMonitor::NetworkStatus.Subscribe(monitor,
                                                 [this](bool connected) { changes.push_back(connected); });
  }

  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      RunFrames(1);
    }
    return true;
  }

  bool reachable = true;
  std::vector<bool> changes;
};

TEST_F(ProbeTest, IsOfflineWhileTheServerHangsUpAndOnlineWhenItAnswersAtAll) {
  LoopbackServer server;
  Watch(server.url);
  ASSERT_TRUE(RunUntil([&] { return server.Poll(); }));
  EXPECT_THAT(server.request, StartsWith("GET /probe "));
  RunFrames(10);
  EXPECT_TRUE(changes.empty());

  // An empty answer closes the connection without an HTTP response, which counts as offline; the
  // 404 that follows still proves a connection.
  server.Reply("");
  ASSERT_TRUE(RunUntil([&] { return server.Poll(); }));
  server.Reply("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: close\r\n\r\nno");
  // Waiting for a third request gives the monitor time to take in the 404 before the changes are
  // compared.
  ASSERT_TRUE(RunUntil([&] { return server.Poll(); }));
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ProbeTest, WithNoAddressItAsksNobodyAndFollowsTheDevice) {
  platform::Current().http = nullptr;
  Watch("");
  // Three seconds online publish nothing: the list checked below begins with the loss.
  RunFor(3);
  reachable = false;
  RunFrames(1);
  EXPECT_THAT(changes, ElementsAre(false));
  reachable = true;
  RunFor(3);
  EXPECT_THAT(changes, ElementsAre(false, true));
}

}  // namespace
}  // namespace carrom
