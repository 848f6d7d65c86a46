// The music's one FluidSynth synthesizer and the MIDI player of the open track. The window's
// thread opens, plays and closes tracks; the audio thread renders; a loading thread reads the
// soundfont. None of them waits on another for more than one render of a buffer: the
// soundfont is read outside the lock, and a track opened before it is ready starts once it is.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace velkor {

class MidiSynth {
 public:
  explicit MidiSynth(int sampleRate);
  ~MidiSynth();
  MidiSynth(const MidiSynth&) = delete;
  MidiSynth& operator=(const MidiSynth&) = delete;

  // Makes the synthesizer and reads the soundfont into it: tens of milliseconds, so it runs
  // off the window's thread, once. False when the soundfont would not load; the music then
  // stays silent.
  bool loadSoundFont(const std::string& path);
  bool ready() const;

  // A track's MIDI file, as bytes; open replaces any track open before it.
  void open(std::string midi);
  void play();
  // Stops the track and cuts its notes at once.
  void close();
  // Whether a track's player runs (not while the soundfont loads, nor after a broken file).
  bool playing() const;

  // Writes frames of 16-bit audio with the given number of interleaved channels (music on the
  // first two), on the audio thread. False, with nothing written, when no track plays: then
  // nothing is synthesised.
  bool render(std::int16_t* out, int frames, int channels);

 private:
  void startPlayer();
  void dropPlayer();

  const int sampleRate_;
  mutable std::mutex mutex_;  // over everything below once the synthesizer is ready
  _fluid_hashtable_t* settings_ = nullptr;
  _fluid_synth_t* synth_ = nullptr;  // null until the soundfont is in
  _fluid_player_t* player_ = nullptr;
  std::string midi_;  // the open track's file; empty when none
  bool play_ = false;
};

}  // namespace velkor
