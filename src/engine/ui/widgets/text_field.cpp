/*
 * Gaining focus turns on text entry and claims the selection; from then on each frame reads typed
 * input, edits the stored UTF-8 text at its end and places the caret. Enter, deselection,
 * disabling and loss of interactability all meet in EndEdit, which raises `endEdit` once per
 * focus. The stored text is kept valid UTF-8, because the counting and erasing steps rely on it.
 */
#include "engine/ui/widgets/text_field.h"

#include <utf8.h>

#include <cmath>
#include <iterator>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace eng::ui {
namespace {

// Needs valid UTF-8, since utf8::distance throws on a broken sequence; callers mend the text
// first.
std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(utf8::distance(text.begin(), text.end()));
}

/// The text cut to `limit` code points (0: no limit), with broken UTF-8 mended.
std::string Limited(const std::string& text, int limit) {
  std::string valid = utf8::replace_invalid(text);
  if (limit <= 0 || CodePoints(valid) <= static_cast<std::size_t>(limit)) return valid;
  auto end = valid.begin();
  utf8::advance(end, limit, valid.end());
  return std::string(valid.begin(), end);
}

}  // namespace

void TextField::SetText(const std::string& text) {
  text_ = Limited(text, characterLimit);
  ShowText();
}

void TextField::OnSelect() {
  if (IsInteractable()) Focus();
}

void TextField::OnDeselect() { EndEdit(); }

void TextField::Focus() {
  if (focused_) return;
  // Set before the selection changes, so that a selection callback leading back here stops at the
  // guard above.
  focused_ = true;
  blink_ = 0;
  if (Ui* ui = engine().Find<Ui>()) {
    if (ui->input()) ui->input()->SetTextEntry(true);
    if (ui->events().selected() != &object()) ui->events().SetSelected(&object());
  }
  ShowText();
}

void TextField::EndEdit() {
  if (!focused_) return;
  // Cleared first for the same reason as in Focus: a deselection that calls EndEdit again finds
  // nothing to do, and `endEdit` is not raised twice.
  focused_ = false;
  if (Ui* ui = engine().Find<Ui>()) {
    if (ui->input()) ui->input()->SetTextEntry(false);
    if (ui->events().selected() == &object()) ui->events().SetSelected(nullptr);
  }
  ShowText();
  endEdit.Raise(text_);
}

void TextField::OnDisable() {
  Selectable::OnDisable();
  EndEdit();
}

void TextField::OnFrame() {
  Selectable::OnFrame();
  if (!focused_) return;
  if (!IsInteractable()) {
    EndEdit();
    return;
  }
  ReadTyping();
  // Enter, or a `valueChanged` listener, may have ended the edit during ReadTyping; placing the
  // caret now would show it again after ShowText hid it.
  if (!focused_) return;
  blink_ += engine().time().unscaledDelta();
  PlaceCaret();
}

void TextField::ReadTyping() {
  Ui* ui = engine().Find<Ui>();
  UiInput* input = ui ? ui->input() : nullptr;
  if (!input) return;
  const bool changed = Type(input->text());
  if (changed) {
    blink_ = 0;
    ShowText();
    valueChanged.Raise(text_);
  }
  // Checked after the typed text, so characters that arrive in the same frame as Enter are kept
  // and `valueChanged` comes before `endEdit`.
  if (input->KeyPressed(Key::Enter)) EndEdit();
}

bool TextField::Type(std::string_view typed) {
  std::string valid = utf8::replace_invalid(std::string(typed));
  // The count follows each edit instead of being taken anew. With a limit of 3 and the text "ab",
  // typing "c", Backspace, "d", "e" moves it 3, 2, 3 and then stops at "e", leaving "abd".
  std::size_t count = CodePoints(text_);
  bool changed = false;
  for (auto at = valid.begin(); at != valid.end();) {
    auto start = at;
    char32_t code = static_cast<char32_t>(utf8::next(at, valid.end()));
    if (code == '\b') {
      if (Erase()) {
        --count;
        changed = true;
      }
      continue;
    }
    if (code < 0x20 || code == 0x7f) continue;  // controls, newlines among them
    if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
    text_.append(start, at);
    ++count;
    changed = true;
  }
  return changed;
}

bool TextField::Erase() {
  if (text_.empty()) return false;
  auto end = text_.end();
  // Steps back over continuation bytes to the start of the last code point, so a two-byte letter
  // goes as a whole.
  utf8::prior(end, text_.begin());
  text_.erase(end, text_.end());
  return true;
}

void TextField::ShowText() {
  if (textLabel) {
    textLabel->richText = false;
    textLabel->SetText(text_);
  }
  if (placeholder) placeholder->object().SetActive(text_.empty());
  if (caret_) caret_->object().SetActive(focused_);
}

void TextField::PlaceCaret() {
  if (!textLabel) return;
  if (!caret_) {
    SceneObject& made = CreateElement("Caret", &textLabel->transform());
    caret_ = &made.AddComponent<Image>();
    caret_->raycastTarget = false;
  }
  const TextLayout* layout = textLabel->layout();
  Ui* ui = engine().Find<Ui>();
  if (!layout || !ui) return;
  FontMetrics metrics = ui->fonts().Metrics(textLabel->typeface);
  float size = layout->fontSize;
  auto* rect = caret_->GetComponent<RectTransform>();
  Rect area = GeometryOf(textLabel->transform()).rect;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0, 0};
  rect->sizeDelta = {caretWidth, (metrics.ascender - metrics.descender) * size * 0.8f};
  // The anchors sit at the lower left corner of the label's rectangle, so subtracting `area.min`
  // turns the layout's end point into an offset from that corner.
  rect->anchoredPosition = layout->end - area.min + Vec2(caretWidth * 0.5f, metrics.descender * size * 0.7f);
  caret_->color = caretColor;
  caret_->cornerRadius = caretWidth * 0.5f;
  // Lit for the first half of each period: with a period of 1, a `blink_` of 0.3 or 1.2 shows the
  // caret and 0.7 hides it. A period of zero or less keeps it lit and never reaches fmod.
  bool lit = caretBlinkSeconds <= 0 || std::fmod(blink_, caretBlinkSeconds) < caretBlinkSeconds * 0.5f;
  caret_->object().SetActive(lit);
}

}  // namespace eng::ui
