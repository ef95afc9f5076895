#include "content/consoles/log_console.h"

#include "content/consoles/console_templates.h"
#include "content_fixture.h"
#include "support/log_capture.h"

namespace content_test {
namespace {

class LogConsoleTest : public ContentTest {
 protected:
  LogConsoleTest() {
    engine.Instantiate(*content::DebugConsoleTemplate());
    console = engine.FindObjectOfType<content::LogConsole>();
  }

  test::LogCapture log;  // keeps the lines off standard error
  content::LogConsole* console = nullptr;
};

// Each line shows as plain text on one line, in its level's colour, cut where the panel ends.
TEST_F(LogConsoleTest, ShowsTheLatestLinesOnePlainLineEach) {
  ASSERT_NE(console, nullptr);
  eng::Log::Info("first");
  eng::Log::Warning("<color=red>[QuibLoader] tagged</color>");
  eng::Log::Info("one\ntwo");
  eng::Log::Error(std::string(80, 'x'));
  engine.Frame();
  EXPECT_EQ(console->text->text(), "<color=#FFC93C>[QuibLoader] tagged</color>\none\n<color=#FF5470>" +
                                       std::string(47, 'x') + "\u2026</color>");

  console->object().SetActive(false);
  eng::Log::Info("unheard");
  console->object().SetActive(true);
  engine.Frame();
  EXPECT_EQ(console->text->text().find("unheard"), std::string::npos);
}

}  // namespace
}  // namespace content_test
