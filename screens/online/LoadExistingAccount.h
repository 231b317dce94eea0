#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Engine;
class Text;

/// The offer made after a reinstall: the back-end still holds an account
/// under this device's login id, so its progress can be brought back, or the
/// player goes on with the new team. It shows the old team, its wins and the
/// support id only: the login id and the device id are credentials and stay
/// off the screen.
class LoadExistingAccount : public Component {
public:
    Ref<Text> existingTeamName;
    Ref<Text> numWins;
    Ref<Text> supportId;
    Ref<GameObject> loadExistingButton, createNewButton;
    Ref<GameObject> gameSounds;

    void Start() override;
    virtual void LoadExisting();
    virtual void CreateNew();

private:
    void PlaySelect();
};

/// The offer, over parent (the whole menu canvas); it decides at its start whether it shows.
LoadExistingAccount& BuildLoadExistingAccount(Engine& engine, GameObject& parent);

}  // namespace corvana
