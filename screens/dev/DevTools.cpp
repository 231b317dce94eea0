/*
 * Changes saved values, session settings and online user data from the developer tools' buttons.
 * Handlers write to PlayerPrefs first, then refresh what shows the value, either by a message to a
 * named object such as the top bar or by redrawing the tool's own label. Some values are also sent
 * to the online user data under the same key. Where the store is wiped, anything meant to remain
 * is written after DeleteAll.
 */
#include "screens/dev/DevTools.h"

#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "economy/Currency.h"
#include "economy/Supplies.h"
#include "online/DeveloperBuild.h"
#include "online/PlayFabManager.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "state/JxUtils.h"
#include "state/SessionVars.h"
#include "state/Stats.h"

namespace corvana {

namespace {

// Without a manager only the local value changes.
void SendUserData(const std::string& key, int value) {
    if (PlayFabManager* m = PlayFabManager::Instance()) m->SetUserDataForKey(key, value);
}

// The catalogue's fixed size: no item number of any type reaches it.
constexpr int kCatalogueSize = 864;
constexpr int kItemTypes = 5;

}  // namespace

void DevScreenButton::OnClick() {
    ++numClicks;
    // The first two clicks only count; the third and later ones go on, as numClicks is not set
    // back here.
    if (numClicks <= 2) return;
    Engine& engine = Engine::Current();
    if (!DeveloperBuild::ToolsReachable() || !engine.HasScene(scene)) {
        Log::Write("DevScreenButton: the developer scene is not part of this build");
        return;
    }
    engine.LoadScene(scene);
}

void GmOkButton::OnClick() {
    GameObject* bar = Engine::Current().Find("TopNavBar");
    // The bar is checked before anything is written, so without it the balances stay as they are.
    if (!bar) return;
    const InputField* field = inputField.Get();
    if (!field || field->text().empty()) return;
    const std::optional<int> n = JxUtils::ParseInt32(field->text());
    if (!n) return;
    switch (_buttonType) {
        // Experience is added to, while cash and gold are replaced: typing 50 with 200 stored
        // gives 250 XP but 50 cash.
        case EnumButtonType::Experience: PlayerPrefs::SetInt("XP", PlayerPrefs::GetInt("XP") + *n); break;
        case EnumButtonType::Cash: PlayerPrefs::SetInt("CASH", *n); break;
        case EnumButtonType::Gold: PlayerPrefs::SetInt("GOLD", *n); break;
        case EnumButtonType::NONE: break;
    }
    bar->SendMessage("UpdateCurrencyDisplay");
}

void ResetButton::DeleteAllPrefs(bool recreateSupplies) {
    // The wipe comes first; done later it would remove the starting amounts written below.
    PlayerPrefs::DeleteAll();
    if (Text* t = buttonText.Get()) t->SetText("RESET!");
    if (recreateSupplies) {
        Supplies::SetStartingAmounts();
        Currency::SetStartingAmounts();
    }
}

void ResetButton::DeleteSupplies() {
    for (int n = 0; n <= 4; ++n) PlayerPrefs::SetInt("ITEM_" + std::to_string(n), 0);
}

void ResetButton::DeleteCustomItems() {
    for (int t = 0; t < kItemTypes; ++t) {
        const std::string prefix = "CUSTOM_ITEM_OWNED_" + std::to_string(t) + "_";
        // Only keys that exist are set to 0, so the pass over 5 * 864 = 4320 candidates adds no
        // new entries to the store.
        for (int i = 0; i < kCatalogueSize; ++i)
            if (PlayerPrefs::HasKey(prefix + std::to_string(i))) PlayerPrefs::SetInt(prefix + std::to_string(i), 0);
    }
    for (int t = 0; t < kItemTypes; ++t) PlayerPrefs::SetInt("CUSTOM_ITEM_" + std::to_string(t) + "_ACTIVE", 0);
    // Sent last, so that the receiver finds the owned and active entries already cleared.
    if (GameObject* items = Engine::Current().Find("CustomItems")) items->SendMessage("InstantiateCustomItems");
}

void ResetButton::ClearRemoveAdsPurchase() {
    PlayerPrefs::SetInt("IAP_ADS_REMOVED", 0);
    SendUserData("IAP_ADS_REMOVED", 0);
}

void ResetButton::ClearPurchases() {
    PlayerPrefs::SetInt("NUM_PURCHASES", 0);
    SendUserData("NUM_PURCHASES", 0);
}

void ResetButton::ResetLbVersion() {
    PlayerPrefs::SetInt("LB_VERSION", 0);
    SendUserData("LB_VERSION", 0);
}

void ResetButton::IncrementLbVersion() {
    const int v = PlayerPrefs::GetInt("LB_VERSION") + 1;
    PlayerPrefs::SetInt("LB_VERSION", v);
    SendUserData("LB_VERSION", v);
}

void ResetButton::ResetLeaderboardEntriesRemaining() { PlayerPrefs::SetInt("ENTRIES_REMAINING", 2); }

void ResetPlayerPref::OnClick() {
    PlayerPrefs::SetInt(playerPref, 0);
    PlayerPrefs::SetString(playerPref, "");
}

void PlayerPrefToggle::OnClick() {
    int v = PlayerPrefs::GetInt(pref);
    // numOptions is the highest value, not the number of values: with 1 the value goes 0, 1, 0,
    // and a stored value above it returns to 0.
    v = v < numOptions ? v + 1 : 0;
    PlayerPrefs::SetInt(pref, v);
    UpdateLabel();
}

void PlayerPrefToggle::UpdateLabel() {
    if (Text* t = text.Get()) t->SetText(pref + " = " + std::to_string(PlayerPrefs::GetInt(pref)));
}

void NextArenaButton::Start() {
    // In the developer scene this hides the whole stepper group, label and buttons included.
    if (PlayerPrefs::GetInt("NEXT_ARENA_BUTTON_ENABLED") == 0) gameObject().SetActive(false);
    const int current = Tournaments::GetCurrentTournamentNum();
    if (changeActualTournament) {
        num = current;
    } else {
        Tournaments* t = tournaments.Get();
        num = t ? t->GetTournament(current)->arena : 0;
    }
    UpdateLabel();
}

void NextArenaButton::UpdateLabel() {
    Text* label = text.Get();
    if (!label) return;
    std::string s = std::to_string(num);
    if (changeActualTournament)
        if (Tournaments* t = tournaments.Get()) s += ": " + t->GetTournament(num)->name;
    label->SetText(s);
}

void NextArenaButton::OnClick(bool prev) {
    // Tournament numbers stay inside the table, arena numbers inside the skins.
    const int count = changeActualTournament ? Tournaments::NUM_TOURNAMENTS : NUM_ARENAS;
    // Adding count before the second % keeps the result from going negative: with a count of 5,
    // previous from 0 gives -1, then 4, and next from 4 gives 0.
    num = ((prev ? num - 1 : num + 1) % count + count) % count;
    if (changeActualTournament) {
        // Saved before the load, so the game scene can read the new number. The arena steps below
        // save nothing: they change num and send it to the skin controller.
        Tournaments::SetCurrentTournamentNum(num);
        Engine::Current().LoadScene("GamePlay");
        return;
    }
    if (GameObject* skins = Engine::Current().Find("ArenaSkinController")) skins->SendMessage("UpdateArenaSkin", num);
    UpdateLabel();
}

void DevButtonIncrementWins::OnClick() { Stats::SetNumWins(Stats::GetNumWins() + 1); }

void DebugScript::OnSetAdOkBtn() {
    if (Toggle* t = IsADTogle.Get()) SdkController::state().isAd = t->isOn();
}

void DebugScript::OnSetAttionBtn() {
    if (Toggle* t = IsAttionTogle.Get()) SdkController::state().isshowAttionText = t->isOn();
}

void DebugScript::OnCloseBtn() { gameObject().SetActive(false); }

void DebugCanvas::Awake() { Engine::Current().DontDestroyOnLoad(gameObject()); }

void DebugCanvas::SetText(const std::string& t) {
    if (Text* label = debugText.Get()) label->SetText(t);
}

void InstallDetails::Start() {
    // The games service reports no account in this edition.
    accountInfo = "UserId='' UserDisplayName:''";
    SetText();
}

void InstallDetails::SetText() { sessionVars = SessionVars::Instance(); }

void SetPlayfabLoginId::OnEnable() {
    // Shows the id kept under PLAYFAB_LOGIN_ID, whereas SetToInputText stores the new one under
    // LOAD_PLAYFAB_LOGIN_ID.
    if (InputField* f = inputField.Get()) f->SetText(PlayerPrefs::GetString("PLAYFAB_LOGIN_ID"));
}

void SetPlayfabLoginId::SetToInputText() {
    const std::string id = inputField ? inputField->text() : std::string();
    // The login id is a credential: its length goes to the log, not the id.
    Log::Write("SetPlayfabLoginId.SetToInputText(): ", id.size(), " characters");
    // Wiping has to precede the write, or the new id would be lost with the rest.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("LOAD_PLAYFAB_LOGIN_ID", id);
    if (GameObject* d = completedDialog.Get()) d->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace corvana
