// The game's audio on SDL2_mixer: the effect sounds on one mixer channel, and the music from
// one FluidSynth synthesizer rendered into the mixer's music stream. Without a device, or
// with a file or the soundfont missing or unreadable, the calls do nothing for what is
// missing: the game goes on without it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "screen/qt/midi_synth.h"
#include "state/ports.h"

struct Mix_Chunk;

namespace velkor {

inline const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class SdlAudio : public Audio {
 public:
  // Reads the soundfont into the synthesizer, on a thread of its own from start-up.
  using SoundFontLoader = std::function<void(MidiSynth&)>;
  static void loadSoundFont(MidiSynth& synth) { synth.loadSoundFont(kSoundFont); }

  // Opens the audio device; folder is where the WAV and MIDI files lie.
  explicit SdlAudio(std::string folder, SoundFontLoader loader = loadSoundFont);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool deviceOpen() const { return open_; }
  // What plays now: the effect sound's file (empty when none) and whether music plays.
  std::string playingEffect() const;
  bool musicPlaying() const;
  // Returns once the soundfont's load has ended, read or not.
  void waitForSoundFont();

  void sndPlaySound(const std::string& file, unsigned flags) override;
  void mciSendString(const std::string& command) override;

 private:
  std::string path(const std::string& file) const;
  Mix_Chunk* chunk(const std::string& file);
  const std::string& midi(const std::string& file);
  void openTrack(const std::string& file);
  void playTrack(const std::string& file);
  void closeTrack(const std::string& file);
  static void renderMusic(void* audio, unsigned char* stream, int len);

  std::string folder_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null for a file that would not load
  std::map<std::string, std::string> midis_;  // each MIDI file's bytes; empty when unreadable
  std::string openTrack_;                     // the track opened and not yet closed
  std::unique_ptr<MidiSynth> synth_;          // while the device is open
  int channels_ = 0;                          // the device's
  std::thread loader_;
};

}  // namespace velkor
