/*
 * Plays sounds through SDL_mixer: an endless sound is streamed as the mixer's music, while the
 * others are decoded whole and played on channels. Speakers makes its Mixer at the first open() or
 * play(), and logs the runtime errors thrown there. Music and channels read straight from memory
 * held here, so a player is freed before the bytes under it.
 */
#include "platform/sdl/speakers.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "platform/sdl/handles.h"
#include "platform/sdl/hush.h"

namespace vurna {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakerCount = 2;
constexpr int kBytesPerSample = kSpeakerCount * sizeof(Sint16);
// 46 ms: prompt enough for a click, and the mixer wakes seldom.
constexpr int kBufferSamples = 2048;
constexpr int kEffectsAtOnce = 16;

using Chunk = sdl::Handle<Mix_Chunk, Mix_FreeChunk>;

// The stream reads the file's bytes in place, so they must outlive it.
SDL_RWops* reader(const Bytes& file) {
  return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
}

class Device {
 public:
  Device() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakerCount, kBufferSamples, nullptr, 0) !=
        0) {
      sdl::fail(kComplaint);
    }
    Mix_AllocateChannels(kEffectsAtOnce);
  }
  ~Device() {
    Mix_CloseAudio();
    Mix_Quit();
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

 private:
  static constexpr const char* kComplaint = "no audio device, so the game is silent";

  // Being a member, it is set up before the constructor's body opens the mixer and goes after the
  // destructor's body has closed it.
  sdl::Subsystem audio_{SDL_INIT_AUDIO, kComplaint};
};

}  // namespace

class Speakers::Mixer {
 public:
  // Decoded as it plays, so that a long tune costs neither time nor memory.
  void stream(std::shared_ptr<const Bytes> sound, int offsetMs) {
    // The old tune reads from `musicFile_` as it plays, so it has to go before that is replaced.
    music_.reset();
    musicFile_ = std::move(sound);
    music_.reset(sdl::required(Mix_LoadMUSType_RW(reader(*musicFile_), MUS_OGG, SDL_TRUE),
                               "cannot play the music"));
    if (Mix_FadeInMusicPos(music_.get(), -1, 0, offsetMs / 1000.0) != 0) {
      sdl::fail("cannot play the music");
    }
  }

  void playEffect(const std::shared_ptr<const Bytes>& sound, int offsetMs, int repeats) {
    const std::shared_ptr<Mix_Chunk> whole = decoded(sound);
    // Whole samples are counted before bytes, so the cut never falls inside one: 1 ms gives 44
    // samples, or 176 bytes. In 32 bits, the product would overflow from about 49 seconds on.
    const Sint64 skipped = Sint64{offsetMs} * kSampleRate / 1000 * kBytesPerSample;
    if (skipped >= whole->alen) return;

    int channel = Mix_GroupAvailable(-1);
    // With no channel free, the sound that has played longest gives way. If all have ended in the
    // meantime, there is no oldest either, and channel 0 serves.
    if (channel < 0) channel = std::max(Mix_GroupOldest(-1), 0);
    Voice& voice = voices_.at(channel);
    // The new part points into `whole` without a copy. The old part is freed here, while its own
    // samples are still held.
    voice.part.reset(Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped));
    voice.whole = whole;
    // The mixer counts the extra rounds, so one playing is 0. Each round starts at the offset, not
    // at the sound's beginning.
    Mix_PlayChannel(channel, voice.part.get(), repeats - 1);
  }

  void stop() {
    music_.reset();
    musicFile_.reset();
    Mix_HaltChannel(-1);
  }

 private:
  // Freeing a chunk stops it, so `part` must go before the samples that it points into.
  struct Voice {
    std::shared_ptr<Mix_Chunk> whole;
    Chunk part;
  };

  std::shared_ptr<Mix_Chunk> decoded(const std::shared_ptr<const Bytes>& sound) {
    std::erase_if(effects_, [](const auto& effect) { return effect.first.expired(); });
    // Sorted by owner rather than address, so a new file at an old address finds no stale samples.
    // If decoding throws, the entry stays null and the next call tries again.
    std::shared_ptr<Mix_Chunk>& chunk = effects_[sound];
    if (!chunk) {
      chunk = Chunk(sdl::required(Mix_LoadWAV_RW(reader(*sound), SDL_TRUE), "cannot play a sound"));
    }
    return chunk;
  }

  // Declared first so that it is destroyed last, after the music and chunks.
  Device device_;
  std::shared_ptr<const Bytes> musicFile_;
  sdl::Handle<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::weak_ptr<const Bytes>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> effects_;
  std::array<Voice, kEffectsAtOnce> voices_;
};

Speakers::Speakers(Log& log) : log_(log) {}

Speakers::~Speakers() = default;

void Speakers::open() {
  // Set before the attempt, so a failed one is not repeated.
  if (std::exchange(tried_, true)) return;
  sdl::hushAlsa();
  try {
    mixer_ = std::make_unique<Mixer>();
  } catch (const std::runtime_error& error) {
    log_.error(error.what());
  }
}

void Speakers::play(std::shared_ptr<const Bytes> sound, int offsetMs, int repeats) {
  open();
  if (!mixer_ || !sound) return;
  // A negative offset would point before the samples.
  offsetMs = std::max(offsetMs, 0);
  try {
    if (repeats == kWithoutEnd) {
      mixer_->stream(std::move(sound), offsetMs);
    } else {
      mixer_->playEffect(sound, offsetMs, std::max(repeats, 1));
    }
  } catch (const std::runtime_error& error) {
    log_.error(error.what());
  }
}

void Speakers::stopAllSounds() {
  if (mixer_) mixer_->stop();
}

}  // namespace vurna
