/*
 * Settles the finished match and leads the player from the result to the next scene. Awake does
 * the settling in one pass: it gathers the match statistics, computes the rewards, grants them and
 * completes the round, so the later claim pays nothing more and just moves on. From there routines
 * take over: an optional replay, the results box with its counting totals, the claim, an optional
 * bonus, then the level-up screen or a scene load. Watching a video grants the same totals a
 * second time, and the flags claimed_ and doubled_ keep taps and callbacks from repeating their
 * step.
 */
#include "screens/results/GameResults.h"

#include <algorithm>

#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "economy/Currency.h"
#include "online/AchievementsManager.h"
#include "online/AdMediation.h"
#include "online/EventContrl.h"
#include "online/PlayFabLeaderboard.h"
#include "online/PlayFabManager.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "screens/career/TournamentView.h"
#include "screens/economy/RewardBoxes.h"
#include "screens/results/ChampAward_C.h"
#include "sound/GameSounds.h"
#include "state/NotificationQueue.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "state/VandrelUtils.h"
#include "team/TeamDetails.h"
#include "theme/PlayeAgainVideGetAwark.h"

namespace corvana {
namespace {

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* x = t.Get()) x->SetText(s);
}

void OpenAdPanel(const Ref<GameObject>& panel, float delay) {
    if (GameObject* p = panel.Get()) p->SendMessage("OpenNativePanel", delay);
}

void CloseAdPanel(const Ref<GameObject>& panel) {
    if (GameObject* p = panel.Get()) p->SendMessage("CloseYsNativePanel");
}

}  // namespace

// Registers the two handlers by name, so that other objects can reach them through SendMessage
// without knowing this class.
GameResults::GameResults() {
    OnMessage("ContinueButton", [this] { ContinueButton(); });
    OnMessage("AdComplete", [this] { AdComplete(); });
}

// Takes a pointer to a GameSounds method, so the null check for a missing sound object is written
// once.
void GameResults::Play(void (GameSounds::*clip)()) {
    if (gameSounds) (gameSounds->*clip)();
}

// The reward pass runs when the screen's object first wakes, inside the
// scene load: the rewards are in the store before the first frame of the
// screen is drawn, and the store makes them durable at the end of it.
void GameResults::Awake() {
    Engine& engine = gameObject().engine();
    // The match may have left time slowed or stopped, and the WaitForSeconds steps below run on
    // scaled time.
    engine.SetTimeScale(1);
    gameSounds = GameSounds::GetInstance();
    sessionVars = SessionVars::Instance();
    music = engine.Find("Music");
    if (sessionVars) sessionVars->justCompletedMatch = true;
    const bool practice = sessionVars && sessionVars->goToPractice;
    const bool tutorial = sessionVars && sessionVars->goToTutorial;

    if (DoubleRewardsBox* box = doubleRewardsBox.Get()) {
        box->gameObject().SetActive(false);
        SetShown(box->claimButton, false);
        SetShown(box->doubleRewardsButton, false);
    }
    SetShown(xpDoubledBox, false);
    SetShown(cashDoubledBox, false);

    if (Tournaments* t = tournaments.Get()) tournament = t->GetTournament(Tournaments::GetCurrentTournamentNum());
    // Practice and tutorial games do not count as live events, even while a live event is the
    // current tournament.
    isLiveEvent = tournament && tournament->type == tournamentTypeEnum::LiveEvent && !tutorial && !practice;
    // Read before CompleteRound is called further down, so it stays the round that was played;
    // achievements use it later.
    roundThatWeJustPlayed = tournament ? tournament->GetCurrentRound() : 1;

    if (practice) {
        for (auto* t : {&p1Name, &p1Score, &p2Name, &p2Score}) SetText(*t, "");
    } else if (tutorial) {
        // A tutorial game counts as round 1 whatever the current tournament's round is.
        roundThatWeJustPlayed = 1;
        SetText(p1Name, "你");
        SetText(p1Score, FormatN0(Stats::p1Score));
        SetText(p2Name, "对手");
        SetText(p2Score, FormatN0(Stats::p2Score));
    } else if (isLiveEvent) {
        SetText(p1Name, "分数");
        SetText(p1Score, FormatN0(Stats::p1Score));
        // The old best is compared before it is replaced. With a best of 12, a score of 15 shows
        // the record text and stores 15; a score of 12 is no record, so the old best is shown and
        // kept.
        const int best = PlayFabLeaderboard::currentEntry;
        if (best < Stats::p1Score) {
            SetText(p2Name, "");
            SetText(p2Score, "刷新纪录!");
        } else {
            SetText(p2Name, "最佳得分");
            SetText(p2Score, std::to_string(best));
        }
        PlayFabLeaderboard::currentEntry = std::max(best, Stats::p1Score);
    } else {
        SetText(p1Name, TeamDetails::GetTeamName());
        SetText(p1Score, FormatN0(Stats::p1Score));
        SetText(p2Name, tournament ? tournament->GetCurrentOpponentName() : std::string());
        SetText(p2Score, FormatN0(Stats::p2Score));
    }

    // A plain copy of all that the reward calculation needs. It is taken before the round is
    // completed, so prizes come from the tournament as it stood during the match.
    ResultInputs in;
    in.practice = practice;
    in.tutorial = tutorial;
    in.liveEvent = isLiveEvent;
    in.forfeited = Stats::forfeited;
    in.round = roundThatWeJustPlayed;
    in.p1Score = Stats::p1Score;
    in.p2Score = Stats::p2Score;
    in.numShots = Stats::numShots;
    in.numMakes = Stats::numMakes;
    in.numRebounds = Stats::numRebounds;
    in.numBlocks = Stats::numBlocks;
    in.numSteals = Stats::numSteals;
    in.numSeconds = Stats::numSeconds;
    if (tournament) {
        in.cashPrize = tournament->cashPrize;
        in.xpPrize = tournament->xpPrize;
        in.goldPrize = tournament->goldPrize;
    }
    rewards = ComputeResultRewards(in);
    isChampionship = rewards.championship;
    won = rewards.won;
    if (isChampionship) SetShown(msgBox, false);
    if (sessionVars) sessionVars->wonLastGame = won;

    auto& ctx = EventContrl::context();
    if (isLiveEvent) {
        SetText(heading, "限时挑战");
        EventContrl::Event("self_event", {{"complete", "完成"},
                                          {"in_way", ctx.event_inway},
                                          {"score", std::to_string(Stats::p1Score)},
                                          {"time", std::to_string(Stats::numSeconds)}});
        // Cleared after the event has been sent, so the value does not carry over into the next
        // one.
        ctx.event_inway = "0";
    } else if (practice) {
        SetText(heading, "练习");
        EventContrl::Event("self_practice",
                           {{"complete", "完成"}, {"type", ctx.event_type}, {"time", std::to_string(Stats::numSeconds)}});
        ctx.event_type = "";
    } else {
        SetText(heading, won ? "你赢了!" : Stats::forfeited ? "弃权退赛!" : "继续努力!");
    }
    StartRoutine(InvokeShowClaimButton());

    SetShown(winMarginRow, rewards.showWinMarginRow);
    if (rewards.showDoubleBox) {
        if (DoubleRewardsBox* box = doubleRewardsBox.Get()) {
            if (rewards.offerDouble) {
                // The double offer appears only when a video is ready for its place, and live
                // events use a place of their own. DoubleRewardsOnClick picks the place by the
                // same test, so the two must be changed together.
                const char* place = isLiveEvent ? "level_win_mfzs" : "double_mfzs";
                const bool ready = SdkController::adReady(place);
                if (ready) SdkController::VedioEvent(place);
                SetShown(box->doubleRewardsButton, ready);
                SetShown(cashDoubledMessageBox, ready);
            }
            box->gameObject().SetActive(true);
        }
    }
    // Practice and forfeits have no double-rewards box: their claim stands alone.
    SetShown(plainClaimButton, !rewards.showDoubleBox);
    if (!(rewards.offerDouble && rewards.showDoubleBox)) SetShown(cashDoubledMessageBox, false);
    // A negative delay means the navigation bar's current setting is left alone.
    if (rewards.slideInDelay >= 0) TabChanger::bottomNavSlideInDelay = rewards.slideInDelay;

    totalXpNum = rewards.xp;
    totalCashNum = rewards.cash;
    totalGoldNum = rewards.gold;
    // The Tour tab shows what this game changed when the menu opens again.
    if (isLiveEvent)
        TournamentView::showLeaderboardPanel = true;
    else if (!tutorial && !practice && totalCashNum > 0)
        TournamentView::showCashAnim = true;
    // The totals are granted here, before any button is shown; leaving the screen without claiming
    // loses nothing.
    EarnedXP(totalXpNum);
    Currency::AddCash(totalCashNum, "gameResults");

    ShowRows();
    if (totalCashNum == 0) HideCurrencyAnims();

    if (!isLiveEvent && !tutorial && !practice) {
        // Live events, tutorials and practice neither advance the tournament nor count for
        // achievements.
        gameEligibleForAchievements = true;
        if (tournament) tournament->CompleteRound(Stats::p1Score, Stats::p2Score, Stats::forfeited);
    }
    if (GameObject* m = music.Get()) m->SendMessage("StartMusic");
    // Called after CompleteRound, so the win and completion counts are read as they stand after
    // this match.
    CalculateBonusRewardAndIntAd(tournament.get());

    SetShown(replayBox, false);
    SetShown(msgBox, false);
    // A win that still has its recording shows the replay first, and the results then wait for
    // ContinueFromReplayOnClick. In other cases they start right away.
    if (won && engine.Find("RecordCamera")) SetShown(replayBox, true);
    else StartRoutine(ShowResultsBox());

    if (PlayFabManager* m = PlayFabManager::Instance()) {
        m->SetUserDataCall1();
        m->SetUserDataCall2();
        m->UpdateStat("NUM_TROPHIES", Tournaments::numTrophies);
    }
    OpenAdPanel(ysMsg_gameResult, 1);
}

void GameResults::Update() {
    const InputState& in = gameObject().engine().input();
    // The keys act as the continue button at any time on this screen, whether or not it is shown.
    if (in.GetKeyDown(Key::Escape) || in.GetKeyDown(Key::A)) ContinueButton();
}

// The second way into ShowResultsBox, taken when Awake opened the replay instead of starting it.
void GameResults::ContinueFromReplayOnClick() {
    Play(&GameSounds::Play_one_dribble);
    StartRoutine(ShowResultsBox());
}

void GameResults::ShowRows() {
    const ResultRewards& r = rewards;
    // With no shots taken the row shows fixed zeros and leaves out the three-point part.
    if (Stats::numShots < 1) {
        SetText(shootingStat, "0/0");
        SetText(shootingPrize, "0");
    } else {
        SetText(shootingStat, std::to_string(Stats::numMakes) + "/" + std::to_string(Stats::numShots) + "       3分:" +
                                  std::to_string(Stats::num3PtMakes) + "/" + std::to_string(Stats::num3PtShots));
        SetText(shootingPrize, FormatN0(r.shooting));
    }
    SetText(reboundsStat, FormatN0(Stats::numRebounds));
    SetText(reboundsPrize, FormatN0(r.rebounds));
    SetText(blocksStat, FormatN0(Stats::numBlocks));
    SetText(blocksPrize, FormatN0(r.blocks));
    SetText(stealsStat, FormatN0(Stats::numSteals));
    SetText(stealsPrize, FormatN0(r.steals));
    SetText(secondsStat, VandrelUtils::GetTimeFromSeconds(Stats::numSeconds));
    SetText(secondsPrize, FormatN0(r.seconds));
    SetText(winMarginStat, "+" + FormatN0(r.winMargin));
    SetText(winMarginPrize, FormatN0(r.winMarginPrize));
    // Outside a paid championship the whole prize row is hidden rather than shown with zeros.
    if (r.championCash < 1) {
        SetShown(rowPrize, false);
    } else {
        SetText(championCashPrize, FormatN0(r.championCash));
        SetText(championXpPrize, FormatN0(r.championXp));
    }
    if (totalGoldNum < 1) {
        if (Text* t = totalGold.Get()) t->gameObject().SetActive(false);
        SetShown(totalGoldIcon, false);
    } else {
        SetText(totalGold, FormatN0(totalGoldNum));
    }
}

// The level check must come before AddXp, while the stored XP is still the old total; the level
// rewards are therefore also read at the old level. leveledUp limits this to one level-up reward
// per screen, so XP doubled by a video cannot pay it again, and GoToNextScene uses it to open the
// level-up screen.
void GameResults::EarnedXP(int amount) {
    const int xp = Currency::GetCurrentXp();
    if (Currency::GetXpLevelForXp(xp) < Currency::GetXpLevelForXp(CheckedAdd(xp, amount)) && !leveledUp) {
        leveledUp = true;
        Currency::AddGold(Currency::GetCurrentXpLevelGoldReward(), "levelUp");
        Currency::AddCash(Currency::GetCurrentXpLevelCashReward(), "levelUp");
        Currency::AddOmbrels(Currency::GetCurrentXpLevelOmbrelsReward(), "levelUp");
    }
    Currency::AddXp(amount);
}

void GameResults::CreateTabNotifications(int) {
    // Tied to exactly the fourth win, so the store notice is not queued again by later wins.
    if (Stats::GetNumWins() != 4) return;
    if (NotificationQueue* q = NotificationQueue::Find()) q->Add(100, Notification::TAB_STORE, 0);
}

// Decides what follows the claim and only sets flags: showIntAd is read by GoToNextScene, and the
// two bonus flags by ClaimOnClick and ShowBonusReward.
void GameResults::CalculateBonusRewardAndIntAd(Tournament* t) {
    const bool practice = sessionVars && sessionVars->goToPractice;
    const bool tutorial = sessionVars && sessionVars->goToTutorial;
    bool offerInterstitial = Stats::forfeited;
    if (won && !practice && !tutorial) {
        const int num = t ? t->num : 0;
        CreateTabNotifications(num);
        const int wins = Stats::GetNumWins();
        // A bag comes with the second and seventh win, and with the championship win that brings
        // this tournament to three completions.
        giveBagBonusReward = wins == 2 || wins == 7 || (Tournaments::GetNumCompletions(num) == 3 && isChampionship);
        if (PlayerPrefs::GetInt("GAMES_SINCE_WATCHING_AD") > 1) offerInterstitial = true;
    }
    if (offerInterstitial && PlayerPrefs::GetInt("ADS_OFF") != 1 && PlayerPrefs::GetInt("NUM_PURCHASES") == 0) {
        // The draw runs from 0 to 99, so a win that qualifies gets the ad half the time, while a
        // forfeit gets it each time. Players with ads off or with a purchase never reach this
        // point.
        const int r = Random::Range(0, 100);
        showIntAd = r >= 50 || Stats::forfeited;
    }
    if (tutorial && Stats::GetNumWins() < 2) giveCashBonusReward = true;
}

void GameResults::HideCurrencyAnims() {
    for (auto& a : currencyAnims) SetShown(a, false);
}

// Looks the objects up by name, so renaming either of them elsewhere would leave it alive. The
// results box calls this once the replay is no longer needed.
void GameResults::DestroyReplayCameras() {
    Engine& engine = gameObject().engine();
    for (const char* name : {"ReplayCamera", "RecordCamera"})
        if (GameObject* c = engine.Find(name)) engine.Destroy(*c);
}

// Holds the claim button back for 4 seconds, or 5 on the oppo channel, where an ad is requested
// after the first 2. The waits use real time, so they run on even when the game is paused.
Routine GameResults::InvokeShowClaimButton() {
    if (SdkController::GetchannelType(channelType::oppo)) {
        co_await WaitForSecondsRealtime(2);
        SdkController::creatCPAd("extra_win", 999);
        co_await WaitForSecondsRealtime(3);
    } else {
        co_await WaitForSecondsRealtime(4);
    }
    if (DoubleRewardsBox* box = doubleRewardsBox.Get()) SetShown(box->claimButton, true);
}

// The replay ends here: its box is hidden and its cameras are destroyed before anything else is
// shown. A championship then holds the award for 3.25 seconds in all, other games pause for half a
// second, and only then does the results box open.
Routine GameResults::ShowResultsBox() {
    SetShown(replayBox, false);
    DestroyReplayCameras();
    if (isChampionship) {
        if (ChampAward_C* award = champAward.Get()) {
            award->gameObject().SetActive(true);
            award->ShowAward(won);
        }
        co_await WaitForSeconds(1);
        Play(&GameSounds::Play_trumpet_chime_2);
        co_await WaitForSeconds(2.25f);
        // Fetched again because the award object may have been destroyed during the waits.
        if (ChampAward_C* award = champAward.Get()) award->gameObject().SetActive(false);
    } else {
        co_await WaitForSeconds(0.5f);
    }
    SetShown(msgBox, true);
    // Must be hidden before the two counters start, since a counter with a total of 0 shows the
    // buttons immediately.
    SetShown(claimButtonsHolder, false);
    StartRoutine(AnimateTextNum(totalXp, totalXpNum, kXpCountSpeed, false));
    StartRoutine(AnimateTextNum(totalCash, totalCashNum, kCashCountSpeed, true));
    if (gameEligibleForAchievements) AchievementsManager::Instance().CompletedGame(won, roundThatWeJustPlayed);
}

// Counts the text up from 0 to num in steps of speed and shows the claim buttons when done. For 45
// at speed 20 it shows 0, 20 and 40, then finds 60 above the total and writes the exact 45. Two of
// these run side by side, and whichever finishes first brings up the buttons.
Routine GameResults::AnimateTextNum(Ref<Text> text, int num, int speed, bool playSound) {
    SetText(text, "0");
    if (num == 0) {
        SetShown(claimButtonsHolder, true);
        co_return;
    }
    co_await WaitForSeconds(1);
    bool scaleUp = true;
    // The counter is wider than num, so stepping past a total close to the int limit cannot
    // overflow.
    for (long long i = 0;; i += speed) {
        if (num < i) {
            if (playSound) Play(&GameSounds::Play_light_click_2);
            if (Text* t = text.Get()) {
                Tween::Scale(t->gameObject(), {1, 1}, 1, Ease::OutExpo);
                t->SetText(FormatN0(num));
            }
            co_await WaitForSeconds(0.75f);
            SetShown(claimButtonsHolder, true);
            co_return;
        }
        SetText(text, FormatN0(i));
        co_await WaitForSeconds(0.025f);
        if (playSound) Play(&GameSounds::Play_light_click_2);
        // Pulses the text on multiples of 100, growing and shrinking in turn; at speed 20 that is
        // every fifth step. The ending tween returns it to normal size, whichever half of the
        // pulse came last.
        if (i % 100 == 0)
            if (Text* t = text.Get()) {
                const float s = scaleUp ? 1.15f : 1.f;
                Tween::Scale(t->gameObject(), {s, s}, 0.05f, Ease::OutExpo);
                scaleUp = !scaleUp;
            }
    }
}

void GameResults::ClaimOnClick() {
    // The way to the next scene may start only once; a second tap would run two routines that each
    // load a scene.
    if (claimed_) return;
    claimed_ = true;
    gameObject().engine().SetTimeScale(1);
    Play(&GameSounds::Play_one_dribble);
    Play(&GameSounds::Play_dunk);
    SetShown(msgBox, false);
    CloseAdPanel(ysMsg_gameResult);
    // A player who has already watched the doubling video is not shown this ad as well.
    if (!isCatchWideo && !SdkController::GetchannelType(channelType::oppo))
        SdkController::creatCPAd(isLiveEvent ? "activity_win" : "game_win", 999);
    // With a bonus pending, the scene change waits for ClaimBonusOnClick.
    if (giveBagBonusReward || giveCashBonusReward) StartRoutine(ShowBonusReward());
    else StartRoutine(GoToNextScene());
}

Routine GameResults::ShowBonusReward() {
    co_await WaitForSeconds(0.75f);
    if (BonusReward* b = bonusReward.Get()) {
        b->gameObject().SetActive(true);
        // The flags do not compete: CalculateBonusRewardAndIntAd sets the bag only outside
        // tutorials and the cash only in one.
        if (giveBagBonusReward) b->GiveBagReward();
        else b->GiveCashReward();
    }
    co_await WaitForSeconds(0.75f);
    Play(&GameSounds::Play_trumpet_chime_2);
}

void GameResults::ClaimBonusOnClick() {
    BonusReward* b = bonusReward.Get();
    // The box being open serves as the guard. The first tap closes it, so a second one returns
    // here and cannot start another scene change.
    if (!b || !b->gameObject().activeSelf()) return;
    b->gameObject().SetActive(false);
    CloseAdPanel(b->ysMsg_bonusResult);
    Play(&GameSounds::Play_one_dribble);
    Play(&GameSounds::Play_dunk);
    StartRoutine(GoToNextScene());
}

// The last step, reached from the claim or from the bonus box. A level-up takes precedence over
// loading a scene.
Routine GameResults::GoToNextScene() {
    Engine& engine = gameObject().engine();
    co_await WaitForSeconds(0.15f);
    if (showIntAd && AdMediation::IsIntAvail()) {
        intCompleted = false;
        co_await WaitForSeconds(0.95f);
        co_await WaitForSeconds(1.5f);
        // A continue press during the waits above sets intCompleted, and the pause is then
        // skipped.
        if (!intCompleted) {
            SetShown(continueButton, true);
            // Stops scaled time, and with it the wait on the next line, which can run out only
            // after ContinueButton has set the scale back to 1.
            engine.SetTimeScale(0);
            co_await WaitForSeconds(1.5f);
            intCompleted = true;
        }
    }
    if (leveledUp) {
        co_await WaitForSeconds(0.25f);
        if (LevelUpScreen* l = levelUpScreen.Get()) {
            l->gameObject().SetActive(true);
            OpenAdPanel(l->ysMsg_levelUp, 0.2f);
        }
        // Ends here without loading a scene, so the level-up screen stays open and the player goes
        // on from there.
        co_return;
    }
    // Ombrels come first, so a player who holds at least one goes to that scene even without a
    // team name; the name is asked for only when there are none.
    if (Currency::GetNumOmbrels() >= 1) engine.LoadScene("Ombrel");
    else if (PlayerPrefs::GetString(TeamDetails::TEAM_NAME_KEY).empty()) engine.LoadScene("NameTeam");
    else engine.LoadScene("MainUI");
}

void GameResults::ContinueButton() {
    // Releases GoToNextScene whether it is still waiting or already paused, as the time scale is
    // restored just below.
    intCompleted = true;
    SetShown(continueButton, false);
    gameObject().engine().SetTimeScale(1);
    Play(&GameSounds::Play_one_dribble);
}

// Plays the video and pays on success. The callback can arrive after this screen is gone, so it
// holds a Ref and gives up when the object no longer exists. If the video was played again, it
// first adds a separate 1000 cash for a live event or 500 otherwise, then goes on to the normal
// doubling.
void GameResults::DoubleRewardsOnClick() {
    Ref<GameResults> self(this);
    const bool live = isLiveEvent;
    SdkController::creatVideoAd(live ? "level_win_mfzs" : "double_mfzs", [self, live](bool success, bool playAgain) {
        GameResults* r = self.Get();
        if (!success || !r) return;
        if (playAgain) {
            CloseAdPanel(r->ysMsg_gameResult);
            Currency::AddCash(live ? 1000 : 500, "video");
            if (PlayeAgainVideGetAwark* box = r->getAwarkBox.Get()) {
                box->gameObject().SetActive(true);
                // The results ad panel was closed to make room for this box and is opened again
                // through the box's callback.
                box->InitUI(live ? "1000现金" : "500现金", [self] {
                    if (GameResults* g = self.Get()) OpenAdPanel(g->ysMsg_gameResult, 0.2f);
                });
            }
        }
        r->gameObject().engine().SetTimeScale(1);
        r->Play(&GameSounds::Play_select);
        if (DoubleRewardsBox* box = r->doubleRewardsBox.Get()) box->gameObject().SetActive(false);
        // Tells ClaimOnClick to leave out its own ad.
        r->isCatchWideo = true;
        r->AdComplete();
    });
}

void GameResults::AdComplete() {
    // The video's callback and the ad hub's message may both arrive: one grant.
    if (doubled_) return;
    // Sets doubled_, so the test above has to come first, or the sounds and the logged view would
    // be lost.
    AdMessageContinueOnClick();
    Play(&GameSounds::Play_coin_glow);
    if (logVideoView) logVideoView("DOUBLE_REWARD");
}

void GameResults::AdMessageContinueOnClick() {
    // Checked here too, because this method can also be called without going through AdComplete.
    if (doubled_) return;
    doubled_ = true;
    Play(&GameSounds::Play_select);
    // Awake has already granted the totals once, so adding them again makes double: with 300 cash
    // earned, another 300 is added and 600 is shown.
    EarnedXP(totalXpNum);
    Currency::AddCash(totalCashNum, "doubleRewVid");
    SetShown(cashDoubledMessageBox, false);
    // Multiplied as long long, so doubling a large int total cannot overflow.
    SetText(xpDoubledNum, FormatN0(2LL * totalXpNum));
    SetShown(xpDoubledBox, true);
    SetText(cashDoubledNum, FormatN0(2LL * totalCashNum));
    SetShown(cashDoubledBox, true);
    Play(&GameSounds::Play_coin_glow_2);
}

}  // namespace corvana
