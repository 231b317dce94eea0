#pragma once
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Players;

/// The tournament panel's card of the user's active starter or backup of
/// the shown gender: the name and the stat total the requirement compares.
class PanelPlayerCard : public Component {
public:
    Ref<Players> players;
    bool showingFemales = false;
    bool isBackup = false;
    Ref<Text> roleText;
    Ref<Text> nameText;
    Ref<Text> statText;

    void OnEnable() override { ShowCorrectPlayer(); }
    void ShowCorrectPlayer();
};

}  // namespace corvana
