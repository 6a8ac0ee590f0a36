/*
 * Runs a one-thread HTTPS server that records what clients send and answers 200. The constructor
 * makes a key and a self-signed certificate, writes the certificate out for clients, opens the
 * listening socket and starts the thread last. That thread takes connections one after another,
 * reads a single request from each and stores it under the mutex. Tests read the stored requests
 * from their own thread, under the same mutex, or wait on the condition variable. The destructor
 * stops and joins the thread before it releases what the thread uses.
 */
#include "tests/support/tls_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace test_support {
namespace {

// Takes the oldest entry from this thread's OpenSSL error queue; with an empty queue the default
// text stays.
[[noreturn]] void fail(const std::string& what) {
  unsigned long code = ERR_get_error();
  char text[256] = "no OpenSSL error";
  if (code != 0) ERR_error_string_n(code, text, sizeof text);
  throw std::runtime_error("tls test server: " + what + ": " + text);
}

EVP_PKEY* make_key() {
  EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
  EVP_PKEY* key = nullptr;
  // Each step runs only if the one before succeeded, and the context is freed before a failure
  // throws. The caller owns the returned key.
  bool ok = ctx != nullptr && EVP_PKEY_keygen_init(ctx) > 0 &&
            EVP_PKEY_CTX_set_group_name(ctx, "P-256") > 0 && EVP_PKEY_generate(ctx, &key) > 0;
  EVP_PKEY_CTX_free(ctx);
  if (!ok) fail("key generation");
  return key;
}

void add_extension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself; "hash" is
  // computed from the subject's public key, which must therefore be set already.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) fail(std::string("extension ") + value);
  // X509_add_ext stores a copy, so the extension made here is still ours to free.
  int added = X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
  if (added != 1) fail(std::string("adding extension ") + value);
}

X509* make_certificate(EVP_PKEY* key) {
  X509* cert = X509_new();
  if (cert == nullptr) fail("X509_new");
  // Certificates made in one process share an issuer name, so the serial number tells them apart.
  static std::atomic<long> serial{1};
  X509_set_version(cert, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
  // Validity starts an hour back, so a slightly late clock does not find the certificate not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                             -1, -1, 0);
  X509_set_issuer_name(cert, name);
  add_extension(cert, NID_basic_constraints, "critical,CA:TRUE");
  add_extension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  add_extension(cert, NID_subject_key_identifier, "hash");
  // url() uses the numeric address, which clients match against an IP entry, not a DNS one.
  add_extension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // The signature covers the fields and extensions above, so it comes after them.
  if (X509_sign(cert, key, EVP_sha256()) == 0) {
    X509_free(cert);
    fail("signing");
  }
  return cert;
}

bool iequals(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  std::size_t e = s.find_last_not_of(" \t\r");
  // For " text/plain " b is 1 and e is 10, so 10 characters are kept.
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

TlsTestServer::TlsTestServer(const std::filesystem::path& dir) {
  key_ = make_key();
  certificate_ = make_certificate(key_);

  certificate_file_ = (dir / "test-server-cert.pem").string();
  std::FILE* out = std::fopen(certificate_file_.c_str(), "w");
  if (out == nullptr) throw std::runtime_error("tls test server: cannot write " + certificate_file_);
  bool written = PEM_write_X509(out, certificate_) == 1;
  std::fclose(out);
  if (!written) fail("writing the certificate");

  context_ = SSL_CTX_new(TLS_server_method());
  // The context takes its own references, so the destructor still frees the key and certificate.
  if (context_ == nullptr || SSL_CTX_use_certificate(context_, certificate_) != 1 ||
      SSL_CTX_use_PrivateKey(context_, key_) != 1) {
    fail("server context");
  }

  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_fd_ < 0) throw std::runtime_error("tls test server: socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back below.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, 16) != 0 ||
      ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listen_fd_);
    throw std::runtime_error("tls test server: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

TlsTestServer::~TlsTestServer() {
  stop_ = true;
  // The socket is closed only after the join, so the thread cannot poll a closed descriptor.
  if (thread_.joinable()) thread_.join();
  if (listen_fd_ >= 0) ::close(listen_fd_);
  SSL_CTX_free(context_);
  X509_free(certificate_);
  EVP_PKEY_free(key_);
}

std::string TlsTestServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedRequest> TlsTestServer::requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

bool TlsTestServer::wait_for_requests(std::size_t count, int timeout_ms) {
  std::unique_lock lock(mutex_);
  // The condition is tested before waiting too, so requests that arrived earlier count.
  return received_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                            [&] { return requests_.size() >= count; });
}

void TlsTestServer::serve() {
  while (!stop_) {
    pollfd waiting{listen_fd_, POLLIN, 0};
    // The 50 ms limit lets the loop notice stop_ when no client connects.
    if (::poll(&waiting, 1, 50) <= 0) continue;
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++connections_;
    handle(fd);
    ::close(fd);
  }
}

void TlsTestServer::handle(int fd) {
  // A client that stalls must not keep the test waiting forever.
  timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);

  SSL* ssl = SSL_new(context_);
  if (ssl == nullptr) return;
  // SSL_free leaves this descriptor open; serve() closes it.
  SSL_set_fd(ssl, fd);
  if (SSL_accept(ssl) != 1) {
    ERR_clear_error();
    SSL_free(ssl);
    return;
  }

  std::string data;
  char buffer[4096];
  auto read_more = [&] {
    int n = SSL_read(ssl, buffer, sizeof buffer);
    if (n <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(n));
    return true;
  };

  std::size_t header_end;
  // The whole buffer is searched again after each read, so an end mark split between two reads is
  // found.
  while ((header_end = data.find("\r\n\r\n")) == std::string::npos) {
    if (!read_more()) break;
  }
  if (header_end != std::string::npos) {
    ReceivedRequest request;
    std::size_t content_length = 0;
    std::size_t line_end = data.find("\r\n");
    std::string request_line = data.substr(0, line_end);
    std::size_t space1 = request_line.find(' ');
    std::size_t space2 = request_line.find(' ', space1 + 1);
    if (space1 != std::string::npos && space2 != std::string::npos) {
      request.method = request_line.substr(0, space1);
      // For "POST /report HTTP/1.1" the spaces are at 4 and 12, giving 7 characters from 5.
      request.path = request_line.substr(space1 + 1, space2 - space1 - 1);
    }
    std::size_t pos = line_end + 2;
    while (pos < header_end) {
      std::size_t next = data.find("\r\n", pos);
      std::string line = data.substr(pos, next - pos);
      std::size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::string value = trim(line.substr(colon + 1));
        if (iequals(name, "Content-Length")) content_length = std::stoul(value);
        if (iequals(name, "Content-Type")) request.content_type = value;
      }
      // After the last header line pos is header_end + 2, which ends the loop.
      pos = next + 2;
    }
    std::size_t body_start = header_end + 4;
    bool complete = true;
    // Body bytes may have arrived with the headers. If the client stops early, the request is
    // neither recorded nor answered.
    while (data.size() < body_start + content_length) {
      if (!read_more()) {
        complete = false;
        break;
      }
    }
    if (complete) {
      request.body = data.substr(body_start, content_length);
      // Recorded before answering, so a client that has seen the answer finds it here.
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
      }
      received_.notify_all();
      static constexpr char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
      // The size less one leaves out the terminating zero.
      SSL_write(ssl, answer, static_cast<int>(sizeof answer - 1));
    }
  }
  SSL_shutdown(ssl);
  ERR_clear_error();
  SSL_free(ssl);
}

}  // namespace test_support
