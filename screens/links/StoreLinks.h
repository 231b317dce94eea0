#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Text;

/// Where the buttons that lead out of the game point (settings of whoever
/// ships the game).
struct StoreLinks {
    static inline std::string marketLink = "https://corvana.example/store/android";
    static inline std::string amazonLink = "https://corvana.example/store/amazon";
    static inline std::string ombrelMarketLink = "https://corvana.example/ombrel/store/android";
    static inline std::string supportMail = "support@corvana.example";
    static inline std::string ombrelSupportMail = "ombrel-support@corvana.example";
    /// The players' community page the settings screen links to.
    static inline std::string communityLink = "https://corvana.example/community";

    /// True when the device model names a Kindle or an Amazon device, in any case.
    static bool IsAmazonModel(const std::string& model);
    static bool IsAmazon();
    /// Percent-encodes everything but the URL's unreserved characters.
    static std::string PercentEncode(const std::string& text);
};

/// Opens its configured link (the Amazon one on Amazon devices); an empty link opens nothing.
class HrefButton : public Component {
public:
    std::string googlePlayHref, amazHref, iosHref;
    static bool IsAmazon() { return StoreLinks::IsAmazon(); }
    virtual void OnClick();
};

/// Opens the game's (or the Ombrel game's) store page.
class RateButton : public Component {
public:
    bool isOmbrel = false;
    static bool IsAmazon() { return StoreLinks::IsAmazon(); }
    virtual void OnClick();
};

/// The platform's in-app review prompt.
class NativeReviewRequest {
public:
    static void RequestReview();
};

class RequestRatingButton : public Component {
public:
    virtual void OnClick();
};

/// Shows the support id and opens a pre-addressed support or suggestion mail.
class EmailButton : public Component {
public:
    bool isOmbrel = false;
    Ref<Text> supportIdText;
    bool isSuggestion = false;
    std::string userTag;

    void Start() override;
    virtual void OnClick();
    /// The mailto link OnClick opens.
    std::string MailLink() const;
};

}  // namespace corvana
