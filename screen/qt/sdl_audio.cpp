#include "screen/qt/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include "sound/effect_sounds.h"

namespace velkor {

namespace {
// Effect sounds share one channel, so a new one can cut or spare the one playing.
constexpr int kEffectChannel = 0;
}  // namespace

// On the audio thread, before the mixer adds the effect sounds.
void SdlAudio::renderMusic(void* audio, unsigned char* stream, int len) {
  auto& a = *static_cast<SdlAudio*>(audio);
  const int frames = len / (2 * a.channels_);
  if (!a.synth_->render(reinterpret_cast<std::int16_t*>(stream), frames, a.channels_))
    std::memset(stream, 0, static_cast<std::size_t>(len));
}

SdlAudio::SdlAudio(std::string folder, SoundFontLoader loader) : folder_(std::move(folder)) {
  // SDL would otherwise catch SIGINT and SIGTERM for an event loop this program never reads,
  // and the game could no longer be ended by a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
  int rate = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels_);
  if (format != AUDIO_S16SYS || channels_ < 1) return;  // the music stays silent
  synth_ = std::make_unique<MidiSynth>(rate);
  Mix_HookMusic(renderMusic, this);
  loader_ = std::thread([this, loader = std::move(loader)] { loader(*synth_); });
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Waits for a render under way; the synthesizer does no more work after it.
  Mix_HookMusic(nullptr, nullptr);
  waitForSoundFont();
  synth_.reset();
  Mix_HaltChannel(-1);
  for (auto& [file, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::waitForSoundFont() {
  if (loader_.joinable()) loader_.join();
}

std::string SdlAudio::path(const std::string& file) const {
  return folder_.empty() ? file : folder_ + "/" + file;
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it == chunks_.end()) it = chunks_.emplace(file, Mix_LoadWAV(path(file).c_str())).first;
  return it->second;
}

const std::string& SdlAudio::midi(const std::string& file) {
  auto it = midis_.find(file);
  if (it == midis_.end()) {
    std::ifstream in(path(file), std::ios::binary);
    it = midis_.emplace(file, std::string(std::istreambuf_iterator<char>(in), {})).first;
  }
  return it->second;
}

std::string SdlAudio::playingEffect() const {
  if (!open_ || !Mix_Playing(kEffectChannel)) return {};
  const Mix_Chunk* playing = Mix_GetChunk(kEffectChannel);
  for (const auto& [file, c] : chunks_)
    if (c == playing) return file;
  return {};
}

bool SdlAudio::musicPlaying() const { return synth_ && synth_->playing(); }

void SdlAudio::sndPlaySound(const std::string& file, unsigned flags) {
  if (!open_) return;
  Mix_Chunk* c = chunk(file);
  if (!c) return;
  if ((flags & kSndNoStop) && Mix_Playing(kEffectChannel)) return;
  Mix_HaltChannel(kEffectChannel);
  Mix_PlayChannel(kEffectChannel, c, 0);
}

void SdlAudio::mciSendString(const std::string& command) {
  if (!synth_) return;
  const auto space = command.find(' ');
  if (space == std::string::npos) return;
  const std::string verb = command.substr(0, space);
  const std::string file = command.substr(space + 1);
  if (file.empty()) return;
  if (verb == "open") openTrack(file);
  if (verb == "play") playTrack(file);
  if (verb == "close") closeTrack(file);
}

void SdlAudio::openTrack(const std::string& file) {
  if (file == openTrack_) return;
  // One music stream: a second track takes the place of the first. A missing file opens as
  // no bytes, which the synthesizer never plays.
  synth_->open(midi(file));
  openTrack_ = file;
}

void SdlAudio::playTrack(const std::string& file) {
  if (file == openTrack_) synth_->play();  // once; the music timer starts it again
}

void SdlAudio::closeTrack(const std::string& file) {
  if (file != openTrack_) return;
  synth_->close();
  openTrack_.clear();
}

}  // namespace velkor
