/*
 * Gathers SDL events and injected ones into the state that the game reads during one frame. SDL
 * events are translated into pending entries: window entries act at once, while pointer, key and
 * text entries wait in `pending_`. `BeginFrame` clears what the last frame left, polls, applies
 * the queue in order and only then updates the attached action maps, so queries made by their
 * listeners show the state at the end of the frame. When SDL video is not running, injected events
 * are the only source and take the same path.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/input/input_actions.h"
#include "engine/input/key_map.h"
#include "engine/render/display.h"

namespace eng {

namespace detail {
/// An event read or injected, waiting for the frame (or, for window events, the next poll).
struct PendingInput {
  enum class Kind { Pointer, Key, Text, Close, Minimized, Resized };
  Kind kind;
  PointerEvent pointer{};
  Key key = Key::Unknown;
  bool on = false;  // key down, or minimised
  std::string text{};
  int width = 0, height = 0;
  // Window kinds do not wait for `BeginFrame`: `Take` and `Poll` use this test to apply them and
  // to keep the other kinds queued.
  bool window() const { return kind == Kind::Close || kind == Kind::Minimized || kind == Kind::Resized; }
};
}  // namespace detail

namespace {

constexpr auto kKeys = static_cast<std::size_t>(Key::Count);

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

Display* FindDisplay() { return Engine::Exists() ? Engine::Current().Find<Display>() : nullptr; }

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

/// Window points to drawable pixels with the origin at the bottom left.
struct WindowScale {
  float scaleX = 1, scaleY = 1;
  int pixelWidth = 0, pixelHeight = 0;

  explicit WindowScale(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0) SDL_GetWindowSize(window, &pixelWidth, &pixelHeight);
    if (width > 0 && height > 0) {
      scaleX = static_cast<float>(pixelWidth) / static_cast<float>(width);
      scaleY = static_cast<float>(pixelHeight) / static_cast<float>(height);
    }
  }
  // SDL counts y down from the top. In a 400x300 window with an 800x600 drawable both scales are
  // 2, so (10, 20) becomes (20, 599 - 40) = (20, 559).
  Vec2 FromPoints(int x, int y) const {
    return {static_cast<float>(x) * scaleX, static_cast<float>(pixelHeight - 1) - static_cast<float>(y) * scaleY};
  }
  // Takes fractions of the window, y again from the top: (0.25, 0.75) on 800x600 pixels gives
  // (200, 150).
  Vec2 FromNormalized(float x, float y) const {
    return {x * static_cast<float>(pixelWidth), (1.0f - y) * static_cast<float>(pixelHeight)};
  }
};

using Pending = detail::PendingInput;
Pending Pointer(PointerEvent event) { return {.kind = Pending::Kind::Pointer, .pointer = event}; }
Pending KeyEvent(Key key, bool down) { return {.kind = Pending::Kind::Key, .key = key, .on = down}; }
Pending Text(std::string text) { return {.kind = Pending::Kind::Text, .text = std::move(text)}; }
Pending Close() { return {.kind = Pending::Kind::Close}; }
Pending Minimized(bool minimized) { return {.kind = Pending::Kind::Minimized, .on = minimized}; }
Pending Resize(int width, int height) { return {.kind = Pending::Kind::Resized, .width = width, .height = height}; }

}  // namespace

Input::Input() : held_(kKeys), pressed_(kKeys), released_(kKeys) {
  // On phones the back key must reach the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

Input::~Input() {
  // Maps can outlive this object; without the reset their destructor and `Disable` would call
  // `Detach` on a dead `Input`.
  for (InputActionMap* map : maps_) map->input_ = nullptr;
}

void Input::BeginFrame() {
  ResetFrameState();
  Poll();
  // Taking the queue out leaves `pending_` empty, so events that a listener injects during the map
  // updates wait for the next frame.
  auto events = std::exchange(pending_, {});
  for (const Pending& event : events) {
    if (event.kind == Pending::Kind::Pointer) ApplyPointer(event.pointer);
    if (event.kind == Pending::Kind::Key) ApplyKey(event.key, event.on);
    // Erasing belongs in the typed text, so that several presses in one frame all count and
    // keep their order with the characters around them.
    if (event.kind == Pending::Kind::Key && event.on && event.key == Key::Backspace && textEntry_) text_ += '\b';
    if (event.kind == Pending::Kind::Text && textEntry_) text_ += event.text;
  }
  // A map may be enabled or disabled by a listener of another; only those still attached run.
  auto maps = maps_;
  // The loop walks a copy because `Attach` and `Detach` change `maps_`. The lookup compares
  // pointers only, so a map destroyed by an earlier listener is skipped without being touched, and
  // one attached during the loop gets its first update next frame.
  for (InputActionMap* map : maps) {
    if (std::find(maps_.begin(), maps_.end(), map) != maps_.end()) map->Update(*this);
  }
}

// Held keys, the pointer position and the primary pointer carry over; only what describes a single
// frame is cleared.
void Input::ResetFrameState() {
  pointerPressed_ = pointerReleased_ = false;
  pointerDelta_ = {0, 0};
  pointerEvents_.clear();
  primaryEvents_.clear();
  std::fill(pressed_.begin(), pressed_.end(), false);
  std::fill(released_.begin(), released_.end(), false);
  text_.clear();
}

void Input::Poll() {
  // Window events queued by injection take effect now; the rest wait for the frame.
  std::erase_if(pending_, [&](const Pending& event) {
    if (event.window()) ApplyWindow(event);
    return event.window();
  });
  if (!VideoRunning()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) TakeSdlEvent(&event);
}

void Input::WaitForEvents(double seconds) {
  // The product is cut to whole milliseconds: 0.0165 gives 16, and a negative time gives 0, a wait
  // that returns at once.
  int milliseconds = std::max(0, static_cast<int>(seconds * 1000.0));
  if (!VideoRunning()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    Poll();
    return;
  }
  SDL_Event event;
  // This call removes the event from SDL's queue, so it has to be taken here; `Poll` then reads
  // the rest.
  if (SDL_WaitEventTimeout(&event, milliseconds)) TakeSdlEvent(&event);
  Poll();
}

void Input::Take(Pending event) {
  if (event.window()) {
    ApplyWindow(event);
  } else {
    pending_.push_back(std::move(event));
  }
}

// Gives a finger a small id for as long as it is down. With 1 and 2 in use, lifting the first
// frees 1 for the next finger. A move or lift of a finger whose press was not seen returns -1 and
// is dropped by the caller.
int Input::FingerId(std::int64_t finger, bool down) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](auto& entry) { return entry.first == finger; });
  if (it != fingers_.end()) return it->second;
  if (!down) return -1;
  int id = 1;  // the smallest free touch id
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& entry) { return entry.second == id; })) ++id;
  fingers_.emplace_back(finger, id);
  return id;
}

void Input::TakeSdlEvent(const void* sdlEvent) {
  const auto& event = *static_cast<const SDL_Event*>(sdlEvent);
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Take(Close()); break;
    case SDL_APP_WILLENTERBACKGROUND: Take(Minimized(true)); break;
    case SDL_APP_DIDENTERFOREGROUND: Take(Minimized(false)); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Take(Close()); break;
        case SDL_WINDOWEVENT_MINIMIZED: Take(Minimized(true)); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Take(Minimized(false)); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: Take(Resize(event.window.data1, event.window.data2)); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's copies of them as mouse events are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Take(Pointer({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                    WindowScale(event.button.windowID).FromPoints(event.button.x, event.button.y), 0}));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Take(Pointer({PointerEvent::Kind::Move,
                    WindowScale(event.motion.windowID).FromPoints(event.motion.x, event.motion.y), 0}));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The reverse case: touches that SDL makes up from the mouse would double the mouse events.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (id < 0) break;
      auto kind = event.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                  : event.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                               : PointerEvent::Kind::Move;
      // The finger is forgotten only after the lookup above, so the lift still carries its id.
      if (kind == PointerEvent::Kind::Up) {
        std::erase_if(fingers_, [&](auto& entry) { return entry.first == event.tfinger.fingerId; });
      }
      Take(Pointer({kind, WindowScale(event.tfinger.windowID).FromNormalized(event.tfinger.x, event.tfinger.y), id}));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) {
        // A held backspace goes on erasing; other repeats are not new presses.
        if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) Take(Text("\b"));
        break;
      }
      Take(KeyEvent(KeyFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN));
      break;
    case SDL_TEXTINPUT: Take(Text(event.text.text)); break;
    default: break;
  }
}

void Input::ApplyWindow(const Pending& event) {
  if (event.kind == Pending::Kind::Close) {
    closeRequested_ = true;
  } else if (event.kind == Pending::Kind::Minimized) {
    SetMinimized(event.on);
  } else if (event.kind == Pending::Kind::Resized) {
    int width = event.width;
    int height = event.height;
    // The display adjusts first, and listeners then get the size it reports; without an open
    // display they get the event's own size.
    if (Display* display = FindDisplay(); display && display->open()) {
      display->OnResized(width, height);
      width = display->width();
      height = display->height();
    }
    windowResized.Raise(width, height);
  }
}

void Input::SetMinimized(bool minimized) {
  // Minimising and going to the background can both report the same state; listeners hear only of
  // changes.
  if (minimized_ == minimized) return;
  minimized_ = minimized;
  if (Display* display = FindDisplay()) display->SetMinimized(minimized);
  windowMinimized.Raise(minimized);
}

// Every event goes to `pointerEvents_`, but only those of the primary pointer reach the end and
// `primaryEvents_`. If fingers 1 and 2 are down and 1 lifts, 2 does not take over: its moves and
// lift are ignored, and it has to press again.
void Input::ApplyPointer(const PointerEvent& event) {
  pointerEvents_.push_back(event);
  switch (event.kind) {
    case PointerEvent::Kind::Down:
      if (primaryId_ >= 0) return;  // a second finger
      primaryId_ = event.id;
      pointerHeld_ = pointerPressed_ = true;
      break;
    case PointerEvent::Kind::Move:
      // The held pointer drags; with nothing held, the mouse hovers.
      if (primaryId_ != event.id && !(primaryId_ < 0 && event.id == 0)) return;
      // Adds up over the frame: from x 10, moves to 14 and then 20 give 4 + 6 = 10.
      pointerDelta_ += event.position - pointerPosition_;
      break;
    case PointerEvent::Kind::Up:
      if (primaryId_ != event.id) return;
      primaryId_ = -1;
      pointerHeld_ = false;
      pointerReleased_ = true;
      break;
  }
  pointerPosition_ = event.position;
  primaryEvents_.push_back(event);
}

void Input::ApplyKey(Key key, bool down) {
  // `Key::Count` would index past the end of the flag vectors, which hold one entry per key below
  // it.
  if (key == Key::Unknown || key == Key::Count) return;
  auto index = Index(key);
  if (held_[index] == down) return;  // a repeat, or a release of a key held before we looked
  // A press and release within one frame set both frame flags and leave the key not held.
  held_[index] = down;
  (down ? pressed_ : released_)[index] = true;
}

bool Input::KeyHeld(Key key) const { return key < Key::Count && held_[Index(key)]; }
bool Input::KeyPressed(Key key) const { return key < Key::Count && pressed_[Index(key)]; }
bool Input::KeyReleased(Key key) const { return key < Key::Count && released_[Index(key)]; }

void Input::SetTextEntry(bool on) {
  // Set even without SDL video, so that injected text is gathered there too.
  textEntry_ = on;
  if (!VideoRunning()) return;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void Input::InjectPointer(PointerEvent event) { pending_.push_back(Pointer(event)); }
void Input::InjectKey(Key key, bool down) { pending_.push_back(KeyEvent(key, down)); }
void Input::InjectText(std::string text) { pending_.push_back(Text(std::move(text))); }
void Input::InjectClose() { pending_.push_back(Close()); }
void Input::InjectMinimized(bool minimized) { pending_.push_back(Minimized(minimized)); }
void Input::InjectResize(int width, int height) { pending_.push_back(Resize(width, height)); }

void Input::Attach(InputActionMap& map) {
  // A map listed twice would be updated twice in a frame. The pointers are not owned.
  if (std::find(maps_.begin(), maps_.end(), &map) == maps_.end()) maps_.push_back(&map);
}

void Input::Detach(InputActionMap& map) { std::erase(maps_, &map); }

}  // namespace eng
