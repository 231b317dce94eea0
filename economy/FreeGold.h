#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace corvana {

/// The free-gold claims behind the free-gold box: 1 gold every 4 hours, 5 gold
/// by video every 4 hours (8 more with the publisher's replay bonus), the
/// watch-N-videos special offers, and offer-wall gold. Claim times and offer
/// progress live in the app data record; every claim stores its grant and its
/// record together in one store commit, so a killed game cannot repeat it.
class FreeGold {
public:
    static constexpr int kFreeButton = 0;
    static constexpr int kVideoButton = 1;
    static constexpr int kCooldownSeconds = 4 * 3600;
    static constexpr int kFreeGold = 1;
    static constexpr int kVideoGold = 5;
    static constexpr int kVideoBonusGold = 8;
    static constexpr const char* kNeverClaimed = "00";
    static constexpr const char* kVideoPlace = "item_mfzs";

    /// The device's local date and time of a UTC second, as stored claim
    /// times ("2023-11-14 22:13:20"), and back; nothing for other text.
    static std::string LocalTimeText(int64_t utc);
    static std::optional<int64_t> ParseLocalTimeText(const std::string& text);

    /// The stored claim time of a button ("00" when never claimed or unknown).
    static std::string ClaimTime(int id);
    /// Seconds until the button may be claimed again (0 or less: now); nothing
    /// when it was never claimed. Read on the device's local clock.
    static std::optional<int64_t> SecondsRemaining(int id);
    static bool CanClaim(int id);
    /// "hh:mm:ss", two digits each, the hours within a day.
    static std::string CountdownText(int64_t seconds);

    /// The free claim: 1 gold and a new cooldown; false while cooling down.
    static bool ClaimFree();
    /// A video watched to the end: the bonus 8 gold first when playAgain, then
    /// 5, and a new cooldown. Returns the gold added.
    static int VideoWatched(bool playAgain);

    /// A special offer: videoNum videos grant its gold and cash.
    struct Offer {
        int offer_ID = 0;  ///< its slot in the record's progress
        bool isNewPlayer = false;
        int videoNum = 1;
        int awakeGoldNum = 0;
        int awakeManneyNum = 0;
        /// "gift_mfzs" for the new-player offer, else "shop_mfzs".
        const char* Place() const { return isNewPlayer ? "gift_mfzs" : "shop_mfzs"; }
    };
    /// Whether the offer is still offered (the new-player offer goes for good once completed).
    static bool OfferOpen(const Offer& offer);
    static int OfferProgress(const Offer& offer);
    /// An offer's video watched to the end; the replay bonus (5 gold, and 500
    /// cash for the new-player offer) first. True when it completed the offer.
    static bool OfferVideoWatched(const Offer& offer, bool playAgain);

    /// Takes every positive offer-wall credit: their sum (0 when none), their
    /// amounts joined with "+" in text, and an emptied list. The gold itself is
    /// credited by the caller in the same frame.
    static int TakeOfferWallCredits(std::string* text);

private:
    static void SetClaimTime(int id, int64_t utc);
};

}  // namespace corvana
