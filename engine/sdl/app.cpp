#include "engine/sdl/app.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/crash_note.h"
#include "engine/data_dir.h"
#include "engine/failure.h"
#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/safe_file.h"
#include "engine/script.h"
#include "engine/sdl/memory_peak.h"
#include "engine/sdl/sdl_backend.h"
#include "engine/sdl/quit_signals.h"
#include "engine/sdl/sdl_voices.h"
#include "engine/sdl/usage.h"
#include "engine/sdl/window_state.h"
#ifdef __EMSCRIPTEN__
#include "engine/web/browser_loop.h"
#endif

namespace engine {
namespace {

constexpr double frame_ms = 1000.0 / 60.0;
// A still screen wakes at least this often (half a second): a quit signal only sets a
// flag (quit_signals.h), which the loop reads when it wakes.
constexpr std::int64_t max_rest_frames = 30;
// The largest display, and canvas, asked for: each side, and twice a 4K display's pixels.
constexpr int max_display_side = 16384;
constexpr double max_display_pixels = 2.0 * 3840 * 2160;
inline constexpr const char* lock_file_name = "vrindla.lock";
// Taken before main runs, so the first-frame time covers the whole start-up.
const auto process_start = std::chrono::steady_clock::now();

bool display_fits(Size d) {
  if (d.w < 64 || d.h < 64 || d.w > max_display_side || d.h > max_display_side) return false;
  // The canvas keeps the basis' shorter side and stretches the other to the display's shape:
  // a thin display asks for a canvas of gigabytes.
  const double ratio = static_cast<double>(d.w) / d.h;
  const double canvas = ratio >= 16.0 / 9.0 ? 1080.0 * 1080.0 * ratio : 1920.0 * 1920.0 / ratio;
  return static_cast<double>(d.w) * d.h <= max_display_pixels && canvas <= max_display_pixels;
}

bool parse_size(const std::string& text, Size& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  auto a = std::from_chars(text.data(), text.data() + x, w);
  auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != text.data() + x || b.ptr != text.data() + text.size())
    return false;
  if (!display_fits(Size{w, h})) return false;
  out = Size{w, h};
  return true;
}

std::string find_asset_dir(const std::string& given) {
  if (!given.empty()) return given;
  if (char* base = SDL_GetBasePath()) {
    std::string beside = std::string(base) + "assets";
    // An installed binary sits in PREFIX/bin, its assets in PREFIX/share/games/vrindla.
    std::string installed = std::string(base) + "../share/games/vrindla/assets";
    SDL_free(base);
    for (const std::string& dir : {beside, installed})
      if (std::filesystem::exists(dir + "/manifest.txt")) return std::filesystem::path(dir).lexically_normal().string();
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

// The caller's folder is where relative paths start, as every command-line program does.
void make_paths_absolute(AppOptions& o) {
  for (std::string* path : {&o.script, &o.data_dir, &o.asset_dir}) {
    std::error_code ec;
    if (!path->empty()) *path = std::filesystem::absolute(*path, ec).lexically_normal().string();
  }
}

// A window backend with no screen behind it (SDL's fallbacks) is no display at all.
bool have_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
}

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
// An environment variable set while SDL starts its X11 video, then put back as the
// session had it, for the browser or file manager the game may start.
class VariableDuringStart {
 public:
  VariableDuringStart(const char* name, const char* value) : name_(name) {
    if (const char* had = std::getenv(name)) kept_ = had;
    ::setenv(name, value, 1);
  }
  ~VariableDuringStart() {
    if (kept_) ::setenv(name_, kept_->c_str(), 1);
    else ::unsetenv(name_);
  }
  VariableDuringStart(const VariableDuringStart&) = delete;
  VariableDuringStart& operator=(const VariableDuringStart&) = delete;

 private:
  const char* name_;
  std::optional<std::string> kept_;
};
#endif

bool start_sdl(bool headless) {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  if (!headless) {
    // The game reads no typed text (a child's name is typed on its own on-screen
    // keyboard), yet the input method SDL opens on X11 first parses the locale's whole
    // compose table, thousands of lines and about half of SDL's start, before a window
    // can open: it is handed an empty table.
    VariableDuringStart no_compose("XCOMPOSEFILE", "/dev/null");
    // With no session bus to join, D-Bus would fork, search the PATH for dbus-launch and
    // wait for it to start a bus for the display, which nothing of the game would talk
    // to: SDL then keeps the screen awake through the X server, as it does when that
    // search fails.
    std::optional<VariableDuringStart> no_bus;
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) no_bus.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  }
#endif
  (void)headless;
  return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

#ifndef __EMSCRIPTEN__
// The files of the first frame's pictures that the manifest knows.
std::vector<std::string> first_frame_files(const Assets& assets, const FirstFrame& first) {
  std::vector<std::string> files;
  for (const std::string& name : first.pictures)
    if (const SpriteInfo* info = assets.sprite_info(assets.sprite(name))) files.push_back(assets.path(info->file));
  return files;
}

// The files of the clips the first frame starts that the manifest knows.
std::vector<std::string> first_frame_clips(const Assets& assets, const FirstFrame& first) {
  std::vector<std::string> files;
  for (const std::string& name : first.clips)
    if (const SoundInfo* info = assets.sound_info(assets.sound(name))) files.push_back(assets.path(info->file));
  return files;
}
#endif

constexpr const char* no_display_message = "vrindla: no display: use --headless, or run it in a desktop session\n";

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
  std::string quit_how = "the script ended";  // for the log's last line
  // Headless scripts draw only for their screenshots; VRINDLA_RENDER_EVERY=N draws every
  // Nth frame too, as a window would, so a test sees frames drawn on top of frames.
  long render_every = [] {
    const char* every = std::getenv("VRINDLA_RENDER_EVERY");
    return every ? std::strtol(every, nullptr, 10) : 0L;
  }();
  // VRINDLA_SCRIPT_REALTIME=1: a script in a window runs at 60 frames a second, as a
  // child plays (for measuring the CPU a screen takes), not as fast as it can.
  bool script_realtime = std::getenv("VRINDLA_SCRIPT_REALTIME") != nullptr;
  MemoryPeak* memory = nullptr;  // VRINDLA_MEMORY_LOG=1: looked at after every frame
  void note_memory() {
    if (memory) memory->check(engine.screen(), engine.frame(), [this] { return "caches: " + backend.cache_summary(); });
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

  // A minimised, hidden or unfocused window is in the background; it comes back when it is
  // shown and focused again. Only a real window: a headless run never leaves the front.
  bool focused = true, minimised = false;
  void note_background(Uint8 event) {
    switch (event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED: minimised = false; break;
      default: return;
    }
    if (!options.headless) engine.set_in_background(minimised || !focused);
  }

  // Window events into the engine's input queue; false on quit.
  bool pump() {
    if (take_forward_request()) {
      log_line("Another copy was started on this data folder: bringing the window to the front");
      backend.come_forward();
    }
    if (const char* sig = quit_signal()) {
      quit_how = std::string("the system asked it to (") + sig + ")";
      return false;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          quit_how = "the window was closed";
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
            engine.push_input({e.type == SDL_MOUSEBUTTONDOWN ? InputKind::press : InputKind::release, at.x, at.y,
                               e.button.which != SDL_TOUCH_MOUSEID});
          }
          break;
        case SDL_MOUSEMOTION: {
          Vec2 at = backend.window_to_canvas(e.motion.x, e.motion.y);
          engine.push_input({InputKind::move, at.x, at.y, e.motion.which != SDL_TOUCH_MOUSEID});
          break;
        }
        case SDL_MOUSEWHEEL: {
          // Notches towards the start of a list: the wheel turned up, or a sideways flick left.
          float notches = static_cast<float>(e.wheel.y - e.wheel.x);
          if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
          if (notches != 0) engine.push_input({InputKind::wheel, 0, notches, true});
          break;
        }
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
          minimised = e.type == SDL_APP_WILLENTERBACKGROUND;
          if (!options.headless) engine.set_in_background(minimised || !focused);
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) backend.note_resized();
          note_background(e.window.event);
          dirty = true;
          backend.redraw_all();
          break;
        default:
          break;
      }
    }
    return true;
  }

  // One frame of a run: the window's events, the engine's step, what it drew shown.
  // False when the run must end. A loop that is driven from outside (a browser's frame
  // callback) calls this alone; the desktop's loop waits between calls (wait_for_next).
  bool frame_step(double elapsed_ms) {
    if (!pump()) return false;
    if (!guarded_step(engine, elapsed_ms, exit_code)) return false;
    show();
    note_memory();
    return !engine.quit_requested();
  }

  static double ticks() { return static_cast<double>(SDL_GetPerformanceCounter()); }

  // Until the next frame is to be stepped. While the screen moves, one frame's time
  // (`due` is when the next frame comes). While it is at rest, the loop sleeps until
  // an input arrives or the frame of the next due timer comes; the frames that passed
  // meanwhile are counted unstepped, so the game's time stays frames and every timer
  // runs on its own frame. At most `most` frames pass so; returns how many did.
  std::int64_t wait_for_next(double& due, std::int64_t most = max_rest_frames) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frame_ticks = freq * frame_ms / 1000.0;
    const std::int64_t rest = options.headless ? 0 : std::min(engine.frames_at_rest(), most);
    if (rest <= 0) {
      double wait = (due - ticks()) * 1000.0 / freq;
      if (wait > 1) SDL_Delay(static_cast<Uint32>(wait));
      if (wait < -100) due = ticks();  // fell behind: do not race
      return 0;
    }
    // Long enough a sleep to let go what only sound kept awake (its closing may take a
    // buffer's time, which the sleep absorbs).
    if (rest >= 2) engine.audio().resting();
    // Frames due, due + 1 frame, ... due + (rest - 1) frames need no step; the one after does.
    const double wake = due + static_cast<double>(rest) * frame_ticks;
    double wait = (wake - ticks()) * 1000.0 / freq;
    bool input = false;
    if (wait >= 1) input = SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait))) == 1;
    const double now = ticks();
    std::int64_t passed = rest;
    if (input) passed = now < due ? 0 : std::min(rest, static_cast<std::int64_t>((now - due) / frame_ticks) + 1);
    engine.pass_frames_at_rest(passed);
    // The next frame is stepped at once: the input is answered without waiting for a
    // frame's slot, and after a timeout its frame has come.
    due = now;
    return passed;
  }

  int run_realtime() {
    quit_how = "the game asked to quit";
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    const double frame_ticks = freq * frame_ms / 1000.0;
    double last = ticks(), due = last;
    while (!engine.quit_requested()) {
      double now = ticks();
      // The virtual clock of headless runs always advances by exactly one frame.
      double elapsed = options.headless ? frame_ms : (now - last) * 1000.0 / freq;
      last = now;
      if (!frame_step(elapsed)) break;
      due += frame_ticks;
      wait_for_next(due);
    }
    return exit_code;
  }

#ifdef __EMSCRIPTEN__
  // The page's game: one frame_step per browser callback, and the game's quit
  // work when the page is put away or closed, since a tab is never asked whether it may close.
  void run_in_browser() {
    auto leave = [this] {
      try {
        engine.run_quit_handlers();
      } catch (...) {
        if (!report_failure(std::current_exception(), "quit")) throw;
      }
    };
    on_browser_back([this] { engine.push_input({InputKind::back, engine.pointer().x, engine.pointer().y}); });
    on_page_leave(leave);
    run_browser_loop([this, leave](double elapsed) {
      tell_page_where(engine.frame(), engine.screen());
      if (frame_step(elapsed)) return true;
      if (exit_code != 1) leave();  // the page is closing (SDL's quit at its unload); a failure saves nothing
      return false;
    });
  }
#endif

  // Relative to the caller's folder, like every other path of the command line.
  bool save_shot(const ScriptOp& op) {
    std::error_code ec;
    std::string path = std::filesystem::absolute(op.text, ec).lexically_normal().string();
    if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
      std::filesystem::create_directories(parent, ec);
    if (!backend.screenshot(path)) {
      std::fprintf(stderr, "line %d: could not save %s\n", op.line, path.c_str());
      return false;
    }
    log_line("Screenshot: " + path);
    return true;
  }

  // Runs the script from op `at` on; stops after a start-over (`at` then points past it,
  // `start_over` at it) or at the end.
  const ScriptOp* start_over = nullptr;
  int run_script(const Script& script, std::size_t& at) {
    const bool realtime = script_realtime && !options.headless;
    double due = ticks();
    const double frame_ticks = static_cast<double>(SDL_GetPerformanceFrequency()) * frame_ms / 1000.0;
    while (at < script.ops.size()) {
      const ScriptOp& op = script.ops[at++];
      switch (op.kind) {
        case ScriptOp::Kind::frame: {
          // Only a plain wait has frames without a gesture that may pass unstepped.
          const bool plain_wait = !op.event && op.drag_steps == 0;
          for (int k = 0; k < op.frames; ++k) {
            if (!pump()) return 0;
            if (auto event = op.event_at(k)) engine.push_input(*event);
            if (!guarded_step(engine, frame_ms, exit_code)) return exit_code;
            if (!options.headless || (render_every > 0 && engine.frame() % render_every == 0)) show();
            note_memory();
            if (engine.quit_requested()) return quit_how = "the game asked to quit", exit_code;
            if (realtime) {
              due += frame_ticks;
              k += static_cast<int>(wait_for_next(due, plain_wait ? op.frames - 1 - k : 0));
            }
          }
          break;
        }
        case ScriptOp::Kind::shot:
          dirty = true;
          show();
          if (!save_shot(op)) return 2;
          note_memory();
          break;
        case ScriptOp::Kind::expect_screen:
          if (engine.screen() != op.text) {
            std::fprintf(stderr, "line %d: expected screen %s, found %s\n", op.line, op.text.c_str(),
                         engine.screen().c_str());
            return 3;
          }
          break;
        case ScriptOp::Kind::quit:
          quit_how = "the script said quit";
          return 0;
        case ScriptOp::Kind::start_over:
          start_over = &op;
          quit_how = "the script starts over on " + op.text;
          return 0;
      }
      if (engine.quit_requested()) return quit_how = "the game asked to quit", exit_code;
    }
    return 0;
  }
};

// The log's first line: what a report needs to place a run (version, SDL, system,
// renderer, display).
std::string run_summary(const SdlBackend& backend, Size display) {
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  std::string system = SDL_GetPlatform();
  std::ifstream release("/etc/os-release");
  for (std::string line; std::getline(release, line);)
    if (line.rfind("PRETTY_NAME=", 0) == 0) {
      system = line.substr(12);
      if (system.size() >= 2 && system.front() == '"' && system.back() == '"') system = system.substr(1, system.size() - 2);
    }
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string("Vrindla ") + VRINDLA_VERSION + ", SDL " + std::to_string(sdl.major) + "." +
         std::to_string(sdl.minor) + "." + std::to_string(sdl.patch) + ", " + system + ", renderer " +
         backend.renderer_note() + ", display " + std::to_string(display.w) + "x" + std::to_string(display.h) + " (" +
         (driver ? driver : "no video driver") + ")";
}

// This run's log beside the save, the one before it kept, for a parent to attach to a report.
void start_run_log(const std::string& data_dir) {
  auto dir = std::filesystem::path(data_dir);
  start_log_file((dir / "vrindla.log").string(), (dir / "vrindla.previous.log").string());
}

// The sound output, opened, or why it is not; the log says so only in start_sound, after
// the lines that place the run.
struct SoundOutput {
  std::unique_ptr<SdlVoices> voices;
  std::string problem;
};

// The music is decoded beside the save, where there is room on a disk.
SoundOutput open_sound(const std::string& data_dir) {
  SoundOutput out;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    out.problem = std::string("No sound: ") + SDL_GetError();
    return out;
  }
  auto voices = std::make_unique<SdlVoices>(SdlVoices::stream_music_wanted() ? data_dir : std::string());
  if (voices->ok()) out.voices = std::move(voices);
  else out.problem = voices->failure();
  return out;
}

// Without a sound device the game runs silently; the log says why, once.
void start_sound(Engine& engine, SoundOutput sound) {
  if (sound.voices) {
    engine.audio().set_voices(std::move(sound.voices));
    return;
  }
  if (!sound.problem.empty()) log_line(sound.problem);
  log_line("Sound is off: no sound device was found");
}

// A clean end (window closed, the system asked to quit, a script ended): the game's
// quit work, and the window's size for the next start.
void end_cleanly(Engine& engine, SdlBackend& backend, const AppOptions& options, const std::string& data_dir) {
  try {
    engine.run_quit_handlers();
  } catch (...) {
    if (!report_failure(std::current_exception(), "quit")) throw;
  }
  if (!options.headless) save_window_state(data_dir, WindowState{backend.windowed_size(), backend.fullscreen()});
}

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
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--trace-sound") {
      o.trace_sound = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--display") {
      if (!value(v) || !parse_size(v, o.display))
        return error = "--display needs WxH, e.g. 1920x1080", std::nullopt;
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      std::from_chars_result read{};
      if (value(v)) read = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (v.empty() || read.ec != std::errc() || read.ptr != v.data() + v.size())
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
    } else if (arg.size() > 1 && arg[0] == '-') {
      return error = "unknown option " + arg, std::nullopt;
    } else {
      return error = "unexpected argument " + arg, std::nullopt;
    }
  }
  return o;
}

int run_app(int argc, char** argv, const GameStart& start, const FirstFrame& first) {
  std::string error;
  auto parsed = parse_options(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "vrindla: %s; try --help\n", error.c_str());
    return 2;
  }
  AppOptions options = *parsed;
  if (options.help || options.version) {
    std::fputs(options.help ? usage_text().c_str() : version_text().c_str(), stdout);
    return 0;
  }
  make_paths_absolute(options);
  Script script;
  if (!options.script.empty()) {
    script = load_script(options.script);
    for (const ScriptOp& op : script.ops)
      if (op.kind == ScriptOp::Kind::start_over && !display_fits(op.display) && script.error.empty())
        script.error = "line " + std::to_string(op.line) + ": start-over's display makes too large a canvas";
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
  // Before anything is written there: a second copy must leave the folder as it is.
  std::optional<std::string> no_folder = make_private_dirs(data_dir);
  FolderLock lock = FolderLock::take(data_dir, lock_file_name);
  if (lock.state() == FolderLock::State::busy) {
    if (lock.ask_holder_forward())
      std::fprintf(stderr, "vrindla: the game is already running on %s; its window was brought to the front\n", data_dir.c_str());
    else {
      std::fprintf(stderr, "vrindla: another copy of the game is running on %s; close it first\n", data_dir.c_str());
      // Started from the desktop, nobody reads standard error.
      if (!options.headless && options.script.empty())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Vrindla",
                                 "Hra už běží v jiném okně. Najděte její okno, nebo ji zavřete a spusťte znovu.", nullptr);
    }
    return 1;
  }
  start_run_log(data_dir);
  set_crash_note_folder(data_dir);
  if (no_folder) log_line("Data folder: " + *no_folder);
  if (lock.state() == FolderLock::State::unavailable)
    log_line("Data folder not locked (" + lock.reason() + "); going on without the lock");

  // The assets need no SDL: with the manifest read, the first frame's pictures are
  // decoded meanwhile, while SDL and the window take their time.
  Assets assets;
  const std::string asset_dir = find_asset_dir(options.asset_dir);
  assets.load(asset_dir);
  std::unique_ptr<EarlyPictures> early;
#ifndef __EMSCRIPTEN__  // a page's start has no thread to decode on
  if (!options.headless) early = std::make_unique<EarlyPictures>(first_frame_files(assets, first));
#else
  (void)first;
#endif

  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours know SIGHUP too
  install_quit_signals();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the mouse
  if (!start_sdl(options.headless) || (!options.headless && !have_display())) {
    if (options.headless) std::fprintf(stderr, "vrindla: SDL failed: %s\n", SDL_GetError());
    else std::fputs(no_display_message, stderr);
    SDL_Quit();
    start_log_file("", "");
    return 1;
  }
  TTF_Init();
  int code = 0;
  {
    // The first start's sound opens before the window, so that its first clips are
    // decoded on a thread of their own meanwhile.
    std::optional<SoundOutput> first_sound;
    if (!options.headless) {
      first_sound = open_sound(data_dir);
#ifndef __EMSCRIPTEN__
      if (first_sound->voices) first_sound->voices->decode_early(first_frame_clips(assets, first));
#endif
    }
    std::optional<WindowState> kept = options.headless ? std::nullopt : load_window_state(data_dir);
    SdlBackend backend(assets, options.headless ? SdlBackend::Mode::offscreen : SdlBackend::Mode::window,
                       options.display, options.fullscreen || (kept && kept->fullscreen),
                       kept ? kept->size : Size{}, options.renderer);
    backend.use_early_pictures(std::move(early));
    log_line(run_summary(backend, backend.display_size()));
    log_line("Assets: " + asset_dir);
    std::string quit_how = "it could not start";
    if (!backend.ok()) code = 1;
    // Each start-over of the script begins the game again from here, in the same window.
    std::size_t next_op = 0;
    std::string folder = data_dir;
    std::optional<Size> over;  // the display of the start-over to begin with
    std::optional<MemoryPeak> memory;
    if (MemoryPeak::wanted()) memory.emplace();
    for (bool again = backend.ok(); again;) {
      again = false;
      if (over) {
        log_line("Starting over: display " + std::to_string(over->w) + "x" + std::to_string(over->h) + ", data folder " +
                 folder);
        backend.start_over(*over);
      }
      Engine engine(assets, backend, backend, options.seed.value_or(Random::varying_seed()));
      if (options.seed) engine.fix_seed(*options.seed);
      engine.set_data_dir(folder);
      engine.audio().set_trace(options.trace_sound);
      if (!options.headless) start_sound(engine, first_sound ? std::move(*first_sound) : open_sound(folder));
      first_sound.reset();
      try {
        start(engine);
      } catch (...) {
        if (!report_failure(std::current_exception(), "start-up")) throw;
        code = 1;
      }
      if (code == 0) {
        // The display library ends the process with exit() when its connection is lost:
        // the settings are still kept (the window's size is not, it has no window left).
        on_unexpected_exit([&engine] {
          log_line("Quit: the display connection was lost; saving what changed");
          try {
            engine.run_quit_handlers();
          } catch (...) {
          }
          start_log_file("", "");
        });
        Loop loop{engine, backend, options, {}, true, 0};
        if (memory) loop.memory = &*memory;
#ifdef __EMSCRIPTEN__
        if (script.ops.empty() && options.script.empty()) loop.run_in_browser();  // does not return
#endif
        code = script.ops.empty() && options.script.empty() ? loop.run_realtime() : loop.run_script(script, next_op);
        on_unexpected_exit(nullptr);
        quit_how = code == 1 ? "after a failure" : loop.quit_how;
        if (code == 0 && loop.start_over) {
          std::error_code ec;
          folder = std::filesystem::absolute(loop.start_over->text, ec).lexically_normal().string();
          if (auto no = make_private_dirs(folder)) log_line("Data folder: " + *no);
          over = loop.start_over->display;
          again = true;
        }
      }
      if (code != 1) end_cleanly(engine, backend, options, engine.data_dir());
      if (memory) memory->check(engine.screen() + " (its quit work)", engine.frame());
    }
    if (memory) memory->report();
    log_line("Quit: " + quit_how + ", exit code " + std::to_string(code));
  }
  TTF_Quit();
  SDL_Quit();
  start_log_file("", "");
  return code;
}

}  // namespace engine
