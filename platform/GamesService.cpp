#include "platform/GamesService.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {

namespace {
std::unique_ptr<GamesService>& Current() {
    static std::unique_ptr<GamesService> service;
    return service;
}

std::string PathForCurrentEngine() {
    if (!Engine::HasCurrent() || Engine::Current().config().dataDir.empty()) return {};
    return Engine::Current().config().dataDir + "/games_service.json";
}

void Post(std::function<void()> fn, int frames) {
    if (Engine::HasCurrent()) Engine::Current().Post(std::move(fn), frames);
}
}  // namespace

GamesService& GamesService::Instance() {
    auto& service = Current();
    const std::string path = PathForCurrentEngine();
    if (!service || service->path_ != path) service = std::make_unique<GamesService>(path);
    return *service;
}

void GamesService::Reset() { Current().reset(); }

GamesService::GamesService(std::string path) : path_(std::move(path)) { Load(); }

void GamesService::Load() {
    if (path_.empty()) return;
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // nothing stored yet
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        // Kept aside rather than overwritten, so the unlocks can be recovered by hand.
        const std::string aside = path_ + ".corrupt";
        std::rename(path_.c_str(), aside.c_str());
        Log::Write("GamesService: ", path_, " is not valid JSON; moved to ", aside, " and starting empty");
        return;
    }
    if (auto it = doc.find("unlocked"); it != doc.end() && it->is_array())
        for (const auto& id : *it)
            if (id.is_string()) unlocked_.insert(id.get<std::string>());
    if (auto it = doc.find("scores"); it != doc.end() && it->is_object())
        for (const auto& [board, score] : it->items())
            if (score.is_number_integer()) bestScores_[board] = score.get<int64_t>();
}

void GamesService::Save() const {
    if (path_.empty()) return;
    nlohmann::json doc;
    doc["unlocked"] = unlocked_;
    doc["scores"] = bestScores_;
    // Written next to the file and renamed over it, so a crash leaves either copy whole.
    const std::string temp = path_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump();
        if (!out) {
            Log::Write("GamesService: cannot write ", temp);
            return;
        }
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) Log::Write("GamesService: cannot replace ", path_);
}

void GamesService::Authenticate(std::function<void(bool)> done) {
    ++signInRequests_;
    const bool ok = signInSucceeds_;
    Post([this, ok, done = std::move(done)] {
        // The service may have been reopened meanwhile; the reply belongs to this one only.
        if (Current().get() != this) return;
        authenticated_ = ok;
        if (done) done(ok);
    }, delayFrames_);
}

void GamesService::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    bool ok = authenticated_ && !achievementId.empty();
    if (ok && progress >= 100.0 && unlocked_.insert(achievementId).second) Save();
    Post([done = std::move(done), ok] { if (done) done(ok); }, delayFrames_);
}

void GamesService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
    bool ok = authenticated_ && !leaderboardId.empty();
    if (ok) {
        auto [it, inserted] = bestScores_.emplace(leaderboardId, score);
        if (inserted || score > it->second) {
            it->second = score;
            Save();
        }
    }
    Post([done = std::move(done), ok] { if (done) done(ok); }, delayFrames_);
}

void GamesService::ShowAchievementsUI() { ++achievementsUIOpens_; }

void GamesService::ShowLeaderboardUI() { ++leaderboardUIOpens_; }

int64_t GamesService::BestScore(const std::string& leaderboardId) const {
    auto it = bestScores_.find(leaderboardId);
    return it == bestScores_.end() ? 0 : it->second;
}

}  // namespace corvana
