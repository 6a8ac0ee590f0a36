#pragma once
// Which SDL renderer a window gets. On a machine without a GPU the "accelerated"
// renderer is OpenGL on a software rasteriser, which costs several cores for what SDL's
// own software renderer draws on a fraction of one; a real GPU keeps the accelerated one.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RendererPick { automatic, software, accelerated };

// "auto", "software" or "accelerated"; nullopt for anything else.
std::optional<RendererPick> parse_renderer_pick(std::string_view text);

// Does this OpenGL renderer string name a rasteriser that runs on the CPU?
bool is_software_rasteriser(std::string_view gl_renderer);

struct RendererChoice {
  bool software = false;
  std::string reason;  // for the log
};

// Does the system show a GPU device at all (Linux: /dev/dri)? Elsewhere assumed so.
bool gpu_device_present();

// Whether the window may start on the software renderer without asking OpenGL: asked
// for, or no GPU device, so the accelerated renderer could only be a rasteriser (and
// starting it only to find that out costs tens of MiB that are never given back).
std::optional<RendererChoice> choose_before_probing(RendererPick option, const char* env, bool gpu_device);

// option: the command line's pick; env: the VRINDLA_RENDERER variable (may be null), read
// when the option is automatic; gl_renderer: what the accelerated renderer reported
// (empty when it could not be asked, or failed to start).
RendererChoice choose_renderer(RendererPick option, const char* env, std::string_view accelerated_driver,
                               std::string_view gl_renderer);

}  // namespace engine
