#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class InputField;
class Text;
class Toggle;
class Tournaments;
class SessionVars;

/// The developers' small tools: they change stored progress and switches
/// without playing. They exist only where DeveloperBuild::ToolsReachable()
/// holds, and write straight into the preference store.

/// The hidden button that opens the developer scene on its third tap.
class DevScreenButton : public Component {
public:
    int numClicks = 0;
    std::string scene = "Dev";
    virtual void OnClick();
};

/// Sets gold or cash to, or adds experience by, the typed whole number.
class GmOkButton : public Component {
public:
    enum class EnumButtonType { NONE = 0, Gold = 1, Cash = 2, Experience = 3 };
    EnumButtonType _buttonType = EnumButtonType::NONE;
    Ref<InputField> inputField;
    virtual void OnClick();
};

/// Resets parts of the store.
class ResetButton : public Component {
public:
    Ref<Text> buttonText;
    virtual void DeleteAllPrefs(bool recreateSupplies);
    virtual void DeleteSupplies();
    /// Every catalogue item back to not owned, no item worn.
    virtual void DeleteCustomItems();
    virtual void ClearRemoveAdsPurchase();
    virtual void ClearPurchases();
    virtual void ResetLbVersion();
    virtual void IncrementLbVersion();
    virtual void ResetLeaderboardEntriesRemaining();
};

/// Clears one key: it reads 0 and "" afterwards.
class ResetPlayerPref : public Component {
public:
    std::string playerPref;
    virtual void OnClick();
};

/// Steps an int switch through 0 .. numOptions and shows it.
class PlayerPrefToggle : public Component {
public:
    Ref<Text> text;
    std::string pref;
    int numOptions = 1;
    void Start() override { UpdateLabel(); }
    virtual void OnClick();
    void UpdateLabel();
};

/// Steps through the tournaments (and plays the chosen one) or the arena skins.
class NextArenaButton : public Component {
public:
    static constexpr int NUM_ARENAS = 80;
    Ref<Tournaments> tournaments;
    static inline int num = 0;
    Ref<Text> text;
    bool changeActualTournament = false;
    void Start() override;
    /// One back when prev, else one on, wrapping within the tournament table
    /// or the arena skins.
    virtual void OnClick(bool prev);
    void UpdateLabel();
};

class DevButtonIncrementWins : public Component {
public:
    virtual void OnClick();
};

/// The publisher test panel's ad and attention switches.
class DebugScript : public Component {
public:
    Ref<Toggle> IsADTogle;
    Ref<Toggle> IsAttionTogle;
    virtual void OnSetAdOkBtn();
    virtual void OnSetAttionBtn();
    virtual void OnCloseBtn();
};

/// A debug label kept across scene loads.
class DebugCanvas : public Component {
public:
    Ref<Text> debugText;
    void Awake() override;
    virtual void SetText(const std::string& t);
};

/// The games-service account of this install, for the developer screen.
class InstallDetails : public Component {
public:
    SessionVars* sessionVars = nullptr;
    std::string accountInfo;
    void Start() override;
    void Update() override { SetText(); }
    virtual void SetText();
};

/// Wipes the local store and makes the next login use the typed login id, so
/// a given account can be loaded here through the restore offer.
class SetPlayfabLoginId : public Component {
public:
    Ref<InputField> inputField;
    Ref<GameObject> completedDialog;
    void OnEnable() override;
    virtual void SetToInputText();
};

}  // namespace corvana
