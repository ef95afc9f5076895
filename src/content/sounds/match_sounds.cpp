#include "content/sounds/match_sounds.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/sounds/instruments.h"
#include "content/sounds/sound_kit.h"
#include "engine/audio/filters.h"
#include "engine/audio/synth.h"

namespace content::sounds {

namespace synth = eng::synth;

namespace {

/// What makes one side's landing its own.
struct PlopVoice {
  float hz;           // the drop's pitch as it lands; it rises about half an octave
  float splash;       // how loud the splash is against the drop
  float splashTopHz;  // the splash's brightness
  std::uint64_t seed;
};

eng::Wave Plop(const PlopVoice& voice) {
  // The air pocket a drop leaves closes up, so its pitch bends up fast and settles.
  auto bend = [hz = voice.hz](float t) { return hz * (1 + 0.45f * (1 - std::exp(-t / 0.025f))); };
  eng::Wave drop = synth::Mix(GlideTone(0.2f, bend), GlideTone(0.2f, bend, 2), 0, 0.15f);
  drop = synth::Decay(synth::ApplyEnvelope(std::move(drop), {.attack = 0.004f}), 0.045f);

  eng::Wave body = Thump(voice.hz * 0.5f, voice.hz * 0.3f, 0.12f, 0.03f);
  eng::Wave splash = synth::Decay(Hush(0.34f, voice.seed, 500, voice.splashTopHz), 0.06f);
  splash = synth::ApplyEnvelope(std::move(splash), {.attack = 0.012f});

  eng::Wave plop = synth::Mix(std::move(drop), body, 0, 0.4f);
  plop = synth::Mix(std::move(plop), splash, 0.008f, voice.splash);
  return Finish(std::move(plop), kEffectPeakDb);
}

/// The major pentatonic steps above a root, in semitones, two octaves of them.
constexpr std::array<float, 11> kPentatonic{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

/// How far above the x2 sparkle a factor's sparkle sits: the factor's own ratio to 2 as an
/// interval, on the nearest pentatonic step, so any factor lands on a note that fits.
float SparkleLift(int factor) {
  float interval = 12 * std::log2(static_cast<float>(std::max(factor, 2)) / 2.0f);
  float nearest = kPentatonic.front();
  for (float step : kPentatonic) {
    if (std::abs(step - interval) < std::abs(nearest - interval)) nearest = step;
  }
  return nearest;
}

}  // namespace

eng::Wave BallLaunch() {
  eng::Wave body = synth::Sweep(110, 330, 0.2f);
  body = synth::Mix(std::move(body), synth::Sweep(220, 660, 0.2f), 0, 0.2f);
  body = synth::ApplyEnvelope(std::move(body), {.attack = 0.02f, .decay = 0.06f, .sustain = 0.6f, .release = 0.12f});
  eng::Wave air = Hush(0.16f, 11, 200, 1200);
  air = synth::ApplyEnvelope(std::move(air), {.attack = 0.03f, .decay = 0, .sustain = 1, .release = 0.12f});
  return Finish(synth::Mix(std::move(body), air, 0, 0.5f), kEffectPeakDb);
}

eng::Wave PlayerImpact() { return Plop({.hz = NoteHz(72), .splash = 0.3f, .splashTopHz = 3500, .seed = 21}); }

eng::Wave RivalImpact() { return Plop({.hz = NoteHz(65), .splash = 0.42f, .splashTopHz = 2600, .seed = 22}); }

eng::Wave BombBurst() {
  eng::Wave thump = Thump(130, 36, 0.6f, 0.14f);
  // Two passes make the boom's filter steep, so the burst is dark rather than hissing.
  eng::Wave boom = synth::LowPass(Hush(1.1f, 31, 40, 900), 900);
  boom = synth::Decay(synth::ApplyEnvelope(std::move(boom), {.attack = 0.006f}), 0.17f);
  eng::Wave crack = synth::Decay(Hush(0.2f, 32, 500, 2800), 0.035f);

  eng::Wave burst = synth::Mix(std::move(boom), thump, 0, 0.9f);
  burst = synth::Mix(std::move(burst), crack, 0, 0.35f);
  return Finish(std::move(burst), kEffectPeakDb, 0.003f, 0.05f);
}

eng::Wave MultiplierSparkle(int factor) {
  float root = 67 + SparkleLift(factor);  // x2 starts on G4
  eng::Wave sparkle = synth::Silence(0.7f);
  constexpr std::array<float, 5> kSteps{0, 4, 7, 12, 16};
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    float at = 0.055f * static_cast<float>(i);
    sparkle = synth::Mix(std::move(sparkle), Bell(NoteHz(root + kSteps[i]), 0.7f - at, 0.09f), at, 0.6f);
  }
  // A faint glide underneath carries the notes upward as one gesture.
  eng::Wave rise = synth::Sweep(NoteHz(root), NoteHz(root + 12), 0.3f);
  rise = synth::ApplyEnvelope(std::move(rise), {.attack = 0.05f, .decay = 0, .sustain = 1, .release = 0.2f});
  sparkle = synth::Mix(std::move(sparkle), rise, 0, 0.25f);
  return Finish(std::move(sparkle), kEffectPeakDb);
}

eng::Wave SpringBoing() {
  // The pitch jumps past its rest, then wobbles back toward it as the spring loses energy.
  auto bend = [](float t) {
    float rest = 190 * (1 + 0.5f * (1 - std::exp(-t / 0.03f)));
    float wobble = 0.16f * std::exp(-t / 0.22f) * std::sin(2 * std::numbers::pi_v<float> * 13 * t);
    return rest * (1 + wobble);
  };
  constexpr float kSeconds = 0.65f;
  eng::Wave boing = GlideTone(kSeconds, bend);
  boing = synth::Mix(std::move(boing), GlideTone(kSeconds, bend, 2), 0, 0.35f);
  boing = synth::Mix(std::move(boing), GlideTone(kSeconds, bend, 3), 0, 0.12f);
  boing = synth::Decay(synth::ApplyEnvelope(std::move(boing), {.attack = 0.006f}), 0.17f);
  return Finish(std::move(boing), kEffectPeakDb, 0.002f, 0.06f);
}

eng::Wave BlockPop() {
  auto bend = [](float t) { return 620 * (1 + 0.6f * (1 - std::exp(-t / 0.015f))); };
  eng::Wave pop = synth::Decay(synth::ApplyEnvelope(GlideTone(0.06f, bend), {.attack = 0.0015f}), 0.011f);
  return Finish(std::move(pop), kQuietPeakDb, 0.001f, 0.01f);
}

eng::Wave GoldTing() {
  eng::Wave ting = Bell(NoteHz(91), 0.35f, 0.07f);
  ting = synth::Mix(std::move(ting), Bell(NoteHz(96), 0.3f, 0.06f), 0.045f, 0.7f);
  return Finish(std::move(ting), kSoftPeakDb);
}

}  // namespace content::sounds
