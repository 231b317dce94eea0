#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace corvana {

class ArenaSkin;

/// The arena skin names by arena number and the loader by path, with the
/// editor-side helpers of the skin folder (which no game code calls).
class ArenaSkinUtilities {
public:
    static constexpr const char* ArenaSkinDirectory = "ArenaSkins/";
    static constexpr const char* ArenaSkinDirectoryAssetPath = "resources/ArenaSkins/";
    /// Defined for the folder layout; backgrounds come from each skin's template.
    static constexpr const char* ArenaSkinBackgroundDirectory = "ArenaSkinBackgrounds/";
    static constexpr const char* DefaultSkinName = "ArenaSkin";
    static constexpr int NUM_SKINS = 80;

    /// The 80 names, by arena number.
    static const std::array<std::string, NUM_SKINS>& SkinNames();
    /// The skin of an arena number (80 and above show skin 79); none when no
    /// asset lies at its path.
    static std::shared_ptr<ArenaSkin> LoadSkinFromIndex(int index);

    /// The number after the first "_" of a skin name; -1 when there is none.
    static int SkinFilenameIndex(const std::string& fileName);
    /// The smallest index from 1 up that no path carries.
    static int CheckMissingIndex(const std::vector<std::string>& paths);
    static std::string UniqueIndexedFileName(const std::string& description);
    static std::string SkinShortName(const std::string& assetPath);
    static std::string SkinPathFromIndex(int index);
    /// The editor's folder listing: always empty in the game.
    static std::vector<std::string> AssetPathsInDirectory(const std::string& folder);
    /// Logs the descriptions of every skin in order.
    static void DebugSkinOrder();
};

}  // namespace corvana
