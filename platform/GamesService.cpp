/*
 * Keeps unlocked achievements and best scores in memory and in one JSON file, and answers sign-in
 * and report calls through the engine's frame queue. Instance opens the service for the current
 * engine's file and reopens it when that path changes; opening runs Load, which also settles
 * whether the file may be written later. Reports are accepted only once a successful sign-in reply
 * has arrived. They update the record at once and save it when it changed, while their callbacks
 * wait for a later frame.
 */
#include "platform/GamesService.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/DataDir.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace corvana {

namespace {
std::unique_ptr<GamesService>& Current() {
    static std::unique_ptr<GamesService> service;
    return service;
}

// An empty path stands for no engine or no data directory, and makes Load and Save work in memory
// only.
std::string PathForCurrentEngine() {
    if (!Engine::HasCurrent() || Engine::Current().config().dataDir.empty()) return {};
    return Engine::Current().config().dataDir + "/games_service.json";
}

// Without a current engine the reply is dropped and its callback never runs.
void Post(std::function<void()> fn, int frames) {
    if (Engine::HasCurrent()) Engine::Current().Post(std::move(fn), frames);
}
}  // namespace

GamesService& GamesService::Instance() {
    auto& service = Current();
    const std::string path = PathForCurrentEngine();
    // A changed path destroys the old service, so a reference kept from an earlier call must not
    // be used after an engine switch.
    if (!service || service->path_ != path) {
        const bool readOnly = Engine::HasCurrent() && Engine::Current().config().readOnlyData;
        service = std::make_unique<GamesService>(path, readOnly);
    }
    return *service;
}

void GamesService::Reset() { Current().reset(); }

GamesService::GamesService(std::string path, bool readOnly) : path_(std::move(path)), keepFile_(readOnly) { Load(); }

std::optional<GamesService::Record> GamesService::Parse(std::string_view text) {
    const auto doc = ParseJson(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    Record r;
    if (auto it = doc->find("unlocked"); it != doc->end() && it->is_array())
        for (const auto& id : *it)
            if (id.is_string()) r.unlocked.insert(id.get<std::string>());
    // Only integers count: a score stored as 12.5 is skipped, and its board reads as having none.
    if (auto it = doc->find("scores"); it != doc->end() && it->is_object())
        for (const auto& [board, score] : it->items())
            if (score.is_number_integer()) r.bestScores[board] = score.get<int64_t>();
    return r;
}

std::string GamesService::Serialize(const Record& record) {
    json doc;
    doc["unlocked"] = record.unlocked;
    doc["scores"] = record.bestScores;
    return DumpJson(doc);
}

void GamesService::Load() {
    if (path_.empty()) return;
    const auto read = DataDir::ReadFile(path_, kMaxFileBytes);
    using Status = DataDir::ReadResult::Status;
    // Nothing to load yet; keepFile_ is left as it was, so a later Save may create the file.
    if (read.status == Status::Missing) return;
    if (read.status == Status::Failed) {
        keepFile_ = true;
        Log::Write("GamesService: cannot read ", path_, " (", read.error, "); starting empty and leaving it untouched");
        return;
    }
    std::optional<Record> record;
    if (read.status == Status::Ok) record = Parse(read.text);
    if (record) {
        record_ = std::move(*record);
        return;
    }
    // Kept aside rather than overwritten, so the unlocks can be recovered by hand.
    const char* why = read.status == Status::TooBig ? "too large" : "not a valid record";
    // Read-only data is not renamed either, and Save is already blocked.
    if (keepFile_) {
        Log::Write("GamesService: ", path_, " is ", why, "; starting empty");
        return;
    }
    if (auto aside = DataDir::MoveAside(path_)) {
        Log::Write("GamesService: ", path_, " is ", why, "; kept as ", *aside, " and starting empty");
    } else {
        // The bad file still sits under path_, so Save has to be blocked or it would replace it.
        keepFile_ = true;
        Log::Write("GamesService: ", path_, " is ", why, " and cannot be moved aside; starting empty");
    }
}

bool GamesService::Save() const {
    // Memory only counts as stored, so reports succeed; a kept file does not, so a report that
    // changes the record answers false.
    if (path_.empty()) return true;
    if (keepFile_) return false;
    // Written next to the file and renamed over it, so a crash leaves either copy whole.
    const std::string temp = path_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << Serialize(record_);
        // The flush brings out errors held back by buffering, before the rename could put a short
        // file in place.
        out.flush();
        if (!out) {
            Log::Write("GamesService: cannot write ", temp);
            return false;
        }
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        Log::Write("GamesService: cannot replace ", path_);
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

void GamesService::Authenticate(std::function<void(bool)> done) {
    ++signInRequests_;
    // The outcome is fixed at the call; changing signInSucceeds_ while the reply waits does not
    // alter it.
    const bool ok = signInSucceeds_;
    Post([this, ok, done = std::move(done)] {
        // The service may have been reopened meanwhile; the reply belongs to this one only.
        if (Current().get() != this) return;
        authenticated_ = ok;
        if (done) done(ok);
    }, delayFrames_);
}

void GamesService::ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) {
    // Progress below 100 is accepted but not recorded: 99.5 answers true and writes nothing.
    bool ok = authenticated_ && !achievementId.empty();
    // An unlock that was not stored is reported as failed; it stays unlocked
    // for the run and goes out with the next write.
    if (ok && progress >= 100.0 && record_.unlocked.insert(achievementId).second) ok = Save();
    Post([done = std::move(done), ok] { if (done) done(ok); }, delayFrames_);
}

void GamesService::ReportScore(int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) {
    bool ok = authenticated_ && !leaderboardId.empty();
    if (ok) {
        // emplace leaves an existing score alone, so it->second is the old best. With 500 stored,
        // 400 answers true without a save, while 700 replaces it and saves.
        auto [it, inserted] = record_.bestScores.emplace(leaderboardId, score);
        if (inserted || score > it->second) {
            it->second = score;
            ok = Save();
        }
    }
    Post([done = std::move(done), ok] { if (done) done(ok); }, delayFrames_);
}

void GamesService::ShowAchievementsUI() { ++achievementsUIOpens_; }

void GamesService::ShowLeaderboardUI() { ++leaderboardUIOpens_; }

// A board with no score also gives 0.
int64_t GamesService::BestScore(const std::string& leaderboardId) const {
    auto it = record_.bestScores.find(leaderboardId);
    return it == record_.bestScores.end() ? 0 : it->second;
}

}  // namespace corvana
