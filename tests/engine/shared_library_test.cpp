#include "engine/shared_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/https.h"
#include "engine/print_sheet.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tls_test_server.h"

namespace {

constexpr char kMissing[] = "libvrindla-not-installed.so.7";

TEST(SharedLibrary, FindsFunctionsAndSaysWhatIsMissing) {
  engine::SharedLibrary maths("libm.so.6");
  double (*cosine)(double) = nullptr;
  maths.bind(cosine, "cos");
  ASSERT_TRUE(maths.ok()) << maths.error();
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

  // A miss leaves the pointer null, and the first miss is the one reported.
  void (*none)() = &std::abort;
  maths.bind(none, "vrindla_no_such_function");
  maths.bind(cosine, "vrindla_another_missing_one");
  EXPECT_EQ(none, nullptr);
  EXPECT_FALSE(maths.ok());
  EXPECT_NE(maths.error().find("libm.so.6 has no function vrindla_no_such_function"), std::string::npos) << maths.error();

  engine::SharedLibrary missing(kMissing);
  void (*anything)() = &std::abort;
  missing.bind(anything, "cos");
  EXPECT_EQ(anything, nullptr);
  EXPECT_NE(missing.error().find(std::string(kMissing) + " could not be loaded"), std::string::npos) << missing.error();
}

// Without its library, a report fails as any failed send does: one logged line, nothing
// sent, the program going on. A library that is there but is not libcurl fails the same.
TEST(SharedLibrary, AReportWithoutLibcurlFailsSoftly) {
  test_support::TempDir dir;
  test_support::TlsTestServer server{dir.path()};
  for (const char* library : {kMissing, "libm.so.6"}) {
    SCOPED_TRACE(library);
    test_support::LogCapture log;
    {
      engine::HttpsOptions options{server.certificate_file(), 10};
      options.library = library;
      engine::HttpsClient client(options);
      client.post(server.url("/err-handler/?"), "token=1&ex=4 - x");
      client.post(server.url("/err-handler/?"), "token=1&ex=4 - y");
      EXPECT_TRUE(client.wait_idle(10000));
    }
    EXPECT_EQ(log.count_containing({"https: POST to", "failed", library}), 2u);
    EXPECT_EQ(server.connections(), 0);
  }
}

TEST(SharedLibrary, ASheetWithoutCairoIsNotStartedAndWritesNothing) {
  test_support::TempDir dir;
  test_support::LogCapture log;
  const auto pdf = dir.path() / "sheet.pdf";
  {
    engine::PrintSheet sheet(pdf.string(), "regular.ttf", "bold.ttf", kMissing);
    EXPECT_FALSE(sheet.ok());
    // Drawing on a sheet that never started is harmless.
    sheet.rect(10, 10, 100, 50, engine::Colour{200, 0, 0}, 4);
    sheet.line({{0, 0}, {50, 50}}, engine::Colour{0, 0, 0}, 2, 5);
    sheet.text(20, 40, "Ahoj", 12, engine::Colour{0, 0, 0}, true, true);
    EXPECT_EQ(sheet.text_width("Ahoj", 12), 0.0f);
    EXPECT_FALSE(sheet.picture("any.png", 0, 0, 10, 10));
    sheet.new_page();
    EXPECT_FALSE(sheet.finish());
  }
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(log.count_containing({"Print sheet:", kMissing, "could not be loaded"}), 1u);
}

// cairo is unloaded after each sheet: the next one loads it afresh and is as good.
TEST(SharedLibrary, SheetsOneAfterAnotherEachLoadCairoAgain) {
  test_support::TempDir dir;
  const std::string fonts = engine::Assets::default_dir() + "/fonts/";
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const auto pdf = dir.path() / ("sheet" + std::to_string(k) + ".pdf");
    engine::PrintSheet sheet(pdf.string(), fonts + "Andika-Regular.ttf", fonts + "Andika-Bold.ttf");
    ASSERT_TRUE(sheet.ok());
    sheet.text(40, 60, "Obtahuj písmenka", 24, engine::Colour{0, 0, 0}, true, true);
    EXPECT_GT(sheet.text_width("Obtahuj", 12), 10.0f);
    ASSERT_TRUE(sheet.finish());
    std::ifstream in(pdf, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
  }
}

}  // namespace
