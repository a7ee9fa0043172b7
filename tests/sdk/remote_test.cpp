/*
 * Loads bundles from a loopback server and audio clips from files in a scratch folder, and counts
 * the answers. A request starts work on another thread, the test answers or prepares the file, and
 * AwaitAnswer steps frames until a callback has run. Successes and failures are counted apart, so
 * a test can tell an answer from silence. The tests also cover what stays in memory, what is
 * released and when a name can be requested again.
 */
#include "engine/audio/audio_clip.hpp"
#include "sdk/remote/asset_bundle.hpp"
#include "sdk/remote/remote.hpp"
#include "tests/sdk/loopback_server.hpp"
#include "tests/sdk/scratch_content.hpp"
#include "tests/support/sdk_test.hpp"
#include "tests/support/silent_sounds.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace {

constexpr std::string_view GoodBundle =
    R"({"assets": {"price": 5}, "models": {"gift": {"shapes": ["box #d03030 size .5"]}}})";

class RemoteTest : public SdkTest {
protected:
    void RequestBundle(const std::string& url)
    {
        TovaskSDK::Remote().ResolveBundle("gifts", url, KeepIn(bundle), [this] { ++failures; });
    }

    void RequestClip(const std::string& path)
    {
        TovaskSDK::Remote().ResolveStreamingAudioClip(path, KeepIn(clip), [this] { ++failures; });
    }

    /// The loaders work on other threads, so this takes as many frames as the machine needs.
    void AwaitAnswer()
    {
        // The count is taken on entry, so this must follow a request that is still open. After an
        // answer given within the request itself it would step frames until the 60 seconds are
        // over.
        const int before = successes + failures;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (successes + failures == before && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::yield();
        }
    }

    void LoadGoodBundle()
    {
        // Answer blocks this thread without stepping a frame, so the download has to get going on
        // its own.
        RequestBundle(server.Url());
        server.Answer(200, GoodBundle);
        AwaitAnswer();
    }

    // The test must have logged an error before this is called: with none, size() - 1 wraps round
    // and at() throws.
    std::string LastError() const { return log.Lines(Log::Level::Error).at(log.Lines(Log::Level::Error).size() - 1); }

    // Makes a callback that stores the loaded object in the given member and counts a success. It
    // holds references into the fixture, so it must not run after the fixture is gone.
    template <typename T>
    OnResolved<T> KeepIn(T& place)
    {
        return [this, &place](const T& loaded) {
            place = loaded;
            ++successes;
        };
    }

    ScratchContent content{application};
    LoopbackServer server;
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<AudioClip> clip;
    int successes = 0;
    int failures = 0;
};

TEST_F(RemoteTest, ABundleLoadsOnceWhileFramesGoOn)
{
    RequestBundle(server.Url());
    Run(0.5);
    // Both a second request and a release are turned away while the bundle is loading, which
    // accounts for the two lines. The server then answers a single download.
    RequestBundle(server.Url());
    TovaskSDK::Remote().ReleaseBundle("gifts", true);
    EXPECT_EQ(log.Count("EngineRemoteBundles: Bundle gifts is in progress of loading."), 2);

    server.Answer(200, GoodBundle);
    AwaitAnswer();
    ASSERT_EQ(successes, 1);
    EXPECT_EQ(bundle->LoadAsset<int>("price"), 5);

    // The loaded bundle is handed over within the call, with no address and no frame needed, so
    // there is no AwaitAnswer here.
    RequestBundle("");
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(log.Contains("Return existing bundle gifts from buffer."));
}

TEST_F(RemoteTest, ReleasingABundleDestroysItsObjectsOnlyWhenAsked)
{
    for (const bool unloadAllObjects : {false, true}) {
        LoadGoodBundle();
        ASSERT_TRUE(bundle);
        const Ref<Object> gift = bundle->Instantiate("gift");
        TovaskSDK::Remote().ReleaseBundle("gifts", unloadAllObjects);
        // The check on the object comes after a frame, which gives its destruction time to take
        // effect.
        Step();
        EXPECT_EQ(!gift, unloadAllObjects);
        // The test still holds the released bundle, but it no longer creates objects.
        EXPECT_FALSE(bundle->Instantiate("gift"));
    }
    // The loop has already released the tag, so a second release is reported as an error.
    TovaskSDK::Remote().ReleaseBundle("gifts", false);
    EXPECT_EQ(LastError(), "EngineRemoteBundles: There is no bundle gifts in buffer.");
}

TEST_F(RemoteTest, EachFailureIsNamedAndFreesTheTag)
{
    // An answer cut 10 bytes short is a connection error, and a 404 is a protocol error even with
    // a good body. Text that is not JSON, JSON that is not an object, and a shape that is not
    // known are all data processing errors.
    const std::tuple<int, std::string_view, std::size_t, const char*> answers[] = {
        {200, GoodBundle, 10, "connection"},
        {404, GoodBundle, 0, "protocol"},
        {200, "<html>", 0, "data processing"},
        {200, "[]", 0, "data processing"},
        {200, R"({"models": {"gift": {"shapes": ["teapot"]}}})", 0, "data processing"},
    };
    for (const auto& [status, body, missingBytes, kind] : answers) {
        RequestBundle(server.Url());
        server.Answer(status, body, missingBytes);
        AwaitAnswer();
        EXPECT_EQ(LastError(), fmt::format("EngineRemoteBundles: Bundle gifts returned {} error.", kind)) << body;
    }

    content.Write("bundle.json", GoodBundle);
    // The temporary server closes at the end of this statement while its URL is copied, which
    // leaves an address where nothing listens.
    const std::string closedPort = LoopbackServer().Url();
    // The file really exists, so its failure shows that bundles are not read from file addresses.
    for (const std::string& url : {closedPort, "file://" + (Assets::ContentFolder() / "bundle.json").string()}) {
        RequestBundle(url);
        AwaitAnswer();
        EXPECT_EQ(LastError(), "EngineRemoteBundles: Bundle gifts returned connection error.") << url;
    }

    // Five answers and two addresses make seven failures. That the same tag now loads shows that
    // none of them left it marked as loading.
    LoadGoodBundle();
    EXPECT_EQ(failures, 7);
    EXPECT_EQ(successes, 1);
}

TEST_F(RemoteTest, QuittingAbandonsADownload)
{
    RequestBundle(server.Url());
    Step();
    // The server has not answered yet, so quitting must neither wait for the download nor run its
    // callbacks.
    Quit();

    EXPECT_EQ(successes + failures, 0);
}

TEST_F(RemoteTest, ClipsOfEachFormatLoadAndAreKept)
{
    content.Write("streaming/a.wav", SilentWav());
    content.Write("streaming/b.mp3", SilentMp3());
    // The extension is in capitals to show that the format is recognised in either case.
    content.CopyShipped("audio/music.ogg", "streaming/c.OGG");

    for (const char* path : {"a.wav", "b.mp3", "c.OGG"}) {
        RequestClip(path);
        // The repeated request is refused with an error while the first goes on, so each path adds
        // one success.
        RequestClip(path);
        EXPECT_EQ(LastError(), fmt::format("EngineRemoteStreaming: AudioClip {} is in progress of loading.", path));
        AwaitAnswer();
    }
    EXPECT_EQ(successes, 3);

    RequestClip("a.wav");
    // A kept clip is given within the call, so the fourth success is there without a frame. It
    // also replaces the last loaded clip, which makes the length below that of a.wav.
    ASSERT_EQ(successes, 4);
    EXPECT_NEAR(clip->Seconds(), 0.5, 0.05);
}

TEST_F(RemoteTest, AFailedClipCanBeAskedForAgain)
{
    RequestClip("late.wav");
    AwaitAnswer();
    EXPECT_EQ(LastError(), "EngineRemoteStreaming: AudioClip late.wav returned ConnectionError.");

    // The file now exists but holds no sound, so the error changes from connection to data
    // processing. Neither failure is kept, and the third request reads the file anew.
    content.Write("streaming/late.wav", "no sound");
    RequestClip("late.wav");
    AwaitAnswer();
    EXPECT_EQ(LastError(), "EngineRemoteStreaming: AudioClip late.wav returned DataProcessingError.");

    content.Write("streaming/late.wav", SilentWav());
    RequestClip("late.wav");
    AwaitAnswer();
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 1);
}

} // namespace
