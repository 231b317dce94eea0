#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"

namespace corvana {

/// The game's own exit dialog, used when the SDK has no exit dialog of its
/// own. Its native panel handles "OpenNativePanel" and "CloseYsNativePanel".
class ExitBox : public Component {
public:
    Ref<GameObject> ysMsg_exit;

    void showYsAd();
    void CloseYsAd();
    void ExitGame();

    /// The exit prompt of the tour screen and the Ombrel game: the SDK's own
    /// dialog when it has one, else this box with its panel and, 0.5 s later,
    /// the "exit_game" interstitial.
    void OpenExitPrompt();
};

}  // namespace corvana
