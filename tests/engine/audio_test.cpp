/*
 * Loads clips from files and memory, then plays a looping source and reads the result back from
 * SDL_mixer itself. A test picks its sound driver through UseDriver, which restarts the engine, so
 * it has to come before any object is made.
 */
#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/silent_sounds.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

using namespace std::string_literals;

class AudioTest : public EngineTest {
protected:
    // SDL hints belong to the whole process, so the driver chosen here would otherwise reach later
    // tests.
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    void UseDriver(const char* driver)
    {
        // Override priority lets the hint win over an SDL_AUDIODRIVER environment variable.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        host.facts.hasSound = true;
        Restart();
    }

    static AudioSource& PlayLoop()
    {
        // The fields are filled in by the initializer, so that the source has its clip before it
        // wakes.
        return Object::Create("Music").Add<AudioSource>([](AudioSource& source) {
            source.clip = AudioClip::FromMemory(SilentWav());
            source.loop = true;
            source.volume = 0.5f;
        });
    }
};

TEST_F(AudioTest, LoadsEachFormatWithoutADeviceAndRefusesAnythingElse)
{
    const std::pair<std::shared_ptr<AudioClip>, double> clips[] = {
        {AudioClip::FromFile(Assets::ContentFolder() / "audio/music.ogg"), 32},
        {AudioClip::FromMemory(SilentWav()), 0.5},
        {AudioClip::FromMemory(SilentMp3()), 1.04},
    };
    for (const auto& [clip, seconds] : clips) {
        ASSERT_TRUE(clip) << seconds;
        EXPECT_NEAR(clip->Seconds(), seconds, 0.05);
    }
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");

    for (const std::string& bytes : {""s, "no sound"s, "OggS, but broken"s, SilentWav().substr(0, 20)})
        EXPECT_FALSE(AudioClip::FromMemory(bytes));
    EXPECT_FALSE(AudioClip::FromFile("missing.ogg"));
}

TEST_F(AudioTest, MuteAndTheListenerReachTheOutput)
{
    UseDriver("dummy");
    AudioListener::SetPaused(true);
    AudioSource& source = PlayLoop();
    EXPECT_TRUE(Mix_Paused(0));
    AudioListener::SetPaused(false);
    EXPECT_FALSE(Mix_Paused(0));

    source.SetMuted(true);
    AudioListener::SetVolume(0.5f);
    // A volume of -1 only asks. Muting brings the channel to 0 but keeps it playing, so the loop
    // does not lose its place.
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(Mix_Playing(0));
    source.SetMuted(false);
    // The source's 0.5 times the listener's 0.5 leaves a quarter.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    source.Owner().Destroy();
    Step();
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(AudioTest, AMissingDeviceMeansSilence)
{
    UseDriver("none");
    EXPECT_TRUE(PlayLoop().clip);
    EXPECT_TRUE(log.Contains("No sound device"));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

} // namespace
