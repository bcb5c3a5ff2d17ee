#pragma once
// A server that goes silent: a TCP proxy on a free loopback port in front of
// the test server. It passes everything both ways until the client sends a
// given text (a statement it prepares); it passes that too, so the server
// takes the statement, and from then on passes nothing either way, while
// every connection stays open, as a server that stopped answering would.
// Its own thread, so that a test's blocked main thread does not stop it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QByteArray>
#include <atomic>
#include <thread>
#include <vector>

namespace testsupport {

class TichyServer {
 public:
  TichyServer(int cilovyPort, QByteArray spoustec)
      : cil_(cilovyPort), spoustec_(std::move(spoustec)) {
    posluchac_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (posluchac_ < 0 || ::bind(posluchac_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(posluchac_, 16) != 0)
      qFatal("the silent server cannot listen");
    socklen_t delka = sizeof a;
    ::getsockname(posluchac_, reinterpret_cast<sockaddr*>(&a), &delka);
    port_ = ntohs(a.sin_port);
    vlakno_ = std::thread([this] { bez(); });
  }
  ~TichyServer() {
    konec_ = true;
    vlakno_.join();
    for (const Dvojice& d : dvojice_) {
      ::close(d.klient);
      ::close(d.server);
    }
    ::close(posluchac_);
  }
  TichyServer(const TichyServer&) = delete;
  TichyServer& operator=(const TichyServer&) = delete;

  int port() const { return port_; }
  // Whether the client has sent the text and the server has gone silent.
  bool ztichl() const { return ticho_; }

 private:
  struct Dvojice {
    int klient, server;
    QByteArray odKlienta;  // the tail of what the client sent, for a text across two reads
  };

  void bez() {
    char data[65536];
    while (!konec_) {
      std::vector<pollfd> p{{posluchac_, POLLIN, 0}};
      if (!ticho_)
        for (const Dvojice& d : dvojice_) {
          p.push_back({d.klient, POLLIN, 0});
          p.push_back({d.server, POLLIN, 0});
        }
      if (::poll(p.data(), p.size(), 20) <= 0) continue;
      if (p[0].revents & POLLIN) prijmi();
      if (ticho_) continue;
      for (size_t i = 1; i < p.size(); ++i) {
        if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Dvojice& d = dvojice_[(i - 1) / 2];
        const bool odKlienta = (i - 1) % 2 == 0;
        const ssize_t n = ::read(odKlienta ? d.klient : d.server, data, sizeof data);
        if (n <= 0) {
          // One side closed: the other too.
          ::shutdown(d.klient, SHUT_RDWR);
          ::shutdown(d.server, SHUT_RDWR);
          continue;
        }
        ::send(odKlienta ? d.server : d.klient, data, size_t(n), MSG_NOSIGNAL);
        if (odKlienta) {
          d.odKlienta.append(data, n);
          if (d.odKlienta.contains(spoustec_)) ticho_ = true;
          d.odKlienta = d.odKlienta.right(spoustec_.size());
        }
        if (ticho_) break;
      }
    }
  }

  void prijmi() {
    const int k = ::accept(posluchac_, nullptr, nullptr);
    if (k < 0) return;
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(cil_));
    if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(k);
      if (s >= 0) ::close(s);
      return;
    }
    dvojice_.push_back({k, s, {}});
  }

  int cil_;
  QByteArray spoustec_;
  int posluchac_ = -1;
  int port_ = 0;
  std::atomic<bool> konec_{false};
  std::atomic<bool> ticho_{false};
  std::vector<Dvojice> dvojice_;
  std::thread vlakno_;
};

}  // namespace testsupport
