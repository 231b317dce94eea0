/*
 * Maps arena numbers to skin resources and reads the numbers written inside skin names. Loading
 * goes by position in a fixed name table, not by the number in a name, and registers the skins
 * first. The folder helpers work the other way: a path is cut to its short name, the number is
 * parsed from that, and the result is compared with the number wanted. In the game the folder
 * listing is empty, so these helpers see no paths.
 */
#include "career/ArenaSkinUtilities.h"

#include <algorithm>
#include <charconv>

#include "career/ArenaSkin.h"
#include "career/ArenaSkinThemes.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace corvana {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Position is the key: inserting a name shifts the skin of the arena numbers after it.
const std::array<std::string, ArenaSkinUtilities::NUM_SKINS>& ArenaSkinUtilities::SkinNames() {
    static const std::array<std::string, NUM_SKINS> names = {
        "ArenaSkin_00_Default", "ArenaSkin_01_UrbanCourt", "ArenaSkin_02_Waterfront", "ArenaSkin_03_Beach",
        "ArenaSkin_04_Desert", "ArenaSkin_05_SpookyIce", "ArenaSkin_06_NightGreen", "ArenaSkin_07_CityBright",
        "ArenaSkin_08_LushGreen", "ArenaSkin_09_Hell", "ArenaSkin_10_Autumn", "ArenaSkin_11_Alien",
        "ArenaSkin_12_Blue-ish", "ArenaSkin_13_BrightGreen", "ArenaSkin_14_Mountains", "ArenaSkin_15_Hell2",
        "ArenaSkin_16_PurplePlatforms", "ArenaSkin_17_Alien2", "ArenaSkin_18_GenericIndoor",
        "ArenaSkin_19_ConcreteBeems", "ArenaSkin_20_GenericOutside", "ArenaSkin_21_GreyFloor", "ArenaSkin_22_Alien2",
        "ArenaSkin_23_UrbanCourt", "ArenaSkin_24_Autumn", "ArenaSkin_25_SpookyIce", "ArenaSkin_26_IndoorNatural",
        "ArenaSkin_27_CartoonLights", "ArenaSkin_28_fadedBakery", "ArenaSkin_29_CityPurple",
        "ArenaSkin_30_CityModern", "ArenaSkin_31_PanoramaCity", "ArenaSkin_32_PanormamaCityGreyScale",
        "ArenaSkin_33_PlayGround", "ArenaSkin_34_TropicalBeach", "ArenaSkin_35_CityWalk", "ArenaSkin_36_FlatMeso",
        "ArenaSkin_37_FlatMesoGrey", "ArenaSkin_38_FlatMesoGrey", "ArenaSkin_39_DistantCity",
        "ArenaSkin_40_DistantCity", "ArenaSkin_41_DistantCity", "ArenaSkin_42_VectorCity", "ArenaSkin_43_VectorCity",
        "ArenaSkin_44_VectorCity", "ArenaSkin_45_VectorCity", "ArenaSkin_46_NewYork", "ArenaSkin_47_FerrisWheel",
        "ArenaSkin_48_FerrisWheelWater", "ArenaSkin_49_nightBeforeChristmas", "ArenaSkin_50_SummerCity",
        "ArenaSkin_51_SummerCity", "ArenaSkin_52_Renewables", "ArenaSkin_53_RoadToCity", "ArenaSkin_54_SpringCity",
        "ArenaSkin_55_VectorCity", "ArenaSkin_56_Halloween", "ArenaSkin_57_Christmas", "ArenaSkin_58_ChristmasHouse",
        "ArenaSkin_59_ChristmasLogHouse", "ArenaSkin_60_ChristmasLogHouse", "ArenaSkin_61_ThanksGiving",
        "ArenaSkin_62_NightCitySky", "ArenaSkin_63_CityPurpleSky", "ArenaSkin_64_Philly", "ArenaSkin_65_Boston",
        "ArenaSkin_66_Pittsburgh", "ArenaSkin_67_BeachFullColor", "ArenaSkin_68_FarmLand",
        "ArenaSkin_69_GenericIndoor", "ArenaSkin_70_Patriotic", "ArenaSkin_71_SummerCityWithSign",
        "ArenaSkin_72_SummerCityWithSign", "ArenaSkin_73_SummerCityWithSign", "ArenaSkin_74_ParkWalkway",
        "ArenaSkin_75_AfricanCity", "ArenaSkin_76_CactusMountains", "ArenaSkin_77_MountainSunset",
        "AS_Bkg_78_Blank", "AS_Bkg_79_VeryBasic",
    };
    return names;
}

std::shared_ptr<ArenaSkin> ArenaSkinUtilities::LoadSkinFromIndex(int index) {
    // The loader finds skins by path only once they are registered, so this comes before the load.
    ArenaSkinThemes::Register();
    // Callers pass 0 or more; a negative number from a bad save shows the first skin.
    const int row = std::clamp(index, 0, NUM_SKINS - 1);
    return Resources::Load<ArenaSkin>(std::string(ArenaSkinDirectory) + SkinNames()[static_cast<size_t>(row)]);
}

// "ArenaSkin_05_SpookyIce" gives the piece "05" and so 5. Without a second underscore the piece
// runs to the end of the name.
int ArenaSkinUtilities::SkinFilenameIndex(const std::string& fileName) {
    const size_t first = fileName.find('_');
    if (first == std::string::npos) return -1;
    const size_t second = fileName.find('_', first + 1);
    const std::string piece = fileName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character that is no digit, so ptr must have reached the end:
    // "12b" is refused, not read as 12. ec catches a piece without digits and a number too large
    // for int.
    if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size()) return -1;
    return value;
}

// n paths can fill at most the numbers 1 to n, so either a gap turns up there or n + 1 is free.
// Numbers 1, 2 and 4 give 3; no paths give 1. Duplicates and names without a number only leave
// more gaps.
int ArenaSkinUtilities::CheckMissingIndex(const std::vector<std::string>& paths) {
    for (int i = 1; i <= static_cast<int>(paths.size()); ++i)
        if (std::none_of(paths.begin(), paths.end(), [&](const std::string& p) { return SkinFilenameIndex(SkinShortName(p)) == i; }))
            return i;
    return static_cast<int>(paths.size()) + 1;
}

std::string ArenaSkinUtilities::UniqueIndexedFileName(const std::string& description) {
    return std::string(DefaultSkinName) + "_" + std::to_string(CheckMissingIndex(AssetPathsInDirectory(ArenaSkinDirectoryAssetPath))) +
           "_" + description;
}

std::string ArenaSkinUtilities::SkinShortName(const std::string& assetPath) {
    std::string s = assetPath;
    const std::string folder = ArenaSkinDirectoryAssetPath;
    if (s.rfind(folder, 0) == 0) s = s.substr(folder.size());
    const std::string ext = ".asset";
    // The size test comes first because the subtraction is unsigned and would wrap on a shorter
    // string. With the extension left on, "ArenaSkin_5.asset" would not parse as 5.
    if (s.size() >= ext.size() && s.compare(s.size() - ext.size(), ext.size(), ext) == 0) s.resize(s.size() - ext.size());
    return s;
}

std::string ArenaSkinUtilities::SkinPathFromIndex(int index) {
    for (const std::string& p : AssetPathsInDirectory(ArenaSkinDirectoryAssetPath))
        if (SkinFilenameIndex(SkinShortName(p)) == index) return p;
    return {};
}

std::vector<std::string> ArenaSkinUtilities::AssetPathsInDirectory(const std::string&) { return {}; }

void ArenaSkinUtilities::DebugSkinOrder() {
    std::string line = "****** SKIN ORDER : ";
    for (int i = 0; i < NUM_SKINS; ++i)
        if (auto skin = LoadSkinFromIndex(i)) line += skin->Description + ", ";
    Log::Write(line);
}

}  // namespace corvana
