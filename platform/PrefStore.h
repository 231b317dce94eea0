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
class PrefStore {
public:
    /// In memory only (tests, or when no data directory can be used).
    PrefStore();
    /// Opens (or creates) the store at this path. A file that cannot be opened
    /// or is corrupt is moved aside, logged, and the store starts empty.
    explicit PrefStore(const std::string& path);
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
    /// False when the store keeps its values in memory only (no path, or the
    /// file could not be used).
    bool Persistent() const;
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
