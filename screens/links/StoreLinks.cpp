/*
 * Carries out the buttons that lead out of the game: store page, configured link, review prompt
 * and support mail. Links are chosen by device model at the moment of the click, and the mail link
 * is also put together then, so its win and loss figures are current.
 */
#include "screens/links/StoreLinks.h"

#include <algorithm>
#include <cctype>

#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "state/Stats.h"

namespace corvana {

namespace {

void Click() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_light_click();
}

}  // namespace

bool StoreLinks::IsAmazonModel(const std::string& model) {
    std::string lower = model;
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("kindle") != std::string::npos || lower.find("amazon") != std::string::npos;
}

bool StoreLinks::IsAmazon() { return IsAmazonModel(Device::Model()); }

std::string StoreLinks::PercentEncode(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a UTF-8 character becomes several escapes. Byte 0xC3 gives 12 and 3,
    // written %C3; a space (0x20) becomes %20.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void HrefButton::OnClick() {
    Click();
    const std::string& link = IsAmazon() ? amazHref : googlePlayHref;
    if (!link.empty()) Device::OpenURL(link);
}

void RateButton::OnClick() {
    Click();
    // The Ombrel flag is tested first, so that link is used on Amazon devices too.
    Device::OpenURL(isOmbrel ? StoreLinks::ombrelMarketLink
                             : (IsAmazon() ? StoreLinks::amazonLink : StoreLinks::marketLink));
}

void NativeReviewRequest::RequestReview() { Device::RequestReview(); }

void RequestRatingButton::OnClick() {
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
    NativeReviewRequest::RequestReview();
}

void EmailButton::Start() {
    // Read once at Start and kept for the mail; an id stored later does not reach this button.
    userTag = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    if (Text* t = supportIdText.Get()) t->SetText("ID: " + userTag);
}

std::string EmailButton::MailLink() const {
    const std::string& address = isOmbrel ? StoreLinks::ombrelSupportMail : StoreLinks::supportMail;
    // The fixed pieces are already in URL form; what varies is encoded, so an
    // id cannot add headers or end the subject.
    std::string subject = isSuggestion ? "SUGGESTION" : "Corvana";
    // For a suggestion with id "A B", 12 wins, 5 losses and a stored total of 3, the subject is
    // SUGGESTION%20(ID:A%20B)(12%205%20t3).
    subject += "%20(ID:" + StoreLinks::PercentEncode(userTag) + ")";
    subject += "(" + std::to_string(Stats::GetNumWins()) + "%20" + std::to_string(Stats::GetNumLosses()) + "%20t" +
               std::to_string(PlayerPrefs::GetInt("IAP_TOTAL_IN_USD")) + ")";
    return "mailto:" + address + "?Subject=" + subject;
}

void EmailButton::OnClick() { Device::OpenURL(MailLink()); }

}  // namespace corvana
