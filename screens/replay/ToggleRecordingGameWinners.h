#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Text;

/// The settings button that switches the game-winner replays off and on
/// ("DISABLE_REPLAYS" 1 = off); the next match reads it when it decides to record.
class ToggleRecordingGameWinners : public Component {
public:
    static constexpr const char* KEY = "DISABLE_REPLAYS";
    Ref<Text> text;

    void Start() override;
    virtual void OnClick();
};

}  // namespace corvana
