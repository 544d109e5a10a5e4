// Plays each voice with a human unevenness, balances the voices, adds the room and sets the level.
#include "tools/composer/mix.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <stdexcept>

#include "tools/composer/reverb.h"

namespace vurna::composer {
namespace {

constexpr double musicRms = -27;  // dBFS
constexpr double leadIn = 0.25;   // seconds of a loop before its first beat

Stereo silence(std::size_t size) { return {Mono(size), Mono(size)}; }

double meanSquare(std::span<const double> sound) {
  return std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / sound.size();
}

double peakOf(const Stereo& sound) {
  double peak = 0;
  for (const Mono& channel : sound)
    for (const double sample : channel) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The RMS of the louder stretches only, so that a voice's rests don't count against it.
double loudnessOf(const Stereo& sound) {
  const std::size_t block = std::min(samplesIn(0.4), sound[0].size());
  double sum = 0;
  double weighted = 0;
  for (std::size_t at = 0; at + block <= sound[0].size(); at += block) {
    const double power = meanSquare({&sound[0][at], block}) + meanSquare({&sound[1][at], block});
    sum += power;
    weighted += power * power;
  }
  if (sum == 0) throw std::runtime_error("a voice is never heard");
  return std::sqrt(weighted / sum);
}

// What runs past the end wraps round in a loop, and is dropped from an effect.
void addTo(Mono& track, const Mono& sound, std::size_t start, double gain, bool wrap) {
  for (std::size_t i = 0; i < sound.size() && (wrap || start + i < track.size()); ++i)
    track[(start + i) % track.size()] += gain * sound[i];
}

// Rubato presses on through the middle of each four bars and lingers at their end.
double timeOf(double beat, const Score& score) {
  const double phrase = 4 * score.beats;
  return (beat + score.rubato * phrase / tau * std::sin(tau * beat / phrase)) * 60 / score.tempo;
}

Stereo play(const Voice& voice, const Score& score, std::size_t size, Chance& chance) {
  Stereo track = silence(size);
  for (const Note& note : voice.notes) {
    const double start = timeOf(note.start, score);
    const bool downbeat = std::fmod(note.start, score.beats) == 0;
    const Stroke stroke{.frequency = 440 * std::exp2((note.pitch - 69) / 12.0),
                        .held = timeOf(note.start + note.length, score) - start,
                        .force = note.force * ((downbeat ? 0.94 : 0.87) + chance.within(0.06))};
    const Mono sound = voice.instrument(stroke, chance);
    const double played = start + (score.loops() ? leadIn + chance.within(voice.loose / 1000) : 0);
    // Low notes lie a little to the left, as under a player's hands.
    const double pan =
        std::clamp(voice.pan + (score.loops() ? (note.pitch - 64) / 90.0 : 0), -1.0, 1.0);
    const double angle = (pan + 1) * tau / 8;
    const double gain = std::pow(stroke.force, 1.3);
    addTo(track[0], sound, samplesIn(played), gain * std::cos(angle), score.loops());
    addTo(track[1], sound, samplesIn(played), gain * std::sin(angle), score.loops());
  }
  return track;
}

// Takes out DC and what lies below the lowest note. A loop goes round once to settle the filter.
void removeRumble(Mono& channel, bool loops) {
  LowPass rumble(25);
  if (loops)
    for (const double sample : channel) rumble(sample);
  for (double& sample : channel) sample -= rumble(sample);
}

// Moves the join to the stillest moment of the lead-in, so that the first play starts cleanly too.
void joinAtStillest(Stereo& loop) {
  const auto motion = [&loop](std::size_t i) {
    double sum = 0;
    for (const Mono& channel : loop)
      sum += std::abs(channel[i]) + 4 * std::abs(channel[i] - channel[i - 1]);
    return sum;
  };
  std::size_t stillest = 1;
  for (std::size_t i = 2; i < std::min(samplesIn(leadIn * 0.7), loop[0].size()); ++i)
    if (motion(i) < motion(stillest)) stillest = i;
  for (Mono& channel : loop)
    std::rotate(channel.begin(), channel.begin() + stillest, channel.end());
}

void fadeOut(Stereo& effect) {
  for (Mono& channel : effect)
    for (std::size_t i = 0; i < channel.size(); ++i)
      channel[i] *= ease(3.0 * (channel.size() - 1 - i) / channel.size());
}

void setLevel(Stereo& mix, const Score& score) {
  const double rms = std::sqrt((meanSquare(mix[0]) + meanSquare(mix[1])) / 2);
  const double gain =
      score.loops() ? fromDecibels(musicRms) / rms : fromDecibels(score.peak) / peakOf(mix);
  for (Mono& channel : mix)
    for (double& sample : channel) sample *= gain;
  if (peakOf(mix) >= 1) throw std::runtime_error("the mix would clip");
}

}  // namespace

Stereo perform(const Score& score) {
  const std::size_t size =
      samplesIn(score.loops() ? timeOf(score.bars * score.beats, score) : score.once);
  Stereo mix = silence(size);
  Stereo send = silence(size);
  // A seed to each voice: changing one's notes leaves the others' playing as it was.
  unsigned seed = 0;
  for (const Voice& voice : score.voices) {
    Chance chance(++seed);
    const Stereo track = play(voice, score, size, chance);
    const double gain = fromDecibels(voice.level) / loudnessOf(track);
    for (const int side : {0, 1}) {
      addTo(mix[side], track[side], 0, gain, false);
      addTo(send[side], track[side], 0, gain * voice.wet, false);
    }
  }
  Chance walls(0);
  for (const int side : {0, 1}) {
    addTo(mix[side], reverberate(send[side], score.room, walls), 0, 1, score.loops());
    removeRumble(mix[side], score.loops());
  }
  if (score.loops()) {
    joinAtStillest(mix);
  } else {
    fadeOut(mix);
  }
  setLevel(mix, score);
  return mix;
}

}  // namespace vurna::composer
