#include "screens.h"

#include <cstdio>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/screen_capture.h"
#include "engine/ui/ui.h"

namespace playtest {

Screens::Screens(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

// A match is taken once the board has some paint on it, the shop once its cards have popped in.
double Screens::SettleSeconds(Screen screen) {
  switch (screen) {
    case Screen::Match: return 8;
    case Screen::Shop: return 0.6;
    default: return 0.2;
  }
}

void Screens::AfterFrame(eng::Engine& engine, const Sight& sight, double now) {
  // The result is taken once its count-up is over and its buttons show.
  const Screen screen = sight.screen() == Screen::Result && !sight.ResultDone() ? Screen::Other : sight.screen();
  if (screen != showing_) {
    showing_ = screen;
    since_ = now;
  }
  if (screen == Screen::Splash || screen == Screen::Other || written_.count(screen) > 0) return;
  if (now - since_ < SettleSeconds(screen)) return;
  // The frame has been presented; draw it once more to read it back.
  if (auto* renderer = engine.Find<eng::Renderer>()) renderer->Draw();
  if (auto* ui = engine.Find<eng::Ui>()) ui->Draw();
  const auto path = folder_ / (std::string(NameOf(screen)) + ".png");
  if (!eng::ScreenCapture::WritePng(path)) std::fprintf(stderr, "playtest: could not write %s\n", path.c_str());
  written_.insert(screen);
}

}  // namespace playtest
