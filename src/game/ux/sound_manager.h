#pragma once

#include "engine/scene/event.h"

namespace game {

/// The sound and vibration switches of the settings window, held for the run. The vibration
/// switch is the haptics' global gate; the sound switch only keeps its value, and the settings
/// window's events decide what it mutes. The default screens load the stored switches at the
/// end of start-up; until then sound reads on and vibration off.
class SoundManager {
 public:
  static bool OnMusic();
  /// Stores the value and logs it.
  static void OnMusic(bool value);
  static bool OnVibration();
  /// Stores the value and sets the haptics' global switch to it.
  static void OnVibration(bool value);
  /// Kept for callers; nothing reads or writes it after start.
  static bool& OnSounds();
  /// Kept for callers; never raised.
  static eng::Event<bool>& OnMusicUpdate();
  static void Init() {}
};

}  // namespace game
