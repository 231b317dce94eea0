/*
 * Offers a returning player the choice between restoring the account's saved progress and going on
 * with a new team. Start decides whether the offer stays open, from a stored flag and this run's
 * login reply, and fills in the account summary from PlayerPrefs. LoadExisting then hands over to
 * PlayFabManager, while CreateNew just closes the offer. BuildLoadExistingAccount creates the card
 * and switches it on last, once the references are in place.
 */
#include "screens/online/LoadExistingAccount.h"

#include "online/PlayFabManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

void LoadExistingAccount::PlaySelect() {
    if (GameObject* s = gameSounds.Get()) s->SendMessage("Play_select");
}

void LoadExistingAccount::Start() {
    // Zero means there is no reinstall to offer a restore for, so the object closes before
    // anything is filled in.
    if (PlayerPrefs::GetInt("USER_REINSTALLED_GAME") == 0) {
        gameObject().SetActive(false);
        return;
    }
    // The restore re-applies this run's login reply: before a login there is
    // nothing to restore from, and the offer waits for the next start.
    PlayFabManager* manager = PlayFabManager::Instance();
    // Both checks are needed: the manager may not exist yet, or may exist without a login reply.
    if (!manager || !manager->lastInfoResultPayload) {
        Log::Write("LoadExistingAccount: no login reply in this run yet; the restore offer waits");
        gameObject().SetActive(false);
        return;
    }
    // Set only when the offer stays open; PlaySelect does nothing without it.
    if (GameSounds* s = GameSounds::GetInstance()) gameSounds = &s->gameObject();
    if (Text* t = existingTeamName.Get()) t->SetText(PlayerPrefs::GetString("EXISTING_TEAM_NAME"));
    if (Text* t = numWins.Get()) t->SetText(std::to_string(PlayerPrefs::GetInt("NUM_WINS_BEFORE_REINSTALL")));
    if (Text* t = supportId.Get()) t->SetText(PlayerPrefs::GetString("PLAYFAB_RESULT_ID"));
}

// The restore has to come before the message to "CustomItems", since the catalogue is rebuilt from
// the keys the restore writes.
void LoadExistingAccount::LoadExisting() {
    PlaySelect();
    if (PlayFabManager* manager = PlayFabManager::Instance()) manager->SetPlayersLocalDataToLastResult(true);
    // Ownership keys the restore wrote take effect in the catalogue at once.
    if (GameObject* items = gameObject().engine().Find("CustomItems")) items->SendMessage("InstantiateCustomItems");
    // With both choices gone, neither a second restore nor a new team can be picked after this
    // one.
    if (GameObject* b = loadExistingButton.Get()) b->SetActive(false);
    if (GameObject* b = createNewButton.Get()) b->SetActive(false);
}

// Just closes the offer; no stored value is changed here.
void LoadExistingAccount::CreateNew() {
    PlaySelect();
    gameObject().SetActive(false);
}

namespace {

using theme::Place;
using theme::TextSize;

// A caption over a bold value, one column of the account's summary.
Text& Fact(Engine& engine, GameObject& parent, const std::string& caption, float x, float width) {
    Text& c = theme::Label(engine, parent, "Caption", caption, TextSize::Caption, theme::kTextSecondary);
    Place(c.gameObject(), {0.5f, 1}, {x, -44}, {width, 44});
    Text& v = theme::Label(engine, parent, "Value", "", TextSize::Heading, theme::kText, true);
    Place(v.gameObject(), {0.5f, 0}, {x, 56}, {width, 64});
    return v;
}

}  // namespace

LoadExistingAccount& BuildLoadExistingAccount(Engine& engine, GameObject& parent) {
    GameObject& root = CreateUiObject(engine, "LoadExistingAccount", &parent);
    // Kept off while the card is built, so Start can't run against empty references.
    root.SetActive(false);
    root.AddComponent<Image>().color = theme::kScrim;
    LoadExistingAccount& offer = root.AddComponent<LoadExistingAccount>();

    Image& card = theme::Panel(engine, root, "Card");
    card.color = theme::kPanel.WithAlpha(1);
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1240, 760});
    GameObject& c = card.gameObject();
    Text& title = theme::Label(engine, c, "Title", "找到你的球队存档", TextSize::Title);
    Place(title.gameObject(), {0.5f, 1}, {0, -80}, {1100, 90});
    Text& note = theme::Label(engine, c, "Note", "这台设备以前玩过, 服务器上还保存着你的进度。要恢复它吗?", TextSize::Body,
                              theme::kTextSecondary);
    Place(note.gameObject(), {0.5f, 1}, {0, -170}, {1100, 56});

    Image& facts = theme::Panel(engine, c, "Account", true);
    Place(facts.gameObject(), {0.5f, 1}, {0, -236}, {1120, 170}, {0.5f, 1});
    // Offsets are from the box's centre: the team name spans -540 to -60 and the wins 90 to 350,
    // inside the box's 560 on either side.
    offer.existingTeamName = &Fact(engine, facts.gameObject(), "球队", -300, 480);
    offer.numWins = &Fact(engine, facts.gameObject(), "胜场", 220, 260);
    Text& idCaption = theme::Label(engine, c, "SupportIdCaption", "客服ID", TextSize::Caption, theme::kTextSecondary);
    idCaption.alignment = TextAnchor::MiddleLeft;
    Place(idCaption.gameObject(), {0, 1}, {80, -436}, {180, 44}, {0, 1});
    Text& id = theme::Label(engine, c, "SupportId", "", TextSize::Caption, theme::kText);
    id.alignment = TextAnchor::MiddleLeft;
    Place(id.gameObject(), {0, 1}, {250, -436}, {900, 44}, {0, 1});
    offer.supportId = &id;

    // Both click handlers share this Ref and do nothing once the offer has gone.
    Ref<LoadExistingAccount> ref(offer);
    auto restore = theme::PrimaryButton(engine, c, "LoadExistingButton", "恢复进度", {420, 130});
    // Buttons 420 wide at -240 and 240 leave 60 between them.
    Place(*restore.object, {0.5f, 0}, {-240, 80}, {420, 130}, {0.5f, 0});
    theme::BindClick(*restore.button, [ref] {
        if (ref) ref->LoadExisting();
    });
    auto fresh = theme::SecondaryButton(engine, c, "CreateNewButton", "使用新球队", {420, 130});
    Place(*fresh.object, {0.5f, 0}, {240, 80}, {420, 130}, {0.5f, 0});
    theme::BindClick(*fresh.button, [ref] {
        if (ref) ref->CreateNew();
    });
    // Stored so that LoadExisting can take both buttons away.
    offer.loadExistingButton = restore.object;
    offer.createNewButton = fresh.object;
    // Comes after the last reference is set, as Start reads the text fields. Start may switch the
    // object off again straight away, so the caller can't count on the offer being visible.
    root.SetActive(true);
    return offer;
}

}  // namespace corvana
