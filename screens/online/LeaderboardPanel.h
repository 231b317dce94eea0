#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"

namespace corvana {

class Engine;
class Image;
class LeaderboardEntries;
class RectTransform;
class ScrollRect;
class Text;

/// The live event's full leaderboard (object "LeaderboardPanel"): the
/// current season's top 100, the previous season's, and a friends view that
/// this edition leaves empty. It closes itself when the application pauses.
class LeaderboardPanel : public Component {
public:
    static constexpr const char* OBJECT_NAME = "LeaderboardPanel";

    Ref<Text> leagueNumText;
    /// Global, friends.
    std::array<Ref<Image>, 2> tabs;
    Ref<ScrollRect> scrollRect;
    Ref<LeaderboardEntries> leaderboardEntries;
    Ref<GameObject> curSeasonHeader, prevSeasonHeader, backButton;
    /// The rows' container, moved to make room for each view's header.
    Ref<RectTransform> entryHolder;
    Ref<GameObject> gameSounds;
    /// Shown in the friends view, which has no entries to wait for.
    Ref<GameObject> friendsNote;
    /// Shown again with the panel: it hides itself while there is no previous season.
    Ref<GameObject> prevWinnersPanel;
    Color tabSelectedColor = Color::RGB(37, 39, 49);
    Color tabUnselectedColor = Color::RGB(66, 67, 74);
    /// Where entryHolder sits in the current season's, the previous season's and the friends view.
    Vec2 currentSeasonHolderPos{0, 863};
    Vec2 prevSeasonHolderPos{0, 900};
    Vec2 friendsHolderPos{0, 1017};

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    virtual void ShowGlobal(bool prevVersion);
    virtual void ShowFriends();
    /// Closes the panel (its close control).
    virtual void Close();

private:
    void PlaySelect();
    void SetTabs(int selected);
    void ToTop();
};

/// The panel, hidden, over parent (the whole menu canvas).
LeaderboardPanel& BuildLeaderboardPanel(Engine& engine, GameObject& parent);

}  // namespace corvana
