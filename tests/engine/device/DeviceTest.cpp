/*
 * Checks what the engine reports about the machine, the hooks a host can replace, and the building
 * of mailto links. Screen size, reachability probe and URL opener are static state, which outlives
 * a test body unless ResetStatics clears it. The fixture writes small files into the harness's
 * data directory so that the id lookup can run on known content.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Statics.h"
#include "engine/device/Device.h"
#include "support/Harness.h"

namespace {

using engine::Device;
using testing_support::EngineTest;

class DeviceTest : public EngineTest {
protected:
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = dataDir() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(DeviceTest, IdIsTheSha1OfTheFirstReadableMachineId) {
    // A file with only whitespace counts as having no id, so the search moves on just as it does
    // for a missing file.
    const std::string empty = WriteFile("empty-id", " \n");
    // The line end is trimmed before hashing; the expected value is the SHA-1 of "abc" alone.
    const std::string real = WriteFile("machine-id", "abc\n");
    EXPECT_EQ(Device::DeviceIdFromFiles({dataDir() + "/missing", empty, real}),
              "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Device::DeviceIdFromFiles({dataDir() + "/missing", empty}), "");
    const std::string& id = Device::deviceId();
    EXPECT_EQ(id.size(), 40u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Device::deviceId(), id);
}

TEST_F(DeviceTest, DescribesTheMachineAndBuild) {
    EXPECT_EQ(Device::platformName(), "Linux");
    EXPECT_EQ(Device::osName(), "Linux");
    EXPECT_FALSE(Device::osVersion().empty());
    EXPECT_EQ(Device::operatingSystem(), Device::osName() + " " + Device::osVersion());
    EXPECT_FALSE(Device::model().empty());
    EXPECT_EQ(Device::appVersion(), HEXFALL_APP_VERSION);
    EXPECT_FALSE(Device::appVersion().empty());
}

TEST_F(DeviceTest, HooksAreReplaceableAndClearedBetweenTests) {
    EXPECT_EQ(Device::screenWidth(), 0);
    Device::SetScreenSize(1080, 1920);
    EXPECT_EQ(Device::screenWidth(), 1080);
    EXPECT_EQ(Device::screenHeight(), 1920);

    Device::SetReachabilityProbe([] { return false; });
    EXPECT_FALSE(Device::IsNetworkReachable());
    Device::SetReachabilityProbe([] { return true; });
    EXPECT_TRUE(Device::IsNetworkReachable());
    // A null probe brings the default back. Its answer depends on the machine running the test, so
    // it is compared with a direct call and not with a fixed value.
    Device::SetReachabilityProbe(nullptr);
    EXPECT_EQ(Device::IsNetworkReachable(), Device::DefaultReachabilityProbe());

    // With no opener set the call fails and logs the address without its query, which keeps the
    // session value out of the log.
    EXPECT_FALSE(Device::OpenURL("https://example.com/help?session=hush"));
    EXPECT_TRUE(logs.Contains("https://example.com/help"));
    EXPECT_FALSE(logs.Contains("hush"));
    std::vector<std::string> opened;
    Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Device::OpenURL("https://example.com/a b"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a b"});

    // The opener captures the local vector by reference, so it must be dropped before the vector
    // goes away. The count staying at 1 proves that the later call did not reach it.
    engine::ResetStatics();
    EXPECT_EQ(Device::screenWidth(), 0);
    EXPECT_FALSE(Device::OpenURL("https://example.com/"));
    EXPECT_EQ(opened.size(), 1u);
}

// Encoding works on UTF-8 bytes, so one accented letter can become three escapes, and a bare line
// feed is written as %0D%0A.
TEST(Mailto, PercentEncodesSubjectAndBodyPerRfc6068) {
    EXPECT_EQ(Device::BuildMailto("support@example.com", "Hỏi đáp & góp ý", "Line 1\nLine 2 100%"),
              "mailto:support@example.com?subject=H%E1%BB%8Fi%20%C4%91%C3%A1p%20%26%20g%C3%B3p%20%C3%BD"
              "&body=Line%201%0D%0ALine%202%20100%25");
    // Existing CRLFs stay single; '?', '#' and '=' cannot end the field early.
    EXPECT_EQ(Device::BuildMailto("a+b@example.com", "a?b#c=d", "x\r\ny"),
              "mailto:a+b@example.com?subject=a%3Fb%23c%3Dd&body=x%0D%0Ay");
    // Empty fields are left out entirely, so the body takes the '?' when there is no subject.
    EXPECT_EQ(Device::BuildMailto("a@example.com", "", "only body"), "mailto:a@example.com?body=only%20body");
    EXPECT_EQ(Device::BuildMailto("a@example.com", "", ""), "mailto:a@example.com");
    // The '?' inside the address is escaped, so the text after it stays part of the address and
    // cannot start a field of its own.
    EXPECT_EQ(Device::BuildMailto("a@example.com?cc=evil@x.y", "s", ""),
              "mailto:a@example.com%3Fcc=evil@x.y?subject=s");
}

}  // namespace
