#pragma once
#include <string>
#include <vector>

#include "platform/Vec2.h"

namespace corvana {

class Engine;
class GameObject;
class PlayerDetails;

/// What a placement of the player card shows.
struct PlayerCardParts {
    bool stars = true;
    bool stats = true;
    /// Price, buy, deal, lock, activate, upgrade and customise buttons.
    bool buttons = true;
    /// The name entry under the name.
    bool nameEntry = false;
};

/// A themed player card of the given size under parent: the drawn player on
/// its left, name, stars, overall value and stat bars on its right, the
/// purchase and management buttons along its bottom, and the empty state's
/// way to the players screen. The card's component fills it when shown.
PlayerDetails& MakePlayerCard(Engine& engine, GameObject& parent, const std::string& name, Vec2 size,
                              const PlayerCardParts& parts = {});

class PlayerGenderTab;

/// The men's and women's tabs of a group of cards, one over the other in a
/// holder under parent that the caller places (size is the tab's): the men's
/// tab starts hidden, as the cards start on the men's roster. While no woman
/// starts, the women's tab shows a padlock and why instead of its text.
struct GenderTabs {
    GameObject* holder = nullptr;
    PlayerGenderTab* male = nullptr;
    PlayerGenderTab* female = nullptr;
};
GenderTabs MakeGenderTabs(Engine& engine, GameObject& parent, const std::vector<PlayerDetails*>& cards, Vec2 size);

/// A bobbing arrow that points down at what a new player should press next.
GameObject& MakeHintArrow(Engine& engine, GameObject& parent, const std::string& name, Vec2 pos,
                          float angleDegrees = 0, Vec2 size = {96, 120});

}  // namespace corvana
