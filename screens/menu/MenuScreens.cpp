/*
 * Looks up menu titles by tab or screen number and builds the centred card that shows a title on
 * an otherwise empty panel.
 */
#include "screens/menu/MenuScreens.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/Theme.h"

namespace corvana {

const char* TabTitle(int tab) {
    static constexpr const char* kTitles[] = {"主页", "球员", "补给", "优惠", "双人", "巡回赛"};
    // A number outside 0 to 5 gives an empty string, never null. The bound is written out, so it
    // must change together with the list.
    return tab >= 0 && tab < 6 ? kTitles[tab] : "";
}

const char* ScreenTitle(int screen) {
    static constexpr const char* kTitles[] = {"数据统计", "设置", "个性装扮", "能力升级", "球队详情", "球员阵容", "打开礼包"};
    return screen >= 0 && screen < 7 ? kTitles[screen] : "";
}

void AddPanelTitle(Engine& engine, GameObject& panel, const std::string& title) {
    Image& card = theme::Panel(engine, panel, "TitleCard");
    theme::Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {720, 200});
    Text& t = theme::Label(engine, card.gameObject(), "Title", title, theme::TextSize::Title);
    t.GetComponent<RectTransform>()->Stretch(24, 16, 24, 16);
}

}  // namespace corvana
