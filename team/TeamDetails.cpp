/*
 * Keeps a name on offer in teamNameText until the confirm button cleans and stores it. Typing just
 * redraws the labels, while the end of typing or a random pick goes through SetTeamName, which
 * also tells the back-end and the top bar. Start makes a random pick, so the name on offer can
 * differ from the stored one until it is confirmed.
 */
#include "team/TeamDetails.h"

#include "online/EventContrl.h"
#include "online/PlayFabManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "team/TeamName.h"
#include "theme/PressButton.h"

namespace corvana {

std::string TeamDetails::Shown(std::string name) {
    // Only ASCII letters change case; the bytes of other UTF-8 text stay as they are.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

std::string TeamDetails::GetTeamName() { return Shown(PlayerPrefs::GetString(TEAM_NAME_KEY)); }

void TeamDetails::OnEnable() { refreshTeamName(); }

void TeamDetails::Start() { OnRandomNamesClick(); }

// With no stored name the labels keep the text they have.
void TeamDetails::refreshTeamName() {
    if (Text* t = teamNameText.Get(); t && !GetTeamName().empty()) t->SetText(GetTeamName());
    if (Text* t = shownName.Get(); t && !GetTeamName().empty()) t->SetText(GetTeamName());
}

void TeamDetails::OnTyping(const std::string& typed) {
    const std::string name = TeamName::Clean(typed);
    if (Text* t = teamNameText.Get()) t->SetText(name);
    if (Text* t = shownName.Get()) t->SetText(Shown(name));
}

void TeamDetails::SetTeamName(const std::string& typed) {
    const std::string name = TeamName::Clean(typed);
    // An empty name is not sent, but the bar and the labels below still take it.
    if (!name.empty())
        if (PlayFabManager* m = PlayFabManager::Instance()) m->UpdateDisplayName(name);
    GameObject* bar = topNavBar ? topNavBar.Get() : gameObject().engine().Find("TopNavBar");
    if (bar) bar->SendMessage("SetTeamNameText", name);
    if (Text* t = teamNameText.Get()) t->SetText(name);
    if (Text* t = shownName.Get()) t->SetText(Shown(name));
    // Writes the cleaned name back only when it differs and the field has no focus, so an edit in
    // progress is not overwritten.
    if (InputField* f = inputField.Get(); f && f->text() != name && !f->isFocused()) f->SetText(name);
    if (Text* t = SetTeamNameText.Get()) t->SetText(PlayerPrefs::GetString(TEAM_NAME_KEY));
}

void TeamDetails::OnRandomNamesClick() {
    const int i = Random::Range(0, static_cast<int>(TeamName::TeamNames.size()));
    SetTeamName(std::string(TeamName::TeamNames[static_cast<size_t>(i)]));
}

void TeamDetails::OnOkButtonClick() {
    if (Text* t = teamNameText.Get()) {
        // Leaving here skips both the event and the OnClick message that moves on.
        if (!TeamName::Store(t->text)) return;
        EventContrl::Event("self_level", {{"level", "1"}});
        // The bar may still show an earlier offer than the name typed and kept.
        if (GameObject* bar = topNavBar.Get()) bar->SendMessage("SetTeamNameText", PlayerPrefs::GetString(TEAM_NAME_KEY));
    }
    if (GameObject* ok = onOkButton.Get()) ok->SendMessage("OnClick");
}

void TeamDetails::Connect(InputField& input, Button& confirm, Button& random) {
    inputField = &input;
    Button* ok = &confirm;
    // The listeners hold this component and the button by address, so both must still exist
    // whenever the field reports a change.
    input.onValueChanged.AddListener([this, ok](const std::string& t) {
        OnTyping(t);
        ok->interactable = !TeamName::Clean(t).empty();
    });
    input.onEndEdit.AddListener([this](const std::string& t) { SetTeamName(t); });
    theme::BindClick(random, [this] { OnRandomNamesClick(); }, false);
    theme::BindClick(confirm, [this] { OnOkButtonClick(); });
}

}  // namespace corvana
