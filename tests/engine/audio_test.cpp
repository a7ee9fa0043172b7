#include "engine/audio/audio_listener.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/assets.hpp"
#include "tests/support/engine_test.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

using namespace std::string_literals;

/// Half a second: 4,000 samples of 8 bits at 8 kHz.
std::string Wav()
{
    return "RIFF\xC4\x0F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\xA0\x0F\0\0"s +
           std::string(4000, '\x80');
}

/// A little over a second: 40 silent frames.
std::string Mp3()
{
    std::string bytes;
    for (int frame = 0; frame < 40; ++frame)
        bytes += "\xFF\xFB\x90" + std::string(414, '\0');
    return bytes;
}

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

    void UseDriver(const char* driver)
    {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        host.facts.hasSound = true;
        Restart();
    }

    static AudioSource& PlayLoop()
    {
        return Object::Create("Music").Add<AudioSource>([](AudioSource& source) {
            source.clip = AudioClip::FromMemory(Wav());
            source.loop = true;
            source.volume = 0.5f;
        });
    }
};

TEST_F(AudioTest, LoadsEachFormatWithoutADeviceAndRefusesAnythingElse)
{
    const std::pair<std::shared_ptr<AudioClip>, double> clips[] = {
        {AudioClip::FromFile(Assets::ContentFolder() / "audio/music.ogg"), 32},
        {AudioClip::FromMemory(Wav()), 0.5},
        {AudioClip::FromMemory(Mp3()), 1.04},
    };
    for (const auto& [clip, seconds] : clips) {
        ASSERT_TRUE(clip) << seconds;
        EXPECT_NEAR(clip->Seconds(), seconds, 0.05);
    }
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");

    for (const std::string& bytes : {""s, "no sound"s, "OggS, but broken"s, Wav().substr(0, 20)})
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
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_TRUE(Mix_Playing(0));
    source.SetMuted(false);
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
