/*
 * Filters a wave sample by sample through a second-order recursive filter, whose coefficients
 * `LowPass` and `HighPass` derive from the cutoff and the wave's rate.
 */
#include "engine/audio/filters.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace eng::synth {
namespace {

/// A two-pole filter with a flat (Butterworth) pass band.
struct Biquad {
  // Already divided by a0, so `Run` needs no division.
  double b0, b1, b2, a1, a2;

  Wave Run(Wave wave) const {
    // The history starts at zero, as if silence came before the wave.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& sample : wave.samples) {
      double x = sample;
      double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      sample = static_cast<float>(y);
    }
    return wave;
  }
};

struct Corner {
  double cos, alpha;
};

Corner CornerOf(const Wave& wave, float cutoffHz) {
  double nyquist = wave.sampleRate / 2.0;
  // Keeps the corner above 0 and below half the rate: at 48000 Hz the limit is 23760.
  double hz = std::clamp(static_cast<double>(cutoffHz), 1.0, nyquist * 0.99);
  double w0 = 2.0 * kPi * hz / wave.sampleRate;
  return {std::cos(w0), std::sin(w0) / (2.0 * std::sqrt(0.5))};
}

}  // namespace

Wave LowPass(Wave wave, float cutoffHz) {
  auto [cos, alpha] = CornerOf(wave, cutoffHz);
  double a0 = 1 + alpha;
  // The coefficients leave a constant signal at gain 1.
  Biquad filter{(1 - cos) / 2 / a0, (1 - cos) / a0, (1 - cos) / 2 / a0, -2 * cos / a0, (1 - alpha) / a0};
  return filter.Run(std::move(wave));
}

Wave HighPass(Wave wave, float cutoffHz) {
  auto [cos, alpha] = CornerOf(wave, cutoffHz);
  double a0 = 1 + alpha;
  // Here the first three coefficients sum to zero, so a constant signal dies away.
  Biquad filter{(1 + cos) / 2 / a0, -(1 + cos) / a0, (1 + cos) / 2 / a0, -2 * cos / a0, (1 - alpha) / a0};
  return filter.Run(std::move(wave));
}

}  // namespace eng::synth
