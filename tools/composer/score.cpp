// Reads a score line by line, keeping the place that the current voice has reached.
#include "tools/composer/score.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace vurna::composer {
namespace {

using Words = std::span<const std::string>;

// Lengths such as 0.1 don't add up exactly: ten of them come to slightly less than 1.
constexpr double beatTolerance = 1e-6;

constexpr std::pair<std::string_view, double Score::*> settings[] = {
    {"tempo", &Score::tempo}, {"beats", &Score::beats}, {"rubato", &Score::rubato},
    {"room", &Score::room},   {"bars", &Score::bars},   {"once", &Score::once},
    {"peak", &Score::peak}};
constexpr std::pair<std::string_view, double Voice::*> voiceOptions[] = {
    {"level", &Voice::level}, {"pan", &Voice::pan}, {"wet", &Voice::wet}, {"loose", &Voice::loose}};
constexpr std::pair<std::string_view, double> dynamics[] = {
    {"pp", 0.4}, {"p", 0.55}, {"mp", 0.7}, {"mf", 0.85}, {"f", 1}};
constexpr std::pair<std::string_view, int> letters[] = {{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5},
                                                        {"G", 7}, {"A", 9}, {"B", 11}};

template <class Value, std::size_t size>
std::optional<Value> lookUp(const std::pair<std::string_view, Value> (&table)[size],
                            std::string_view name) {
  for (const auto& [known, value] : table)
    if (known == name) return value;
  return std::nullopt;
}

// The complaint is put together even when the test holds, so building it must be valid either way.
void require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

// What comes before and after the first `mark`.
std::pair<std::string, std::string> cut(const std::string& word, char mark) {
  // "E4:2" gives "E4" and "2". Without the mark the second part is empty, so "E4:" and "E4" look
  // alike to the caller.
  const auto at = word.find(mark);
  return {word.substr(0, at), at == std::string::npos ? "" : word.substr(at + 1)};
}

template <class Number = double>
Number number(const std::string& word) {
  std::istringstream in(word);
  Number value{};
  // The whole word must be used up: "1.5x" fails, and so does "1.5" where an integer is wanted.
  require(in >> value && in.eof(), "'" + word + "' is not a number");
  return value;
}

int pitchOf(const std::string& name) {
  const auto letter = lookUp(letters, name.substr(0, 1));
  require(letter && name.size() > 1, "'" + name + "' is not a note");
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // Semitones, with A4 at 12 * (4 + 1) + 9 = 69, which the mix plays at 440 Hz. "Bb3" is 12 * 4 +
  // 11 - 1 = 58.
  return 12 * (number<int>(name.substr(accidental ? 2 : 1)) + 1) + *letter + accidental;
}

// The parts of "D3+A3", or of a figure's "1+2". A rest has none.
std::vector<std::string> tonesOf(const std::string& chord) {
  std::vector<std::string> tones;
  std::istringstream in(chord == "-" ? "" : chord);
  for (std::string tone; std::getline(in, tone, '+');) tones.push_back(tone);
  return tones;
}

// A sharp also uses '#', so only one that opens a word starts a comment.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word && word[0] != '#';) words.push_back(word);
  return words;
}

// Holds what outlasts a line: the score so far, the current voice's player and the phrases, which
// all voices share. Notes are placed as they are read, so a later "beats" does not move those
// already there. Once finish() has moved the score out, the reader is spent.
class Reader {
 public:
  void read(Words line) {
    if (line.empty()) return;
    if (const auto setting = lookUp(settings, line[0])) {
      require(line.size() == 2, line[0] + " takes one number");
      // The inner star opens the optional and `.*` applies the member pointer it holds.
      const double value = score_.** setting = number(line[1]);
      // The peak is in decibels, so it may be zero or negative.
      require(value > 0 || line[0] == "peak", line[0] + " must be above zero");
    } else if (line[0] == "phrase") {
      extendPhrase(line.subspan(1));
    } else if (line[0] == "voice") {
      beginVoice(line.subspan(1));
    } else if (line[0] == "figure") {
      // "figure" with nothing after it clears the figure, and chords sound as written again.
      player_.figure.assign(line.begin() + 1, line.end());
    } else {
      require(!score_.voices.empty(), "notes need a voice");
      for (const std::string& word : expanded(line)) play(word);
    }
  }

  Score finish() {
    // Refuses a score with both as well as one with neither.
    require(score_.loops() != (score_.once > 0), "a score needs either 'bars' or 'once'");
    require(!score_.voices.empty(), "a score needs a voice");
    for (const Voice& voice : score_.voices) require(!voice.notes.empty(), "a voice has no notes");
    return std::move(score_);
  }

 private:
  // What carries over from one note of a voice to the next.
  struct Player {
    double position = 0;
    double length = 1;
    double force = 0.7;
    bool pedal = false;
    std::vector<std::string> figure;
  };

  void extendPhrase(Words words) {
    require(!words.empty(), "a phrase needs a name");
    // References are replaced here, so a phrase must exist before another uses it, and lines added
    // to it later don't reach that other one. Several lines with one name add up.
    const auto more = expanded(words.subspan(1));
    std::ranges::copy(more, std::back_inserter(phrases_[words[0]]));
  }

  std::vector<std::string> expanded(Words words) const {
    std::vector<std::string> result;
    for (const std::string& word : words) {
      if (word[0] != '$') {
        result.push_back(word);
        continue;
      }
      const auto [name, times] = cut(word.substr(1), '*');
      require(phrases_.contains(name), "no phrase is called '" + name + "'");
      // "$a*3" repeats the phrase three times; a count of zero leaves it out.
      for (int left = times.empty() ? 1 : number<int>(times); left > 0; --left)
        std::ranges::copy(phrases_.at(name), std::back_inserter(result));
    }
    return result;
  }

  void beginVoice(Words words) {
    require(!words.empty(), "a voice needs an instrument");
    Voice& voice = score_.voices.emplace_back(Voice{.instrument = instrumentNamed(words[0])});
    // A new voice starts at the first beat with the default length and force, and without the last
    // one's figure or pedal.
    player_ = {};
    for (const std::string& word : words.subspan(1)) {
      const auto [name, value] = cut(word, '=');
      if (const auto option = lookUp(voiceOptions, name)) {
        voice.** option = number(value);
      } else {
        require(word == "pedal", "a voice has no option '" + word + "'");
        player_.pedal = true;
      }
    }
  }

  void play(const std::string& word) {
    if (word == "|") {
      // Measures to the nearest bar line on either side. In bars of 4 beats, a position of
      // 3.9999999 is as good as 4.0000001, where fmod() would give almost 4 for the first.
      require(std::abs(std::remainder(player_.position, score_.beats)) < beatTolerance,
              "a bar line falls inside bar " + std::to_string(bar()));
    } else if (word[0] == '@') {
      const int target = number<int>(word.substr(1));
      require(target >= 1, "bars count from 1");
      // In bars of 4 beats "@3" goes to beat 8. It may go backwards, so a voice can lay one part
      // over another.
      player_.position = (target - 1) * score_.beats;
    } else if (const auto force = lookUp(dynamics, word)) {
      player_.force = *force;
    } else if (player_.figure.empty()) {
      const auto [chord, length] = cut(word, ':');
      sound(tonesOf(chord), length);
    } else {
      playFigure(tonesOf(word));
    }
  }

  void playFigure(Words chord) {
    // With the figure "1 2+3", the chord "D3+A3+F4" gives D3, then A3 and F4 together.
    for (const std::string& step : player_.figure) {
      const auto [places, length] = cut(step, ':');
      std::vector<std::string> tones;
      for (const std::string& place : tonesOf(places)) {
        // Tones count from 1. A place of 0 wraps round to the largest value, so the one comparison
        // below refuses it too.
        const auto index = number<std::size_t>(place) - 1;
        require(index < chord.size(), "the chord has no tone " + place);
        tones.push_back(chord[index]);
      }
      sound(tones, length);
    }
  }

  void sound(Words tones, const std::string& length) {
    // A note without a length takes the one before it, even across lines of the same voice.
    if (!length.empty()) player_.length = number(length);
    require(player_.length > 0, "a length must be above zero");
    // Tests where a note starts, so the last one may still ring past the end.
    require(!score_.loops() || bar() <= score_.bars, "the voice runs past the last bar");
    const double toBarLine = bar() * score_.beats - player_.position;
    // With the pedal, a note of length 1 on the second of 4 beats is held for 3, up to the bar
    // line. The position still moves on by the written length.
    const double held = player_.pedal ? std::max(player_.length, toBarLine) : player_.length;
    for (const std::string& tone : tones)
      score_.voices.back().notes.push_back({player_.position, held, pitchOf(tone), player_.force});
    player_.position += player_.length;
  }

  // Counts from 1. The tolerance puts a position just short of a bar line, such as 3.9999999 of 4
  // beats, in the bar that follows.
  int bar() const { return static_cast<int>(player_.position / score_.beats + beatTolerance) + 1; }

  Score score_;
  Player player_;
  std::map<std::string, std::vector<std::string>> phrases_;
};

}  // namespace

Score readScore(std::istream& text) {
  Reader reader;
  std::string line;
  for (int lineNumber = 1; std::getline(text, line); ++lineNumber) {
    try {
      reader.read(wordsOf(line));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  // Complaints from here concern the whole score, so they carry no line number.
  return reader.finish();
}

}  // namespace vurna::composer
