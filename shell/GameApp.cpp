#include "shell/GameApp.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <iostream>
#include <thread>

#include "career/Tournaments.h"
#include "match/HeadlessMatch.h"
#include "platform/Audio.h"
#include "platform/DataDir.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PublisherSdk.h"
#include "platform/Video.h"
#include "shell/Scenes.h"
#include "state/SessionVars.h"

namespace corvana {
namespace {

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
}

std::string ResolveDataDir(const GameOptions& o) {
    if (!o.dataDir.empty()) return DataDir::Ensure(o.dataDir) ? o.dataDir : std::string();
    std::string dir = DataDir::Default();
    return !dir.empty() && DataDir::Ensure(dir) ? dir : std::string();
}

void StartScene(Engine& engine, const GameOptions& o) {
    PublisherSdk::SetChannel(ChannelSetting(o, engine.config().dataDir));
    RegisterShellScenes(engine);
    const std::string& first = o.scene.empty() ? std::string(kStartupScene) : o.scene;
    if (!engine.HasScene(first)) {
        Log::Write("corvana: no scene named ", first, "; starting at ", kStartupScene);
        engine.LoadScene(kStartupScene);
        return;
    }
    // The start-up scene makes the session state and the services; a run
    // that skips it makes them here, as they would be by then.
    if (first != kStartupScene) {
        CreateRunLongObjects(engine);
        // --mode and --tournament pick the match a directly started scene plays.
        if (!o.mode.empty() && !SetUpMatchSession(*SessionVars::Instance(), o.mode))
            Log::Write("corvana: unknown mode ", o.mode, "; playing a tournament round");
        if (o.tournament >= 0) Tournaments::SetCurrentTournamentNum(o.tournament);
    }
    engine.LoadScene(first);
}

int RunWindow(Engine& engine, const GameOptions& o) {
    WindowConfig cfg;
    cfg.width = o.width;
    cfg.height = o.height;
    auto window = CreateSdlWindow(cfg);
    if (!window) {
        std::cerr << "corvana: cannot open a window (no display?); try --headless\n";
        return 1;
    }
    engine.SetVideo(std::move(window));
    engine.SetAudio(CreateSdlAudioDevice());
    StartScene(engine, o);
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

int RunScreenshot(Engine& engine, const GameOptions& o) {
    engine.SetVideo(CreateOffscreenRenderer(o.width, o.height));
    engine.SetAudio(CreateRecordingAudioDevice());
    StartScene(engine, o);
    for (int i = 0; i < o.screenshotFrames && !engine.QuitRequested(); ++i) engine.Frame(1.f / 60.f);
    if (!engine.video() || !engine.video()->SaveScreenshot(o.screenshot)) {
        std::cerr << "corvana: could not save " << o.screenshot << "\n";
        return 1;
    }
    std::cout << o.screenshot << "\n";
    return 0;
}

int RunHeadless(Engine& engine, const GameOptions& o) {
    engine.SetAudio(CreateRecordingAudioDevice());
    StartScene(engine, o);
    float seconds = o.seconds > 0 ? o.seconds : 10.f;
    engine.RunFor(seconds, o.frameTime);
    json result = {{"scene", engine.ActiveSceneName()},
                   {"gameSeconds", engine.time()},
                   {"frames", engine.frameCount()}};
    std::cout << result.dump() << "\n";
    return 0;
}

int RunAutoplay(const GameOptions& o, const std::string& dataDir, uint64_t seed) {
    MatchRunOptions run;
    if (!o.mode.empty()) run.mode = o.mode;
    run.tournament = o.tournament;
    run.seed = seed;
    if (o.seconds > 0) run.timeCapSeconds = o.seconds;
    run.frameTime = o.frameTime;
    run.dataDir = dataDir;
    MatchResult result = RunHeadlessMatch(run);
    std::cout << MatchResultToJson(result) << "\n";
    return result.error.empty() ? 0 : 2;
}

}  // namespace

std::string ChannelSetting(const GameOptions& o, const std::string& dataDir) {
    if (!o.channel.empty()) return o.channel;
    if (dataDir.empty()) return {};
    std::ifstream in(dataDir + "/settings.json");
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    auto settings = ParseJson(text.str());
    if (!settings || !settings->is_object()) {
        Log::Write("settings.json: not a JSON object; using defaults");
        return {};
    }
    auto it = settings->find("channel");
    if (it == settings->end()) return {};
    if (!it->is_string()) {
        Log::Write("settings.json: \"channel\" is not a string; ignored");
        return {};
    }
    return it->get<std::string>();
}

int RunGame(const GameOptions& o) {
    EngineConfig config;
    config.headless = o.headless || !o.screenshot.empty();
    config.dataDir = ResolveDataDir(o);
    config.seed = o.seed ? o.seed : SeedFromClock();
    if (!config.dataDir.empty()) Log::OpenFile(config.dataDir + "/corvana.log");
    // An autoplay match starts from a fresh in-memory store unless a data
    // directory is named, so the same seed repeats exactly from run to run.
    if (o.headless && o.autoplay) return RunAutoplay(o, o.dataDir.empty() ? std::string() : config.dataDir, config.seed);
    Engine engine(config);
    if (!o.screenshot.empty()) return RunScreenshot(engine, o);
    if (o.headless) return RunHeadless(engine, o);
    return RunWindow(engine, o);
}

}  // namespace corvana
