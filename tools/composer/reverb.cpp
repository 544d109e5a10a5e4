// Convolution with decaying noise, which has none of the ringing of a network of delays.
#include "tools/composer/reverb.h"

#include <algorithm>
#include <bit>
#include <complex>

namespace vurna::composer {
namespace {

using Spectrum = std::vector<std::complex<double>>;

// The fast Fourier transform, in place. The size is a power of two.
void transform(Spectrum& values) {
  const std::size_t size = values.size();
  for (std::size_t i = 1, reversed = 0; i < size; ++i) {
    std::size_t bit = size / 2;
    for (; reversed & bit; bit /= 2) reversed ^= bit;
    reversed ^= bit;
    if (i < reversed) std::swap(values[i], values[reversed]);
  }
  for (std::size_t half = 1; half < size; half *= 2) {
    const auto turn = std::polar(1.0, -tau / (2.0 * half));
    for (std::size_t block = 0; block < size; block += 2 * half) {
      std::complex<double> twiddle = 1;
      for (std::size_t i = block; i < block + half; ++i, twiddle *= turn) {
        const auto odd = values[i + half] * twiddle;
        values[i + half] = values[i] - odd;
        values[i] += odd;
      }
    }
  }
}

Spectrum spectrumOf(const Mono& sound, std::size_t size) {
  Spectrum spectrum(size);
  std::ranges::copy(sound, spectrum.begin());
  transform(spectrum);
  return spectrum;
}

Mono convolve(const Mono& first, const Mono& second) {
  Mono result(first.size() + second.size());
  const std::size_t size = std::bit_ceil(result.size());
  Spectrum product = spectrumOf(first, size);
  const Spectrum factor = spectrumOf(second, size);
  // Transforming the conjugate gives the inverse, as far as the real part goes.
  for (std::size_t i = 0; i < size; ++i) product[i] = std::conj(product[i] * factor[i]);
  transform(product);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = product[i].real() / size;
  return result;
}

// The treble dies first, as in a furnished room, and the rumble is left out.
Mono impulseResponse(double decay, Chance& chance) {
  const double firstEcho = 0.007 * decay;
  // Noise of variance 1/3 under this decay then has an energy of one.
  const double gain = std::sqrt(3 * 2 * std::log(1000) / (decay * sampleRate));
  LowPass rumble(140);
  LowPass body(1500);
  LowPass air(6000);
  Mono response(samplesIn(firstEcho));
  for (std::size_t i = 0; i < samplesIn(decay * 1.2); ++i) {
    const double time = secondsAt(i);
    const double noise = chance.within(1);
    const double all = air(noise - rumble(noise));
    const double low = body(all);
    response.push_back(
        gain * ease(time / firstEcho) *
        (low * remaining(time, decay) + (all - low) * remaining(time, decay * 0.45)));
  }
  return response;
}

}  // namespace

Mono reverberate(const Mono& sound, double decay, Chance& chance) {
  return convolve(sound, impulseResponse(decay, chance));
}

}  // namespace vurna::composer
