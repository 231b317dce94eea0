/*
 * Keeps a record of settings and counters in step with one JSON text in the preference store.
 * Under an engine, Instance finds or creates a keeper, whose Awake loads the text over the
 * defaults and takes a snapshot. Callers then change fields directly, and the keeper compares
 * record and snapshot in LateUpdate, writing when they differ. SaveData writes at once and also
 * flushes. ToJson and FromJson are the two halves of the stored format, so a new field has to be
 * added to both under the same name.
 */
#include "state/AppData.h"

#include <charconv>
#include <chrono>
#include <memory>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "state/GameUtils.h"

namespace corvana::TolvinStudio {

/// Owns the engine's one record on a kept object and writes it to the store
/// at the end of every frame in which it changed.
class AppDataKeeper : public Component, public Singleton<AppDataKeeper> {
public:
    // A keeper that fails to claim the instance returns with record_ still null, which is why the
    // later callbacks test it before use.
    void Awake() override {
        if (!Engine::Current().ClaimInstance(*this)) return;
        record_ = std::make_unique<AppData>();
        Load(*record_);
    }
    void LateUpdate() override {
        if (record_) record_->StoreIfChanged();
    }
    // Catches changes made after the last LateUpdate. A keeper that is not the instance writes
    // nothing, so it cannot overwrite the current record's text.
    void OnDestroy() override {
        if (record_ && Instance() == this) record_->StoreIfChanged();
    }
    // Dereferences without a check, so it may be called only once Awake has claimed the instance
    // and built the record.
    AppData& record() { return *record_; }

private:
    static void Load(AppData& record) {
        const std::string text = PlayerPrefs::GetString(AppData::PREF_KEY);
        std::optional<AppDataFields> fields;
        if (text.size() > AppData::kMaxTextBytes) {
            Log::Write("AppData.Instance: stored \"AppData\" holds ", text.size(), " bytes, more than ",
                       AppData::kMaxTextBytes, "; using defaults");
        } else if (!text.empty()) {
            fields = AppData::FromJson(text);
            if (!fields) Log::Write("AppData.Instance: stored \"AppData\" is not a readable record; using defaults");
        }
        // The cast assigns only the persisted fields, leaving SaveGameDataHandler as it was.
        static_cast<AppDataFields&>(record) = fields ? *fields : AppData::Defaults();
        // What was read is what the store holds: nothing to write yet, and a
        // fresh install keeps "AppData" missing until something changes.
        record.stored_ = record;
    }

    std::unique_ptr<AppData> record_;
};

namespace {

std::string DeviceOrRandomId() {
    std::string id = Device::UniqueId();
    if (id != "-1") return id;
    // No device id: a digest of this millisecond plus a random fraction.
    using namespace std::chrono;
    // At 417 ms into the second and with a random value of 0.25, the text hashed is "417.25".
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() % 1000;
    const float seed = static_cast<float>(ms) + Random::Value();
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, seed);
    return Utils::GameUtils::GetMD5(std::string_view(buf, ec == std::errc() ? end - buf : 0));
}

// A missing member or one of another type leaves the field as the caller set it, which is how
// defaults survive. A float also accepts whole numbers, so 1 reads as 1.0, while an int refuses
// 1.5.
template <class T>
void Read(const ordered_json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) field = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) field = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        if (it->is_number()) field = it->template get<float>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (it->is_number_integer()) field = it->template get<int>();
    }
}

// Fixed-size arrays keep their size whatever the stored text holds, since
// their users index every slot.
template <class T, size_t N>
void ReadArray(const ordered_json& j, const char* name, std::array<T, N>& field) {
    // [4, "x", 2] read into seven zeros gives 4, 0, 2, 0, 0, 0, 0: a bad element leaves its slot
    // alone, and elements past N are ignored.
    auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return;
    for (size_t i = 0; i < N && i < it->size(); ++i) {
        const auto& v = (*it)[i];
        if constexpr (std::is_same_v<T, bool>) {
            if (v.is_boolean()) field[i] = v.template get<bool>();
        } else {
            if (v.is_number_integer()) field[i] = v.template get<T>();
        }
    }
}

// Unlike in the fixed arrays, a bad element is dropped and later ones move up: ["a", 3, "b"]
// becomes "a", "b". The old content is cleared only once the member is known to be an array.
void ReadList(const ordered_json& j, const char* name, std::vector<std::string>& field) {
    auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return;
    field.clear();
    for (const auto& v : *it)
        if (v.is_string()) field.push_back(v.get<std::string>());
}

}  // namespace

AppDataFields AppData::Defaults() {
    AppDataFields d;
    d.id = DeviceOrRandomId();
    return d;
}

AppData& AppData::Instance() {
    if (!Engine::HasCurrent()) {
        // Only code running outside any engine gets here; it sees defaults.
        static AppData detached;
        return detached;
    }
    Engine& engine = Engine::Current();
    auto* keeper = engine.Instance<AppDataKeeper>();
    if (!keeper) keeper = &engine.CreateObject("AppData").AddComponent<AppDataKeeper>();
    return keeper->record();
}

void AppData::SaveData() {
    // The handler runs before the write so that field changes it makes go into the same text.
    if (SaveGameDataHandler) SaveGameDataHandler();
    Store();
    if (Engine::HasCurrent()) PlayerPrefs::Save();
}

void AppData::StoreIfChanged() {
    if (static_cast<const AppDataFields&>(*this) != stored_) Store();
}

void AppData::Store() {
    // Refreshing the text copy before the snapshot keeps the two equal afterwards; in the other
    // order the next StoreIfChanged would see a difference and write again.
    str_stoneNum = std::to_string(stoneNum);
    stored_ = *this;
    if (Engine::HasCurrent()) PlayerPrefs::SetString(PREF_KEY, ToJson());
}

std::string AppData::ToJson() const {
    ordered_json j;
    j["id"] = id;
    j["nickName"] = nickName;
    j["avatarUrl"] = avatarUrl;
    // Taken from stoneNum rather than the str_stoneNum field, which is only brought up to date by
    // Store.
    j["str_stoneNum"] = std::to_string(stoneNum);
    j["volume"] = volume;
    j["isEffectOn"] = isEffectOn;
    j["isMusicOn"] = isMusicOn;
    j["isShakeOn"] = isShakeOn;
    j["isAddResourese"] = isAddResourese;
    j["isnewPlayer"] = isnewPlayer;
    j["IsTutorial"] = IsTutorial;
    j["IsTutorial2"] = IsTutorial2;
    j["isShowQuestionH5"] = isShowQuestionH5;
    j["isQuestionH5Sucess"] = isQuestionH5Sucess;
    j["nowrefreshTime_0"] = nowrefreshTime_0;
    j["nowrefreshTime_1"] = nowrefreshTime_1;
    j["isNewPlayerAward"] = isNewPlayerAward;
    j["videoNum"] = videoNum;
    j["videoNum_shop"] = videoNum_shop;
    j["Video_isAwark"] = Video_isAwark;
    j["liveEventVideoNum"] = liveEventVideoNum;
    j["afterRankingNowList"] = afterRankingNowList;
    j["RankingNowList"] = RankingNowList;
    j["ListTeamName"] = ListTeamName;
    return DumpJson(j);
}

std::optional<AppDataFields> AppData::FromJson(const std::string& text) {
    auto parsed = ParseJson<ordered_json>(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const ordered_json& j = *parsed;
    AppDataFields d = Defaults();
    Read(j, "id", d.id);
    Read(j, "nickName", d.nickName);
    Read(j, "avatarUrl", d.avatarUrl);
    Read(j, "str_stoneNum", d.str_stoneNum);
    Read(j, "volume", d.volume);
    Read(j, "isEffectOn", d.isEffectOn);
    Read(j, "isMusicOn", d.isMusicOn);
    Read(j, "isShakeOn", d.isShakeOn);
    Read(j, "isAddResourese", d.isAddResourese);
    Read(j, "isnewPlayer", d.isnewPlayer);
    Read(j, "IsTutorial", d.IsTutorial);
    Read(j, "IsTutorial2", d.IsTutorial2);
    Read(j, "isShowQuestionH5", d.isShowQuestionH5);
    Read(j, "isQuestionH5Sucess", d.isQuestionH5Sucess);
    Read(j, "nowrefreshTime_0", d.nowrefreshTime_0);
    Read(j, "nowrefreshTime_1", d.nowrefreshTime_1);
    Read(j, "isNewPlayerAward", d.isNewPlayerAward);
    ReadArray(j, "videoNum", d.videoNum);
    ReadArray(j, "videoNum_shop", d.videoNum_shop);
    ReadArray(j, "Video_isAwark", d.Video_isAwark);
    Read(j, "liveEventVideoNum", d.liveEventVideoNum);
    ReadList(j, "afterRankingNowList", d.afterRankingNowList);
    ReadList(j, "RankingNowList", d.RankingNowList);
    Read(j, "ListTeamName", d.ListTeamName);

    const std::string& s = d.str_stoneNum;
    int64_t stone = 0;
    // The whole text must be consumed: "1200" gives 1200, while "12x" stops early, is logged and
    // leaves stoneNum at 999. An empty text also leaves 999, but without a log line.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), stone);
    if (!s.empty() && ec == std::errc() && end == s.data() + s.size())
        d.stoneNum = stone;
    else if (!s.empty())
        Log::Write("AppData: str_stoneNum is not a whole number: ", s);
    return d;
}

}  // namespace corvana::TolvinStudio
