#pragma once
#include <array>
#include <memory>

#include "career/MatchupComparison.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class Music;
class Players;
class Tournament;
class Tournaments;

/// The pre-match screen ("Matchup"): the tournament and round, both teams
/// with their records, the bars comparing the user's two players with the
/// computer opponent, and the start of the match. Answers the messages
/// "ShowComparison" and "StartMatch".
class Matchup : public Component {
public:
    static constexpr int NUM_BARS = MatchupComparison::NUM_ROWS;
    static constexpr Color kHighlightColor{1, 0.658f, 0.505f, 1};
    static constexpr Color kBarColor{1, 0.376f, 0.0941f, 1};

    Ref<GameObject> ysMsg_matchup;
    Ref<Tournaments> tournaments;
    Ref<Players> players;
    std::shared_ptr<Tournament> tournament;
    Ref<Text> tournamentNameTxt;
    Ref<GameObject> tWomenIcon, tLiveEventIcon;
    Ref<Image> headingBoxImage1, headingBoxImage2;
    Color lightBlueColor = Colors::White;
    Color redColor = Colors::White;
    Ref<Text> player1Name, player1Record, player2Name, player2Record;
    /// Index 0 is the overall bar, 1..4 speed, jump, shooting, defense. The
    /// opponent's bar is scaled to its share over the user's full bar.
    std::array<Ref<Image>, NUM_BARS> player1StatBars;
    std::array<Ref<Image>, NUM_BARS> player2StatBars;
    std::array<Ref<Text>, NUM_BARS> player1StatVal;
    std::array<Ref<Text>, NUM_BARS> player2StatVal;
    Ref<GameObject> tipBox;
    Ref<Text> tipText;
    Ref<Music> music;
    float barHighlightedTime = 1e11f;
    bool isLiveEvent = false;

    Matchup();
    void Start() override;
    void FixedUpdate() override;

    virtual void StartMatch();
    virtual void ShowComparison();
    void HighlightChangingStatBar(Image& bar);
    void onOpenNativie();
    void onCloseNativie();

    /// The last comparison shown.
    const MatchupComparison& comparison() const { return comparison_; }

private:
    void LookUpTournament();
    MatchupComparison comparison_;
};

}  // namespace corvana
