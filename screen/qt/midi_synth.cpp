#include "screen/qt/midi_synth.h"

#include <fluidsynth.h>

#include <utility>

namespace velkor {

namespace {
// FluidSynth's own gain is 0.2; this sets the music about 25 dB under full scale with the
// General MIDI soundfont, 7 to 8 dB under the effect sounds.
constexpr float kGain = 1.2f;
}  // namespace

MidiSynth::MidiSynth(int sampleRate) : sampleRate_(sampleRate) {}

MidiSynth::~MidiSynth() {
  std::lock_guard lock(mutex_);
  if (player_) delete_fluid_player(player_);
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

bool MidiSynth::loadSoundFont(const std::string& path) {
  fluid_settings_t* settings = new_fluid_settings();
  if (!settings) return false;
  fluid_settings_setnum(settings, "synth.sample-rate", sampleRate_);
  // The player's time then follows the samples rendered, not the clock: a track keeps its
  // tempo however late the audio thread asks for a buffer.
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (!synth || fluid_synth_sfload(synth, path.c_str(), 1) == FLUID_FAILED) {
    if (synth) delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return false;
  }
  fluid_synth_set_gain(synth, kGain);
  std::lock_guard lock(mutex_);
  settings_ = settings;
  synth_ = synth;
  startPlayer();
  return true;
}

bool MidiSynth::ready() const {
  std::lock_guard lock(mutex_);
  return synth_ != nullptr;
}

void MidiSynth::open(std::string midi) {
  std::lock_guard lock(mutex_);
  dropPlayer();
  midi_ = std::move(midi);
  play_ = false;
  startPlayer();
}

void MidiSynth::play() {
  std::lock_guard lock(mutex_);
  if (midi_.empty()) return;
  play_ = true;
  startPlayer();
}

void MidiSynth::close() {
  std::lock_guard lock(mutex_);
  dropPlayer();
  midi_.clear();
  play_ = false;
}

bool MidiSynth::playing() const {
  std::lock_guard lock(mutex_);
  return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

bool MidiSynth::render(std::int16_t* out, int frames, int channels) {
  std::lock_guard lock(mutex_);
  // A player plays on while the notes of an ended track fade, and is done after them.
  if (!player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING) return false;
  fluid_synth_write_s16(synth_, frames, out, 0, channels, out, channels > 1 ? 1 : 0, channels);
  return true;
}

// Makes the open track's player once the synthesizer is there, and starts it once played.
// Under the lock.
void MidiSynth::startPlayer() {
  if (!synth_ || midi_.empty()) return;
  if (!player_) {
    player_ = new_fluid_player(synth_);
    if (!player_) return;
    if (fluid_player_add_mem(player_, midi_.data(), midi_.size()) != FLUID_OK) {
      delete_fluid_player(player_);
      player_ = nullptr;
      return;
    }
  }
  if (play_ && fluid_player_get_status(player_) == FLUID_PLAYER_READY) fluid_player_play(player_);
}

// Under the lock, so the audio thread never renders a player being deleted.
void MidiSynth::dropPlayer() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
  // Its notes stop now, not after their release. (With FluidSynth 2.3 a system reset here
  // instead leaves them sounding through their release.)
  fluid_synth_all_sounds_off(synth_, -1);
}

}  // namespace velkor
