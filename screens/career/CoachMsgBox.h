#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// The coach's advice box of the career screens: a heading, a body and hint
/// arrows pointing at the next control once the box is closed. Its owner
/// shows it and fills it with one of the fixed messages.
class CoachMsgBox : public Component {
public:
    static constexpr const char* SHOWED_UPGRADE_KEY = "SHOWED_COACHMSGBOX_UPGRADEPLAYER";

    Ref<Text> headingText;
    Ref<Text> bodyText_text;
    std::vector<Ref<GameObject>> hintArrows;
    /// The arrow to show when the box closes; grows by one at each close.
    int currentArrow = 0;

    /// The box as the career screens show it, hidden: a scrim, the coach,
    /// the heading, the body and a close button (with its hint arrow).
    static CoachMsgBox& Build(Engine& engine, GameObject& parent);

    void OnEnable() override;

    void NewTeam();
    void SignPlayer();
    void SignFemalePlayer();
    void UpgradePlayer();
    void SelectPowerups();
    void WaitForTournament();
    void CloseMsg(bool showHintArrow);
    /// Puts the team's name into a text that names it as "{TEAM_NAME}".
    void OnModifyBodyTextLocalization();

private:
    void Set(const char* heading, const std::string& body);
};

}  // namespace corvana
