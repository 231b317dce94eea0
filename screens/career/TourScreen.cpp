#include "screens/career/TourScreen.h"

#include "online/ExitBox.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace corvana {

// Key edges belong to frames, so the prompt watches them per frame.
void TourScreen::Update() {
    GameObject* panel = tournamentPanel.Get();
    const bool panelOpen = panel && panel->activeInHierarchy();
    if (!Input::GetKeyDown(Key::A) && !(Input::GetKeyDown(Key::Escape) && !panelOpen)) return;
    if (ExitBox* box = exitBox.Get()) box->OpenExitPrompt();
}

}  // namespace corvana
