/*
 * Builds the online panels under the menu canvas and links them to each other and to the top bar.
 * The leaderboard is built before the season panel, which keeps a reference to it, and a later
 * sibling under root draws over the earlier ones. The questionnaire is split: its button sits on
 * the Home tab, its thank-you panel on root, and one manager holds both.
 */
#include "screens/online/OnlineMenuPanels.h"

#include "online/QuestionH5Manager.h"
#include "online/QueueManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/TopNavBar.h"
#include "screens/online/LeaderboardPanel.h"
#include "screens/online/LoadExistingAccount.h"
#include "screens/online/SeasonCompletePanel.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Icon;
using theme::Place;
using theme::TextSize;

void AddQuestionnaire(Engine& engine, GameObject& root, GameObject& homeTab) {
    // Filling the place the Home tab keeps for it, clear of its cards.
    Transform* slot = homeTab.transform().Find(kQuestionnaireSlot);
    // Without a slot the manager goes straight onto the Home tab, so the button is still built.
    GameObject& managerObj = CreateUiObject(engine, "QuestionH5Manager", slot ? &slot->gameObject() : &homeTab);
    // Kept inactive until its button, panel and close button are assigned, so that its start-up
    // callbacks cannot run with those fields unset.
    managerObj.SetActive(false);
    QuestionH5Manager& manager = managerObj.AddComponent<QuestionH5Manager>();

    auto button = theme::SecondaryButton(engine, managerObj, "QuestionH5Btn", "问卷调查", {320, 120});
    button.object->GetComponent<RectTransform>()->Stretch();
    // The left inset of 96 keeps the text clear of the icon.
    button.label->GetComponent<RectTransform>()->Stretch(96, 12, 16, 4);
    Place(theme::IconImage(engine, *button.object, "Icon", Icon::Check, 56).gameObject(), {0, 0.5f}, {56, 4},
          {56, 56});
    manager.QuestionH5Btn = button.button;

    // Under root rather than the tab, so that the scrim covers the whole menu and not just the
    // button's slot.
    GameObject& thanks = CreateUiObject(engine, "QuestionH5BtnPanel", &root);
    thanks.AddComponent<Image>().color = theme::kScrim;
    Image& card = theme::Panel(engine, thanks, "Card");
    card.color = theme::kPanel.WithAlpha(1);
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1000, 560});
    Place(theme::IconImage(engine, card.gameObject(), "Check", Icon::Check, 120).gameObject(), {0.5f, 1}, {0, -110},
          {120, 120});
    Text& title = theme::Label(engine, card.gameObject(), "Title", "感谢参与问卷调查!", TextSize::Title, theme::kGold);
    Place(title.gameObject(), {0.5f, 1}, {0, -230}, {900, 80});
    Text& note = theme::Label(engine, card.gameObject(), "Note", "你的意见会帮助我们把游戏做得更好。", TextSize::Body,
                              theme::kTextSecondary);
    Place(note.gameObject(), {0.5f, 1}, {0, -310}, {900, 56});
    auto close = theme::PrimaryButton(engine, card.gameObject(), "CloseQuestionH5PanelButton", "关闭");
    Place(*close.object, {0.5f, 0}, {0, 56}, {theme::kButtonMinWidth, theme::kButtonMinHeight}, {0.5f, 0});
    thanks.SetActive(false);
    manager.QuestionH5BtnPanel = &thanks;
    manager.closeButton = close.button;
    managerObj.SetActive(true);
}

}  // namespace

void AddOnlinePanels(Engine& engine, GameObject& root, GameObject& homeTab) {
    engine.CreateObject("QueueManager", &root).AddComponent<QueueManager>();
    AddQuestionnaire(engine, root, homeTab);
    LeaderboardPanel& leaderboard = BuildLeaderboardPanel(engine, root);
    // The true argument also finds a bar that is inactive at this moment. With no bar the season
    // panel is still built and simply gets null.
    TopNavBar* bar = root.GetComponentInChildren<TopNavBar>(true);
    SeasonCompletePanel& season = BuildSeasonCompletePanel(engine, root, bar ? &bar->gameObject() : nullptr);
    season.leaderboardPanel = &leaderboard.gameObject();
    if (bar) bar->seasonCompletePanel = &season.gameObject();
    // Last, so the offer lies over everything it interrupts.
    BuildLoadExistingAccount(engine, root);
}

}  // namespace corvana
