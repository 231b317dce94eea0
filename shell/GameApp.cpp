#include "shell/GameApp.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include "career/Tournaments.h"
#include "match/HeadlessMatch.h"
#include "platform/Audio.h"
#include "platform/DataDir.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/PublisherSdk.h"
#include "platform/Video.h"
#include "shell/GameSettings.h"
#include "shell/SaveNotice.h"
#include "shell/Scenes.h"
#include "state/SessionVars.h"

namespace corvana {
namespace {

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
}

/// The data directory of the run and this run's hold on it.
struct DataPlace {
    std::string dir;
    std::unique_ptr<DataDirLock> lock;
    SaveSituation situation;
    bool readOnly() const { return situation.heldElsewhere; }
};

/// take is false for a run that only logs there and never opens the save.
DataPlace OpenDataPlace(const GameOptions& o, bool take) {
    DataPlace place;
    const std::string wanted = o.dataDir.empty() ? DataDir::Default() : o.dataDir;
    if (wanted.empty() || !DataDir::Ensure(wanted)) {
        place.situation.noDirectory = true;
        Log::Write("corvana: no usable data directory", wanted.empty() ? "" : " at " + wanted,
                   "; this run's progress is kept in memory only");
        return place;
    }
    place.dir = wanted;
    if (!take) return place;
    place.lock = std::make_unique<DataDirLock>(wanted);
    // A second run on the same save would silently lose the first one's
    // updates: it reads the save and writes nothing.
    if (place.lock->state() == DataDirLock::State::HeldElsewhere) {
        place.situation.heldElsewhere = true;
        Log::Write("corvana: another run of the game is using ", wanted,
                   "; this one reads the save and keeps its own progress in memory only");
    }
    return place;
}

/// Registers the scenes and loads the first; false (with a message) for a
/// scene that does not exist.
bool StartScene(Engine& engine, const GameOptions& o) {
    RegisterShellScenes(engine);
    const std::string& first = o.scene.empty() ? std::string(kStartupScene) : o.scene;
    if (!engine.HasScene(first)) {
        std::cerr << "corvana: --scene " << first << ": no scene of that name\n";
        return false;
    }
    // The start-up scene makes the session state and the services; a run
    // that skips it makes them here, as they would be by then.
    if (first != kStartupScene) {
        CreateRunLongObjects(engine);
        // --mode and --tournament pick the match a directly started scene plays.
        if (!o.mode.empty()) SetUpMatchSession(*SessionVars::Instance(), o.mode);
        if (o.tournament >= 0) Tournaments::SetCurrentTournamentNum(o.tournament);
    }
    engine.LoadScene(first);
    return true;
}

constexpr int kBadScene = 2;

int RunWindow(Engine& engine, const GameOptions& o, const GameSettings& settings, const SaveSituation& situation) {
    WindowConfig cfg;
    cfg.width = o.width ? o.width : settings.width;
    cfg.height = o.height ? o.height : settings.height;
    cfg.fullscreen = settings.fullscreen;
    auto window = CreateSdlWindow(cfg);
    if (!window) {
        std::cerr << "corvana: cannot open a window (no display?); try --headless\n";
        return 1;
    }
    engine.SetVideo(std::move(window));
    engine.SetAudio(CreateSdlAudioDevice());
    if (!StartScene(engine, o)) return kBadScene;
    SaveNotice::ShowFor(engine, situation);
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::duration<double> kTarget(1.0 / 60.0);
    auto last = Clock::now();
    while (!engine.QuitRequested()) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        // A stalled frame (a dragged window, a debugger) must not fast-forward the game.
        engine.Frame(static_cast<float>(std::min(dt, 0.1)));
        auto spent = Clock::now() - now;
        if (spent < kTarget) std::this_thread::sleep_for(kTarget - spent);
    }
    return 0;
}

int RunScreenshot(Engine& engine, const GameOptions& o, const GameSettings& settings, const SaveSituation& situation) {
    engine.SetVideo(CreateOffscreenRenderer(o.width ? o.width : settings.width, o.height ? o.height : settings.height));
    engine.SetAudio(CreateRecordingAudioDevice());
    if (!StartScene(engine, o)) return kBadScene;
    SaveNotice::ShowFor(engine, situation);
    for (int i = 0; i < o.screenshotFrames && !engine.QuitRequested(); ++i) engine.Frame(1.f / 60.f);
    if (!engine.video() || !engine.video()->SaveScreenshot(o.screenshot)) {
        std::cerr << "corvana: could not save " << o.screenshot << "\n";
        return 1;
    }
    // Flushed at once, so whoever reads the line need not wait for the teardown and its save.
    std::cout << o.screenshot << std::endl;
    return 0;
}

int RunHeadless(Engine& engine, const GameOptions& o, const SaveSituation& situation) {
    engine.SetAudio(CreateRecordingAudioDevice());
    if (!StartScene(engine, o)) return kBadScene;
    SaveNotice::ShowFor(engine, situation);
    float seconds = o.seconds > 0 ? o.seconds : 10.f;
    engine.RunFor(seconds, o.frameTime);
    json result = {{"scene", engine.ActiveSceneName()},
                   {"gameSeconds", engine.time()},
                   {"frames", engine.frameCount()}};
    std::cout << result.dump() << std::endl;
    return 0;
}

int RunAutoplay(const GameOptions& o, const DataPlace& place, uint64_t seed) {
    MatchRunOptions run;
    if (!o.mode.empty()) run.mode = o.mode;
    run.tournament = o.tournament;
    run.seed = seed;
    if (o.seconds > 0) run.timeCapSeconds = o.seconds;
    run.frameTime = o.frameTime;
    // Without --data-dir the match starts from a fresh store in memory, so
    // the same seed repeats exactly from run to run.
    if (!o.dataDir.empty()) {
        run.dataDir = place.dir;
        run.readOnlyData = place.readOnly();
    }
    MatchResult result = RunHeadlessMatch(run);
    std::cout << MatchResultToJson(result) << std::endl;
    return result.error.empty() ? 0 : 2;
}

void PlayMatchForResults(const GameOptions& o, uint64_t seed) {
    MatchRunOptions run;
    if (!o.mode.empty()) run.mode = o.mode;
    run.tournament = o.tournament;
    run.seed = seed;
    MatchResult result = RunHeadlessMatch(run);
    if (!result.error.empty()) Log::Write("corvana: no match for the results screen: ", result.error);
}

}  // namespace

std::string ChannelSetting(const GameOptions& o) {
    if (!o.channel.empty()) return o.channel;
    return std::string(kBuildChannel);
}

int RunGame(const GameOptions& o) {
    const bool autoplay = o.headless && o.autoplay;
    DataPlace place = OpenDataPlace(o, !autoplay || !o.dataDir.empty());
    if (!place.dir.empty()) Log::OpenFile(place.dir + "/corvana.log");
    PublisherSdk::SetChannel(ChannelSetting(o));
    EngineConfig config;
    config.headless = o.headless || !o.screenshot.empty();
    config.dataDir = place.dir;
    config.readOnlyData = place.readOnly();
    config.seed = o.seed ? o.seed : SeedFromClock();
    if (autoplay) return RunAutoplay(o, place, config.seed);
    const GameSettings settings = GameSettings::Load(place.dir);
    // The results screen shows a match: a directly started one gets a seeded
    // headless match first, in memory, whose counters it then reads.
    if (o.scene == "GameResults") PlayMatchForResults(o, config.seed);
    Engine engine(config);
    if (!o.screenshot.empty()) return RunScreenshot(engine, o, settings, place.situation);
    if (o.headless) return RunHeadless(engine, o, place.situation);
    return RunWindow(engine, o, settings, place.situation);
}

}  // namespace corvana
