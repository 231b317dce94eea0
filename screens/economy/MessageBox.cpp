/*
 * Tells the player what a purchase or reward brought and, on Continue, can lead to another tab.
 * BuildMessageBox makes one hidden box that is reused for each message. A caller activates it
 * first and then calls one of the SetTo methods, because OnEnable restores the default layout and
 * clears goToTab. ContinueButton reads goToTab, switches tab if one was set, and hides the box
 * again.
 */
#include "screens/economy/MessageBox.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/NumberFormat.h"
#include "sound/GameSounds.h"
#include "state/TabChanger.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

void RegisterEconomyTerms() {
    const std::pair<const char*, const char*> terms[] = {
        {"REWARD RECEIVED", "获得奖励!"}, {"YOU HAVE PURCHASED", "购买成功!"}, {"SUCCESSFULLY PURCHASED ", "成功购买"},
        {"PLAYERS", "查看球员"},          {"OK", "确定"},
    };
    // Terms the table already holds keep their text, so a repeated call changes nothing. The
    // trailing space in one key belongs to it: SetToPurchasedDeal looks it up in exactly that
    // form.
    for (auto [term, text] : terms)
        if (!Localization::HasTerm(term)) Localization::SetTerm(term, text);
}

// The default layout shows picture and gold and hides cash. The SetTo methods change just what
// differs from it, so this reset keeps a deal message, which hides picture and gold, from
// affecting the next one.
void MessageBox::OnEnable() {
    goToTab = -1;
    if (GameObject* g = picture.Get()) g->SetActive(true);
    if (GameObject* g = goldGroup.Get()) g->SetActive(true);
    if (GameObject* g = cashGroup.Get()) g->SetActive(false);
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_coin_glow();
}

// A deal shows its title instead of amounts, so picture and gold are hidden; the cash group is
// already hidden by OnEnable. Activating the box after this call would undo both this and goToTab.
void MessageBox::SetToPurchasedDeal(const std::string& title) {
    if (Text* t = body.Get()) t->SetText(Localization::Localize("SUCCESSFULLY PURCHASED ") + title);
    if (Text* t = continueText.Get()) t->SetText(Localization::Localize("PLAYERS"));
    if (GameObject* g = picture.Get()) g->SetActive(false);
    if (GameObject* g = goldGroup.Get()) g->SetActive(false);
    goToTab = static_cast<int>(TabChanger::tabEnum::Players);
}

void MessageBox::SetToPurchasedCurrency(int gold, int cash) {
    if (Text* t = body.Get()) t->SetText(Localization::Localize("YOU HAVE PURCHASED"));
    if (Text* t = continueText.Get()) t->SetText(Localization::Localize("OK"));
    if (Text* t = goldAmount.Get()) t->SetText(FormatN0(gold));
    // Without cash the group stays as OnEnable left it, hidden: (500, 0) shows the gold alone,
    // (500, 2000) shows both rows.
    if (cash > 0) {
        if (GameObject* g = cashGroup.Get()) g->SetActive(true);
        if (Text* t = cashAmount.Get()) t->SetText(FormatN0(cash));
    }
}

// bodyTerm is looked up in the language table, but goldText is shown as given, so the caller does
// its number formatting.
void MessageBox::SetToReward(const std::string& bodyTerm, const std::string& goldText) {
    if (Text* t = body.Get()) t->SetText(Localization::Localize(bodyTerm));
    if (Text* t = continueText.Get()) t->SetText(Localization::Localize("OK"));
    if (Text* t = goldAmount.Get()) t->SetText(goldText);
}

void MessageBox::ContinueButton() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    if (goToTab >= 0)
        if (TabChanger* nav = TabChanger::Find()) nav->SetToTab(static_cast<TabChanger::tabEnum>(goToTab));
    // Reached whether or not a tab was set or a TabChanger found, so Continue closes the box in
    // either case.
    gameObject().SetActive(false);
}

MessageBox& BuildMessageBox(Engine& engine, GameObject& parent) {
    RegisterEconomyTerms();
    GameObject& holder = CreateUiObject(engine, MessageBox::OBJECT_NAME, &parent);
    holder.AddComponent<Image>().color = theme::kScrim;
    // Hidden before MessageBox is added, so that OnEnable and its sound wait for the first real
    // showing.
    holder.SetActive(false);
    MessageBox& box = holder.AddComponent<MessageBox>();
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {860, 600});
    GameObject& p = panel.gameObject();
    Text& body = theme::Label(engine, p, "Body", "", TextSize::Title, theme::kGold, true);
    Place(body.gameObject(), {0.5f, 1}, {0, -80}, {780, 90});
    body.outline = Color{0, 0, 0, 0.5f};
    box.body = &body;
    Image& pic = theme::IconImage(engine, p, "Picture", theme::Icon::Gold, 170);
    Place(pic.gameObject(), {0.5f, 0.5f}, {-170, 30}, {170, 170});
    box.picture = &pic.gameObject();
    GameObject& gold = CreateUiObject(engine, "GoldGroup", &p);
    Place(gold, {0.5f, 0.5f}, {110, 60}, {380, 90});
    Text& goldNum = theme::Label(engine, gold, "GoldAmount", "0", TextSize::Title, theme::kGold, true);
    goldNum.alignment = TextAnchor::MiddleLeft;
    box.goldAmount = &goldNum;
    box.goldGroup = &gold;
    GameObject& cash = CreateUiObject(engine, "CashGroup", &p);
    Place(cash, {0.5f, 0.5f}, {70, -40}, {460, 80});
    Image& note = theme::IconImage(engine, cash, "CashIcon", theme::Icon::Cash, 70);
    Place(note.gameObject(), {0, 0.5f}, {35, 0}, {70, 70});
    Text& cashNum = theme::Label(engine, cash, "CashAmount", "0", TextSize::Heading, theme::kCash, true);
    // The inset of 90 starts the digits 20 past the cash icon, which is 70 wide and centred at 35.
    cashNum.GetComponent<RectTransform>()->Stretch(90, 0, 0, 0);
    cashNum.alignment = TextAnchor::MiddleLeft;
    box.cashAmount = &cashNum;
    box.cashGroup = &cash;
    auto cont = theme::PrimaryButton(engine, p, "MessageBoxContinue", "确定", {320, 130});
    Place(*cont.object, {0.5f, 0}, {0, 100}, {320, 130});
    theme::BindClick(*cont.button, [&box] { box.ContinueButton(); });
    box.continueText = cont.label;
    return box;
}

}  // namespace corvana
