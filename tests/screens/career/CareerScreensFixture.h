#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "career/Tournaments.h"
#include "online/PlayFabLeaderboard.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "screens/career/PlayButton.h"
#include "screens/career/TournamentView.h"
#include "screens/menu/TopNavBar.h"
#include "state/AppData.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "support/ShellFixture.h"
#include "support/UiDriver.h"

namespace corvana::testing {

/// The menu on its Tour tab for a stored career: a named team with the
/// default men's starter and backup, no tutorial due.
class CareerScreens : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        StoreCareer();
    }
    /// A new run on an emptied store, for the next case of a table.
    void Fresh() {
        driver.reset();
        ResetStatics();
        StartEngine();
        PlayerPrefs::DeleteAll();
        StoreCareer();
    }
    void StoreCareer() {
        TopNavBar::ResetStatics();
        TournamentView::ResetStatics();
        PlayFabLeaderboard::Reset();
        PlayerPrefs::SetString("TEAM_NAME", "Hawks");
        PlayerPrefs::SetInt("PLAYER_STARTER", 0);
        PlayerPrefs::SetInt("PLAYER_OWNED_0", 1);
        auto& app = TolvinStudio::AppData::Instance();
        app.IsTutorial = app.IsTutorial2 = false;
        app.liveEventVideoNum = 0;
    }
    void TearDown() override {
        TolvinStudio::AppData::Instance().liveEventVideoNum = 0;
        ShellTest::TearDown();
    }
    /// Opens the menu as a run that starts there does, on the Tour tab.
    void OpenTour() {
        TabChanger::currentTabNum = TabChanger::tabEnum::Tour;
        CreateRunLongObjects(*engine);
        engine->LoadScene("MainUI");
        Frames(2);
    }
    bool Shown(const std::string& name) const {
        GameObject* o = engine->Find(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        GameObject* o = engine->Find(name);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    TournamentView* Panel() const {
        for (GameObject* o : engine->AllObjects())
            if (auto* v = o->GetComponent<TournamentView>()) return v;
        return nullptr;
    }
    PlayButton* Play() const {
        GameObject* o = engine->Find("PlayButton");
        return o ? o->GetComponentInChildren<PlayButton>() : nullptr;
    }
    std::string PlayLabel() const {
        PlayButton* p = Play();
        return p && p->text ? p->text->text : "<none>";
    }
    /// The panel is open on a tournament (the panel is made shown and hides
    /// itself when the menu starts, so being shown alone says nothing yet).
    bool PanelOpen() const {
        TournamentView* v = Panel();
        return v && v->t && v->gameObject().activeInHierarchy();
    }
    /// Presses the Tour tab's Play button, whatever its label shows.
    bool ClickPlay() {
        PlayButton* p = Play();
        if (!p || !p->gameObject().activeInHierarchy()) return false;
        ui().ClickAt(UiDriver::Centre(p->gameObject()));
        return true;
    }
    /// The panel of tournament num, opened from its pin.
    void OpenPin(int num) {
        ASSERT_TRUE(ui().Click("Pin" + std::to_string(num))) << ui().lastError();
        ASSERT_TRUE(ui().StepUntil([&] { return PanelOpen(); }, 120));
        ui().Seconds(0.3f);
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    std::optional<UiDriver> driver;
};

}  // namespace corvana::testing
