/*
 * Settles whether a window draws in software or on an accelerated renderer, with a reason for the
 * log. choose_before_probing answers first, from the request and the GPU check; on nullopt the
 * caller starts the accelerated renderer and hands what it reports to choose_renderer. In both,
 * the command line outranks the environment variable, which outranks detection.
 */
#include "engine/sdl/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace engine {

std::optional<RendererPick> parse_renderer_pick(std::string_view text) {
  if (text == "auto") return RendererPick::automatic;
  if (text == "software") return RendererPick::software;
  if (text == "accelerated") return RendererPick::accelerated;
  return std::nullopt;
}

bool is_software_rasteriser(std::string_view gl_renderer) {
  std::string lower(gl_renderer);
  // tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 5> names{"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};
  return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return lower.find(n) != std::string::npos; });
}

bool gpu_device_present() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  // With ec, a missing /dev/dri gives an empty loop, and so false, instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    // rfind at position 0 is a prefix test: "card0" and "renderD128" count, "by-path" does not.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

std::optional<RendererChoice> choose_before_probing(RendererPick option, const char* env, bool gpu_device) {
  // The made-up driver name only gets past the empty-driver test; this result is used only when
  // the option or variable decided it.
  RendererChoice asked = choose_renderer(option, env, "accelerated", "");
  // An unrecognised variable counts as automatic, so detection still runs.
  if (option != RendererPick::automatic || (env && parse_renderer_pick(env).value_or(RendererPick::automatic) !=
                                                         RendererPick::automatic))
    return asked;
  if (!gpu_device) return RendererChoice{true, "no GPU device"};
  return std::nullopt;
}

RendererChoice choose_renderer(RendererPick option, const char* env, std::string_view accelerated_driver,
                               std::string_view gl_renderer) {
  if (option == RendererPick::software) return {true, "asked for with --renderer"};
  if (option == RendererPick::accelerated) return {false, "asked for with --renderer"};
  if (env && *env) {
    auto from_env = parse_renderer_pick(env);
    if (from_env == RendererPick::software) return {true, "asked for with VRINDLA_RENDERER"};
    if (from_env == RendererPick::accelerated) return {false, "asked for with VRINDLA_RENDERER"};
  }
  if (accelerated_driver.empty()) return {true, "no accelerated renderer started"};
  // An empty gl_renderer matches no name, so a driver without an OpenGL string stays accelerated.
  if (is_software_rasteriser(gl_renderer))
    return {true, std::string(accelerated_driver) + " runs on " + std::string(gl_renderer) + ", a software rasteriser"};
  std::string on = gl_renderer.empty() ? std::string() : " on " + std::string(gl_renderer);
  return {false, std::string(accelerated_driver) + on};
}

}  // namespace engine
