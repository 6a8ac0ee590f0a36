// Which renderer a window gets: the software one when the accelerated one is a CPU
// rasteriser, the accelerated one on a GPU, and the option or variable over both.
#include "engine/sdl/renderer_choice.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RendererChoice, ASoftwareRasteriserReportedAsAcceleratedGivesTheSoftwareRenderer) {
  for (const char* gl : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast", "Software Rasterizer",
                         "Google SwiftShader"}) {
    RendererChoice c = choose_renderer(RendererPick::automatic, nullptr, "opengl", gl);
    EXPECT_TRUE(c.software) << gl;
    EXPECT_NE(c.reason.find(gl), std::string::npos) << c.reason;
  }
}

TEST(RendererChoice, ARealGpuKeepsTheAcceleratedRenderer) {
  for (const char* gl : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)",
                         "NVIDIA GeForce GTX 1050/PCIe/SSE2"}) {
    EXPECT_FALSE(choose_renderer(RendererPick::automatic, nullptr, "opengl", gl).software) << gl;
    EXPECT_FALSE(choose_renderer(RendererPick::automatic, "", "opengl", gl).software) << gl;
  }
  // A driver that cannot be asked for its rasteriser (not OpenGL) is taken at its word.
  EXPECT_FALSE(choose_renderer(RendererPick::automatic, nullptr, "direct3d11", "").software);
  EXPECT_TRUE(choose_renderer(RendererPick::automatic, nullptr, "", "").software);
}

TEST(RendererChoice, TheOptionOverridesTheVariableAndTheVariableTheDetection) {
  struct Case {
    RendererPick option;
    const char* env;
    const char* gl;
    bool software;
  } cases[] = {
      {RendererPick::accelerated, nullptr, "llvmpipe", false},
      {RendererPick::software, nullptr, "NVIDIA GeForce", true},
      {RendererPick::accelerated, "software", "llvmpipe", false},
      {RendererPick::software, "accelerated", "NVIDIA GeForce", true},
      {RendererPick::automatic, "accelerated", "llvmpipe", false},
      {RendererPick::automatic, "software", "NVIDIA GeForce", true},
      {RendererPick::automatic, "auto", "llvmpipe", true},
      {RendererPick::automatic, "nonsense", "NVIDIA GeForce", false},
  };
  for (const Case& c : cases) {
    RendererChoice got = choose_renderer(c.option, c.env, "opengl", c.gl);
    EXPECT_EQ(got.software, c.software) << (c.env ? c.env : "-") << " " << c.gl;
    EXPECT_FALSE(got.reason.empty());
  }
  EXPECT_EQ(parse_renderer_pick("software"), RendererPick::software);
  EXPECT_EQ(parse_renderer_pick("auto"), RendererPick::automatic);
  EXPECT_EQ(parse_renderer_pick("gpu"), std::nullopt);
}

}  // namespace
