#pragma once
#include <array>
#include <string>

namespace corvana {

/// The supply packs of the Supplies tab and of the in-match quick purchase:
/// gold-priced packs per supply type, a once-only free first drink pack, and
/// a video pack that always gives drinks. Each purchase spends and adds in
/// the same frame, so one store commit holds both.
class SupplyShop {
public:
    /// Gold charged = kPriceMultiplier x a pack's base price.
    static constexpr int kPriceMultiplier = 3;
    static constexpr const char* kVideoPlace = "add_energy_mfzs";
    static constexpr int kVideoDrinks = 4;
    static constexpr int kVideoBonusDrinks = 2;
    static constexpr const char* kVideoBonusText = "2瓶运动饮料";

    /// One pack of a row; the arrays are indexed by supply type id.
    struct Pack {
        int packNum = 0;
        bool isVideoBuy = false;
        std::array<int, 5> prices{};
        std::array<int, 5> amounts{};
        /// The pack's analytics title.
        const char* titles = "";
    };
    static constexpr int kPacksPerRow = 4;
    /// The row every type shows: three gold packs, then the video pack.
    static const std::array<Pack, kPacksPerRow>& Row();
    /// Analytics name and on-screen name of each supply type.
    static constexpr std::array<const char*, 5> descs000{"oxygen", "grip", "chalk", "protein", "drink"};
    static constexpr std::array<const char*, 5> names{"氧气", "防滑喷雾", "战术粉笔", "能量棒", "运动饮料"};
    static constexpr std::array<const char*, 5> typeUseDescs{
        "", "投篮更稳：提高投篮命中率", "防守更强：更容易盖帽和抢断", "体能更好：冲刺更久更快", "暂停时喝下，恢复球员体力"};

    static int Price(const Pack& pack, int type) { return kPriceMultiplier * pack.prices[type]; }
    /// Whether the free drink sample was taken (once per install).
    static bool SampleClaimed(int type);
    /// Pack 0 of the drink row is free until its sample is taken.
    static bool IsFreeSample(const Pack& pack, int type);

    enum class Outcome { Bought, ClaimedFree, NotEnoughGold };
    /// Buys (or, when isFree, claims) the pack of a type: spends the gold,
    /// adds the supplies, marks a claimed sample. "self_store" is sent only
    /// for what was bought or claimed; newTotal gets the new count.
    static Outcome BuyPack(const Pack& pack, int type, bool isFree, int* newTotal = nullptr);
    /// A video pack's video watched to the end: 4 drinks, 6 with the replay
    /// bonus, whatever type the pack shows. Returns the drinks added.
    static int VideoWatched(bool playAgain);
};

}  // namespace corvana
