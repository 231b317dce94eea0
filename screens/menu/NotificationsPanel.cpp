/*
 * Runs the menu's notices: the box for a finished upgrade, the "NEW" badges on the tabs and the
 * count badges on icons. BuildNotificationsPanel creates the objects and hands the component its
 * references, after which the Show methods react to notices. The box remembers its scene and
 * player, which ActionOnClick uses to open the right upgrade screen, while ContinueOnClick just
 * closes it. Count badges share one Show method and differ in where their number comes from and
 * when it is refreshed.
 */
#include "screens/menu/NotificationsPanel.h"

#include "economy/DealBag.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "team/Player.h"
#include "team/Players.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

void NotificationsPanel::Awake() {
    sessionVars = SessionVars::Instance();
    gameSounds = GameSounds::GetInstance();
    // A Players reference set beforehand wins, then one on the same object; only if both are
    // missing is a new one added.
    if (!players) players = GetComponent<Players>();
    if (!players) players = &gameObject().AddComponent<Players>();
    players->InstantiatePlayers();
    // Empty badge slots are skipped, so this also works before any badge has been attached.
    HideNotifications();
    transform().SetLocalScale({1, 1});
}

void NotificationsPanel::ShowBoxNotification(const std::string& scene, int num) {
    if (ignoreNotifications) return;
    // The player is already on the upgrade screen, so a box leading there would be pointless.
    if (scene == "PlayerUpgrade" && TabChanger::currentScreenNum == TabChanger::screenEnum::Upgrade) return;
    Engine& engine = gameObject().engine();
    if (GameObject* t = engine.Find("TournamentPanel")) t->SendMessage("UpgradeWasCompleted");
    if (GameObject* m = engine.Find("MapPanel")) m->SendMessage("UpgradeWasCompleted");
    actionScene = scene;
    // Stays false for other scenes and when there is no CharacterSprites object; the head is then
    // hidden and the box shows its plain icon.
    bool head = false;
    if (scene == "PlayerUpgrade" && players) {
        // May find no player. The message is then built with an empty name, and ActionOnClick
        // leaves the selection alone.
        player = players->GetPlayerByPlayerPrefNum(num);
        if (Text* t = alertMessage.Get()) t->SetText("球员" + (player ? player->fullName : std::string()) + "的能力已完成升级");
        head = engine.Find("CharacterSprites") != nullptr;
        if (GameObject* sprites = engine.Find("CharacterSprites"); sprites && headVisual)
            headVisual->SendMessage("SetVisual", sprites);
    }
    if (GameObject* h = headVisual.Get()) h->SetActive(head);
    if (GameObject* box = alertMessagePanel.Get()) {
        // Off and on again: a second notice replays the box's opening.
        box->SetActive(false);
        box->SetActive(true);
    }
    if (GameObject* ad = ysmsg.Get()) ad->SendMessage("OpenNativePanel", 1.f);
}

void NotificationsPanel::ShowTabNotification(int type, bool show) {
    if (ignoreNotifications) return;
    // The list doubles as a range check: type 3 or a number outside 0 to 5 matches nothing, so the
    // arrays are never indexed with it.
    for (int i : {0, 1, 2, 4, 5}) {
        if (type != i) continue;
        if (GameObject* badge = tabNotifications[static_cast<size_t>(i)].Get()) badge->SetActive(show);
        if (Text* t = tabNotificationsText[static_cast<size_t>(i)].Get()) t->SetText("NEW");
    }
}

void NotificationsPanel::HideNotifications() {
    for (auto& badge : tabNotifications)
        if (GameObject* b = badge.Get()) b->SetActive(false);
}

void NotificationsPanel::ContinueOnClick() {
    if (GameObject* box = alertMessagePanel.Get()) box->SetActive(false);
    if (GameObject* ad = ysmsg.Get()) ad->SendMessage("CloseYsNativePanel");
}

void NotificationsPanel::ActionOnClick() {
    if (player && sessionVars) {
        sessionVars->showingBackups = player->isBackup;
        sessionVars->showingFemales = player->isFemale;
        // The reference picks one of four selection slots, so a female backup writes only
        // selectedBackupFemaleNum. This happens before SetToScreen, so the selection is in place
        // when the upgrade screen opens.
        int& selected = player->isFemale ? (player->isBackup ? sessionVars->selectedBackupFemaleNum
                                                             : sessionVars->selectedStarterFemaleNum)
                                         : (player->isBackup ? sessionVars->selectedBackupNum
                                                             : sessionVars->selectedStarterNum);
        selected = player->num;
    }
    if (GameObject* box = alertMessagePanel.Get()) box->SetActive(false);
    if (gameSounds) gameSounds->Play_one_dribble();
    if (actionScene == "PlayerUpgrade") {
        TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
        // Prefers the navigator given by the builder and searches for one only if that reference
        // is empty.
        if (TabChanger* nav = tabChanger ? tabChanger.Get() : TabChanger::Find())
            nav->SetToScreen(TabChanger::screenEnum::Upgrade);
    }
    if (GameObject* ad = ysmsg.Get()) ad->SendMessage("CloseYsNativePanel");
}

void NotificationsPanel::OnModifyAlertMessageLocalization() {
    Text* t = alertMessage.Get();
    if (!t || t->text.empty() || !player) return;
    // Replaces each "{PLAYER}", 8 characters long, and resumes the search after the inserted name.
    // A name that itself contained the placeholder would therefore not loop forever.
    for (size_t at = t->text.find("{PLAYER}"); at != std::string::npos; at = t->text.find("{PLAYER}", at + player->fullName.size()))
        t->text.replace(at, 8, player->fullName);
}

CountBadge::CountBadge() {
    // The virtual call is made when the message arrives, not during construction, so it reaches
    // the derived class's UpdateNum.
    OnMessage("UpdateNum", [this] { UpdateNum(); });
}

void CountBadge::Show(int n) {
    if (GameObject* b = bg.Get()) b->SetActive(n > 0);
    if (Text* t = num.Get()) t->SetText(n > 0 ? std::to_string(n) : std::string());
}

void NumBagsIcon::Start() { UpdateNum(); }
// Counts again on every update, so opened or added bags show without anyone sending "UpdateNum".
void NumBagsIcon::Update() { UpdateNum(); }

void NumBagsIcon::UpdateNum() {
    int n = 0;
    if (includeDailyBags) n += DealBag::GetNumDailyBags();
    if (includeStandardBags) n += DealBag::GetNumStandardBags();
    if (includePremiumBags) n += DealBag::GetNumPremiumBags();
    Show(n);
}

void NumGoldVidsIcon::OnEnable() { UpdateNum(); }
// An unset callback counts as 0; calling an empty std::function would throw.
void NumGoldVidsIcon::UpdateNum() { Show(numGoldVids ? numGoldVids() : 0); }

// Refreshed only on enabling or by an "UpdateNum" message, so a preference that changes while the
// badge is visible needs that message.
void NumItemIcon::OnEnable() { UpdateNum(); }
void NumItemIcon::UpdateNum() { Show(PlayerPrefs::GetInt(playerPref)); }

CountBadgeParts MakeCountBadge(Engine& engine, GameObject& icon, const std::string& name) {
    GameObject& holder = CreateUiObject(engine, name, &icon);
    // Hidden before AddCountBadge adds the component, which can then receive its fields before it
    // wakes. The component sits on the holder while Show toggles only the inner Bg, so a count of
    // 0 does not switch off the component itself.
    holder.SetActive(false);
    Place(holder, {1, 1}, {-6, -6}, {56, 56});
    GameObject& bg = CreateUiObject(engine, "Bg", &holder);
    Image& dot = bg.AddComponent<Image>();
    dot.raycastTarget = false;
    dot.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillCircle(r.center(), r.w / 2, theme::kDanger.WithAlpha(c.a));
        p.StrokeCircle(r.center(), r.w / 2, theme::kText.WithAlpha(c.a), 3);
    };
    Text& t = theme::Label(engine, bg, "Num", "", TextSize::Caption, theme::kText, true);
    return {&holder, &bg, &t};
}

NotificationsPanel& BuildNotificationsPanel(Engine& engine, GameObject& root, TabChanger& nav) {
    GameObject& obj = CreateUiObject(engine, NotificationsPanel::OBJECT_NAME, &root);
    NotificationsPanel& panel = obj.AddComponent<NotificationsPanel>();
    panel.tabChanger = &nav;

    // "NEW" badges ride on the tab buttons.
    for (size_t i = 0; i < nav.tabButtonImages.size(); ++i) {
        // Tab 3 gets no "NEW" badge, in line with ShowTabNotification, which ignores that number.
        if (i == 3) continue;
        Graphic* tab = nav.tabButtonImages[i].Get();
        if (!tab) continue;
        GameObject& badge = CreateUiObject(engine, "TabNotification" + std::to_string(i), &tab->gameObject());
        Place(badge, {1, 1}, {-60, -4}, {96, 44});
        Image& pill = badge.AddComponent<Image>();
        pill.color = theme::kDanger;
        theme::Rounded(pill, 22);
        pill.raycastTarget = false;
        Text& label = theme::Label(engine, badge, "Text", "NEW", TextSize::Caption, theme::kText, true);
        label.outline = Color{0.4f, 0.05f, 0.05f, 0.8f};
        panel.tabNotifications[i] = &badge;
        panel.tabNotificationsText[i] = &label;
        badge.SetActive(false);
    }

    // The upgrade-finished box.
    GameObject& box = CreateUiObject(engine, "AlertMessagePanel", &obj);
    box.AddComponent<Image>().color = theme::kScrim;
    Image& card = theme::Panel(engine, box, "Card");
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1000, 560});
    Image& icon = theme::IconImage(engine, card.gameObject(), "Icon", theme::Icon::Xp, 140);
    Place(icon.gameObject(), {0.5f, 1}, {0, -110}, {140, 140});
    GameObject& head = CreateUiObject(engine, "HeadVisual", &card.gameObject());
    // Placed exactly over the icon and created after it, so the head covers the icon when shown.
    Place(head, {0.5f, 1}, {0, -110}, {140, 140});
    head.SetActive(false);
    Text& msg = theme::Label(engine, card.gameObject(), "AlertMessage", "", TextSize::Heading);
    Place(msg.gameObject(), {0.5f, 0.5f}, {0, 10}, {880, 130});
    auto cont = theme::SecondaryButton(engine, card.gameObject(), "NotificationContinueButton", "继续", {300, 120});
    Place(*cont.object, {0.5f, 0}, {-180, 100}, {300, 120});
    // The handlers keep a reference to the panel, which holds because the buttons are descendants
    // of the panel's own object.
    cont.button->onClick.AddListener([&panel] { panel.ContinueOnClick(); });
    auto act = theme::PrimaryButton(engine, card.gameObject(), "NotificationActionButton", "查看", {300, 120});
    Place(*act.object, {0.5f, 0}, {180, 100}, {300, 120});
    theme::BindClick(*act.button, [&panel] { panel.ActionOnClick(); });
    panel.alertMessagePanel = &box;
    panel.alertMessage = &msg;
    panel.headVisual = &head;
    box.SetActive(false);
    return panel;
}

}  // namespace corvana
