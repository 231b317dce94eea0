/*
 * Runs a panel of supply packs with its own gold counter and a native panel along the bottom. The
 * builder creates everything hidden and gives each pack a link back to the box; SelectItemType
 * then sets one supply type on all packs and decides whether a video pack shows. The packs do the
 * buying themselves and message the box afterwards, and the counter is reread from Currency each
 * time.
 */
#include "economy/HotPurchaseBox.h"

#include <string>

#include "economy/Currency.h"
#include "economy/SuppliesPack.h"
#include "online/SdkController.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

HotPurchaseBox::HotPurchaseBox() {
    OnMessageInt("AddedGoldPackage", [this](int pkg) { AddedGoldPackage(pkg); });
    OnMessage("UpdateCurrencyDisplay", [this] { UpdateCurrencyDisplay(); });
}

void HotPurchaseBox::OnEnable() { UpdateCurrencyDisplay(); }

void HotPurchaseBox::UpdateCurrencyDisplay() {
    if (Text* t = goldNum.Get()) t->SetText(FormatN0(Currency::GetCurrentGold()));
}

// PurchaseGiver sends this when no GetGoldBox can be found or opened. The package number is
// ignored because the counter shows the whole balance.
void HotPurchaseBox::AddedGoldPackage(int) { UpdateCurrencyDisplay(); }

void HotPurchaseBox::SelectItemType(int type) {
    selectedItemType = type;
    // Asked once, so every video pack in the loop gets the same answer.
    const bool videoReady = SdkController::adReady(SupplyShop::kVideoPlace);
    bool offeredVideo = false;
    for (auto& ref : suppliesPacks) {
        SuppliesPack* pack = ref.Get();
        if (!pack) continue;
        pack->SetType(type, false);
        if (pack->pack.isVideoBuy) {
            pack->gameObject().SetActive(videoReady);
            offeredVideo |= videoReady;
        }
    }
    // Called once per selection, and only when a video pack was actually shown.
    if (offeredVideo) SdkController::VedioEvent(SupplyShop::kVideoPlace);
    if (type == 4) OpenYsAfter(0.5f);
}

void HotPurchaseBox::OpenYsAfter(float seconds) {
    if (YsPanel* p = ysPanel.Get()) p->OpenNativePanel(seconds);
}

void HotPurchaseBox::closeYsAd() {
    if (YsPanel* p = ysPanel.Get()) p->CloseYsNativePanel();
}

HotPurchaseBox& BuildHotPurchaseBox(Engine& engine, GameObject& parent, std::function<void()> onSuppliesChanged,
                                    std::function<void()> onClose) {
    GameObject& holder = CreateUiObject(engine, HotPurchaseBox::OBJECT_NAME, &parent);
    Image& scrim = holder.AddComponent<Image>();
    scrim.color = theme::kScrim;
    HotPurchaseBox& box = holder.AddComponent<HotPurchaseBox>();
    box.onClose = std::move(onClose);
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {1520, 860});
    GameObject& p = panel.gameObject();
    Text& title = theme::Label(engine, p, "Title", "快速购买", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -64}, {700, 80});
    auto gold = theme::MakeCounterBox(engine, p, "GoldBox", theme::Icon::Gold, {300, 84});
    Place(*gold.object, {0, 1}, {240, -64}, {300, 84});
    gold.number->color = theme::kGold;
    box.goldNum = gold.number;
    auto close = theme::SecondaryButton(engine, p, "CloseHotPurchase", "关闭", {240, 120});
    Place(*close.object, {1, 1}, {-170, -72}, {240, 120});
    theme::BindClick(*close.button, [&box] {
        // Comes before onClose, which may hide the box.
        box.closeYsAd();
        if (box.onClose) box.onClose();
    }, false);

    const auto& row = SupplyShop::Row();
    for (size_t i = 0; i < row.size(); ++i) {
        SuppliesPack& pack = BuildSuppliesPack(engine, p, "SuppliesPack" + std::to_string(i), row[i]);
        // Four packs land at x = -540, -180, 180 and 540: cards 300 wide with gaps of 60, centred
        // in the panel.
        Place(pack.gameObject(), {0.5f, 0.5f}, {(float(i) - 1.5f) * 360.f, -40}, {300, 470});
        pack.hotBox = &box;
        // RefreshTopBar sends UpdateCurrencyDisplay to this object, so a purchase here updates the
        // box's own counter instead of the TopNavBar.
        pack.topBar = &holder;
        pack.onSuppliesChanged = onSuppliesChanged;
        box.suppliesPacks.push_back(&pack);
    }
    box.ysPanel = &YsPanel::AttachTo(p, -1, {0.5f, 0}, {0.5f, 0}, {0, 16}, {700, 90});
    holder.SetActive(false);
    return box;
}

}  // namespace corvana
