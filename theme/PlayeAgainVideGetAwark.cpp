/*
 * Builds a reward box in code and handles its OK click. BuildRewardNoticeBox creates the objects,
 * links the text and button to the component and leaves the holder hidden. InitUI then sets the
 * text and action for the next showing, and the click listener added in Start runs that action and
 * hides the box.
 */
#include "theme/PlayeAgainVideGetAwark.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/Theme.h"

namespace corvana {

void PlayeAgainVideGetAwark::Start() {
    if (Button* b = okButton.Get()) b->onClick.AddListener([this] { okButtonOnclick(); });
}

void PlayeAgainVideGetAwark::InitUI(const std::string& text, std::function<void()> callBackAct) {
    if (Text* t = titleText.Get()) t->SetText(text);
    // Replaces an action that has not run yet. An empty one is accepted, since okButtonOnclick
    // tests it before calling.
    CallBackAct = std::move(callBackAct);
}

void PlayeAgainVideGetAwark::okButtonOnclick() {
    // Taken first: the action may open the box again with a new one.
    auto act = std::move(CallBackAct);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a further
    // click then finds nothing to run.
    CallBackAct = nullptr;
    if (act) act();
    gameObject().SetActive(false);
}

PlayeAgainVideGetAwark& BuildRewardNoticeBox(Engine& engine, GameObject& parent) {
    GameObject& holder = CreateUiObject(engine, "GetAwarkBox", &parent);
    holder.AddComponent<Image>().color = theme::kScrim;
    Image& panel = theme::Panel(engine, holder, "Panel");
    theme::Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {820, 520});
    Text& heading = theme::Label(engine, panel.gameObject(), "Heading", "额外奖励", theme::TextSize::Heading,
                                 theme::kTextSecondary);
    theme::Place(heading.gameObject(), {0.5f, 1}, {0, -64}, {700, 64});
    Image& icon = theme::IconImage(engine, panel.gameObject(), "Icon", theme::Icon::Cash, 120);
    theme::Place(icon.gameObject(), {0.5f, 0.5f}, {-200, 30}, {120, 120});
    Text& text = theme::Label(engine, panel.gameObject(), "Text", "", theme::TextSize::Title, theme::kCash, true);
    // With centred pivots the icon spans x -260 to -140 and this text -140 to 280, so they meet
    // without overlapping; resize one and the other has to move.
    theme::Place(text.gameObject(), {0.5f, 0.5f}, {70, 30}, {420, 100});
    text.outline = Color{0, 0, 0, 0.5f};
    auto ok = theme::PrimaryButton(engine, panel.gameObject(), "OkButton", "确定", {320, 120});
    theme::Place(*ok.object, {0.5f, 0}, {0, 100}, {320, 120});
    auto& box = holder.AddComponent<PlayeAgainVideGetAwark>();
    box.titleText = &text;
    box.okButton = ok.button;
    holder.SetActive(false);
    return box;
}

}  // namespace corvana
