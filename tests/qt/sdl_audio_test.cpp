#include "screen/qt/sdl_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "support/temp_folder.h"

namespace velkor {
namespace {

// The disk driver writes what the mixer puts out, in real time, to a file.
class SdlAudioOnDisk : public ::testing::Test {
 protected:
  SdlAudioOnDisk() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
  }
  ~SdlAudioOnDisk() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  std::string output() const { return dir_.file("out.raw"); }

  // Samples (16-bit) of the written output louder than a whisper, in the whole output or in
  // the stretch of the given length that begins the given time after byte offset from.
  long loudSamples() const { return loudSamples(0, 0, 1e9); }
  long loudSamples(std::uintmax_t from, double after, double seconds) const {
    std::ifstream in(output(), std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto begin = from + bytes(after);
    const auto end = std::min<std::uintmax_t>(raw.size(), begin + bytes(seconds));
    long loud = 0;
    for (std::size_t i = begin; i + 1 < end; i += 2) {
      std::int16_t v;
      std::memcpy(&v, raw.data() + i, 2);
      if (std::abs(static_cast<int>(v)) > 500) ++loud;
    }
    return loud;
  }
  // Waits until the driver has written the given stretch of audio beyond what it has
  // written so far (44.1 kHz, 16-bit stereo), however slowly a busy machine lets it run.
  void waitForAudio(double seconds) const {
    const auto want = fileSize() + bytes(seconds);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fileSize() < want && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  static std::uintmax_t bytes(double seconds) {
    return static_cast<std::uintmax_t>(seconds * 44100) * 4;  // whole stereo frames
  }
  std::uintmax_t fileSize() const {
    std::error_code ec;
    const auto n = std::filesystem::file_size(output(), ec);
    return ec ? 0 : n;
  }

  testing::TempFolder dir_;
};

TEST_F(SdlAudioOnDisk, AnEffectSoundComesOut) {
  {
    SdlAudio audio(VELKOR_ASSET_DIR);
    ASSERT_TRUE(audio.deviceOpen());
    audio.sndPlaySound("vmax.wav", 0x01);
    waitForAudio(0.4);
  }
  EXPECT_GT(loudSamples(), 200);
}

// What the music timer sends to start a track after closing every one.
void startTrack(SdlAudio& audio, const std::string& file) {
  for (const char* track : {"menu.mid", "record.mid", "game1.mid", "game2.mid", "game3.mid"})
    audio.mciSendString(std::string("close ") + track);
  audio.mciSendString("open " + file);
  audio.mciSendString("play " + file);
}

// Holds the soundfont's load back until opened, to show that the window's side never waits
// for it. A held load goes on by itself after 10 s and notes that it was kept waiting.
class LoadGate {
 public:
  SdlAudio::SoundFontLoader loader(std::string font = kSoundFont) {
    return [this, font](MidiSynth& synth) {
      {
        std::unique_lock lock(mutex_);
        if (!opened_.wait_for(lock, std::chrono::seconds(10), [&] { return open_; }))
          heldTooLong_ = true;
      }
      synth.loadSoundFont(font);
    };
  }
  void open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    opened_.notify_all();
  }
  bool heldTooLong() {
    std::lock_guard lock(mutex_);
    return heldTooLong_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  bool heldTooLong_ = false;
};

TEST_F(SdlAudioOnDisk, ATrackStartedBeforeTheSoundFontIsInComesOutWhenItIs) {
  LoadGate gate;
  SdlAudio audio(VELKOR_ASSET_DIR, gate.loader());
  ASSERT_TRUE(audio.deviceOpen());
  startTrack(audio, "menu.mid");
  EXPECT_FALSE(audio.musicPlaying());
  waitForAudio(0.5);
  EXPECT_EQ(loudSamples(), 0);
  EXPECT_FALSE(gate.heldTooLong());  // every command returned while the load was held
  gate.open();
  audio.waitForSoundFont();
  EXPECT_TRUE(audio.musicPlaying());
  const auto from = fileSize();
  waitForAudio(1.0);
  EXPECT_GT(loudSamples(from, 0, 1.0), 1000);
}

// The music switch: off sends the five closes, on starts the title track from the timer.
TEST_F(SdlAudioOnDisk, TheMusicStopsAtOnceWhenSwitchedOffAndTheTitleTrackPlaysWhenOn) {
  SdlAudio audio(VELKOR_ASSET_DIR);
  ASSERT_TRUE(audio.deviceOpen());
  audio.waitForSoundFont();
  startTrack(audio, "game1.mid");
  EXPECT_TRUE(audio.musicPlaying());
  waitForAudio(0.5);
  for (const char* track : {"menu.mid", "record.mid", "game1.mid", "game2.mid", "game3.mid"})
    audio.mciSendString(std::string("close ") + track);
  EXPECT_FALSE(audio.musicPlaying());
  auto from = fileSize();
  waitForAudio(1.0);
  // The buffers queued before the switch may still hold the music.
  EXPECT_EQ(loudSamples(from, 0.15, 0.8), 0);
  startTrack(audio, "menu.mid");
  EXPECT_TRUE(audio.musicPlaying());
  from = fileSize();
  waitForAudio(1.0);
  EXPECT_GT(loudSamples(from, 0.15, 0.8), 1000);
}

TEST_F(SdlAudioOnDisk, ARestartOrATrackChangePlaysAtOnceAndAnEffectSoundsOverTheMusic) {
  std::filesystem::copy_file(std::string(VELKOR_ASSET_DIR) + "/menu.mid", dir_.file("menu.mid"));
  std::filesystem::copy_file(std::string(VELKOR_ASSET_DIR) + "/vmax.wav", dir_.file("vmax.wav"));
  // Five seconds without a note: a quiet track that still plays.
  testing::writeBytes(dir_.file("quiet.mid"),
                      std::string("MThd\0\0\0\6\0\0\0\1\0\x60"
                                  "MTrk\0\0\0\5\x87\x40\xff\x2f\0",
                                  27));
  SdlAudio audio(dir_.dir());
  ASSERT_TRUE(audio.deviceOpen());
  audio.waitForSoundFont();
  const struct {
    const char* track;
    bool loud;
  } starts[] = {{"menu.mid", true}, {"menu.mid", true}, {"quiet.mid", false}, {"menu.mid", true}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.track);
    startTrack(audio, start.track);
    const auto from = fileSize();
    EXPECT_TRUE(audio.musicPlaying());
    waitForAudio(1.0);
    // The first buffers may still hold the track before.
    const long loud = loudSamples(from, 0.15, 0.75);
    if (start.loud) {
      EXPECT_GT(loud, 1000);
    } else {
      EXPECT_EQ(loud, 0);
    }
  }
  audio.sndPlaySound("vmax.wav", 0x01);
  EXPECT_EQ(audio.playingEffect(), "vmax.wav");
  EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(SdlAudioOnDisk, DuringTheBreakAHitSparesTheSoundPlayingAndLaterOnesCutIt) {
  SdlAudio audio(VELKOR_ASSET_DIR);
  ASSERT_TRUE(audio.deviceOpen());
  audio.sndPlaySound("drop.wav", 0x01);
  audio.sndPlaySound("vmin.wav", 0x11);
  EXPECT_EQ(audio.playingEffect(), "drop.wav");
  audio.sndPlaySound("vmid.wav", 0x01);
  EXPECT_EQ(audio.playingEffect(), "vmid.wav");
}

TEST_F(SdlAudioOnDisk, MissingFilesAndCommandsForTracksNotOpenAreSilent) {
  SdlAudio audio(VELKOR_ASSET_DIR);
  ASSERT_TRUE(audio.deviceOpen());
  audio.sndPlaySound("nothere.wav", 0x01);
  EXPECT_EQ(audio.playingEffect(), "");
  audio.mciSendString("open nothere.mid");
  audio.mciSendString("play nothere.mid");
  EXPECT_FALSE(audio.musicPlaying());
  audio.mciSendString("play menu.mid");  // never opened
  audio.mciSendString("close ");
  audio.mciSendString("close game2.mid");
  EXPECT_FALSE(audio.musicPlaying());
  startTrack(audio, "nothere.mid");  // its restart
  EXPECT_FALSE(audio.musicPlaying());
  audio.waitForSoundFont();
  startTrack(audio, "menu.mid");
  EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(SdlAudioOnDisk, WithoutTheSoundFontTheMusicIsSilentAndTheEffectsPlay) {
  {
    LoadGate gate;
    gate.open();
    SdlAudio audio(VELKOR_ASSET_DIR, gate.loader(dir_.file("none.sf2")));
    ASSERT_TRUE(audio.deviceOpen());
    audio.waitForSoundFont();
    startTrack(audio, "menu.mid");
    EXPECT_FALSE(audio.musicPlaying());
    waitForAudio(0.5);
    EXPECT_EQ(loudSamples(), 0);
    audio.sndPlaySound("vmax.wav", 0x01);
    waitForAudio(0.4);
  }
  EXPECT_GT(loudSamples(), 200);
}

TEST_F(SdlAudioOnDisk, ShutDownWhileTheSoundFontLoadsOrAfterATrackPlays) {
  {
    LoadGate gate;
    SdlAudio audio(VELKOR_ASSET_DIR, gate.loader());
    startTrack(audio, "menu.mid");
    gate.open();  // the load runs into the shut-down
  }
  SdlAudio audio(VELKOR_ASSET_DIR);
  startTrack(audio, "menu.mid");
  audio.waitForSoundFont();
  waitForAudio(0.3);
}

TEST(SdlAudioWithoutDevice, EveryCallDoesNothing) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    SdlAudio audio(VELKOR_ASSET_DIR);
    EXPECT_FALSE(audio.deviceOpen());
    audio.sndPlaySound("vmax.wav", 0x11);
    audio.mciSendString("open menu.mid");
    audio.mciSendString("play menu.mid");
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(audio.playingEffect(), "");
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace velkor
