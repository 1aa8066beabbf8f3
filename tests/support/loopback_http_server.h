/*
 * An accept thread hands each connection to a new worker, which does the TLS handshake if one is
 * set up, reads one request, records it, calls the handler, writes the reply and closes. The mutex
 * guards the stop flag, the worker list and the recorded requests, and the condition variable
 * wakes delayed replies at shutdown. Handlers run on worker threads without that mutex, so state
 * they share with the test needs its own ordering or lock. For TLS, the certificate files must be
 * made before the server.
 */
#pragma once
// A small HTTP server on 127.0.0.1 (an ephemeral port) for tests of the web client: each
// connection is answered on its own thread by the test's handler (status, body, an optional
// delay), plain or, with a certificate and key, over TLS. It keeps every request it read. It
// stops, and joins its threads, when destroyed; a delayed reply ends early then.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct LoopbackRequest {
  std::string method;
  // The request target as it was sent, including any query string.
  std::string path;
  std::string body;
};

struct LoopbackReply {
  int status = 200;
  std::string body;
  double delay_seconds = 0;       // waits this long before answering
  std::string location;           // a Location header (redirects)
  std::string content_type = "application/json";
};

// A self-signed certificate for 127.0.0.1 with its key, as PEM files in `folder`.
struct TestCertificate {
  std::filesystem::path cert_file;
  std::filesystem::path key_file;

  static TestCertificate make(const std::filesystem::path& folder) {
    TestCertificate out{folder / "loopback-cert.pem", folder / "loopback-key.pem"};
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    // The field counts from 0, so 2 means X.509 version 3, which extensions require.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from a minute ago, so the certificate is not rejected as too new, and for one hour
    // from now.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(x, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    // Clients match an IP address in a URL against the alternative name entry, and CA:TRUE lets a
    // test hand over this same certificate as its trusted authority.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      X509_add_ext(x, ext, -1);
      X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields and extensions set above; a later
    // change would break it.
    X509_sign(x, key, EVP_sha256());
    if (FILE* f = std::fopen(out.cert_file.c_str(), "w")) {
      PEM_write_X509(f, x);
      std::fclose(f);
    }
    if (FILE* f = std::fopen(out.key_file.c_str(), "w")) {
      PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
      std::fclose(f);
    }
    X509_free(x);
    // X509_set_pubkey took its own reference, so the key is released separately from the
    // certificate.
    EVP_PKEY_free(key);
    return out;
  }
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

  explicit LoopbackHttpServer(Handler handler, const TestCertificate* tls = nullptr) : handler_(std::move(handler)) {
    if (tls) {
      ssl_ = SSL_CTX_new(TLS_server_method());
      SSL_CTX_use_certificate_file(ssl_, tls->cert_file.c_str(), SSL_FILETYPE_PEM);
      SSL_CTX_use_PrivateKey_file(ssl_, tls->key_file.c_str(), SSL_FILETYPE_PEM);
    }
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 16);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // Started last, since the loop and its workers use the socket and the TLS context set up
    // above.
    accept_thread_ = std::thread([this] { accept_loop(); });
  }
  ~LoopbackHttpServer() {
    {
      // The flag changes under the mutex so that a worker about to wait on a delay cannot miss the
      // wake-up.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    cv_.notify_all();
    // The accept thread goes first: it alone adds workers, so afterwards the list can be walked
    // without the lock.
    accept_thread_.join();
    for (auto& t : workers_) t.join();
    ::close(fd_);
    if (ssl_) SSL_CTX_free(ssl_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const {
    return std::string(ssl_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<LoopbackRequest> requests() const {
    // Returns a copy made under the lock, as workers may still be adding requests.
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void accept_loop() {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (stop_) return;
      }
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit brings the loop back to the stop check when nobody connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard lock(mutex_);
      workers_.emplace_back([this, c] { serve(c); });
    }
  }

  // Reads what is there within 2 s (poll), through TLS when set up.
  static long read_some(int fd, SSL* ssl, char* buf, int n) {
    // Bytes that TLS has already decrypted no longer show on the socket, so polling for them could
    // time out with data at hand.
    if (!ssl || SSL_pending(ssl) == 0) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return -1;
    }
    return ssl ? SSL_read(ssl, buf, n) : ::read(fd, buf, static_cast<std::size_t>(n));
  }
  static void write_all(int fd, SSL* ssl, const std::string& s) {
    std::size_t done = 0;
    // A write may take only part of the text, so the loop goes on from what was sent and gives up
    // on the first error.
    while (done < s.size()) {
      const long n = ssl ? SSL_write(ssl, s.data() + done, static_cast<int>(s.size() - done))
                         : ::write(fd, s.data() + done, s.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

  void serve(int c) {
    // Limits each blocking receive to 2 s, including those inside the TLS handshake, where
    // read_some's poll does not apply. A stalled client would otherwise hold up the destructor's
    // join.
    timeval tv{2, 0};
    ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    SSL* ssl = nullptr;
    if (ssl_) {
      ssl = SSL_new(ssl_);
      SSL_set_fd(ssl, c);
      if (SSL_accept(ssl) != 1) {  // a client that refused the certificate
        SSL_free(ssl);
        ::close(c);
        return;
      }
    }
    std::string in;
    char buf[4096];
    std::size_t head_end = std::string::npos;
    while (head_end == std::string::npos && in.size() < (1u << 20)) {
      const long n = read_some(c, ssl, buf, sizeof buf);
      if (n <= 0) break;
      in.append(buf, static_cast<std::size_t>(n));
      // Searches the whole text again, so a blank line split between two reads is still found.
      head_end = in.find("\r\n\r\n");
    }
    // Without a complete head nothing is recorded or answered; the connection is just closed.
    if (head_end != std::string::npos) {
      LoopbackRequest r;
      const std::string head = in.substr(0, head_end);
      // For "GET /ok HTTP/1.1" the spaces are at 3 and 7, so the method is the first 3 characters
      // and the path the 7 - 3 - 1 = 3 characters from index 4.
      const auto sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
      r.method = head.substr(0, sp1);
      r.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
      std::size_t length = 0;
      std::string lower_head = head;
      for (char& ch : lower_head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      // The lower-case copy has the same positions as the original, so the number can be read from
      // the original, 15 characters past the start of the header's name.
      if (auto at = lower_head.find("content-length:"); at != std::string::npos)
        length = std::stoul(head.substr(at + 15));
      // The reads for the head may already have brought in part of the body; the loop fetches the
      // rest.
      r.body = in.substr(head_end + 4);
      while (r.body.size() < length) {
        const long n = read_some(c, ssl, buf, sizeof buf);
        if (n <= 0) break;
        r.body.append(buf, static_cast<std::size_t>(n));
      }
      {
        // Recorded before the handler and the delay, so a request shows up even if its client
        // gives up waiting.
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
      }
      const LoopbackReply reply = handler_(r);
      if (reply.delay_seconds > 0) {
        std::unique_lock lock(mutex_);
        // Waiting releases the mutex, so other connections go on during the delay, and shutdown
        // ends it early.
        cv_.wait_for(lock, std::chrono::duration<double>(reply.delay_seconds), [this] { return stop_; });
      }
      std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: " + reply.content_type +
                        "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
      if (!reply.location.empty()) out += "Location: " + reply.location + "\r\n";
      out += "\r\n" + reply.body;
      write_all(c, ssl, out);
    }
    if (ssl) {
      SSL_shutdown(ssl);
      SSL_free(ssl);
    }
    ::close(c);
  }

  Handler handler_;
  SSL_CTX* ssl_ = nullptr;
  int fd_ = -1;
  int port_ = 0;
  std::thread accept_thread_;
  // Mutable so that the const requests() can lock it.
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  bool stop_ = false;
  std::vector<std::thread> workers_;
  std::vector<LoopbackRequest> requests_;
};

}  // namespace testsupport
