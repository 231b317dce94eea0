/*
 * Builds the coach's box hidden and fills it with fixed messages. A message method writes the
 * texts and may choose an arrow, but does not show the box; its owner activates it. The choice
 * waits in currentArrow until CloseMsg shows that arrow and steps to the next. Showing the box
 * again runs OnEnable, which clears the arrows left from earlier closes.
 */
#include "screens/career/CoachMsgBox.h"

#include "platform/GameObject.h"
#include "screens/career/CareerWidgets.h"
#include "platform/PrefStore.h"
#include "sound/GameSounds.h"
#include "state/PlayerPrefsHelper.h"
#include "team/TeamDetails.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

CoachMsgBox& CoachMsgBox::Build(Engine& engine, GameObject& parent) {
    using career_ui::PlacedLabel;
    using theme::Place;
    using theme::TextSize;
    GameObject& root = CreateUiObject(engine, "CoachMsgBox", &parent);
    career_ui::Scrim(engine, root, "Scrim");
    Image& card = theme::Panel(engine, root, "Card");
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {1080, 560});
    auto& coach = root.AddComponent<CoachMsgBox>();
    Image& face = theme::IconImage(engine, card.gameObject(), "Coach", theme::Icon::Player, 150);
    Place(face.gameObject(), {0, 1}, {110, -120}, {150, 150});
    coach.headingText = &PlacedLabel(engine, card.gameObject(), "Heading", "", TextSize::Heading, {0, 1},
                                     {220, -70}, {820, 64}, theme::kGold, TextAnchor::MiddleLeft, true);
    Text& body = PlacedLabel(engine, card.gameObject(), "Body", "", TextSize::Caption, {0, 1}, {220, -120},
                             {820, 270}, theme::kText, TextAnchor::UpperLeft);
    // PlacedLabel leaves the pivot at half height, so the body is re-pinned by its upper left
    // corner to sit under the heading.
    body.GetComponent<RectTransform>()->SetPivot({0, 1});
    body.wrap = true;
    coach.bodyText_text = &body;
    auto ok = theme::PrimaryButton(engine, card.gameObject(), "CoachOkButton", "知道了");
    Place(*ok.object, {0.5f, 0}, {0, 100}, {320, 120});
    // The click handler keeps a Ref and resolves it at each press, so a press that finds no box
    // does nothing.
    Ref<CoachMsgBox> ref(coach);
    theme::BindClick(*ok.button, [ref] {
        if (CoachMsgBox* c = ref.Get()) c->CloseMsg(true);
    });
    // Hidden as the last step, so the scrim takes no presses until the owner shows the box. No
    // hint arrows are added here; while the list is empty, closing shows none.
    root.SetActive(false);
    return coach;
}

void CoachMsgBox::OnEnable() {
    for (auto& arrow : hintArrows)
        if (GameObject* a = arrow.Get()) a->SetActive(false);
}

void CoachMsgBox::Set(const char* heading, const std::string& body) {
    if (Text* t = headingText.Get()) t->SetText(heading);
    if (Text* t = bodyText_text.Get()) t->SetText(body);
}

// Leaves currentArrow as it was, so closing points at whichever arrow is next in turn.
void CoachMsgBox::NewTeam() {
    Set("恭喜完成组建", " 我已经等不及想看" + PlayerPrefs::GetString("TEAM_NAME") +
                             "队参加比赛了，\n\n让我们参加明尼苏达的地区赛，\n\n向冠军发起冲刺吧！");
}

void CoachMsgBox::SignPlayer() {
    Set("引进新球员", "引进一名首发球员和 乔 搭档。");
    currentArrow = 1;
}

void CoachMsgBox::SignFemalePlayer() {
    Set("女子锦标赛！", "引进一名首发球员和 蒂娜 搭档。");
    // An index far past the list means no arrow: CloseMsg's range check turns it away, and the
    // next close sees 1000.
    currentArrow = 999;
}

void CoachMsgBox::UpgradePlayer() {
    Set("升级球员", "竞争对手的实力越来越强了。\n\n你可以升级球员提升能力。\n\n有时需要升级达到最低参赛标准。");
    currentArrow = 1;
    // Marked as shown when the text is set, not when the player closes the box.
    PlayerPrefsHelper::SetInt(SHOWED_UPGRADE_KEY, 1, true);
}

void CoachMsgBox::SelectPowerups() {
    Set("数据指标说明", "拦截：压制对手投球的能力\n\n速度：突破对手防守的能力\n\n防守：阻断对手突破的能力");
}

void CoachMsgBox::WaitForTournament() {
    Set("锦标赛准备中", "当前锦标赛还在准备中\n\n让我们先参加另一场锦标赛吧");
    currentArrow = 2;
}

void CoachMsgBox::CloseMsg(bool showHintArrow) {
    if (showHintArrow && currentArrow >= 0 && currentArrow < static_cast<int>(hintArrows.size()))
        if (GameObject* arrow = hintArrows[currentArrow].Get()) arrow->SetActive(true);
    // Steps on even when no arrow was shown. After SignPlayer the first close shows arrow 1 and a
    // second one would show arrow 2, unless a message sets the index in between.
    currentArrow += 1;
    if (GameSounds* sounds = GameSounds::GetInstance()) sounds->Play_select();
    gameObject().SetActive(false);
}

void CoachMsgBox::OnModifyBodyTextLocalization() {
    Text* body = bodyText_text.Get();
    if (!body || body->text.empty()) return;
    const std::string placeholder = "{TEAM_NAME}";
    const std::string name = TeamDetails::GetTeamName();
    std::string& s = body->text;
    // The search resumes behind the inserted name, so a team name that itself contains the
    // placeholder cannot keep the loop running forever.
    for (size_t at = s.find(placeholder); at != std::string::npos; at = s.find(placeholder, at + name.size()))
        s.replace(at, placeholder.size(), name);
}

}  // namespace corvana
