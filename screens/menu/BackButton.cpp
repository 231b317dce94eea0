/*
 * Decides where "back" leads from one shared value, TabChanger::currentBackAction, which other
 * code sets before the button is used. Clicks and the back key both go through OnClick, which
 * replaces the stored action with the next one as it navigates, so each action is used once.
 */
#include "screens/menu/BackButton.h"

#include "online/SDKUseUI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "state/SessionVars.h"

namespace corvana {

void BackButton::Start() {
    sessionVars = SessionVars::Instance();
    gameSounds = GameSounds::GetInstance();
    // A navigator assigned beforehand is kept; the search runs only when none was given.
    if (!tabChanger) tabChanger = TabChanger::Find();
    theme::BindClick(*this, [this] { OnClick(); });
}

void BackButton::Update() {
    if (gameObject().engine().input().GetKeyUp(Key::Escape)) OnClick();
}

void BackButton::OnClick() {
    if (gameSounds) gameSounds->Play_one_dribble();
    TabChanger* t = tabChanger.Get();
    Engine& engine = gameObject().engine();
    switch (TabChanger::currentBackAction) {
        case TabChanger::backAction::Settings:
            // Going back takes two steps here: this press opens Settings, and the next one finds
            // CurrentTab and returns to the tab.
            TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
            if (t) t->SetToScreen(TabChanger::screenEnum::Settings);
            break;
        case TabChanger::backAction::StartingPlayers:
            TabChanger::currentBackAction = TabChanger::backAction::None;
            if (t) t->SetToTab(TabChanger::tabEnum::Players);
            if (GameObject* categories = engine.Find("PlayerCategories")) categories->SendMessage("ShowStarters", false);
            break;
        case TabChanger::backAction::Matchup:
            // The action is static and outlives the scene, so it is cleared before the load;
            // otherwise the next back press would load Matchup again.
            TabChanger::currentBackAction = TabChanger::backAction::None;
            engine.LoadScene("Matchup");
            break;
        case TabChanger::backAction::None:
        // With nothing pending, a press still returns to the current tab.
        case TabChanger::backAction::CurrentTab:
            TabChanger::currentBackAction = TabChanger::backAction::None;
            if (t) t->SetToTab(TabChanger::currentTabNum);
            if (SDKUseUI* sdk = SDKUseUI::Instance()) sdk->ShowMoreBtn(false);
            if (GameObject* s = settings.Get()) s->SendMessage("CloseYsmsg");
            break;
    }
}

}  // namespace corvana
