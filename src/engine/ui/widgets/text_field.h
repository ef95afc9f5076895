#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/selectable.h"

namespace eng::ui {

/// A one-line text entry. Pressing it gives it focus, which turns on the platform's text entry
/// (the on-screen keyboard on a phone) and shows a blinking caret after the text; typed text
/// is added at the end, Backspace takes off the last character (a whole UTF-8 sequence), and
/// Enter or a press elsewhere ends the edit. The text is shown as written, tags included.
class TextField : public Selectable, public SelectHandler {
 public:
  Ref<Label> textLabel;
  /// Shown instead of the text while it is empty.
  Ref<Label> placeholder;
  /// The most characters (code points) the text may hold; 0: no limit.
  int characterLimit = 0;
  Color caretColor{0.114f, 0.145f, 0.322f, 1};
  float caretWidth = 3;  // canvas units
  float caretBlinkSeconds = 1.0f;

  /// Raised with the text after each change by typing.
  Event<const std::string&> valueChanged;
  /// Raised with the text when an edit ends.
  Event<const std::string&> endEdit;

  const std::string& text() const { return text_; }
  /// Sets the text (cut to the limit) without raising `valueChanged`.
  void SetText(const std::string& text);
  bool focused() const { return focused_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Focus();
  void EndEdit();
  void ReadTyping();
  void ShowText();
  void PlaceCaret();
  bool Type(std::string_view typed);
  bool Erase();

  std::string text_;
  bool focused_ = false;
  float blink_ = 0;
  Ref<Image> caret_;
};

}  // namespace eng::ui
