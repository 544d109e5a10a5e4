// Struck and plucked things are sums of decaying modes; bowed and blown ones are harmonics under
// an envelope; water and wind are drawn directly.
#include "tools/composer/instruments.h"

#include <algorithm>
#include <complex>
#include <stdexcept>
#include <string>
#include <utility>

namespace vurna::composer {
namespace {

// Well under half the sample rate, 22050 Hz, beyond which a partial would fold back as a false
// lower tone.
constexpr double highestPartial = 11000;
constexpr double middleC = 261.63;

// One way in which a body vibrates.
struct Mode {
  double ratio;  // to the note's frequency
  double gain;
  double decay;  // seconds to fall by 60 dB
};
using Modes = std::vector<Mode>;

// Halves the gain at the cutoff and leaves a fifth of it an octave above.
double rollOff(double frequency, double cutoff) {
  return 1 / (1 + std::pow(frequency / cutoff, 2));
}

// `attack` is how long the hammer or finger stays in contact.
Mono ring(const Modes& modes, double frequency, double attack) {
  // After 1.3 decays a mode is 78 dB down, so cutting it there is hardly heard. The longest mode
  // sets the size, which the loops below rely on; `modes` must not be empty.
  Mono sound(samplesIn(std::ranges::max(modes, {}, &Mode::decay).decay * 1.3));
  for (const Mode& mode : modes) {
    // The music box's mode at 17.5 is left out for a note of 880 Hz, where it would lie at 15400
    // Hz, but kept at 440 Hz. Modes need not be in order, so the loop goes on.
    if (mode.ratio * frequency > highestPartial) continue;
    // One sample's worth of both decay and rotation. Multiplying by it again and again replaces a
    // sine and a power for each sample.
    const auto turn =
        std::polar(remaining(secondsAt(1), mode.decay), tau * mode.ratio * frequency / sampleRate);
    // Starts on the real axis, so the imaginary part that is summed begins at zero.
    std::complex<double> phasor = mode.gain;
    for (std::size_t i = 0, end = samplesIn(mode.decay * 1.3); i < end; ++i, phasor *= turn)
      sound[i] += phasor.imag();
  }
  for (std::size_t i = 0; i < std::min(sound.size(), samplesIn(attack)); ++i)
    sound[i] *= ease(secondsAt(i) / attack);
  return sound;
}

// Leaves the sound alone for `held` seconds, then lets it fall by 60 dB in each `release`. It can
// shorten a sound but not lengthen it: one that has died away before `held` passes through
// unchanged.
Mono damped(Mono sound, double held, double release) {
  sound.resize(std::min(sound.size(), samplesIn(held + 1.3 * release)));
  for (std::size_t i = samplesIn(held); i < sound.size(); ++i)
    sound[i] *= remaining(secondsAt(i) - held, release);
  return sound;
}

// Adds the brief noise of the contact itself: felt, a fingertip, a pin.
Mono knocked(Mono sound, double gain, double centre, double decay, Chance& chance) {
  // Noise is drawn once for each sample of the knock. A voice's notes share one `chance`, so a
  // change in how many numbers an instrument draws alters the later notes of that voice too.
  BandPass colour(1.2);
  LowPass soften(centre * 2);
  for (std::size_t i = 0; i < std::min(sound.size(), samplesIn(decay * 1.3)); ++i) {
    // The noise takes a thirtieth of its decay to rise: 4 ms for the piano's 0.12 s.
    const double envelope = ease(secondsAt(i) / (decay / 30)) * remaining(secondsAt(i), decay);
    sound[i] += gain * envelope * soften(colour(chance.within(1), centre));
  }
  return sound;
}

// The fixed traits of a stringed instrument, which modesOf() combines with a stroke.
struct String {
  double struckAt;   // fraction of its length
  double slope;      // partial n is 1 / n^slope
  double cutoff;     // Hz, at full force
  double stiffness;  // stretches the upper partials
  double decay;      // at middle C
};

// Each partial is a pair: a prompt sound, and a quieter one that lingers slightly out of tune.
Modes modesOf(const String& string, const Stroke& stroke, Chance& chance) {
  // Higher strings die sooner. An octave above middle C the factor is 0.73, so the piano's 11
  // seconds become about 8.
  const double decay = string.decay * std::pow(middleC / stroke.frequency, 0.45);
  // A gentle stroke is duller as well as quieter. The piano at middle C has its cutoff at 1362 Hz
  // with full force and at 953 Hz with half.
  const double cutoff = (string.cutoff + stroke.frequency) * (0.4 + 0.6 * stroke.force);
  const double place = string.struckAt * tau / 2;
  Modes modes;
  for (int n = 1; n <= 24; ++n) {
    // The first partial stays exactly at the note's frequency whatever the stiffness, so the
    // tuning holds. The piano's 24th is stretched to 25.99 times the note.
    const double ratio = n * std::sqrt(1 + string.stiffness * (n * n - 1));
    // A partial with a node where the string is struck is silent. Dividing by the first partial's
    // sine makes its gain 1 before the roll-off; the piano's second then has 1.86 / 3.36, or 0.55.
    const double gain = std::sin(n * place) / std::sin(place) / std::pow(n, string.slope) *
                        rollOff(ratio * stroke.frequency, cutoff);
    // The tenth partial lasts about a quarter as long as the first.
    const double life = decay / (1 + 0.22 * (n - 1) + 0.01 * n * n);
    modes.push_back({ratio, 0.68 * gain, 0.35 * life});
    // The two gains add up to the whole. At 440 Hz the first partial's detuning is at most 0.4 Hz,
    // heard as a slow beat.
    modes.push_back({ratio * (1 + chance.within(0.0009)), 0.32 * gain, life});
  }
  return modes;
}

Mono piano(const Stroke& stroke, Chance& chance) {
  constexpr String string{
      .struckAt = 0.12, .slope = 1.75, .cutoff = 1100, .stiffness = 0.0003, .decay = 11};
  Mono sound = ring(modesOf(string, stroke, chance), stroke.frequency, 0.007);
  return damped(knocked(std::move(sound), 0.9, 190, 0.12, chance), stroke.held, 0.7);
}

Mono harp(const Stroke& stroke, Chance& chance) {
  constexpr String string{
      .struckAt = 0.29, .slope = 1.7, .cutoff = 2200, .stiffness = 0.00004, .decay = 7};
  Mono sound = ring(modesOf(string, stroke, chance), stroke.frequency, 0.004);
  return damped(knocked(std::move(sound), 0.4, 350, 0.06, chance), stroke.held, 1.5);
}

Mono lute(const Stroke& stroke, Chance& chance) {
  constexpr String string{
      .struckAt = 0.18, .slope = 1.6, .cutoff = 2400, .stiffness = 0.00003, .decay = 4};
  Mono sound = ring(modesOf(string, stroke, chance), stroke.frequency, 0.003);
  return damped(knocked(std::move(sound), 0.7, 230, 0.08, chance), stroke.held, 0.6);
}

Mono bass(const Stroke& stroke, Chance& chance) {
  constexpr String string{
      .struckAt = 0.22, .slope = 1.5, .cutoff = 550, .stiffness = 0.00005, .decay = 2.8};
  Mono sound = ring(modesOf(string, stroke, chance), stroke.frequency, 0.01);
  return damped(knocked(std::move(sound), 0.8, 130, 0.1, chance), stroke.held, 0.5);
}

// A comb's tooth is a bar clamped at one end, hence the far, unrelated overtones.
Mono musicBox(const Stroke& stroke, Chance& chance) {
  // The first two modes beat against each other, between 0.8 and 1.8 times a second at 880 Hz.
  const Modes modes{{1, 0.75, 3.4},
                    {1.0015 + chance.within(0.0006), 0.25, 4},
                    {2, 0.1, 1.8},
                    {3, 0.03, 1},
                    {6.27, 0.3 * stroke.force * rollOff(6.27 * stroke.frequency, 4000), 0.5},
                    {17.5, 0.03, 0.1}};
  return damped(knocked(ring(modes, stroke.frequency, 0.0015), 0.3, 2600, 0.025, chance),
                stroke.held, 2.5);
}

Mono celesta(const Stroke& stroke, Chance& chance) {
  // Force raises two upper modes and not the fundamental pair, so it changes the colour here; the
  // mix applies the loudness.
  const Modes modes{{1, 0.6, 1.6},
                    {1.0008, 0.4, 4},
                    {2, 0.16, 1.5},
                    {2.76, 0.07 * stroke.force, 0.3},
                    {4, 0.06 * stroke.force, 0.8},
                    {5.4, 0.03, 0.15}};
  return damped(knocked(ring(modes, stroke.frequency, 0.003), 0.4, 600, 0.05, chance), stroke.held,
                2);
}

Mono marimba(const Stroke& stroke, Chance& chance) {
  // Two octaves above middle C the bars ring half as long. The sound is not damped afterwards, so
  // `held` has no effect on it.
  const double decay = 1.7 * std::sqrt(middleC / stroke.frequency);
  const Modes modes{
      {1, 1, decay}, {3.99, 0.3 * stroke.force, decay / 4}, {9.9, 0.05 * stroke.force, decay / 12}};
  return knocked(ring(modes, stroke.frequency, 0.003), 0.6, 700, 0.035, chance);
}

// Tuned without the minor third of a church bell, so that it sits in any chord.
Mono bell(const Stroke& stroke, Chance& chance) {
  // The close pairs at 1 and 2 make the bell shimmer: at 440 Hz they beat 1.3 and 2.2 times a
  // second.
  const Modes modes{{0.5, 0.25, 8},
                    {1, 0.7, 6},
                    {1.003, 0.3, 6},
                    {2, 0.35, 3.5},
                    {2.005, 0.15, 3},
                    {3.01, 0.16, 2},
                    {4.07, 0.1 * stroke.force, 1.1},
                    {5.43, 0.05 * stroke.force, 0.6}};
  return damped(knocked(ring(modes, stroke.frequency, 0.003), 0.3, 1400, 0.03, chance), stroke.held,
                3);
}

// A wet finger on a rim: slow to speak, and wavering as it goes round.
Mono glass(const Stroke& stroke, Chance& chance) {
  // Dividing by the frequency turns a rate in hertz into a ratio, so the wavering is 1.6 to 2.8
  // times a second at any pitch, in both pairs.
  const double waver = (2.2 + chance.within(0.6)) / stroke.frequency;
  const Modes modes{{1, 0.8, 13},         {1 + waver, 0.16, 11}, {2, 0.11, 8},
                    {2 + waver, 0.04, 7}, {3, 0.04, 5},          {5, 0.006, 3}};
  return damped(ring(modes, stroke.frequency, 0.28), stroke.held, 1.6);
}

Mono wood(const Stroke& stroke, Chance& chance) {
  // The longest mode makes the whole sound 78 ms long, so it is left to die by itself and `held`
  // is not used.
  const Modes modes{{0.43, 0.4, 0.06},
                    {1, 1, 0.055},
                    {1.58 + chance.within(0.02), 0.55, 0.04},
                    {2.41, 0.3, 0.028},
                    {3.73, 0.14 * stroke.force, 0.018}};
  return knocked(ring(modes, stroke.frequency, 0.0007), 2, 1900, 0.022, chance);
}

Mono metal(const Stroke& stroke, Chance& chance) {
  // The ratios are not whole numbers, which gives a clank more than a note. Like wood, it ignores
  // `held`, and lasts 0.26 s.
  const Modes modes{{1, 0.8, 0.09},   {1.47, 0.7, 0.14}, {2.09, 0.6, 0.07},
                    {2.56, 0.4, 0.2}, {3.39, 0.3, 0.06}, {4.71, 0.2 * stroke.force, 0.1},
                    {6.2, 0.1, 0.04}};
  return knocked(ring(modes, stroke.frequency, 0.0004), 3.5, 3000, 0.035, chance);
}

struct Breath {
  double attack;
  double release;
  double vibrato;  // depth, as a fraction of the frequency
};

double envelopeAt(double time, const Breath& breath, double held) {
  // Swells from 0.85 to 1 at the middle of the note and back, then stays at 0.85 through the
  // release. `held` must be above zero.
  const double swell = 0.85 + 0.15 * std::sin(std::min(time / held, 1.0) * tau / 2);
  // The attack is not hurried for a short note: a bow with an attack of 0.75 s, held for 0.5 s,
  // has reached three quarters when the release begins. The result is zero from `held` plus
  // `release` on.
  return swell * ease(time / breath.attack) *
         (1 - ease(std::max(0.0, time - held) / breath.release));
}

// Adds one player holding a note, whose vibrato comes in late and is never quite regular.
void sustain(Mono& sound, const std::vector<double>& harmonics, const Stroke& stroke,
             const Breath& breath, Chance& chance) {
  const double rate = 5 + chance.within(0.6);
  const double drift = 0.4 + chance.within(0.25);
  const double offset = chance.within(tau);
  double phase = chance.within(tau);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double time = secondsAt(i);
    const double wander = std::sin(tau * drift * time + offset);
    // The vibrato takes 0.9 s to come in fully, and the slow wander shifts its phase so that its
    // rate drifts.
    const double vibrato = ease(time / 0.9) * std::sin(tau * rate * time + offset + wander);
    // The phase is summed step by step because the frequency keeps changing. Multiplying the
    // current frequency by the time would make the pitch swing ever wider as the note went on.
    phase += tau * stroke.frequency * (1 + breath.vibrato * (vibrato + 0.4 * wander)) / sampleRate;
    const auto turn = std::polar(1.0, phase);
    std::complex<double> phasor = 1;
    double sample = 0;
    // Each multiplication adds `phase` once more, so harmonic n gives the sine of n times the
    // phase with one polar() a sample.
    for (const double gain : harmonics) sample += gain * (phasor *= turn).imag();
    sound[i] += sample * (1 + 0.06 * vibrato) * envelopeAt(time, breath, stroke.held);
  }
}

// A muted section. One player leads, so that the others can never cancel the note between them.
Mono strings(const Stroke& stroke, Chance& chance) {
  constexpr Breath bow{.attack = 0.75, .release = 0.8, .vibrato = 0.002};
  Mono sound(samplesIn(stroke.held + bow.release));
  // The first player is exactly in tune; the others are off by up to 0.46 percent, about 2 Hz at
  // 440 Hz.
  for (const double detune : {0.0, -0.0034, 0.0029, -0.0015, 0.0046}) {
    std::vector<double> harmonics;
    // At 880 Hz this stops after 12 harmonics. The weight of 1 goes to the leader's fundamental
    // alone, and chance gives each player a slightly different tone.
    for (int n = 1; n <= 20 && n * stroke.frequency < highestPartial; ++n)
      harmonics.push_back((detune == 0 && n == 1 ? 1 : 0.35) * (1 + chance.within(0.3)) / n *
                          rollOff(n * stroke.frequency, 600 + 1300 * stroke.force));
    sustain(sound, harmonics, {stroke.frequency * (1 + detune), stroke.held, stroke.force}, bow,
            chance);
  }
  return sound;
}

Mono flute(const Stroke& stroke, Chance& chance) {
  constexpr Breath breath{.attack = 0.11, .release = 0.16, .vibrato = 0.003};
  Mono sound(samplesIn(stroke.held + breath.release));
  sustain(sound, {1, 0.3 * stroke.force, 0.16 * stroke.force, 0.035, 0.015}, stroke, breath,
          chance);
  // The breath is noise narrowed around the note's own pitch, under the same envelope as the tone,
  // so both end together.
  BandPass pipe(9);
  LowPass soften(2500);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double air = 0.6 * soften(pipe(chance.within(1), stroke.frequency));
    sound[i] += air * envelopeAt(secondsAt(i), breath, stroke.held);
  }
  return sound;
}

// The bubble that a drop leaves rises in pitch as it dies.
Mono drip(const Stroke& stroke, Chance& chance) {
  const double decay = 0.13 + chance.within(0.03);
  const double rise = 7 + chance.within(2);
  Mono sound(samplesIn(decay * 1.3));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double time = secondsAt(i);
    // The pitch is the rate at which the phase grows, hence the half: it is 0.85 + `rise` * time
    // of the note's frequency. With a rise of 7 it reaches 1.55 times after 0.1 s.
    sound[i] = std::sin(tau * stroke.frequency * time * (0.85 + rise * time / 2)) *
               ease(time / 0.002) * remaining(time, decay);
  }
  return knocked(std::move(sound), 0.4, 3000, 0.01, chance);
}

// One gust, which climbs to the note's pitch and sinks again.
Mono wind(const Stroke& stroke, Chance& chance) {
  const double flutter = 0.45 + chance.within(0.15);
  BandPass gap(5);
  LowPass soften(stroke.frequency);
  Mono sound(samplesIn(stroke.held));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double time = secondsAt(i);
    // Zero at both ends of the note, so the gust needs no release and the sound is exactly `held`
    // long.
    const double gust =
        std::sin(time / stroke.held * tau / 2) * (0.9 + 0.1 * std::sin(tau * flutter * time));
    // The centre moves from 0.55 of the note's frequency to at most 1.05 of it, following the
    // strength of the gust.
    sound[i] = gust * soften(gap(chance.within(1), stroke.frequency * (0.55 + 0.5 * gust)));
  }
  return sound;
}

constexpr std::pair<std::string_view, Instrument> instruments[] = {
    {"piano", piano},       {"harp", harp},       {"lute", lute},       {"bass", bass},
    {"musicbox", musicBox}, {"celesta", celesta}, {"marimba", marimba}, {"bell", bell},
    {"glass", glass},       {"wood", wood},       {"metal", metal},     {"strings", strings},
    {"flute", flute},       {"drip", drip},       {"wind", wind}};

}  // namespace

Instrument instrumentNamed(std::string_view name) {
  for (const auto& [known, instrument] : instruments)
    if (known == name) return instrument;
  // Thrown while a score's "voice" line is read, so the reader adds the line number.
  throw std::runtime_error("no instrument is called '" + std::string(name) + "'");
}

}  // namespace vurna::composer
