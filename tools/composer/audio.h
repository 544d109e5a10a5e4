// Samples, and the small pieces of signal processing that the composer's files share.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace vurna::composer {

inline constexpr int sampleRate = 44100;
inline constexpr double tau = 2 * std::numbers::pi;

using Mono = std::vector<double>;
using Stereo = std::array<Mono, 2>;

inline std::size_t samplesIn(double seconds) { return std::lround(seconds * sampleRate); }
inline double secondsAt(std::size_t sample) { return static_cast<double>(sample) / sampleRate; }
inline double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

// Rises smoothly from 0 to 1 as x does, and stays there.
inline double ease(double x) { return x >= 1 ? 1 : 0.5 - 0.5 * std::cos(x * tau / 2); }

// What is left, after `elapsed`, of a sound that takes `decay` seconds to fall by 60 dB.
inline double remaining(double elapsed, double decay) { return std::pow(0.001, elapsed / decay); }

// Chance from a fixed seed. The standard distributions differ between libraries, so none is used.
class Chance {
 public:
  explicit Chance(unsigned seed) : engine_(seed) {}
  double within(double reach) { return reach * (2.0 * engine_() / std::mt19937::max() - 1); }

 private:
  std::mt19937 engine_;
};

// One pole: 6 dB an octave above the cutoff.
class LowPass {
 public:
  explicit LowPass(double cutoff) : rate_(1 - std::exp(-tau * cutoff / sampleRate)) {}
  double operator()(double input) { return state_ += rate_ * (input - state_); }

 private:
  double rate_;
  double state_ = 0;
};

// A state-variable filter, whose centre may move while it runs. Sound up to about 5 kHz.
class BandPass {
 public:
  explicit BandPass(double sharpness) : damping_(1 / sharpness) {}
  double operator()(double input, double centre) {
    const double rate = tau * centre / sampleRate;
    low_ += rate * band_;
    band_ += rate * (input - low_ - damping_ * band_);
    return band_ * damping_;
  }

 private:
  double damping_;
  double low_ = 0;
  double band_ = 0;
};

}  // namespace vurna::composer
