/*
 * Covers a button with a padlock until the player meets its conditions. AddLockOverlay builds the
 * overlay as a child of the button, copies the rule into a LockedButton and then activates it;
 * OnEnable checks the conditions and hides the overlay if they are all met. Pressing a locked
 * overlay shows its message for one second.
 */
#include "screens/menu/LockedButton.h"

#include "career/Tournaments.h"
#include "economy/Currency.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "state/Stats.h"
#include "team/Players.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

void LockedButton::OnEnable() {
    // Closes a message that was still open when the overlay was last hidden.
    if (GameObject* m = msg.Get()) m->SetActive(false);
    // In these modes the lock is dropped before any condition is looked at.
    if (PlayerPrefs::GetInt("DEVMODE") == 1 || SdkController::IsCommon() || SdkController::IsChannel()) {
        gameObject().SetActive(false);
        return;
    }
    // Wins and tournament must both pass, and a minTournament of -1 means no tournament is
    // required. If either fails, isLocked keeps its value and the message given at build time
    // stays.
    if (Stats::GetNumWins() >= minWins && (minTournament == -1 || Tournaments::TournamentIsCompleted(minTournament)))
        isLocked = false;
    if (isLocked) return;
    if (mustHaveFemaleStarterSigned && Players::GetActiveStarterNum(true) == -1) {
        // Locks again after the check above cleared it. The next OnEnable starts over, so signing
        // a starter lifts the lock then.
        isLocked = true;
        if (Text* t = msgText.Get()) t->SetText(kFemaleStarterMessage);
        return;
    }
    // The comparison is between levels, not raw XP: if minXP falls within level 5, reaching level
    // 5 is enough. The message names the same level.
    if (minXP > 0 && Currency::GetCurrentXpLevel() < Currency::GetXpLevelForXp(minXP)) {
        isLocked = true;
        if (Text* t = msgText.Get()) t->SetText("球队" + std::to_string(Currency::GetXpLevelForXp(minXP)) + "级解锁");
        return;
    }
    // Every condition has passed, so the overlay removes itself from view and uncovers the button.
    gameObject().SetActive(false);
}

void LockedButton::ShowMessage() {
    if (GameObject* m = msg.Get()) m->SetActive(true);
    StartRoutine(HideMessage());
}

Routine LockedButton::HideMessage() {
    co_await WaitForSeconds(1);
    // The bubble is looked up again after the wait, as it may no longer exist.
    if (GameObject* m = msg.Get()) m->SetActive(false);
}

void LockedButton::OnModifyMsgTextLocalization() {
    Text* t = msgText.Get();
    if (!t || t->text.empty()) return;
    const std::string level = std::to_string(Currency::GetXpLevelForXp(minXP));
    // Replaces the 5 characters of each placeholder and continues after the inserted number. With
    // level 12, "{LVL}-{LVL}" first becomes "12-{LVL}", the search resumes at 2 and finds the next
    // one at 3.
    for (size_t at = t->text.find("{LVL}"); at != std::string::npos; at = t->text.find("{LVL}", at + level.size()))
        t->text.replace(at, 5, level);
}

LockedButton& AddLockOverlay(Engine& engine, GameObject& button, const std::string& message, const LockRule& rule) {
    GameObject& overlay = CreateUiObject(engine, "Locked", &button);
    // Built hidden: the lock decides when first shown, with its thresholds set.
    overlay.SetActive(false);
    Image& shade = overlay.AddComponent<Image>();
    // Dark enough that the label under it does not show through the padlock.
    shade.color = Color{0.02f, 0.04f, 0.10f, 0.9f};
    theme::Rounded(shade, theme::kButtonRadius);
    auto& press = overlay.AddComponent<Button>();
    Image& lock = theme::IconImage(engine, overlay, "Padlock", theme::Icon::Padlock, 72);
    theme::Place(lock.gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72});

    GameObject& bubble = CreateUiObject(engine, "LockMsg", &overlay);
    theme::Place(bubble, {0.5f, 1}, {0, 50}, {420, 80});
    Image& bg = bubble.AddComponent<Image>();
    bg.color = theme::kDanger;
    theme::Rounded(bg, theme::kButtonRadius);
    // Lets presses pass through the bubble's background instead of being caught by it.
    bg.raycastTarget = false;
    Text& text = theme::Label(engine, bubble, "Text", message, theme::TextSize::Caption);
    text.GetComponent<RectTransform>()->Stretch(12, 6, 12, 6);

    LockedButton& locked = overlay.AddComponent<LockedButton>();
    locked.msg = &bubble;
    locked.msgText = &text;
    locked.minWins = rule.minWins;
    locked.minTournament = rule.minTournament;
    locked.minXP = rule.minXP;
    locked.mustHaveFemaleStarterSigned = rule.mustHaveFemaleStarterSigned;
    // The component and the button are on the same overlay, so the captured reference is valid
    // while the button can be pressed.
    press.onClick.AddListener([&locked] { locked.ShowMessage(); });
    bubble.SetActive(false);
    // Must follow the assignments above, since OnEnable reads them. If the conditions are already
    // met the overlay hides itself again, so the returned LockedButton may belong to an inactive
    // object.
    overlay.SetActive(true);
    return locked;
}

}  // namespace corvana
