/*
 * Builds the supplies tab on a given panel: a column of type selectors on the left and a row of
 * packs on the right. Everything is wired into one SuppliesScreen, which the selectors call on a
 * click and which later recolours them, fills their counts and retypes the packs. The selectors
 * come first because each pack is handed their count labels.
 */
#include <string>

#include "economy/Supplies.h"
#include "economy/SuppliesPack.h"
#include "economy/SupplyIcons.h"
#include "economy/SupplyShop.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/economy/SuppliesScreen.h"
#include "screens/menu/MenuScreens.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

void BuildSuppliesTab(Engine& engine, GameObject& panel) {
    SuppliesScreen& screen = panel.AddComponent<SuppliesScreen>();
    screen.selectedColor = theme::kPanelRaised;
    screen.unselectedColor = theme::kPanel;

    // The four selectors down the left.
    const int types[] = {Supplies::DRINK, Supplies::GRIP, Supplies::CHALK, Supplies::PROTEIN};
    // Rows start at -40, -226, -412 and -598; a step of 186 with a height of 170 leaves 16 between
    // them.
    for (int row = 0; row < 4; ++row) {
        const int type = types[row];
        GameObject& b = CreateUiObject(engine, std::string("SupplyType") + Supplies::NAMES_FOR_LOGGING[type], &panel);
        Place(b, {0, 1}, {theme::kSafeMargin, -40.f - 186.f * float(row)}, {500, 170}, {0, 1});
        Image& img = b.AddComponent<Image>();
        // Only a starting colour; SelectItemType sets the real one when the tab is enabled.
        img.color = screen.unselectedColor;
        img.draw = [&screen](Painter& p, const Rect& r, Color c) {
            // The colour itself carries the selected state, so SelectItemType has nothing else to
            // update. The two screen colours must therefore differ in red, green or blue, or every
            // selector would draw as selected. Alpha is left out of the test, so a fade doesn't
            // change the border.
            const bool on = c.r == screen.selectedColor.r && c.g == screen.selectedColor.g && c.b == screen.selectedColor.b;
            theme::DrawShadowedRoundedRect(p, r, theme::kPanelRadius, c, 1);
            p.StrokeRoundedRect(r, theme::kPanelRadius, (on ? theme::kPrimary : theme::kPanelBorder).WithAlpha(c.a),
                                on ? 5.f : theme::kBorderWidth);
        };
        auto& button = b.AddComponent<theme::PressButton>();
        button.targetGraphic = &img;
        button.clickMessage = theme::kClickMessage;
        // The type is captured by value because it changes with each row, while the screen is
        // shared and lives on the panel above these buttons.
        button.onClick.AddListener([&screen, type] { screen.SelectItemType(type); });
        // Indexed by type id, not by row. One of the five slots stays empty, which is why
        // SuppliesScreen tests each reference.
        screen.typeButtons[type] = &img;
        GameObject& icon = CreateUiObject(engine, "Icon", &b);
        Place(icon, {0, 0.5f}, {95, 0}, {130, 130});
        Image& iconImg = icon.AddComponent<Image>();
        // Lets a press on the icon reach the selector behind it.
        iconImg.raycastTarget = false;
        iconImg.draw = [type](Painter& p, const Rect& r, Color c) { DrawSupplyIcon(p, type, r, c.a); };
        Text& name = theme::Label(engine, b, "Name", SupplyShop::names[type], TextSize::Body, theme::kText);
        Place(name.gameObject(), {0, 0.5f}, {180, 28}, {290, 50}, {0, 0.5f});
        name.alignment = TextAnchor::MiddleLeft;
        Text& owned = theme::Label(engine, b, "OwnedLabel", "拥有", TextSize::Caption, theme::kTextSecondary);
        Place(owned.gameObject(), {0, 0.5f}, {180, -32}, {90, 44}, {0, 0.5f});
        owned.alignment = TextAnchor::MiddleLeft;
        Text& count = theme::Label(engine, b, "Count", "0", TextSize::Heading, theme::kGold, true);
        Place(count.gameObject(), {1, 0.5f}, {-36, -28}, {200, 60}, {1, 0.5f});
        count.alignment = TextAnchor::MiddleRight;
        screen.typeAmounts[type] = &count;
        // Only drinks get the mark, which SuppliesScreen shows while their sample is unclaimed.
        if (type == Supplies::DRINK) {
            GameObject& badge = CreateUiObject(engine, "DrinkExclamation", &b);
            Place(badge, {1, 1}, {-10, -10}, {56, 56});
            Image& dot = badge.AddComponent<Image>();
            dot.raycastTarget = false;
            dot.draw = [](Painter& p, const Rect& r, Color c) {
                p.FillCircle(r.center(), r.w / 2, theme::kDanger.WithAlpha(c.a));
                p.StrokeCircle(r.center(), r.w / 2, theme::kText.WithAlpha(c.a), 3);
            };
            Text& mark = theme::Label(engine, badge, "Mark", "!", TextSize::Body, theme::kText, true);
            mark.GetComponent<RectTransform>()->Stretch();
            screen.drinkExclamation = &badge;
        }
    }

    // The selected type's use and its packs.
    const float areaLeft = theme::kSafeMargin + 500 + 40;
    const float areaWidth = theme::kCanvasWidth - areaLeft - theme::kSafeMargin;
    Text& use = theme::Label(engine, panel, "TypeUseDesc", "", TextSize::Body, theme::kTextSecondary);
    // Placed by its centre, hence half the area's width is added to its left edge.
    Place(use.gameObject(), {0, 1}, {areaLeft + areaWidth / 2, -70}, {areaWidth, 56});
    screen.typeUseDesc = &use;
    const auto& row = SupplyShop::Row();
    for (size_t i = 0; i < row.size(); ++i) {
        SuppliesPack& pack = BuildSuppliesPack(engine, panel, "SuppliesPack" + std::to_string(i), row[i]);
        // Each pack sits in the middle of an equal share of the area. If the area were 1200 wide
        // with four packs, the step would be 300 and the centres 150, 450, 750 and 1050 from its
        // left edge.
        const float step = areaWidth / float(row.size());
        // The centre lies at 40 + 235 + 30 = 305, so a pack 470 high has its bottom edge at 70.
        Place(pack.gameObject(), {0, 0}, {areaLeft + step * (float(i) + 0.5f), 40 + 470.f / 2 + 30}, {300, 470});
        pack.hasGetGoldButton = true;
        // All five slots are passed on, the empty one included, so that positions in buttonAmounts
        // still equal type ids.
        for (int t = 0; t < SuppliesScreen::kNumTypes; ++t) pack.buttonAmounts.push_back(screen.typeAmounts[t]);
        screen.suppliesPacks.push_back(&pack);
    }
}

}  // namespace corvana
