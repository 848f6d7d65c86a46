#include "screen/qt/midi_synth.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screen/qt/sdl_audio.h"
#include "support/temp_folder.h"

namespace velkor {
namespace {

constexpr int kRate = 44100;

std::string asset(const std::string& file) {
  std::ifstream in(std::string(VELKOR_ASSET_DIR) + "/" + file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Five seconds without a note: a track that plays and stays quiet.
const std::string kQuietMidi("MThd\0\0\0\6\0\0\0\1\0\x60"
                             "MTrk\0\0\0\5\x87\x40\xff\x2f\0",
                             27);

// Renders the given stretch in the audio thread's buffers of 1024 stereo frames and counts
// the samples louder than a whisper; blocks the synthesizer would not render count as silent.
struct Render {
  long loud = 0;
  int blocksRendered = 0;
};
Render render(MidiSynth& synth, double seconds) {
  Render r;
  std::vector<std::int16_t> buffer(2 * 1024);
  for (int done = 0; done < seconds * kRate; done += 1024) {
    std::fill(buffer.begin(), buffer.end(), 0);
    if (!synth.render(buffer.data(), 1024, 2)) continue;
    ++r.blocksRendered;
    for (std::int16_t v : buffer)
      if (std::abs(static_cast<int>(v)) > 500) ++r.loud;
  }
  return r;
}

class MidiSynthTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(synth_.loadSoundFont(kSoundFont)); }
  void start(const std::string& midi) {
    synth_.close();
    synth_.open(midi);
    synth_.play();
  }
  MidiSynth synth_{kRate};
};

TEST_F(MidiSynthTest, ARestartPlaysTheTrackAgainAtOnce) {
  start(asset("menu.mid"));
  EXPECT_GT(render(synth_, 1.0).loud, 1000);
  for (int restart = 0; restart < 3; ++restart) {
    SCOPED_TRACE(restart);
    start(asset("menu.mid"));
    EXPECT_TRUE(synth_.playing());
    EXPECT_GT(render(synth_, 0.1).loud, 100);  // no hole at the start
    EXPECT_GT(render(synth_, 0.9).loud, 1000);
  }
}

TEST_F(MidiSynthTest, ATrackChangeCutsTheOldTrackAndPlaysTheNewOne) {
  start(asset("menu.mid"));
  render(synth_, 1.0);
  start(kQuietMidi);
  EXPECT_EQ(render(synth_, 1.0).loud, 0);  // nothing of the old track's notes rings on
  start(asset("record.mid"));
  EXPECT_GT(render(synth_, 0.1).loud, 100);
}

TEST_F(MidiSynthTest, ACloseSilencesAtOnceAndNothingIsSynthesisedUntilATrackPlays) {
  EXPECT_EQ(render(synth_, 0.5).blocksRendered, 0);  // none open
  synth_.open(asset("menu.mid"));
  EXPECT_EQ(render(synth_, 0.5).blocksRendered, 0);  // open, not played
  synth_.play();
  EXPECT_GT(render(synth_, 1.0).loud, 1000);
  synth_.close();
  EXPECT_FALSE(synth_.playing());
  EXPECT_EQ(render(synth_, 0.5).blocksRendered, 0);
  synth_.play();  // a play with none open does nothing
  EXPECT_EQ(render(synth_, 0.5).blocksRendered, 0);
}

TEST(MidiSynth, ATrackOpenedBeforeTheSoundFontIsInStartsWhenItIs) {
  MidiSynth synth(kRate);
  synth.open(asset("menu.mid"));
  synth.play();
  EXPECT_FALSE(synth.ready());
  EXPECT_FALSE(synth.playing());
  EXPECT_EQ(render(synth, 0.5).blocksRendered, 0);
  ASSERT_TRUE(synth.loadSoundFont(kSoundFont));
  EXPECT_TRUE(synth.playing());
  EXPECT_GT(render(synth, 0.1).loud, 100);  // from the track's start
}

TEST(MidiSynth, MissingOrBrokenFilesStaySilent) {
  testing::TempFolder dir;
  testing::writeBytes(dir.file("broken.sf2"), "RIFF\x10\0\0\0sfbkLIST nothing of a soundfont");
  for (const std::string& font : {dir.file("none.sf2"), dir.file("broken.sf2")}) {
    SCOPED_TRACE(font);
    MidiSynth synth(kRate);
    EXPECT_FALSE(synth.loadSoundFont(font));
    EXPECT_FALSE(synth.ready());
    synth.open(asset("menu.mid"));
    synth.play();
    EXPECT_EQ(render(synth, 0.5).blocksRendered, 0);
  }
  MidiSynth synth(kRate);
  ASSERT_TRUE(synth.loadSoundFont(kSoundFont));
  for (const std::string& midi : {std::string("MThd garbage"), std::string("\0\1\2", 3)}) {
    synth.close();
    synth.open(midi);
    synth.play();
    EXPECT_EQ(render(synth, 0.5).loud, 0);
    EXPECT_FALSE(synth.playing());
  }
  synth.close();
  synth.open(asset("menu.mid"));  // a good track after broken ones still plays
  synth.play();
  EXPECT_GT(render(synth, 0.5).loud, 1000);
}

}  // namespace
}  // namespace velkor
