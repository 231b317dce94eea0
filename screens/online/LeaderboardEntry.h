#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Painter.h"
#include "platform/Ref.h"

namespace corvana {

class Button;
class Image;
class Text;

// Apart from the back-end's board entry (a reply's record), which shares the name.
namespace leaderboard {

/// One row of a leaderboard list: rank badge, team name and score. A board
/// reply fills it; the name "HIDEEMPTYCELL" takes it out of view.
class LeaderboardEntry : public Component {
public:
    static constexpr const char* HIDE_NAME = "HIDEEMPTYCELL";

    Ref<Image> bg;
    Color bgColor = Colors::Clear;
    Color bgColorCurrentUser = Colors::Clear;
    Ref<Image> rankHolder;
    Ref<Text> rankNum, displayName;
    /// The entry's player id; left out of the game's rows, since another
    /// player's back-end id is theirs alone.
    Ref<Text> playfabId;
    Ref<Text> statAmount;
    Ref<Button> button;
    std::string playFabId, playFabDisplayName;
    bool isCurrentUser = false;
    Ref<GameObject> gameSounds;

    /// The badge behind a 0-based position: gold, silver, bronze, then grey.
    static Color RankColor(int pos);

    virtual void UpdateDisplay(int pos, const std::string& name, int score, const std::string& id,
                               const std::string& currentUserId, bool friends);
    virtual void OnClick();
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace leaderboard
}  // namespace corvana
