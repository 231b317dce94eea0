/*
 * Answers the game's publisher calls (ads, message ads, surveys, config, links, exit) from one
 * shared state, which the setters fill beforehand and the query methods read back afterwards. The
 * Kq managers look up that state when called, record what was asked, and mostly report through a
 * function posted to the current engine, so callbacks arrive some frames later. Each post carries
 * the generation it was made under, and a reset in between makes it do nothing. Setup belongs
 * after Reset, which clears everything but the generation. Analytics calls bypass the state and go
 * straight to AnalyticsSink.
 */
#include "platform/PublisherSdk.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

// Built on first use, so it can be called during static initialisation elsewhere. The object
// itself is never replaced: Reset assigns over its contents, so references to it stay valid while
// iterators into its containers do not.
PublisherSdk::State& PublisherSdk::S() {
    static State state;
    return state;
}

void PublisherSdk::Reset() {
    // Read before the assignment below wipes it. From generation 4 the state ends at 5, so a
    // function posted under 4 no longer matches; restarting the count would let old posts match
    // again.
    const uint64_t generation = S().generation + 1;
    S() = State{};
    // Callbacks of the old state still in flight are dropped.
    S().generation = generation;
}

void PublisherSdk::SetChannel(const std::string& channel) { S().channel = channel; }
void PublisherSdk::SetProjectId(const std::string& projectId) { S().projectId = projectId; }
void PublisherSdk::SetAdReady(const std::string& place, bool ready) { S().ready[place] = ready; }
void PublisherSdk::SetAllowedInLevel(const std::string& place, bool allowed) { S().allowed[place] = allowed; }
// Results queue up per place, and OpenAd takes one from the front for each ad that is ready. Once
// the queue is empty, ads succeed without playAgain.
void PublisherSdk::ScriptAdResult(const std::string& place, Kq::ADResult result, bool playAgain) {
    S().scripted[place].push_back({result, playAgain});
}
// Values below 1 are raised to 1, so 0 and -3 both give one frame.
void PublisherSdk::SetResultDelayFrames(int frames) { S().delayFrames = frames < 1 ? 1 : frames; }
void PublisherSdk::SetConfigValue(const std::string& key, const std::string& value) { S().config[key] = value; }
void PublisherSdk::SetSupportsExit(bool supports) { S().supportsExit = supports; }
void PublisherSdk::SetNativeData(const std::string& place, const std::string& json) { S().nativeData[place] = json; }
void PublisherSdk::SetPageUrl(const std::string& page, const std::string& url) { S().pageUrls[page] = url; }
void PublisherSdk::SetLinkOpener(std::function<void(const std::string&)> opener) { S().linkOpener = std::move(opener); }

void PublisherSdk::UserClosesMsgAd(const std::string& place) { ReportMsgAdClosed(place); }
void PublisherSdk::SetSurveyAvailable(bool available) { S().surveyAvailable = available; }
void PublisherSdk::ScriptSurveyResult(bool completed) { S().surveyResults.push_back(completed); }
void PublisherSdk::SetGameConfigValue(const std::string& key, const std::string& value) { S().gameConfig[key] = value; }
int PublisherSdk::SurveyPagesOpened() { return S().surveyPagesOpened; }

// Looks up with find rather than [], so asking about a place never creates an entry for it; the
// two queries below do the same.
int PublisherSdk::MsgAdRequests(const std::string& place) {
    auto it = S().msgAds.find(place);
    return it == S().msgAds.end() ? 0 : it->second.requests;
}

bool PublisherSdk::MsgAdShowing(const std::string& place) {
    auto it = S().msgAds.find(place);
    return it != S().msgAds.end() && it->second.showing;
}

Kq::ScreenRect PublisherSdk::MsgAdRect(const std::string& place) {
    auto it = S().msgAds.find(place);
    return it == S().msgAds.end() ? Kq::ScreenRect{} : it->second.rect;
}

// Common route for delayed reports. Without a current engine the function is logged and discarded,
// not kept for a later engine, so its callback never runs.
void PublisherSdk::Later(std::function<void()> fn) {
    if (!Engine::HasCurrent()) {
        Log::Write("PublisherSdk: no engine to report on; dropped");
        return;
    }
    // Captured by value now and compared when the post runs, so a reset in between keeps fn from
    // touching the fresh state.
    const uint64_t generation = S().generation;
    Engine::Current().Post([generation, fn = std::move(fn)] {
        if (S().generation == generation) fn();
    }, S().delayFrames);
}

// Handles closes from both the player and the game. A place never requested is ignored, and so is
// a second close while the first is pending, so closing twice in one frame runs onClose once.
void PublisherSdk::ReportMsgAdClosed(const std::string& place) {
    auto it = S().msgAds.find(place);
    if (it == S().msgAds.end() || it->second.closing) return;
    it->second.closing = true;
    Later([place] {
        MsgAd& ad = S().msgAds[place];
        // Both flags are cleared before the callback, which therefore sees the ad as closed and
        // may request it again.
        ad.showing = false;
        ad.closing = false;
        // Calls a copy, because onClose may call ShowMsgAD for the same place, and that overwrites
        // the stored function while it would still be running.
        if (auto onClose = ad.onClose) onClose(Kq::ADResult::Success, Kq::ADParam());
    });
}

const std::vector<std::string>& PublisherSdk::OpenedAds() { return S().openedAds; }
bool PublisherSdk::IsOpen(const std::string& place) { return S().open.count(place) != 0; }
const std::vector<std::string>& PublisherSdk::OpenedLinks() { return S().openedLinks; }
int PublisherSdk::ExitDialogOpens() { return S().exitDialogOpens; }
bool PublisherSdk::ExitRequested() { return S().exitRequested; }
const std::vector<std::string>& PublisherSdk::ActivityCalls() { return S().activityCalls; }

// A page with no address set gets a default one ending in its name. The address is recorded first,
// so OpenedLinks lists it whether the custom opener or the device handles it.
void PublisherSdk::OpenLink(const std::string& page) {
    auto it = S().pageUrls.find(page);
    const std::string url = it != S().pageUrls.end() ? it->second : "https://corvana.example/" + page;
    S().openedLinks.push_back(url);
    if (S().linkOpener)
        S().linkOpener(url);
    else
        Device::OpenURL(url);
}

namespace Kq {

ADManager& ADManager::Instance() {
    static ADManager m;
    return m;
}

// Picks the outcome in order: not ready beats a scripted result, and a scripted result beats plain
// success. With one result queued and the place not ready, the caller gets NotReady and the queue
// keeps its entry for the next ready attempt.
void ADManager::OpenAd(const std::string& place, ADCallback callback) {
    auto& s = PublisherSdk::S();
    s.openedAds.push_back(place);
    PublisherSdk::Scripted outcome{ADResult::Success, false};
    if (!IsAdReady(place)) {
        outcome.result = ADResult::NotReady;
    } else if (auto it = s.scripted.find(place); it != s.scripted.end() && !it->second.empty()) {
        outcome = it->second.front();
        it->second.pop_front();
    }
    // Only a successful banner stops here, and its callback is never called. A banner that is not
    // ready or is scripted to another result reports like other ads.
    if (outcome.result == ADResult::Success && place == "banner") {
        s.open.insert(place);
        return;  // a banner stays until closed and reports nothing
    }
    // Counts as open until the report arrives, even when the scripted result is not a success.
    if (outcome.result != ADResult::NotReady) s.open.insert(place);
    if (!Engine::HasCurrent()) {
        Log::Write("ADManager.OpenAd(", place, "): no engine to report on; dropped");
        return;
    }
    const uint64_t generation = s.generation;
    Engine::Current().Post([place, outcome, generation, callback = std::move(callback)] {
        auto& state = PublisherSdk::S();
        if (state.generation != generation) return;
        // Erased before the callback: if the callback opens the same place again, erasing
        // afterwards would remove the new entry.
        state.open.erase(place);
        if (callback) callback(outcome.result, ADParam(outcome.playAgain));
    }, s.delayFrames);
}

// Does not cancel a pending OpenAd report; that callback still runs.
void ADManager::CloseAd(const std::string& place) { PublisherSdk::S().open.erase(place); }

bool ADManager::IsAdReady(const std::string& place) const {
    const auto& ready = PublisherSdk::S().ready;
    auto it = ready.find(place);
    // A place never configured counts as ready, so only an explicit false blocks it.
    return it == ready.end() || it->second;
}

// The level number is ignored; permission is per place and defaults to allowed.
bool ADManager::IsAdBeOpenInLevel(const std::string& place, int) const {
    const auto& allowed = PublisherSdk::S().allowed;
    auto it = allowed.find(place);
    return it == allowed.end() || it->second;
}

// Checks no readiness and reports nothing; the rectangle is unused.
void ADManager::OpenYsAd(const ScreenRect&, const std::string& place) {
    PublisherSdk::S().openedAds.push_back(place);
    PublisherSdk::S().open.insert(place);
}

void ADManager::OpenYsAdWhenReady(const ScreenRect& rect, const std::string& place) { OpenYsAd(rect, place); }

std::string ADManager::GetNativeData(const std::string& place) const {
    const auto& data = PublisherSdk::S().nativeData;
    auto it = data.find(place);
    return it == data.end() ? std::string() : it->second;
}

void ADManager::ShowMsgAD(const std::string& place, const ScreenRect& showRect, const std::vector<ScreenRect>&,
                          ADCallback onClose, ADCallback onOpen) {
    auto& ad = PublisherSdk::S().msgAds[place];
    // Counted before the readiness check, so refused requests are included in MsgAdRequests.
    ++ad.requests;
    // A refusal reaches onOpen only, and leaves the rectangle and onClose of an earlier request in
    // place.
    if (!IsAdReady(place)) {
        PublisherSdk::Later([onOpen = std::move(onOpen)] {
            if (onOpen) onOpen(ADResult::NotReady, ADParam());
        });
        return;
    }
    ad.rect = showRect;
    ad.onClose = std::move(onClose);
    PublisherSdk::Later([place, onOpen = std::move(onOpen)] {
        // Set when the post runs, so MsgAdShowing stays false during the delay but is already true
        // inside onOpen.
        PublisherSdk::S().msgAds[place].showing = true;
        if (onOpen) onOpen(ADResult::Success, ADParam());
    });
}

void ADManager::CloseMSGAD(const std::string& place) { PublisherSdk::ReportMsgAdClosed(place); }

CoreManager& CoreManager::Instance() {
    static CoreManager m;
    return m;
}

std::string CoreManager::GetChannel() const { return PublisherSdk::S().channel; }
std::string CoreManager::GetPrjid() const { return PublisherSdk::S().projectId; }

std::string CoreManager::getConfigSelmoValue(const std::string& key) const {
    const auto& config = PublisherSdk::S().config;
    auto it = config.find(key);
    return it == config.end() ? std::string() : it->second;
}

void CoreManager::OpenUserAgreementByWeb() { PublisherSdk::OpenLink("user_agreement"); }
void CoreManager::OpenPrivacyPolicy() { PublisherSdk::OpenLink("privacy_policy"); }

// Must have reported success before openSurveyH5 will open a page. Availability is read when the
// post runs, so a change made during the delay still counts.
void CoreManager::getSurveyVerForNet(std::function<void(bool, const std::string&)> func) {
    auto& s = PublisherSdk::S();
    s.surveyState = SurveyResState::Loading;
    PublisherSdk::Later([func = std::move(func)] {
        auto& state = PublisherSdk::S();
        const bool ok = state.surveyAvailable;
        state.surveyState = ok ? SurveyResState::Loaded : SurveyResState::LoadFail;
        if (func) func(ok, ok ? "survey resources ready" : "no questionnaire for this build");
    });
}

// Reports availability only and leaves the loading state alone.
void CoreManager::getSurveyWinConfig(std::function<void(bool)> func) {
    PublisherSdk::Later([func = std::move(func)] {
        if (func) func(PublisherSdk::S().surveyAvailable);
    });
}

SurveyResState CoreManager::getSurveyResState() const { return PublisherSdk::S().surveyState; }

void CoreManager::openSurveyH5(const std::string&, std::function<void(bool)> func) {
    auto& s = PublisherSdk::S();
    bool completed = false;
    // When this fails, no page opens, false is reported and no scripted result is used up.
    if (s.surveyAvailable && s.surveyState == SurveyResState::Loaded) {
        // The desktop cannot watch the page: it opens the link and, unless
        // scripted otherwise, counts the questionnaire as done.
        ++s.surveyPagesOpened;
        PublisherSdk::OpenLink("survey");
        completed = true;
        // With a single false queued, the first survey opened reports false and the next one true.
        if (!s.surveyResults.empty()) {
            completed = s.surveyResults.front();
            s.surveyResults.pop_front();
        }
    }
    PublisherSdk::Later([func = std::move(func), completed] {
        if (func) func(completed);
    });
}

// Reports true when at least one game config value is set. The callback is fetched when the post
// runs, so one assigned after this call is still used.
void CoreManager::InitGameConfig(int) {
    PublisherSdk::Later([this] {
        if (auto fn = getGameConfigCallFun) fn(!PublisherSdk::S().gameConfig.empty());
    });
}

// Reads the values from SetGameConfigValue, a separate table from the one behind
// getConfigSelmoValue; a missing key gives an empty string.
std::string CoreManager::GetConfigValue(const std::string& key) const {
    const auto& config = PublisherSdk::S().gameConfig;
    auto it = config.find(key);
    return it == config.end() ? std::string() : it->second;
}

PayManager& PayManager::Instance() {
    static PayManager m;
    return m;
}

bool PayManager::IsSupportExit() const { return PublisherSdk::S().supportsExit; }
// Only counts the request; quitting goes through ToolManager::ApplicationExit.
void PayManager::OpenExitGame() { ++PublisherSdk::S().exitDialogOpens; }
void PayManager::OpenMoreGame() { PublisherSdk::OpenLink("more_games"); }

TjManager& TjManager::Instance() {
    static TjManager m;
    return m;
}

void TjManager::TJCustomEvent(const std::string& eventId) { AnalyticsSink::Append(eventId); }

void TjManager::TJCustomEvent(const std::string& eventId, const EventAttributes& attributes) {
    AnalyticsSink::Append(eventId, attributes);
}

void TjManager::StartLevel(const std::string& level) { AnalyticsSink::Append("level_start", {{"level", level}}); }

void TjManager::FinishLevel(const std::string& level, const std::string& score) {
    AnalyticsSink::Append("level_finish", {{"level", level}, {"score", score}});
}

void TjManager::FailLevel(const std::string& level, const std::string& score) {
    AnalyticsSink::Append("level_fail", {{"level", level}, {"score", score}});
}

ToolManager& ToolManager::Instance() {
    static ToolManager m;
    return m;
}

void ToolManager::ApplicationExit() {
    // Set before looking for an engine, so ExitRequested is true even when there is none to quit.
    PublisherSdk::S().exitRequested = true;
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

AndroidBridge& AndroidBridge::Instance() {
    static AndroidBridge m;
    return m;
}

// The name is only recorded, for ActivityCalls to return; nothing is run.
void AndroidBridge::CallActivityFun(const std::string& name) { PublisherSdk::S().activityCalls.push_back(name); }

}  // namespace Kq
}  // namespace corvana
