/*
 * Checks the ways an image can come, from memory, disk or server, and how failures, cancelling and
 * the limit on disk reads behave. The fixture serves one small PNG from a local server. Ask()
 * sends a request and notes its outcome under a key, and Await() steps until enough outcomes are
 * in and hands them over. m_texture keeps the last image alive, which decides whether the next
 * request can be met from memory.
 */
#include "core/images/WebImage.h"

#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/render/Texture.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

using namespace VXCore;
using testing::ElementsAre;

namespace {

class WebImages : public PlatformTest {
protected:
    WebImages()
    {
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and can't be
        // used in a constructor.
        EXPECT_TRUE(Picture::Filled({ 3, 2 }).SavePng(m_file));
        m_server.On("/hat", { .body = Files::Read(m_file).value() });
        WebImage::SetPrefixURL(m_server.Url());
    }

    /// What comes of it is noted under `key`, which is also the cancel key.
    void Ask(std::string url, std::string key, float timeout = WebImage::NO_TIMEOUT)
    {
        // The key is captured by value, since the answer may come long after Ask() has returned.
        const auto succeed = [this, key](const ServerImage& image) {
            m_texture = image.texture;
            m_heard.push_back(key + (image.isCached ? " memory" : " loaded"));
        };
        const auto fail = [this, key](const std::string&) { m_heard.push_back(key + " failed"); };
        WebImage::Request(url, succeed, fail, {}, key, timeout);
    }

    std::vector<std::string> Await(size_t count)
    {
        EXPECT_TRUE(StepUntilAnswered([&] { return m_heard.size() >= count; }));
        // Two more steps give an answer too many the chance to show up in the list. The exchange
        // then empties it for the next round.
        Step(2);
        return std::exchange(m_heard, {});
    }

    const std::filesystem::path m_file = m_data.Path() / "hat.png";
    LoopbackServer m_server;
    AssetRef<Texture> m_texture;
    std::vector<std::string> m_heard;
};

TEST_F(WebImages, ComeFromMemoryThenFromDiskUntilThatIsStale)
{
    Ask("hat", "a");
    Ask("hat", "b");
    Ask("hat", "");
    EXPECT_THAT(Await(2), ElementsAre("a loaded", "b loaded"));
    EXPECT_EQ(m_texture->GetSize(), Vec2i(3, 2));
    Ask("hat", "c");
    EXPECT_THAT(Await(1), ElementsAre("c memory"));

    // Letting go of the texture ends the copy in memory. After 4319 s the file on disk still
    // serves and the server has seen one request. One second more, 4320 in all, makes it stale and
    // brings a second. Both ways are noted as "loaded", so the request count tells them apart.
    for (const auto& [seconds, downloads] : { std::pair(4319, 1u), { 1, 2u } }) {
        m_texture.reset();
        Time::SetEpochMilliseconds(Time::EpochMilliseconds() + seconds * 1000);
        Ask("hat", "d");
        EXPECT_THAT(Await(1), ElementsAre("d loaded"));
        EXPECT_EQ(m_server.GetRequests().size(), downloads);
    }
}

TEST_F(WebImages, CancellingSilencesOnlyThatKey)
{
    Ask("hat", "a");
    Ask("hat", "b");
    WebImage::CancelRequest("a");
    EXPECT_THAT(Await(1), ElementsAre("b loaded"));
}

TEST_F(WebImages, EveryWaiterHearsOfAFailureAndNothingIsCached)
{
    m_server.On("/text", { .body = "no picture" });
    m_server.On("/slow", { .isHeld = true });
    // In turn: an address that isn't served, a body that is no image, an answer held back past the
    // timeout, and a file that doesn't exist. The second asker sets no timeout for the slow one
    // and yet hears of the failure, as it shares the first one's request.
    for (const char* url : { "missing", "text", "slow", "file:///http/hat.png" }) {
        Ask(url, "a", std::string(url) == "slow" ? 0.2f : WebImage::NO_TIMEOUT);
        Ask(url, "b");
        EXPECT_THAT(Await(2), ElementsAre("a failed", "b failed")) << url;
    }
    // The same address now gives a picture, and it loads, so the earlier failure wasn't kept.
    m_server.On("/text", { .body = Files::Read(m_file).value() });
    Ask("text", "c");
    EXPECT_THAT(Await(1), ElementsAre("c loaded"));
}

TEST_F(WebImages, TheDiskIsReadFiveTimesAFrameAlsoWhenReadsFail)
{
    int failures = 0;
    for (const char* name : { "a", "b", "c", "d", "e" }) {
        WebImage::LoadImageFromDisk(
            (m_data.Path() / name).string(), {}, [&](const std::string&) { ++failures; });
    }
    WebImage::LoadImageFromDisk("file://" + m_file.string(),
        [this](const ServerImage& image) { m_texture = image.texture; });
    // Five failures have arrived without a step, so those reads ran within the calls. They used up
    // the frame's five, and the good file has to wait for the next step.
    EXPECT_EQ(failures, 5);
    EXPECT_FALSE(m_texture);
    Step();
    EXPECT_TRUE(m_texture);
}

} // namespace
