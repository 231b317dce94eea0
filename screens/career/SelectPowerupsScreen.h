#pragma once
#include <array>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class CoachMsgBox;
class Matchup;

/// The pre-match screen's three powerup slots (grip spray, chalk, protein
/// bar) with their counts, get-more links, hint arrows and help, and the
/// Start button. A selection is paid for only when the match starts.
class SelectPowerupsScreen : public Component {
public:
    static constexpr int NUM_SLOTS = 3;
    static constexpr Color kGreyedStart{0.5f, 0.5f, 0.5f, 1};

    Ref<Matchup> matchup;
    Ref<GameObject> selectPowerupsMsg;
    std::array<Ref<Image>, NUM_SLOTS> typeButtonImages;
    std::array<Ref<Text>, NUM_SLOTS> typeAmounts;
    std::array<Ref<Image>, NUM_SLOTS> typeAmountIcons;
    std::array<Ref<GameObject>, NUM_SLOTS> typeCheckMarks;
    /// Runs while its slot is unselected (a gentle bob).
    std::array<Ref<GameObject>, NUM_SLOTS> typeAnimators;
    Color unselectedColor = Colors::White;
    Color selectedColor = Colors::White;
    Color amountEmptyColor = Colors::White;
    Color amountColor = Colors::White;
    std::array<Ref<GameObject>, NUM_SLOTS> getMoreButtons;
    Ref<CoachMsgBox> coachMsgBox;
    Ref<Image> startButtonImg;
    Color startButtonImgOrigColor = Colors::White;
    /// 0..2 point at the slots; the last one is also shown to a player without wins.
    std::vector<Ref<GameObject>> hintArrows;
    bool usingAllPowerups = false;
    /// Start stays refused until all three are selected.
    bool mustUseAllPowerups = false;
    bool canStartGame = false;
    bool showArrowsToEncourage = false;

    void Start() override;

    virtual void SelectItem(int slot);
    virtual void GetMore(int slot);
    virtual void TryToStartMatch();
    virtual void ShowHelp();
    void UpdateItemDisplay();

private:
    Routine StartRoutineSteps();
    Routine StartPressed();
    void SetAnimating(int slot, bool on);
};

}  // namespace corvana
