#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/AnalyticsSink.h"

namespace corvana {

namespace Kq {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };

/// What an ad reports back besides its result.
class ADParam {
public:
    explicit ADParam(bool playAgain = false) : playAgain_(playAgain) {}
    /// The user watched a second video in the same showing.
    bool GetIsPlayAgain() const { return playAgain_; }

private:
    bool playAgain_;
};

/// A screen rectangle handed to self-rendered ads, in pixels.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

using ADCallback = std::function<void(ADResult, const ADParam&)>;

/// Where the questionnaire's resources stand.
enum class SurveyResState { UnLoad = 0, Loading = 1, Loaded = 2, LoadFail = 3 };

/// The SDK's ad manager: ad places by name.
class ADManager {
public:
    static ADManager& Instance();
    /// Opens the place; the callback (when given) arrives once, on a later frame.
    void OpenAd(const std::string& place, ADCallback callback = {});
    void CloseAd(const std::string& place);
    bool IsAdReady(const std::string& place) const;
    bool IsAdBeOpenInLevel(const std::string& place, int level) const;
    void OpenYsAd(const ScreenRect& rect, const std::string& place);
    void OpenYsAdWhenReady(const ScreenRect& rect, const std::string& place);
    /// The native ad record of the place as JSON text (empty when none).
    std::string GetNativeData(const std::string& place) const;
    /// Shows the self-rendered message ad of the place in showRect (clicks
    /// count inside clickRects). onOpen reports once it shows (or why not),
    /// onClose when it goes away, by the user's close or by CloseMSGAD; both
    /// arrive on later frames.
    void ShowMsgAD(const std::string& place, const ScreenRect& showRect, const std::vector<ScreenRect>& clickRects,
                   ADCallback onClose, ADCallback onOpen);
    /// Takes the message ad of the place away; its close notification follows.
    void CloseMSGAD(const std::string& place);
};

/// The SDK's core services.
class CoreManager {
public:
    static CoreManager& Instance();
    std::string GetChannel() const;
    std::string GetPrjid() const;
    std::string getConfigSelmoValue(const std::string& key) const;
    void OpenUserAgreementByWeb();
    void OpenPrivacyPolicy();

    // ---- the questionnaire page; every callback arrives on a later frame ----
    /// Fetches the questionnaire's resources.
    void getSurveyVerForNet(std::function<void(bool success, const std::string& info)> func);
    /// Asks for the questionnaire window's configuration.
    void getSurveyWinConfig(std::function<void(bool success)> func);
    SurveyResState getSurveyResState() const;
    /// Opens the page; success when the user completed the questionnaire.
    void openSurveyH5(const std::string& winId, std::function<void(bool success)> func);

    // ---- the game configuration ----
    /// Called with the outcome of InitGameConfig.
    std::function<void(bool result)> getGameConfigCallFun;
    void InitGameConfig(int type);
    /// A value of the delivered game configuration ("" when it has none).
    std::string GetConfigValue(const std::string& key) const;
};

class PayManager {
public:
    static PayManager& Instance();
    bool IsSupportExit() const;
    void OpenExitGame();
    void OpenMoreGame();
};

/// The SDK's statistics: custom events and level events, to the analytics sink.
class TjManager {
public:
    static TjManager& Instance();
    void TJCustomEvent(const std::string& eventId);
    void TJCustomEvent(const std::string& eventId, const EventAttributes& attributes);
    void StartLevel(const std::string& level);
    void FinishLevel(const std::string& level, const std::string& score);
    void FailLevel(const std::string& level, const std::string& score);
};

class ToolManager {
public:
    static ToolManager& Instance();
    /// Ends the application (asks the current engine to quit).
    void ApplicationExit();
};

class AndroidBridge {
public:
    static AndroidBridge& Instance();
    void CallActivityFun(const std::string& name);
};

}  // namespace Kq

/// The local stand-in behind the Kq managers: what the SDK would decide
/// (channel, readiness, per-level permission, ad results, configuration) is
/// set here, and what the game asked of it is recorded here. One process-wide
/// state; tests Reset it.
class PublisherSdk {
public:
    static void Reset();

    /// The sales-channel string the SDK reports ("" until set).
    static void SetChannel(const std::string& channel);
    static void SetProjectId(const std::string& projectId);
    /// Places are ready and allowed at every level unless set otherwise.
    static void SetAdReady(const std::string& place, bool ready);
    static void SetAllowedInLevel(const std::string& place, bool allowed);
    /// The next OpenAd of the place reports this (else Success, no play-again;
    /// NotReady when the place is not ready).
    static void ScriptAdResult(const std::string& place, Kq::ADResult result, bool playAgain = false);
    /// Frames between an OpenAd and its callback (at least 1).
    static void SetResultDelayFrames(int frames);
    static void SetConfigValue(const std::string& key, const std::string& value);
    static void SetSupportsExit(bool supports);
    static void SetNativeData(const std::string& place, const std::string& json);
    /// Where the agreement, privacy and more-games links point.
    static void SetPageUrl(const std::string& page, const std::string& url);
    /// Replaces how a link is opened (Device::OpenURL unless set).
    static void SetLinkOpener(std::function<void(const std::string& url)> opener);
    /// The user closes the message ad of the place (its close notification follows).
    static void UserClosesMsgAd(const std::string& place);
    /// Whether the publisher runs a questionnaire for this build (it does
    /// unless set otherwise); its page is the link "survey".
    static void SetSurveyAvailable(bool available);
    /// What the next questionnaire page reports (completed unless set otherwise).
    static void ScriptSurveyResult(bool completed);
    /// A value of the game configuration InitGameConfig delivers; without any
    /// value the configuration request reports false.
    static void SetGameConfigValue(const std::string& key, const std::string& value);

    // ---- what the game asked ----
    /// Every OpenAd / OpenYsAd / OpenYsAdWhenReady place, in order.
    static const std::vector<std::string>& OpenedAds();
    /// Places opened and not closed (interstitials close when they report back).
    static bool IsOpen(const std::string& place);
    static const std::vector<std::string>& OpenedLinks();
    static int ExitDialogOpens();
    static bool ExitRequested();
    static const std::vector<std::string>& ActivityCalls();
    static int SurveyPagesOpened();
    /// Message ads asked for with ShowMsgAD, and whether one shows now (from
    /// its open report until its close report) and where.
    static int MsgAdRequests(const std::string& place);
    static bool MsgAdShowing(const std::string& place);
    static Kq::ScreenRect MsgAdRect(const std::string& place);

private:
    friend class Kq::ADManager;
    friend class Kq::CoreManager;
    friend class Kq::PayManager;
    friend class Kq::ToolManager;
    friend class Kq::AndroidBridge;
    struct Scripted {
        Kq::ADResult result;
        bool playAgain;
    };
    struct MsgAd {
        int requests = 0;
        bool showing = false;
        bool closing = false;
        Kq::ScreenRect rect;
        Kq::ADCallback onClose;
    };
    struct State {
        std::string channel;
        std::string projectId;
        std::map<std::string, bool> ready;
        std::map<std::string, bool> allowed;
        std::map<std::string, std::deque<Scripted>> scripted;
        int delayFrames = 1;
        std::map<std::string, std::string> config;
        bool supportsExit = false;
        std::map<std::string, std::string> nativeData;
        std::map<std::string, std::string> pageUrls;
        std::function<void(const std::string&)> linkOpener;
        std::vector<std::string> openedAds;
        std::set<std::string> open;
        std::vector<std::string> openedLinks;
        int exitDialogOpens = 0;
        bool exitRequested = false;
        std::vector<std::string> activityCalls;
        std::map<std::string, MsgAd> msgAds;
        bool surveyAvailable = true;
        Kq::SurveyResState surveyState = Kq::SurveyResState::UnLoad;
        std::deque<bool> surveyResults;
        int surveyPagesOpened = 0;
        std::map<std::string, std::string> gameConfig;
        uint64_t generation = 0;
    };
    static State& S();
    static void OpenLink(const std::string& page);
    /// Runs fn on a later frame unless the state was reset meanwhile.
    static void Later(std::function<void()> fn);
    static void ReportMsgAdClosed(const std::string& place);
};

}  // namespace corvana
