#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvana::TolvinStudio {

/// The persisted fields of the app data record, in the order of its stored
/// JSON members. Comparable, so a change can be told from the stored copy.
struct AppDataFields {
    std::string id;
    std::string nickName;
    std::string avatarUrl;
    /// Travels only as str_stoneNum in the stored text.
    int64_t stoneNum = 999;
    std::string str_stoneNum;
    float volume = 1;
    bool isEffectOn = true;
    bool isMusicOn = true;
    bool isShakeOn = true;
    bool isAddResourese = false;
    bool isnewPlayer = true;
    /// The first tutorial is still due.
    bool IsTutorial = true;
    /// The tutorial's scrimmage game is still due.
    bool IsTutorial2 = true;
    bool isShowQuestionH5 = false;
    bool isQuestionH5Sucess = false;
    /// Cooldown times of the free-gold and video-gold buttons; "00" = never used.
    std::string nowrefreshTime_0 = "00";
    std::string nowrefreshTime_1 = "00";
    bool isNewPlayerAward = false;
    std::array<int, 7> videoNum{};
    std::array<int, 3> videoNum_shop{};
    std::array<bool, 3> Video_isAwark{};
    int liveEventVideoNum = 0;
    std::vector<std::string> afterRankingNowList;
    std::vector<std::string> RankingNowList;
    std::string ListTeamName;

    bool operator==(const AppDataFields&) const = default;
};

/// The application record of mixed settings and counters, stored as one JSON
/// text in the preference "AppData". One record per run of the engine, read
/// lazily; users read and change its fields directly. A change reaches the
/// store by the end of the frame it was made in, so a crash cannot lose a
/// tutorial flag or a claim time; SaveData also flushes the whole store.
class AppData : public AppDataFields {
public:
    static constexpr const char* PREF_KEY = "AppData";
    /// A stored record is a few hundred bytes; a text beyond this is not
    /// parsed (logged; defaults), so a bloated one cannot exhaust memory.
    static constexpr size_t kMaxTextBytes = 256 * 1024;

    /// Called first by SaveData when set; never stored.
    std::function<void()> SaveGameDataHandler;

    /// The record, read from "AppData" on first use. A missing, empty or
    /// unreadable text gives the defaults (the last two logged).
    static AppData& Instance();

    /// Stores the record and flushes the preference store.
    void SaveData();

    /// The record's JSON text, members in declaration order.
    std::string ToJson() const;
    /// A record read from its JSON text over the defaults: members missing,
    /// of the wrong type or the wrong shape keep their defaults, and so does
    /// stoneNum when str_stoneNum is no whole number. Nothing for text that
    /// is no JSON object.
    static std::optional<AppDataFields> FromJson(const std::string& text);
    /// The defaults, with the device's identifier as id.
    static AppDataFields Defaults();

private:
    friend class AppDataKeeper;
    /// Writes the record to "AppData" when it differs from what was last
    /// written (or read), without a flush: the engine makes it durable at
    /// the end of the frame.
    void StoreIfChanged();
    void Store();
    AppDataFields stored_;
};

}  // namespace corvana::TolvinStudio
