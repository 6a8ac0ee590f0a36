#pragma once
// A small HTTPS server on the loopback address for tests of the report sender. It makes a
// fresh self-signed certificate (for 127.0.0.1 and localhost) each time, so a test can
// choose whether the client trusts it.
#include <openssl/types.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string content_type;
  std::string body;
};

class TlsTestServer {
 public:
  // Writes the certificate as PEM into dir (which must exist) and starts listening.
  explicit TlsTestServer(const std::filesystem::path& dir);
  ~TlsTestServer();
  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  int port() const { return port_; }
  // "https://127.0.0.1:<port>" followed by path.
  std::string url(const std::string& path) const;
  const std::string& certificate_file() const { return certificate_file_; }

  // Requests read completely so far.
  std::vector<ReceivedRequest> requests();
  // Connections accepted, including those whose TLS handshake failed.
  int connections() const { return connections_.load(); }
  // Waits until at least count requests were read completely; false on timeout.
  bool wait_for_requests(std::size_t count, int timeout_ms);

 private:
  void serve();
  void handle(int fd);

  EVP_PKEY* key_ = nullptr;
  X509* certificate_ = nullptr;
  SSL_CTX* context_ = nullptr;
  int listen_fd_ = -1;
  int port_ = 0;
  std::string certificate_file_;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::condition_variable received_;
  std::vector<ReceivedRequest> requests_;
  std::thread thread_;
};

}  // namespace test_support
