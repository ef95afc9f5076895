/*
 * Breaks characters into lines and then places the lines in an area. LineBreaker measures with the
 * font's advances and leaves pens relative to the line's start; LayOutText adds alignment and
 * baselines; LayOutTextToFit repeats the whole at smaller sizes to find one that fits. Font
 * metrics are in ems and everything placed is in the area's units, so metrics are multiplied by
 * the font size.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

namespace eng::ui {
namespace {

constexpr float kSlack = 0.01f;  // rounding room when comparing with the area

struct Line {
  std::vector<PlacedChar> chars;  // pen.x from the line's start
  float width = 0;                // up to the end of its last visible character
  float penEnd = 0;               // up to the end of everything, trailing spaces too
};

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t' || code == 0x3000; }

// Good for one Run, which moves the lines out. It holds references, so its arguments must outlive
// it.
class LineBreaker {
 public:
  LineBreaker(FontLibrary& fonts, const std::vector<StyledChar>& chars, const TextSettings& settings, float width)
      : fonts_(fonts), chars_(chars), settings_(settings), width_(width) {}

  std::vector<Line> Run() {
    for (std::size_t i = 0; i < chars_.size(); ++i) {
      char32_t code = chars_[i].code;
      // A newline gets no PlacedChar, so the indices in a layout can skip.
      if (code == U'\n') {
        Finish();
        continue;
      }
      float advance = fonts_.Advance(settings_.typeface, code) * settings_.fontSize;
      // Spaces never cause a break, so they may hang past the edge, and the first character of a
      // line stays however wide it is.
      if (settings_.wrap && !IsSpace(code) && !line_.chars.empty() && line_.penEnd + advance > width_ + kSlack) {
        Wrap();
      }
      line_.chars.push_back({i, {line_.penEnd, 0}});
      line_.penEnd += advance;
      if (!IsSpace(code)) line_.width = line_.penEnd;
    }
    // Runs for empty text too, so there is at least one line and `lines.size() - 1` below cannot
    // wrap around.
    Finish();
    return std::move(lines_);
  }

 private:
  void Finish() {
    lines_.push_back(std::move(line_));
    line_ = {};
  }

  /// Breaks after the line's last space, carrying the word after it to a new line; with no
  /// space, breaks here.
  void Wrap() {
    // With a width of 50 and advances of 10, "ab cdef" breaks at 'e': "cd" moves to pens 0 and 10
    // of the new line, and "ab " keeps a width of 20.
    auto space = std::find_if(line_.chars.rbegin(), line_.chars.rend(),
                              [&](const PlacedChar& placed) { return IsSpace(chars_[placed.index].code); });
    std::vector<PlacedChar> carried;
    if (space != line_.chars.rend()) {
      // base() points just after the space found, so the space stays on the old line.
      auto firstCarried = space.base();
      carried.assign(firstCarried, line_.chars.end());
      line_.chars.erase(firstCarried, line_.chars.end());
      line_.width = 0;
      for (const auto& placed : line_.chars) {
        if (!IsSpace(chars_[placed.index].code)) {
          line_.width =
              placed.pen.x + fonts_.Advance(settings_.typeface, chars_[placed.index].code) * settings_.fontSize;
        }
      }
    }
    Finish();
    for (auto& placed : carried) {
      placed.pen.x = line_.penEnd;
      line_.penEnd += fonts_.Advance(settings_.typeface, chars_[placed.index].code) * settings_.fontSize;
      line_.chars.push_back(placed);
      line_.width = line_.penEnd;
    }
  }

  FontLibrary& fonts_;
  const std::vector<StyledChar>& chars_;
  const TextSettings& settings_;
  float width_;
  std::vector<Line> lines_;
  Line line_;
};

}  // namespace

TextLayout LayOutText(FontLibrary& fonts, const std::vector<StyledChar>& chars, const TextSettings& settings,
                      const Rect& area) {
  std::vector<Line> lines = LineBreaker(fonts, chars, settings, area.width()).Run();
  FontMetrics metrics = fonts.Metrics(settings.typeface);
  const float size = settings.fontSize;
  const float lineHeight = metrics.lineHeight * size * settings.lineSpacing;
  // For ascender 0.8, descender -0.2, line height 1.2, size 10, spacing 1 and three lines this is
  // 10 + 24 = 34; centred on y 50, the top is 67 and the baselines 59, 47 and 35.
  const float blockHeight =
      (metrics.ascender - metrics.descender) * size + lineHeight * static_cast<float>(lines.size() - 1);

  float top = area.max.y;
  if (settings.valign == VAlign::Middle) top = area.center().y + blockHeight * 0.5f;
  if (settings.valign == VAlign::Bottom) top = area.min.y + blockHeight;

  TextLayout layout;
  layout.fontSize = size;
  layout.lineCount = static_cast<int>(lines.size());
  float baseline = top - metrics.ascender * size;
  for (const Line& line : lines) {
    float start = area.min.x;
    if (settings.align == HAlign::Center) start = area.center().x - line.width * 0.5f;
    if (settings.align == HAlign::Right) start = area.max.x - line.width;
    for (const PlacedChar& placed : line.chars)
      layout.chars.push_back({placed.index, {start + placed.pen.x, baseline}});
    layout.extent.x = std::max(layout.extent.x, line.width);
    // Each line overwrites this, so the last one's stays.
    layout.end = {start + line.penEnd, baseline};
    baseline -= lineHeight;
  }
  layout.extent.y = blockHeight;
  layout.fits = layout.extent.x <= area.width() + kSlack && layout.extent.y <= area.height() + kSlack;
  return layout;
}

TextLayout LayOutTextToFit(FontLibrary& fonts, const std::vector<StyledChar>& chars, const TextSettings& settings,
                           const Rect& area, float minFontSize) {
  TextLayout best = LayOutText(fonts, chars, settings, area);
  if (best.fits || minFontSize >= settings.fontSize) return best;
  // Fitting only gets easier as the size drops, so halve the range a few times.
  TextSettings trial = settings;
  float low = minFontSize;
  float high = settings.fontSize;
  trial.fontSize = low;
  best = LayOutText(fonts, chars, trial, area);
  // Even the smallest size overflows; it is returned with `fits` false.
  if (!best.fits) return best;
  // Throughout, `low` fits, `high` does not, and `best` is the layout at `low`. From 10 to 24 the
  // first trial is 17, and eight halvings leave a gap of about 0.05.
  for (int step = 0; step < 8; ++step) {
    trial.fontSize = (low + high) * 0.5f;
    TextLayout layout = LayOutText(fonts, chars, trial, area);
    if (layout.fits) {
      low = trial.fontSize;
      best = std::move(layout);
    } else {
      high = trial.fontSize;
    }
  }
  return best;
}

}  // namespace eng::ui
