#include "engine/sdl/quit_signals.h"

#include <openssl/crypto.h>

#include <csignal>
#include <cstdlib>

namespace engine {
namespace {

volatile std::sig_atomic_t pending_signal = 0;
std::function<void()> exit_work;

extern "C" void note_quit_signal(int sig) { pending_signal = sig; }

extern "C" void run_exit_work() {
  // Taken out first: the work may itself end in exit(), which must not run it again.
  auto work = std::move(exit_work);
  exit_work = nullptr;
  if (work) work();
}

}  // namespace

void install_quit_signals() {
  struct sigaction action {};
  action.sa_handler = note_quit_signal;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  // OpenSSL would tear itself down from an exit hook of its own, which runs before ours
  // (hooks run last-registered first) and leaves a report sent from them (through libcurl,
  // which uses it) nothing to work with.
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

const char* quit_signal() {
  switch (pending_signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return nullptr;
  }
}

void on_unexpected_exit(std::function<void()> work) {
  // Registered as late as can be: exit hooks and the destructors of statics made after
  // them run first, so what the work needs is still there.
  static const bool hooked = std::atexit(run_exit_work) == 0;
  (void)hooked;
  exit_work = std::move(work);
}

}  // namespace engine
