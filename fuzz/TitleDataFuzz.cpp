// Title data, the back-end's remote configuration, copied into the store
// after a login, with its "VAR_LIST" of "KEY=value;..." pairs: whatever the
// service sends, exactly its configuration keys are written (nothing else,
// so no balance can come from there), each as an int when its text is a
// non-zero whole number and as that text otherwise.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "online/PlayFabManager.h"
#include "online/RemoteConfig.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "state/JxUtils.h"

using namespace corvana;

namespace {

Engine* engine = nullptr;
PlayFabManager* manager = nullptr;

void Expect(const std::string& key, const std::string& value, std::map<std::string, std::string>& out) {
    if (RemoteConfig::IsConfigurationKey(key)) out[key] = value;
}

/// "KEY=value" items between semicolons; an item needs a key and an "=".
void VarListItems(const std::string& list, std::map<std::string, std::string>& out) {
    size_t begin = 0;
    for (;;) {
        const size_t end = list.find(';', begin);
        const std::string item = list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        const size_t eq = item.find('=');
        if (item.size() > 1 && eq != std::string::npos && eq >= 1) Expect(item.substr(0, eq), item.substr(eq + 1), out);
        if (end == std::string::npos) return;
        begin = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEnabled(false);
    engine = new Engine(EngineConfig{.headless = true});
    manager = &engine->CreateObject("PlayFabManager").AddComponent<PlayFabManager>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    PrefStore& store = engine->prefs();
    store.DeleteAll();
    std::map<std::string, std::string> expected;
    if (data[0] & 1) {
        // Title data as the login delivers it: key and value on alternate lines.
        PlayerCombinedInfo info;
        std::vector<std::string> lines(1);
        for (char c : rest) {
            if (c == '\n')
                lines.emplace_back();
            else
                lines.back().push_back(c);
        }
        for (size_t i = 0; i + 1 < lines.size(); i += 2) info.titleData[lines[i]] = lines[i + 1];
        for (const auto& [key, value] : info.titleData) {
            if (key == "VAR_LIST")
                VarListItems(value, expected);
            else
                Expect(key, value, expected);
        }
        manager->SetPlayersLocalData(info, false);
    } else {
        VarListItems(rest, expected);
        PlayFabManager::SaveVarListIntoPlayerPrefs(rest);
    }
    // The keys the copy may write on its own account, apart from title data.
    store.DeleteKey("GOLD_PRIZE");
    fuzz::Require(store.Keys().size() == expected.size(), "exactly the sent keys are written",
                  std::to_string(store.Keys().size()) + " vs " + std::to_string(expected.size()));
    for (const auto& [key, value] : expected) {
        const int asInt = JxUtils::ParseInt32(value).value_or(0);
        if (asInt != 0)
            fuzz::Require(store.GetInt(key) == asInt && store.GetString(key, "\x01") == "\x01", "a number as an int", key);
        else
            fuzz::Require(store.GetString(key, "\x01") == value, "anything else as its text", key);
    }
    return 0;
}
