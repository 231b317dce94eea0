#pragma once
#include <array>

namespace corvana {

/// The Deals tab's video packs: supplies (and for the two star packs a roster
/// player on completion) earned by watching rewarded videos. Progress lives in
/// the app data record and is stored with each grant in one store commit.
class VideoPacks {
public:
    static constexpr int kNumPacks = 3;
    static constexpr int kAllStar = 0, kSuperStar = 1, kProps = 2;
    static constexpr std::array<const char*, kNumPacks> titles{"全明星", "超级明星", "道具套餐"};
    static constexpr std::array<int, kNumPacks> VideoNUm{5, 8, 1};
    static constexpr std::array<const char*, kNumPacks> places{"skin_mfzs", "skin", "coin_mfzs"};
    /// The replay bonus's notice texts.
    static constexpr const char* kAllStarBonusText = "2个防滑喷雾\n2个能量棒\n2个战术粉笔";
    static constexpr const char* kSuperStarBonusText = "2个防滑喷雾\n2个能量棒\n2个战术粉笔\n2瓶运动饮料";
    static constexpr const char* kPropsBonusText = "1个防滑喷雾\n1个能量棒\n1个战术粉笔\n1瓶运动饮料";

    /// Videos watched toward the pack since its last completion.
    static int Progress(int num);
    /// The pack was completed at least once (its type button goes).
    static bool Completed(int num);
    /// The male starter a star pack gives (-1 for the props pack).
    static int DealPlayer(int num);
    /// Whether a star pack's player is owned already (its completion then gives only supplies).
    static bool DealExpired(int num);

    struct Result {
        bool completed = false;
        bool gavePlayer = false;
    };
    /// A video of the pack watched to the end: the replay bonus first, then the
    /// per-video reward, the count, and on completion the supplies and, when
    /// still unowned, the player. Sends "self_video".
    static Result VideoWatched(int num, bool playAgain);
};

}  // namespace corvana
