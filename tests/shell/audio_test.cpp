/*
 * Plays named sounds through references bound to a node and checks how long they last, which
 * setting silences them and how they fade. The tests advance game time by frames and ask the
 * reference whether it still plays. The last one opens the sound output itself.
 */
#include "shell/audio/audio_clips.h"
#include "shell/audio/audio_manager.h"
#include "shell/data/player_data_manager.h"
#include "support/engine_test.h"

namespace carrom {
namespace {

class AudioTest : public EngineTest {
 protected:
  AudioRef Bound(std::string name) {
    AudioRef sound(std::move(name));
    sound.Init(speaker);
    return sound;
  }

  AudioManager& manager = Scene().kept().Add<AudioManager>();
  Node& speaker = Scene().canvas().AddChild("Speaker");
};

TEST_F(AudioTest, ASoundLastsAsLongAsItsClipAndALoopUntilItIsCutOffOrHidden) {
  const AudioRef jingle = Bound("WinScreen");
  const AudioRef loop = Bound("Spin");
  loop.Play();
  jingle.Play();
  // Stops 0.1 seconds before the clip ends, and the next run goes 0.1 past it. By then the loop is
  // silent too, cut off by the jingle, though it runs for 20 seconds when left alone below.
  RunFor(AudioManager::GetClipData("WinScreen")->_audioClip->seconds - 0.1f);
  EXPECT_TRUE(jingle.pIsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(loop.pIsPlaying());

  loop.Play();
  RunFor(20);
  EXPECT_TRUE(loop.pIsPlaying());
  speaker.Hide();
  EXPECT_FALSE(loop.pIsPlaying());
}

TEST_F(AudioTest, EachKindFollowsItsOwnSetting) {
  PlayerDataManager::pDeviceData()._IsSfxOn = false;
  AudioClipData& entry = Shared<AudioClipsSO>()._audioClipsData.front();
  for (const AudioType type : {AudioType::SFX, AudioType::InGame, AudioType::MUSIC}) {
    // The same entry is given each type in turn, so the type is the only difference: with effects
    // off, SFX and InGame are silent and MUSIC plays on.
    entry.Type = type;
    const AudioRef sound = Bound(entry._name);
    sound.Play();
    EXPECT_EQ(sound.pIsPlaying(), type == AudioType::MUSIC);
  }
}

TEST_F(AudioTest, AFadeEndsInSilence) {
  const AudioRef slide = Bound("StrikerSlide");
  slide.Play();
  manager.StartRoutine(AudioManager::FadeOut(slide, 0.3f));
  RunFor(0.15f);
  // Halfway through the 0.3 seconds the volume is about half; the tolerance leaves room for the
  // frame steps.
  EXPECT_NEAR(slide.pAudioSoruce()->volume(), 0.5f, 0.06f);
  RunFor(0.2f);
  EXPECT_FALSE(slide.pIsPlaying());
  EXPECT_EQ(slide.pAudioSoruce()->volume(), 0);
}

TEST_F(AudioTest, AnUnknownNameIsSilentButAMissingFileIsFatal) {
  const AudioRef unknown = Bound("Trumpet");
  unknown.Play();
  EXPECT_FALSE(unknown.pIsPlaying());
  EXPECT_THAT([] { LoadAudioClip("trumpet"); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("trumpet.wav")));
}

TEST_F(AudioTest, TheMixerPlaysEverySoundAndOutlastsItsChannels) {
  // Has to come before the device is opened, so that SDL uses its dummy driver and needs no sound
  // hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto output = OpenSoundDevice();
  const auto& sounds = Shared<AudioClipsSO>()._audioClipsData;
  for (const AudioClipData& sound : sounds) {
    const AudioOutput::Voice voice = output->Start(*sound._audioClip, true, 1);
    EXPECT_NE(voice, 0) << sound._name;
    // Stopping each voice gives its channel back; otherwise the later sounds could find none free
    // and get voice 0.
    output->Stop(voice);
  }
}

}  // namespace
}  // namespace carrom
