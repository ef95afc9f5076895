// Draws named shots of the game's models off screen and writes each to OUT/<name>.png, with the
// frame's draw calls and triangles. Usage: model_shots OUT [shot...]; no shot names: all of them.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/models/flags/flag_textures.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/resources/image_file.h"
#include "engine/render/resources/screen_capture.h"
#include "shot_scenes.h"

namespace {

// One picture to take: `name` is both the command line argument and the file name, the size is in
// pixels, and `build` fills a scene that is already open.
struct Shot {
  std::string name;
  int width;
  int height;
  std::function<void(eng::Engine&)> build;
};

std::vector<Shot> AllShots() {
  using content::LevelTheme;
  // A new picture needs only an entry here. The name "flags" is taken by the sheet that main
  // writes separately.
  return {
      {"match", 540, 960, [](eng::Engine& e) { shots::BuildMatch(e, LevelTheme::PalmIslands); }},
      {"wide", 1280, 720, [](eng::Engine& e) { shots::BuildMatch(e, LevelTheme::PalmIslands); }},
      {"level_lighthouse", 540, 960, [](eng::Engine& e) { shots::BuildMatch(e, LevelTheme::LighthouseRocks); }},
      {"level_sandbars", 540, 960, [](eng::Engine& e) { shots::BuildMatch(e, LevelTheme::Sandbars); }},
      {"wide_lighthouse", 1280, 720, [](eng::Engine& e) { shots::BuildMatch(e, LevelTheme::LighthouseRocks); }},
      {"wide_sandbars", 1280, 720, [](eng::Engine& e) { shots::BuildMatch(e, LevelTheme::Sandbars); }},
      {"win", 540, 960, shots::BuildWin},
      {"launchers", 960, 540, shots::BuildLaunchers},
      {"throw", 960, 540, shots::BuildThrow},
      {"buffs", 960, 540, shots::BuildBuffs},
      {"props", 1280, 540, shots::BuildProps},
      {"effects", 960, 540, shots::BuildEffects},
      {"icon", 256, 256, shots::BuildIcon},
  };
}

// Gives each shot its own engine, display and scene, so no objects carry over from the shot
// before. Returns whether the PNG was written.
bool Take(const Shot& shot, const std::filesystem::path& out) {
  eng::Engine engine({});
  auto& display = engine.Add(std::make_unique<eng::Display>(eng::DisplayConfig{.width = shot.width,
                                                                               .height = shot.height,
                                                                               .resizable = false,
                                                                               .offscreen = true,
                                                                               .samples = 4,
                                                                               .vsync = false}));
  display.Open();
  auto& renderer = engine.Add(std::make_unique<eng::Renderer>(display));
  engine.scenes().Register({"Shot", "", [](eng::Scene&) {}});
  // The scene must be open before `build` creates objects in it.
  engine.scenes().LoadNow("Shot");
  shot.build(engine);
  // Draws the state in which `build` left the scene; the capture and the statistics below both
  // rely on this draw.
  renderer.Draw();
  const auto path = out / (shot.name + ".png");
  const bool written = eng::ScreenCapture::WritePng(path);
  const eng::RenderStats& stats = renderer.stats();
  std::printf("%-18s %4dx%-4d draws %3d (shadow %3d)  instances %5d  triangles %7lld  %s\n", shot.name.c_str(),
              shot.width, shot.height, stats.drawCalls, stats.shadowDrawCalls, stats.instances, stats.triangles,
              written ? path.c_str() : "NOT WRITTEN");
  // Comes last because `stats` refers into the renderer, which has to be alive until the line is
  // printed.
  engine.Shutdown();
  return written;
}

/// Every flag side by side, on a card-coloured strip.
bool WriteFlags(const std::filesystem::path& out) {
  eng::Engine engine({});
  const int count = content::FlagCount();
  const int cell = 110;
  eng::Image sheet;
  sheet.width = cell * count;
  sheet.height = 80;
  sheet.channels = 4;
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4, 0);
  // Fills the sheet with the opaque background first, since the flags are blended over it.
  for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
    sheet.pixels[i] = 0x2a;
    sheet.pixels[i + 1] = 0x35;
    sheet.pixels[i + 2] = 0x6a;
    sheet.pixels[i + 3] = 0xff;
  }
  for (int index = 0; index < count; ++index) {
    auto flag = content::FlagTexture(index);
    // A flag must fit its cell: at most 103 pixels wide after the margin of 7, and 72 high below
    // the margin of 8. A larger one would write outside its own cell.
    for (int y = 0; y < flag->height(); ++y) {
      for (int x = 0; x < flag->width(); ++x) {
        const eng::Color c = flag->GetPixel(x, y);
        // The first pixel of flag 1 lies in row 8, column 110 + 7 = 117.
        const int at = (8 + y) * sheet.width + index * cell + 7 + x;
        auto* p = &sheet.pixels[static_cast<std::size_t>(at) * 4];
        // Blends by the flag's alpha: a full channel at alpha 0.5 over 0x2a (42) gives 127.5 + 21
        // = 148.5, stored as 148. The sheet's own alpha stays at 0xff.
        for (int k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>((c[k] * c.a + p[k] / 255.0f * (1 - c.a)) * 255);
      }
    }
  }
  return eng::ImageFile::WritePng(out / "flags.png", sheet);
}

}  // namespace

// Exits with 0 when everything asked for was written, 1 when a picture failed and 2 without an
// output folder.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: model_shots OUT [shot...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  // With only OUT given this is empty, which selects every shot and the flags.
  std::vector<std::string> wanted(argv + 2, argv + argc);
  bool ok = true;
  for (const Shot& shot : AllShots()) {
    // Take stands before `ok` in the condition, so a failed shot does not keep the later ones from
    // being drawn.
    if (wanted.empty() || std::find(wanted.begin(), wanted.end(), shot.name) != wanted.end())
      ok = Take(shot, out) && ok;
  }
  if (wanted.empty() || std::find(wanted.begin(), wanted.end(), "flags") != wanted.end()) ok = WriteFlags(out) && ok;
  return ok ? 0 : 1;
}
