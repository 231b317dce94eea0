#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class GameObject;

/// The team-name screen: offers a name (suggested at random or typed),
/// sends each offered name to the back-end as the display name, and on
/// confirm stores it as "TEAM_NAME" and moves on. The rest of the game reads
/// the name through GetTeamName, in upper case.
///
/// The screen's scene-changing button and the top bar sit above this layer
/// and are reached by message: onOkButton gets "OnClick", topNavBar
/// "SetTeamNameText" (the name).
class TeamDetails : public Component {
public:
    static constexpr const char* TEAM_NAME_KEY = "TEAM_NAME";

    Ref<GameObject> onOkButton;
    /// Shows the saved name, as saved.
    Ref<Text> SetTeamNameText;
    /// Holds the name on offer.
    Ref<Text> teamNameText;
    /// The menu's top bar; the object "TopNavBar" when empty.
    Ref<GameObject> topNavBar;
    Ref<InputField> inputField;
    /// Shows the name on offer as the game will show it (upper case); may be empty.
    Ref<Text> shownName;

    /// "TEAM_NAME" in upper case; empty when none is stored.
    static std::string GetTeamName();
    /// A name as the game shows it: ASCII letters in upper case, other text as it is.
    static std::string Shown(std::string name);

    void OnEnable() override;
    void Start() override;
    /// Puts a name on offer (cleaned first).
    virtual void SetTeamName(const std::string& name);
    void refreshTeamName();
    /// A name being typed: shown at once, offered to the back-end when the typing ends.
    void OnTyping(const std::string& typed);
    void OnRandomNamesClick();
    /// Stores the name on offer and moves on; a name that cleans to empty is
    /// not stored and the screen stays.
    void OnOkButtonClick();
    /// Wires a naming screen's controls: typing shows and offers the name
    /// (the confirm waits for one that cleans to something), random offers
    /// a suggestion, confirm stores.
    void Connect(InputField& input, Button& confirm, Button& random);
};

}  // namespace corvana
