/*
 * Builds the settings card of outward links and switches, and connects each button to the
 * component that does its work. Rows are placed from a table of top offsets; a button is created,
 * given its component, and bound so that a click calls the component's OnClick. The links and mail
 * text themselves come from StoreLinks and its components. The developer door is added last, under
 * the version line, and only if the tools are reachable.
 */
#include "screens/links/SettingsLinks.h"

#include "online/DeveloperBuild.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/dev/DevTools.h"
#include "screens/links/StoreLinks.h"
#include "screens/replay/ToggleRecordingGameWinners.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

constexpr Vec2 kCard{840, 800};
// The row offsets depend on this height: the first pair covers -120 to -240 and the second starts
// at -264, leaving 24. Changing the height means changing kRowTop as well.
constexpr Vec2 kButton{372, 120};
// The tops of the card's rows: two pairs of buttons, the support id, the replay switch, the community link.
constexpr float kRowTop[] = {-120, -264, -390, -444, -588};

// Works for any component with an OnClick(). The listener holds a Ref and checks it at each press,
// so a press that finds no component does nothing.
template <class T>
void Bind(theme::ThemedButton& b, T& component) {
    Ref<T> ref(component);
    theme::BindClick(*b.button, [ref] {
        if (T* c = ref.Get()) c->OnClick();
    });
}

theme::ThemedButton GridButton(Engine& engine, GameObject& card, const std::string& name, const std::string& label,
                               int col, int row) {
    auto b = theme::SecondaryButton(engine, card, name, label, kButton);
    // Half a button plus 12 puts the centres at -198 and 198, with 24 between the buttons. A pair
    // is therefore 768 wide, the same as the full-width rows below. With the pivot at the top,
    // kRowTop gives the button's upper edge; only rows 0 and 1 are meant for pairs.
    Place(*b.object, {0.5f, 1}, {(col == 0 ? -1.f : 1.f) * (kButton.x / 2 + 12), kRowTop[row]}, kButton, {0.5f, 1});
    return b;
}

}  // namespace

void BuildSettingsLinks(Engine& engine, GameObject& panel) {
    Image& card = theme::Panel(engine, panel, "SupportCard");
    Place(card.gameObject(), {1, 0}, {-theme::kSafeMargin, theme::kSafeMargin}, kCard, {1, 0});
    GameObject& c = card.gameObject();
    Text& title = theme::Label(engine, c, "Title", "支持与反馈", TextSize::Heading);
    Place(title.gameObject(), {0.5f, 1}, {0, -64}, {760, 64});

    auto rate = GridButton(engine, c, "RateButton", "给游戏评分", 0, 0);
    Bind(rate, rate.object->AddComponent<RateButton>());
    auto review = GridButton(engine, c, "RequestRatingButton", "写评价", 1, 0);
    Bind(review, review.object->AddComponent<RequestRatingButton>());

    auto mail = GridButton(engine, c, "EmailButton", "联系客服", 0, 1);
    EmailButton& support = mail.object->AddComponent<EmailButton>();
    Bind(mail, support);
    auto suggest = GridButton(engine, c, "SuggestionButton", "意见反馈", 1, 1);
    EmailButton& suggestion = suggest.object->AddComponent<EmailButton>();
    // Both mail buttons share one component type; this flag changes only the start of the subject.
    suggestion.isSuggestion = true;
    Bind(suggest, suggestion);
    Text& id = theme::Label(engine, c, "SupportIdText", "ID: ", TextSize::Caption, theme::kTextSecondary);
    Place(id.gameObject(), {0.5f, 1}, {0, kRowTop[2]}, {760, 40}, {0.5f, 1});
    // Only the support button gets the label. The suggestion button's reference stays empty, and
    // its Start then skips the text.
    support.supportIdText = &id;

    auto replay = theme::SecondaryButton(engine, c, "ToggleRecordingGameWinners", "", {kButton.x * 2 + 24, kButton.y});
    Place(*replay.object, {0.5f, 1}, {0, kRowTop[3]}, {kButton.x * 2 + 24, kButton.y}, {0.5f, 1});
    ToggleRecordingGameWinners& toggle = replay.object->AddComponent<ToggleRecordingGameWinners>();
    // The button is built with an empty label, which is handed to the toggle here.
    toggle.text = replay.label;
    Bind(replay, toggle);

    auto community = theme::SecondaryButton(engine, c, "HrefButton", "玩家社区", {kButton.x * 2 + 24, kButton.y});
    Place(*community.object, {0.5f, 1}, {0, kRowTop[4]}, {kButton.x * 2 + 24, kButton.y}, {0.5f, 1});
    HrefButton& href = community.object->AddComponent<HrefButton>();
    // Both links are the same, so the Amazon check in HrefButton makes no difference for this
    // button. The string is copied, so a later change to StoreLinks::communityLink does not reach
    // a card already built.
    href.googlePlayHref = href.amazHref = StoreLinks::communityLink;
    Bind(community, href);

    Text& version = theme::Label(engine, c, "Version", "版本 1.0", TextSize::Caption, theme::kTextDisabled);
    Place(version.gameObject(), {0.5f, 0}, {0, 20}, {400, 40}, {0.5f, 0});
    // The developer scene's door: three taps on the version line, only where
    // the developer tools may be reached at all.
    if (DeveloperBuild::ToolsReachable()) {
        // Reachability is asked once, while the card is built; a change after that shows only when
        // the card is built again.
        GameObject& door = CreateUiObject(engine, "DevScreenButton", &version.gameObject());
        Image& hit = door.AddComponent<Image>();
        // The image is invisible but still gives the button an area to press, leaving the version
        // text readable.
        hit.color = Colors::Clear;
        Button& button = door.AddComponent<Button>();
        button.targetGraphic = &hit;
        DevScreenButton& dev = door.AddComponent<DevScreenButton>();
        Ref<DevScreenButton> ref(dev);
        button.onClick.AddListener([ref] {
            if (ref) ref->OnClick();
        });
    }
}

}  // namespace corvana
