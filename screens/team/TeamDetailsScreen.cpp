/*
 * Lays out the menu's team name screen and wires its widgets into TeamDetails, which handles the
 * name itself. The builder creates the widgets, passes them over as references and finally
 * connects the input and the two buttons. Two small components fit that shared logic into the
 * menu: one answers a click message by returning to the current tab, the other supplies the top
 * bar when the panel is shown.
 */
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/TopNavBar.h"
#include "state/TabChanger.h"
#include "team/TeamDetails.h"
#include "team/TeamName.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using namespace theme;

/// The confirm of the menu's team details: back to the tab the screen was opened over.
class BackToCurrentTab : public Component {
public:
    BackToCurrentTab() {
        // Bound to a message, as the object that carries this component has no button of its own.
        // The tab number is read when the message arrives, not when the screen is built.
        OnMessage("OnClick", [] {
            if (TabChanger* nav = TabChanger::Find()) nav->SetToTab(TabChanger::currentTabNum);
        });
    }
};

/// The menu's top bar is built after the screens: the team details find it
/// when first shown, before their own start offers a name.
class TopBarLink : public Component {
public:
    TeamDetails* details = nullptr;
    void OnEnable() override {
        // A bar that was found is kept. While there is none the field stays null, and the next
        // showing looks again.
        if (details && !details->topNavBar)
            if (TopNavBar* bar = TopNavBar::Find()) details->topNavBar = &bar->gameObject();
    }
};

}  // namespace

void BuildTeamDetailsScreen(Engine& engine, GameObject& panel) {
    Backdrop(engine, panel);
    Image& card = Panel(engine, panel, "TeamPanel");
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1200, 760});
    GameObject& c = card.gameObject();

    Text& title = Label(engine, c, "Title", "球队详情", TextSize::Title, kText, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -70}, {1000, 80});
    Text& saved = Label(engine, c, "SavedName", "", TextSize::Body, kTextSecondary);
    Place(saved.gameObject(), {0.5f, 1}, {0, -140}, {1000, 48});

    // The name on offer as the game will show it.
    GameObject& banner = CreateUiObject(engine, "Banner", &c);
    Place(banner, {0.5f, 1}, {0, -250}, {1000, 150});
    Image& bannerBg = banner.AddComponent<Image>();
    bannerBg.color = kPanelRaised;
    bannerBg.cornerRadius = kPanelRadius;
    bannerBg.raycastTarget = false;
    Image& ball = IconImage(engine, banner, "Ball", Icon::Ball, 100);
    Place(ball.gameObject(), {0, 0.5f}, {90, 0}, {100, 100});
    Text& shown = Label(engine, banner, "ShownName", "", TextSize::Title, kGold, true);
    Place(shown.gameObject(), {0.5f, 0.5f}, {50, 0}, {760, 100});

    InputField& input = TextField(engine, c, "NameInput", "点击输入新队名");
    Place(input.gameObject(), {0.5f, 0.5f}, {-160, -60}, {680, 120});
    // Taken from TeamName, so the field stops at the same length the name class declares.
    input.characterLimit = static_cast<int>(TeamName::kMaxCharacters);

    ThemedButton random = SecondaryButton(engine, c, "RandomNameButton", "随机", {280, 120});
    Place(*random.object, {0.5f, 0.5f}, {360, -60}, {280, 120});
    ThemedButton ok = PrimaryButton(engine, c, "ConfirmNameButton", "确定", {420, 130});
    Place(*ok.object, {0.5f, 0}, {0, 100}, {420, 130});

    GameObject& back = CreateUiObject(engine, "BackToTab", &c);
    back.AddComponent<BackToCurrentTab>();
    GameObject& holder = CreateUiObject(engine, "TeamNameText", &c);
    Text& offered = holder.AddComponent<Text>();
    // Disabled, so this text can carry the offered name without being drawn; the banner's label is
    // the visible one.
    offered.SetEnabled(false);

    TopBarLink& link = c.AddComponent<TopBarLink>();
    TeamDetails& details = c.AddComponent<TeamDetails>();
    // TopBarLink does nothing while this pointer is null.
    link.details = &details;
    details.onOkButton = &back;
    details.teamNameText = &offered;
    details.SetTeamNameText = &saved;
    details.shownName = &shown;
    // Comes last, when the references that TeamDetails works with are in place.
    details.Connect(input, *ok.button, *random.button);
}

}  // namespace corvana
