/*
 * Builds the settings panel in code: a team card, an agreements card, the links built elsewhere,
 * and a rename dialog laid over them all. Small helpers place the cards and their buttons by
 * offsets, and the click behaviour comes from components or listeners attached to the buttons. The
 * dialog is created last, and only then is the rename button told what to open. The name on the
 * team card needs no notice of a rename, as its label compares itself with the saved name every
 * frame.
 */
#include "online/SettingScreen.h"
#include "online/UserAndPrivacyButton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "screens/links/SettingsLinks.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/ScreenButton.h"
#include "screens/menu/ShowDialogButton.h"
#include "state/TabChanger.h"
#include "team/TeamDetails.h"
#include "team/TeamName.h"
#include "theme/ModalDialog.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Icon;
using theme::Place;
using theme::TextSize;

// The saved team name as the game shows it, kept current while shown.
class TeamNameLabel : public Component {
public:
    // Polls after the frame's updates and writes only when the text differs, so an unchanged name
    // costs a comparison and not a new text layout.
    void LateUpdate() override {
        if (auto* t = GetComponent<Text>(); t && t->text != TeamDetails::GetTeamName()) t->SetText(TeamDetails::GetTeamName());
    }
};

// Makes a titled card and returns its object as the parent for the contents. The last pair given
// to Place puts the pivot on the left edge, so x is where the card begins and w is how far it
// reaches to the right.
GameObject& Card(Engine& engine, GameObject& panel, const char* name, const char* heading, float x, float w) {
    Image& card = theme::Panel(engine, panel, name);
    Place(card.gameObject(), {0, 0.5f}, {x, -32}, {w, 800}, {0, 0.5f});
    Text& h = theme::Label(engine, card.gameObject(), "Heading", heading, TextSize::Heading, theme::kText, true);
    Place(h.gameObject(), {0.5f, 1}, {0, -56}, {w - 64, 64});
    return card.gameObject();
}

// A full-width button of a card, one of a column from the top.
theme::ThemedButton CardButton(Engine& engine, GameObject& card, const char* name, const char* label, float w, int row,
                               theme::ButtonKind kind = theme::ButtonKind::Secondary) {
    // Rows are 150 apart and buttons 120 high, which leaves a gap of 30. Row 0 sits at -190 from
    // the card's top, row 1 at -340 and row 2 at -490.
    auto b = theme::MakeButton(engine, card, name, label, kind, {w - 80, 120});
    Place(*b.object, {0.5f, 1}, {0, -190.f - 150.f * float(row)}, {w - 80, 120});
    return b;
}

// The rename dialog: the name field, another suggestion, and the confirm.
GameObject& BuildRenameDialog(Engine& engine, GameObject& root, TeamDetails*& detailsOut) {
    // Builds the dialog hidden and hands back two things: the dialog object as the result, and its
    // TeamDetails through detailsOut. The caller needs both, one to show and one to refresh. The
    // scrim image sits on the dialog object itself, with the card as its child, so hiding that one
    // object hides everything.
    GameObject& dialog = CreateUiObject(engine, "RenameDialog", &root);
    dialog.SetActive(false);
    dialog.AddComponent<Image>().color = theme::kScrim;
    dialog.AddComponent<ModalDialog>();
    Image& card = theme::Panel(engine, dialog, "Card");
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 40}, {1100, 600});
    GameObject& c = card.gameObject();
    Text& title = theme::Label(engine, c, "Title", "修改队名", TextSize::Title, theme::kText, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -80}, {900, 90});
    Text& shown = theme::Label(engine, c, "ShownName", "", TextSize::Title, theme::kGold, true);
    Place(shown.gameObject(), {0.5f, 1}, {0, -190}, {900, 90});

    InputField& input = theme::TextField(engine, c, "RenameInput", "点击输入队名");
    Place(input.gameObject(), {0.5f, 0.5f}, {-150, -40}, {700, 120});
    // Taken from TeamName so that the field's limit follows the limit set there.
    input.characterLimit = static_cast<int>(TeamName::kMaxCharacters);
    input.textComponent->bestFit = false;
    auto random = theme::SecondaryButton(engine, c, "RenameRandomButton", "随机", {280, 120});
    Place(*random.object, {0.5f, 0.5f}, {370, -40}, {280, 120});

    auto cancel = theme::SecondaryButton(engine, c, "RenameCancelButton", "取消", {300, 120});
    Place(*cancel.object, {0.5f, 0}, {-180, 90}, {300, 120});
    auto& close = cancel.object->AddComponent<CloseButton>();
    close.objectToClose = &dialog;
    // With this set, closing also reopens the ad panels that ShowDialogButton closed when the
    // dialog was opened.
    close.isStateCloseScreen = true;
    // Backing out leaves the top bar on the saved name, not the last one offered.
    cancel.button->onClick.AddListener([&engine] {
        // The raw saved name is sent; the bar's handler puts it into upper case. Without a bar in
        // the scene there is nothing to restore. The listener holds the engine by reference, so
        // the engine must outlive the button.
        if (GameObject* bar = engine.Find("TopNavBar")) bar->SendMessage("SetTeamNameText", PlayerPrefs::GetString("TEAM_NAME"));
    });
    auto ok = theme::PrimaryButton(engine, c, "RenameConfirmButton", "确定", {300, 120});
    Place(*ok.object, {0.5f, 0}, {180, 90}, {300, 120});

    GameObject& holder = CreateUiObject(engine, "TeamNameText", &c);
    Text& offered = holder.AddComponent<Text>();
    // Disabled, so this text is never drawn by itself; the visible line is ShownName, given to
    // TeamDetails separately.
    offered.SetEnabled(false);
    TeamDetails& details = c.AddComponent<TeamDetails>();
    details.onOkButton = cancel.object;  // a stored name closes the dialog as the cancel does
    details.teamNameText = &offered;
    details.shownName = &shown;
    details.Connect(input, *ok.button, *random.button);
    detailsOut = &details;
    return dialog;
}

}  // namespace

// Fills an existing panel. The order of creation matters, since later children are drawn over
// earlier ones.
void BuildSettingsScreen(Engine& engine, GameObject& panel) {
    panel.AddComponent<SettingScreen>();
    theme::Backdrop(engine, panel);
    Text& title = theme::Label(engine, panel, "Title", ScreenTitle(1), TextSize::Title, theme::kText, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -70}, {800, 90});

    // The team and the agreements on the left; the support card on the right.
    const float m = theme::kSafeMargin, gap = 40;
    const float w = 452;

    GameObject& team = Card(engine, panel, "TeamSettings", "球队", m, w);
    Text& name = theme::Label(engine, team, "TeamName", "", TextSize::Title, theme::kGold, true);
    Place(name.gameObject(), {0.5f, 1}, {0, -150}, {w - 64, 90});
    name.gameObject().AddComponent<TeamNameLabel>();
    // Starts at row 1 because the team name, at -150, takes up the space of row 0.
    auto rename = CardButton(engine, team, "RenameButton", "修改队名", w, 1, theme::ButtonKind::Primary);
    auto& show = rename.object->AddComponent<ShowDialogButton>();
    auto stats = CardButton(engine, team, "SettingsStatsButton", "数据统计", w, 2);
    auto& sb = stats.object->AddComponent<ScreenButton>();
    sb.screenType = TabChanger::screenEnum::Stats;
    // Stored by the button's click before the Stats screen opens, so the navigator has Settings as
    // its back action.
    sb.backActionType = TabChanger::backAction::Settings;

    // The second card begins where the first ends plus the gap: m + 452 + 40, or 492 to the right
    // of the first card's left edge.
    GameObject& about = Card(engine, panel, "AboutSettings", "关于", m + w + gap, w);
    auto agreement = CardButton(engine, about, "UserAgreementButton", "用户协议", w, 0);
    auto& ua = agreement.object->AddComponent<UserAndPrivacyButton>();
    ua.m_type = ButttonState::用户协议;
    // The lambda refers to the component itself, not to a copy. The component sits on the same
    // object as the button, so the two share a lifetime.
    theme::BindClick(*agreement.button, [&ua] { ua.OnClick(); }, false);
    auto privacy = CardButton(engine, about, "PrivacyButton", "隐私政策", w, 1);
    auto& pp = privacy.object->AddComponent<UserAndPrivacyButton>();
    pp.m_type = ButttonState::隐私政策;
    theme::BindClick(*privacy.button, [&pp] { pp.OnClick(); }, false);

    BuildSettingsLinks(engine, panel);

    // Last, so the dialog lies over every card.
    TeamDetails* details = nullptr;
    // The call sets details through its reference parameter, so teamname must be assigned after
    // it; before the call the pointer is still null.
    show.objectToShow = &BuildRenameDialog(engine, panel, details);
    show.teamname = details;
}

}  // namespace corvana
