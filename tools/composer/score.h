// A score as notes in time, and the reader of its text. assets/sound/README.md gives the format.
#pragma once

#include <istream>
#include <vector>

#include "tools/composer/instruments.h"

namespace vurna::composer {

struct Note {
  double start;   // beats
  double length;  // beats
  int pitch;      // semitones, with middle C at 60
  double force;   // 0 to 1
};

struct Voice {
  Instrument instrument = nullptr;
  double level = 0;  // dB against the other voices, while it sounds
  double pan = 0;    // -1 left to 1 right
  double wet = 0.5;  // the room's answer against the direct sound
  double loose = 8;  // how many milliseconds early or late a note may be
  std::vector<Note> notes;
};

struct Score {
  double tempo = 60;  // beats a minute
  double beats = 4;   // in a bar
  double rubato = 0;  // the fraction by which the tempo gives and takes over four bars
  double room = 2;    // seconds for the reverb to fall by 60 dB
  double bars = 0;    // a loop's length
  double once = 0;    // or an effect's, in seconds
  double peak = -6;   // an effect's highest sample, in dBFS
  std::vector<Voice> voices;

  bool loops() const { return bars > 0; }
};

// Throws std::runtime_error, which names the line at fault.
Score readScore(std::istream& text);

}  // namespace vurna::composer
