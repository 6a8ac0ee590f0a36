// The game binary: registers the screens, installs the failure handler and runs.
#include "core/controller_demo.h"
#include "engine/app.h"
#include "engine/failure.h"
#include "engine/log.h"

int main(int argc, char** argv) {
  return engine::run_app(argc, argv, [](engine::Engine& e) {
    engine::install_failure_handler([](const std::string& text, const std::string&) {
      engine::log_line("Unhandled exception " + text);
    });
    e.define_screen("demo", [](engine::Engine& en) { en.create<controller_demo>(0, 0, 0); });
    e.start("demo");
  });
}
