#include <gtest/gtest.h>

#include "economy/Currency.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "screens/menu/XpLevelBar.h"

namespace corvana {
namespace {

// The level bar redraws from the stored XP each time it shows: the level,
// the share of the level filled (never under 5 %) and the XP within it.
TEST(XpLevelBarTest, FillLevelAndTextFollowTheStoredXp) {
    struct Case {
        int xp;
        float fill;
        const char* level;
        const char* text;
    };
    const Case cases[] = {
        {0, 0.05f, "1", "0/500 经验"},
        {10, 0.05f, "1", "10/500 经验"},
        {1250, 0.5f, "3", "250/500 经验"},
        {1999, 0.998f, "4", "499/500 经验"},
        {2000, 0.05f, "5", "0/500 经验"},
    };
    Engine engine{EngineConfig{.headless = true}};
    GameObject& root = CreateCanvas(engine, "Canvas").gameObject();
    XpLevelBar& bar = BuildXpLevelBar(engine, root, 600);
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(Currency::XP_KEY, c.xp);
        bar.gameObject().SetActive(false);
        bar.gameObject().SetActive(true);
        engine.Frame(1 / 60.f);
        const float full = bar.xpLevelBarBg->rect().w;
        EXPECT_NEAR(bar.xpRectTransform->rect().w / full, c.fill, 0.002f) << c.xp;
        EXPECT_EQ(bar.xpLevelNum->text, c.level) << c.xp;
        EXPECT_EQ(bar.currentXp->text, c.text) << c.xp;
    }
}

}  // namespace
}  // namespace corvana
