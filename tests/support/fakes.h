// Services that touch no device, and remember what they were asked.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/storage.h"

namespace vurna {

struct FakeAudio : Audio {
  struct Sound {
    std::shared_ptr<const Bytes> file;
    int offsetMs = 0;
    int repeats = 0;
  };

  std::vector<Sound> played;
  // Those since the last stop. No sound ends by itself.
  std::vector<Sound> playing;

  void play(std::shared_ptr<const Bytes> sound, int offsetMs, int repeats) override {
    played.push_back({std::move(sound), offsetMs, repeats});
    // Copies the stored entry, as the argument has been moved from; both lists then share one
    // file.
    playing.push_back(played.back());
  }
  void stopAllSounds() override { playing.clear(); }

  // Compares pointers, not bytes, so only the very object in movie.sounds counts, not another load
  // of the same file. An id that the movie lacks throws std::out_of_range.
  int timesPlayed(const Movie& movie, const std::string& id) const {
    return static_cast<int>(std::ranges::count(played, movie.sounds.at(id), &Sound::file));
  }
  bool isPlaying(const Movie& movie, const std::string& id) const {
    return std::ranges::count(playing, movie.sounds.at(id), &Sound::file) > 0;
  }
};

struct FakeBrowser : Browser {
  std::vector<std::string> opened;

  void open(const std::string& path) override { opened.push_back(path); }
};

struct FakeLog : Log {
  std::vector<std::string> traces;
  std::vector<std::string> errors;

  void trace(const std::string& line) override { traces.push_back(line); }
  void error(const std::string& line) override { errors.push_back(line); }
};

struct MemoryStorage : Storage {
  std::map<std::string, Fields> records;
  int writes = 0;

  Fields read(const std::string& name) override {
    // find() rather than operator[], so that asking for an unknown name yields no fields and
    // leaves no empty record behind.
    const auto found = records.find(name);
    return found == records.end() ? Fields{} : found->second;
  }
  void write(const std::string& name, const Fields& fields) override {
    // Replaces the whole record: a field that isn't passed is gone at the next read. The count
    // also rises when nothing changed.
    records[name] = fields;
    ++writes;
  }
};

}  // namespace vurna
