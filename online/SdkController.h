#pragma once
#include <functional>
#include <string>

namespace corvana {

/// The sales channels one program serves; value k matches the SDK's channel string.
enum class channelType { none = 0, oppo = 1, vivo = 2, csj = 3, common = 4, sucai = 5 };

/// The game's one facade over the publisher's SDK: channel tests, interstitials,
/// rewarded videos, the self-rendered ads and the agreement pages. Main thread only.
class SdkController {
public:
    /// (success, playAgain): success means the reward is due; playAgain that
    /// the user watched the publisher's second video.
    using VideoCallback = std::function<void(bool success, bool playAgain)>;

    /// Process-wide switches and guards; never persisted.
    struct State {
        bool isAd = true;
        bool isshowAttionText = false;
        bool isShowAd = false;
        bool isYsAdOpen = false;
        bool isOpenAdWhenRead = false;
        bool isOpenHt = false;
    };
    static State& state();
    static void Reset();

    static bool GetchannelType(channelType type);
    static bool IsChannel();
    static bool IsCommon();
    static bool IsTest();

    /// Interstitial; onClose runs only when one was really shown and closed.
    static void creatCPAd(const std::string& place, int level, std::function<void()> onClose = {});
    static void creatVideoAd(const std::string& place, VideoCallback callback);
    static bool adReady(const std::string& place);
    static void VedioEvent(const std::string& place);
    static void closeAd(const std::string& place);
    static void OpenYsAdWhenRead(bool isVis, bool isexit);
    static void creatYsAD(bool isOpen);
    static void showcAdBanner(bool isshow);
    static void MoreSplendid_op();
    static void UserAgreementBy();
    static void PrivacyPolicy();
    static std::string GetVivoEmail();
    static void OnClickOpenDaemonScreenDebugDialog();

    /// Publisher project ids that count as test builds.
    static constexpr const char* kTestProjectIds[] = {"900001", "900002", "900003", "900004"};
    /// Whether the game runs inside the engine's editor (never on this platform).
    static constexpr bool kInEditor = false;
    static constexpr const char* kEditorSupportEmail = "support@corvana.example";
};

}  // namespace corvana
