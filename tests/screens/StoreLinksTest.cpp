/*
 * Checks Amazon detection by device model, the support mail links with their encoded subject, and
 * the rate and plain link buttons. The MailLinks fixture replaces the device's URL opener with one
 * that records, and its Mail helper stores an id, clicks a new mail button and returns the latest
 * recorded link.
 */
#include "screens/links/StoreLinks.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "state/Stats.h"

namespace corvana {
namespace {

TEST(StoreLinks, AmazonDevicesAreToldByTheirModelInAnyCase) {
    // The Kindle entry counts although it lacks the word Amazon, so the brand name alone is not
    // the whole test. An empty model is not Amazon.
    const std::pair<const char*, bool> models[] = {
        {"Pixel 7", false}, {"KFTRWI (Kindle Fire HD)", true}, {"AMAZON Fire TV", true},
        {"aMaZoN", true},   {"PC", false},                      {"", false},
    };
    for (auto [model, amazon] : models) EXPECT_EQ(StoreLinks::IsAmazonModel(model), amazon) << model;
}

class MailLinks : public ::testing::Test {
protected:
    Engine engine{EngineConfig{true, "", 1}};
    std::vector<std::string> opened;
    void SetUp() override {
        Device::SetUrlOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override { Device::SetUrlOpenerForTests({}); }

    std::string Mail(const std::string& id, bool suggestion, bool ombrel = false) {
        PlayerPrefs::SetString("PLAYFAB_RESULT_ID", id);
        EmailButton& b = engine.CreateObject("Mail").AddComponent<EmailButton>();
        b.isSuggestion = suggestion;
        b.isOmbrel = ombrel;
        // The flags are set before this frame and the click comes after it, so the component has
        // run once with its final settings.
        engine.Frame(1.f / 60);
        b.OnClick();
        // The list grows over the whole test, so the last entry belongs to this call as long as
        // the click opened a link.
        return opened.empty() ? "" : opened.back();
    }
};

TEST_F(MailLinks, SubjectCarriesTheSupportIdAndRecordEncoded) {
    Stats::SetNumWins(12);
    Stats::SetNumLosses(5);
    const std::string base = "mailto:" + StoreLinks::supportMail + "?Subject=";
    EXPECT_EQ(Mail("ABC", false), base + "Corvana%20(ID:ABC)(12%205%20t0)");
    EXPECT_EQ(Mail("", false), base + "Corvana%20(ID:)(12%205%20t0)") << "before the first login";
    EXPECT_EQ(Mail("ABC", true), base + "SUGGESTION%20(ID:ABC)(12%205%20t0)");
    // A tag can neither end the subject nor add a header or a recipient.
    EXPECT_EQ(Mail("x&cc=evil@x y?", false), base + "Corvana%20(ID:x%26cc%3Devil%40x%20y%3F)(12%205%20t0)");
    // Compares only the start of the link, since the flag is expected to change the recipient.
    EXPECT_EQ(Mail("ABC", false, true).rfind("mailto:" + StoreLinks::ombrelSupportMail + "?", 0), 0u);
}

TEST_F(MailLinks, RateAndHrefButtonsOpenTheirLinks) {
    RateButton& ombrel = engine.CreateObject("Rate").AddComponent<RateButton>();
    ombrel.isOmbrel = true;
    ombrel.OnClick();
    HrefButton& empty = engine.CreateObject("Href").AddComponent<HrefButton>();
    // No link was ever set on this button, so the single recorded URL must come from the rate
    // button.
    empty.OnClick();
    ASSERT_EQ(opened.size(), 1u) << "an empty link opens nothing";
    EXPECT_EQ(opened[0], StoreLinks::ombrelMarketLink);
}

}  // namespace
}  // namespace corvana
