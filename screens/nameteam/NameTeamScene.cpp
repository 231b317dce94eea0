/*
 * Lays out the screen where a team name is suggested, typed and confirmed, then leaves the
 * behaviour to TeamDetails. On the card sit the banner, the input field, the buttons and two
 * objects that only carry data. TeamDetails is given the scene-change object, the hidden text and
 * the banner label, and Connect then passes it the field and both buttons, so no click handler is
 * bound here.
 */
#include "screens/nameteam/NameTeamScene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/menu/SceneChanger.h"
#include "state/TabChanger.h"
#include "team/TeamDetails.h"
#include "team/TeamName.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Icon;
using theme::Place;
using theme::TextSize;

void BuildNameTeamScene(Engine& engine) {
    Canvas& canvas = CreateCanvas(engine, "NameTeamCanvas");
    GameObject& root = canvas.gameObject();
    theme::Backdrop(engine, root);

    Text& title = theme::Label(engine, root, "Title", "为你的球队起个名字", TextSize::Title, theme::kText, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -110}, {1400, 100});
    title.outline = Color{0, 0, 0, 0.5f};

    Image& card = theme::Panel(engine, root, "NamePanel");
    Place(card.gameObject(), {0.5f, 0.5f}, {0, -40}, {1200, 700});
    GameObject& c = card.gameObject();

    // The jersey banner with the name as the game will show it.
    GameObject& banner = CreateUiObject(engine, "Banner", &c);
    Place(banner, {0.5f, 1}, {0, -130}, {1000, 170});
    Image& bannerBg = banner.AddComponent<Image>();
    bannerBg.color = theme::kPanelRaised;
    bannerBg.raycastTarget = false;
    // Captures nothing and takes the colour from its argument, so it can run long after this
    // function has returned. On a rect 1000 wide the stripe is 1000 - 48 = 952 wide.
    bannerBg.draw = [](Painter& p, const Rect& r, Color col) {
        theme::DrawShadowedRoundedRect(p, r, theme::kPanelRadius, col, col.a);
        p.FillRect({r.x + 24, r.y + 18, r.w - 48, 6}, theme::kPrimary.WithAlpha(col.a));
    };
    Image& ball = theme::IconImage(engine, banner, "Ball", Icon::Ball, 110);
    Place(ball.gameObject(), {0, 0.5f}, {100, 6}, {110, 110});
    Text& shown = theme::Label(engine, banner, "ShownName", "", TextSize::Title, theme::kGold, true);
    Place(shown.gameObject(), {0.5f, 0.5f}, {50, 6}, {740, 110});

    // The field to type a name, and the button for another suggestion.
    InputField& input = theme::TextField(engine, c, "NameInput", "点击输入队名");
    Place(input.gameObject(), {0.5f, 0.5f}, {-150, -20}, {760, 120});
    // The cap comes from TeamName, but the Limit label below spells out 16 in its text, so the two
    // have to be changed together.
    input.characterLimit = static_cast<int>(TeamName::kMaxCharacters);
    input.textComponent->bestFit = false;

    auto random = theme::SecondaryButton(engine, c, "RandomNameButton", "随机", {300, 120});
    Place(*random.object, {0.5f, 0.5f}, {390, -20}, {300, 120});
    // Insets the label past the icon: 64 wide and centred 70 from the left edge, the icon ends at
    // 70 + 32 = 102, short of the 110 inset.
    random.label->GetComponent<RectTransform>()->Stretch(110, 20, 20, 10);
    Image& dice = theme::IconImage(engine, *random.object, "Icon", Icon::Ball, 64);
    Place(dice.gameObject(), {0, 0.5f}, {70, 4}, {64, 64});

    Text& limit = theme::Label(engine, c, "Limit", "队名最多16个字，可以随时在球队详情中修改", TextSize::Caption,
                               theme::kTextSecondary);
    Place(limit.gameObject(), {0.5f, 0.5f}, {0, -120}, {1000, 44});

    auto ok = theme::PrimaryButton(engine, c, "ConfirmNameButton", "确定", {420, 140});
    Place(*ok.object, {0.5f, 0}, {0, 110}, {420, 140});
    ok.label->fontSize = theme::kHeadingSize;

    // The scene change the confirm leads to: the menu, on the Tour tab.
    GameObject& changerObj = CreateUiObject(engine, "OkSceneChanger", &c);
    // Kept on an object of its own, not on the confirm button, and given to TeamDetails as
    // onOkButton, so the scene change is reached through TeamDetails.
    SceneChanger& changer = changerObj.AddComponent<SceneChanger>();
    changer.scene = "MainUI";
    changer.tabNum = static_cast<int>(TabChanger::tabEnum::Tour);

    // The name on offer itself, as the store will take it.
    GameObject& holder = CreateUiObject(engine, "TeamNameText", &c);
    Text& offered = holder.AddComponent<Text>();
    // Disabled because it only carries the string; the player sees the name in the banner's
    // ShownName.
    offered.SetEnabled(false);

    TeamDetails& details = c.AddComponent<TeamDetails>();
    details.onOkButton = &changerObj;
    details.teamNameText = &offered;
    details.shownName = &shown;
    // Nothing to store until there is a name: the confirm waits for one.
    details.Connect(input, *ok.button, *random.button);
}

}  // namespace corvana
