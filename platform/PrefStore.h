#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace corvana {

/// The key-value preference store: one type per key (int, float, string).
/// Reads of a missing key, or of a key that holds another type, give the
/// default. Writes are visible at once; Flush makes them durable. Backed by an
/// SQLite file when opened on a path, else kept in memory only.
///
/// The file holds the player's progress, so it is never thrown away: only a
/// file proven unreadable (not a database, malformed, failing its integrity
/// check, or holding no preference table) is moved aside, and whatever rows
/// can still be read from it are carried into the fresh file. Any other error
/// leaves the file exactly as found and the store runs from memory.
class PrefStore {
public:
    enum class Access { ReadWrite, ReadOnly };
    /// How the store stands with its file.
    enum class Saving {
        Saved,       ///< changes reach the file at the next flush
        Held,        ///< the file cannot be written now: changes are held in memory and retried
        ReadOnly,    ///< opened read-only on purpose: changes stay in memory
        MemoryOnly,  ///< no file, or one that cannot be read: this run lives in memory and never touches it
    };

    /// In memory only (tests, or when no data directory can be used).
    PrefStore();
    /// Opens (or creates) the store at this path; ReadOnly loads it and never
    /// writes it (another run of the game holds the data directory).
    explicit PrefStore(const std::string& path, Access access = Access::ReadWrite);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes every change since the last flush in one transaction.
    void Flush();
    /// Called by the engine at the end of every frame; flushes when dirty.
    void EndFrame();
    bool Dirty() const;
    const std::string& path() const;
    Saving saving() const;
    /// True while changes reach the file (Saving::Saved).
    bool Persistent() const;
    /// Why the store is not saving, in a few words for the log ("" while it is).
    const std::string& problem() const;
    /// Every key held, in sorted order (developer tools, tests).
    std::vector<std::string> Keys() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The game-facing facade over the current engine's preference store.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    /// Int arrays kept as packed text: Base64 of a type byte 1 then each
    /// element as four bytes, least significant first. Bad text reads as [].
    static std::vector<int> GetIntArray(const std::string& key);
    static void SetIntArray(const std::string& key, const std::vector<int>& values);

    static PrefStore& Store();
};

/// The packed int-array text codec on its own.
namespace PackedIntArray {
std::string Encode(const std::vector<int>& values);
/// Empty when the text is not Base64 of type byte 1 plus whole elements.
std::vector<int> Decode(const std::string& text);
}  // namespace PackedIntArray

}  // namespace corvana
