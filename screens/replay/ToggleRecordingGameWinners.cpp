/*
 * Flips a stored flag on each click and shows the state in the button's text. A stored 1 means
 * replays are off; any other value counts as on.
 */
#include "screens/replay/ToggleRecordingGameWinners.h"

#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"

namespace corvana {

void ToggleRecordingGameWinners::Start() {
    if (Text* t = text.Get())
        t->SetText(PlayerPrefs::GetInt(KEY) == 1 ? "ENABLE GAME WINNER REPLAYS" : "DISABLE REPLAYS: DO THIS IF GAME RUNS SLOW");
}

void ToggleRecordingGameWinners::OnClick() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    // Read before the write, because both the new value and the message depend on the old state.
    const bool wasOff = PlayerPrefs::GetInt(KEY) == 1;
    PlayerPrefs::SetInt(KEY, wasOff ? 0 : 1);
    if (Text* t = text.Get()) t->SetText(wasOff ? "GAME WINNER REPLAYS ENABLED!" : "GAME WINNER REPLAYS DISABLED");
}

}  // namespace corvana
