#include "engine/sdl/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/crash_note.h"
#include "engine/data_dir.h"
#include "engine/failure.h"
#include "engine/log.h"
#include "engine/script.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/sdl_voices.h"

namespace engine {
namespace {

constexpr double frame_ms = 1000.0 / 60.0;
// Taken before main runs, so the first-frame time covers the whole start-up.
const auto process_start = std::chrono::steady_clock::now();

bool parse_size(const std::string& text, Size& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != text.data() + x || b.ptr != text.data() + text.size())
    return false;
  if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
  out = Size{w, h};
  return true;
}

std::string find_asset_dir(const std::string& given) {
  if (!given.empty()) return given;
  if (char* base = SDL_GetBasePath()) {
    std::string beside = std::string(base) + "assets";
    SDL_free(base);
    if (std::filesystem::exists(beside + "/manifest.txt")) return beside;
  }
  return Assets::default_dir();
}

std::string find_data_dir(const std::string& given) {
  if (!given.empty()) return given;
#if defined(__linux__) && !defined(__ANDROID__)
  // SDL takes an empty XDG_DATA_HOME literally and would put the save at /vrindla.
  return user_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
  if (char* pref = SDL_GetPrefPath("", "vrindla")) {
    std::string dir(pref);
    SDL_free(pref);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
  }
  return ".";
}

// One frame under the failure handler. False when the run must end.
bool guarded_step(Engine& engine, double elapsed, int& exit_code) {
  crash_note_where(engine.frame(), engine.screen());
  try {
    engine.step(elapsed);
    return true;
  } catch (...) {
    std::string where = "frame " + std::to_string(engine.frame()) + " on screen " + engine.screen();
    if (!report_failure(std::current_exception(), where)) throw;
    exit_code = 1;
    return false;
  }
}

struct Loop {
  Engine& engine;
  SdlBackend& backend;
  const AppOptions& options;
  DrawList shown;
  bool dirty = true;
  int exit_code = 0;
  // Headless scripts draw only for their screenshots; VRINDLA_RENDER_EVERY=N draws every
  // Nth frame too, as a window would, so a test sees frames drawn on top of frames.
  long render_every = [] {
    const char* every = std::getenv("VRINDLA_RENDER_EVERY");
    return every ? std::strtol(every, nullptr, 10) : 0L;
  }();
  // VRINDLA_SCRIPT_REALTIME=1: a script in a window runs at 60 frames a second, as a
  // child plays (for measuring the CPU a screen takes), not as fast as it can.
  bool script_realtime = std::getenv("VRINDLA_SCRIPT_REALTIME") != nullptr;
  double next_tick = 0;

  void wait_for_tick() {
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double now = static_cast<double>(SDL_GetPerformanceCounter());
    next_tick = next_tick == 0 ? now : next_tick + freq * frame_ms / 1000.0;
    double wait = (next_tick - now) * 1000.0 / freq;
    if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
    if (wait < -100) next_tick = now;  // fell behind: do not race
  }

  void show() {
    if (!dirty && engine.last_frame() == shown) return;  // nothing moved: nothing to draw
    backend.render(engine.last_frame());
    backend.present();
    if (backend.rendered == 1) {
      auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - process_start).count();
      log_line("First frame presented after " + std::to_string(static_cast<int>(ms)) + " ms");
    }
    shown = engine.last_frame();
    dirty = false;
  }

  // Window events into the engine's input queue; false on quit.
  bool pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
            engine.push_input({InputKind::back, engine.pointer().x, engine.pointer().y});
          if (e.key.keysym.sym == SDLK_F11) backend.toggle_fullscreen();
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            Vec2 at = backend.window_to_canvas(e.button.x, e.button.y);
            engine.push_input({e.type == SDL_MOUSEBUTTONDOWN ? InputKind::press : InputKind::release, at.x, at.y});
          }
          break;
        case SDL_MOUSEMOTION: {
          Vec2 at = backend.window_to_canvas(e.motion.x, e.motion.y);
          engine.push_input({InputKind::move, at.x, at.y});
          break;
        }
        case SDL_WINDOWEVENT:
          dirty = true;
          backend.redraw_all();
          break;
        default:
          break;
      }
    }
    return true;
  }

  int run_realtime() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double next = static_cast<double>(last);
    const double frame_ticks = static_cast<double>(freq) * frame_ms / 1000.0;
    while (!engine.quit_requested()) {
      if (!pump()) break;
      Uint64 now = SDL_GetPerformanceCounter();
      double elapsed = static_cast<double>(now - last) * 1000.0 / static_cast<double>(freq);
      last = now;
      // The virtual clock of headless runs always advances by exactly one frame.
      if (options.headless) elapsed = frame_ms;
      if (!guarded_step(engine, elapsed, exit_code)) break;
      show();
      next += frame_ticks;
      double wait = (next - static_cast<double>(SDL_GetPerformanceCounter())) * 1000.0 / static_cast<double>(freq);
      if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
      if (wait < -100) next = static_cast<double>(SDL_GetPerformanceCounter());  // fell behind: do not race
    }
    return exit_code;
  }

  int run_script(const Script& script) {
    for (const ScriptOp& op : script.ops) {
      switch (op.kind) {
        case ScriptOp::Kind::frame:
          for (int k = 0; k < op.frames; ++k) {
            if (!pump()) return 0;
            if (auto event = op.event_at(k)) engine.push_input(*event);
            if (!guarded_step(engine, frame_ms, exit_code)) return exit_code;
            if (!options.headless || (render_every > 0 && engine.frame() % render_every == 0)) show();
            if (script_realtime && !options.headless) wait_for_tick();
            if (engine.quit_requested()) return exit_code;
          }
          break;
        case ScriptOp::Kind::shot:
          dirty = true;
          show();
          if (auto parent = std::filesystem::path(op.text).parent_path(); !parent.empty()) {
            std::error_code ignored;
            std::filesystem::create_directories(parent, ignored);
          }
          if (!backend.screenshot(op.text)) {
            std::fprintf(stderr, "line %d: could not save %s\n", op.line, op.text.c_str());
            return 2;
          }
          log_line("Screenshot: " + op.text);
          break;
        case ScriptOp::Kind::expect_screen:
          if (engine.screen() != op.text) {
            std::fprintf(stderr, "line %d: expected screen %s, found %s\n", op.line, op.text.c_str(),
                         engine.screen().c_str());
            return 3;
          }
          break;
        case ScriptOp::Kind::quit:
          return 0;
      }
      if (engine.quit_requested()) return exit_code;
    }
    return 0;
  }
};

}  // namespace

std::optional<AppOptions> parse_options(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int k = 1; k < argc; ++k) {
    std::string arg = argv[k];
    auto value = [&](std::string& out) {
      if (k + 1 >= argc) return false;
      out = argv[++k];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--trace-sound") {
      o.trace_sound = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--display") {
      if (!value(v) || !parse_size(v, o.display)) return error = "--display needs WxH, e.g. 1920x1080", std::nullopt;
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v) || std::from_chars(v.data(), v.data() + v.size(), seed).ptr != v.data() + v.size() || v.empty())
        return error = "--seed needs a whole number", std::nullopt;
      o.seed = seed;
    } else if (arg == "--data-dir") {
      if (!value(o.data_dir) || o.data_dir.empty()) return error = "--data-dir needs a folder", std::nullopt;
    } else if (arg == "--script") {
      if (!value(o.script) || o.script.empty()) return error = "--script needs a file", std::nullopt;
    } else if (arg == "--renderer") {
      auto pick = value(v) ? parse_renderer_pick(v) : std::nullopt;
      if (!pick) return error = "--renderer needs auto, software or accelerated", std::nullopt;
      o.renderer = *pick;
    } else if (arg == "--assets") {
      if (!value(o.asset_dir)) return error = "--assets needs a folder", std::nullopt;
    } else {
      return error = "unknown option " + arg, std::nullopt;
    }
  }
  return o;
}

int run_app(int argc, char** argv, const GameStart& start) {
  std::string error;
  auto parsed = parse_options(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "vrindla: %s\n", error.c_str());
    return 2;
  }
  const AppOptions& options = *parsed;
  Script script;
  if (!options.script.empty()) {
    script = load_script(options.script);
    if (!script.error.empty()) {
      std::fprintf(stderr, "vrindla: %s: %s\n", options.script.c_str(), script.error.c_str());
      return 2;
    }
  }

  const std::string data_dir = find_data_dir(options.data_dir);
  if (data_dir.empty()) {
    std::fprintf(stderr, "vrindla: no folder for the save file (HOME is not set); give one with --data-dir\n");
    return 2;
  }

  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the mouse
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "vrindla: SDL failed: %s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  int code = 0;
  {
    Assets assets;
    assets.load(find_asset_dir(options.asset_dir));
    SdlBackend backend(assets, options.headless ? SdlBackend::Mode::offscreen : SdlBackend::Mode::window,
                       options.display, options.fullscreen, options.renderer);
    if (!backend.ok()) {
      code = 1;
    } else {
      Engine engine(assets, backend, backend, options.seed.value_or(Random::varying_seed()));
      if (options.seed) engine.fix_seed(*options.seed);
      engine.set_data_dir(data_dir);
      install_crash_note(data_dir);
      engine.audio().set_trace(options.trace_sound);
      if (!options.headless) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
          auto voices = std::make_unique<SdlVoices>();
          if (voices->ok()) engine.audio().set_voices(std::move(voices));
        } else {
          log_line(std::string("No sound: ") + SDL_GetError());
        }
      }
      try {
        start(engine);
      } catch (...) {
        if (!report_failure(std::current_exception(), "start-up")) throw;
        code = 1;
      }
      if (code == 0) {
        Loop loop{engine, backend, options, {}, true, 0};
        code = script.ops.empty() && options.script.empty() ? loop.run_realtime() : loop.run_script(script);
      }
    }
  }
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return code;
}

}  // namespace engine
