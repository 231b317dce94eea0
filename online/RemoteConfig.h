#pragma once
#include <string>
#include <string_view>

namespace corvana {

/// What the back-end may write into the preference store. Title data (and
/// its "VAR_LIST") is shared by every player, so it may only set the game's
/// configuration switches; a forced restore may only bring back the progress
/// keys the game itself uploads. Balances, purchases and developer switches
/// ("GOLD" from title data, "IAP_ADS_REMOVED", "DEVMODE", ...) never come from
/// there; a refused key is logged and dropped.
class RemoteConfig {
public:
    /// The remote-configuration keys the game reads.
    static bool IsConfigurationKey(std::string_view key);
    /// The user-data keys a restore may write back.
    static bool IsRestorableKey(std::string_view key);

    /// Stores a title-data value (as JxUtils::SaveToPrefIntOrString) when the
    /// key is a configuration key; false (and a log line) otherwise.
    static bool StoreConfiguration(const std::string& key, const std::string& value);
    /// The same for a restored user-data value.
    static bool StoreRestored(const std::string& key, const std::string& value);
};

}  // namespace corvana
