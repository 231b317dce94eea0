/*
 * Lays out the developer screen on a six-by-six grid and ties its controls to the components of
 * DevTools. Grid creates the cards, labels, fields and buttons and turns a column and row into a
 * position, and Call wraps a component's method as a click handler. Components that belong to one
 * button are attached after that button is made, whereas the reset and win tools sit on one shared
 * object. The steppers are handed the Tournaments component, which is why it is created before
 * them.
 */
#include "screens/dev/DevScene.h"

#include <functional>
#include <string>

#include "career/Tournaments.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/dev/DevTools.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::ButtonKind;
using theme::Place;
using theme::TextSize;

// Six columns of six rows, inside the safe margin, under the title.
struct Grid {
    Engine& engine;
    GameObject* root;

    static constexpr int kCols = 6;
    static constexpr float kCellH = theme::kButtonMinHeight, kRowGap = 12, kTop = 150;
    // The width left after both margins and the five gaps between columns, split by six, so the
    // last column ends at the right margin.
    static constexpr float kCellW =
        (theme::kCanvasWidth - 2 * theme::kSafeMargin - (kCols - 1) * theme::kGap) / kCols;

    // Offsets run from the top left corner, with y going down as a negative: row 0 starts at -150,
    // row 2 at -(150 + 2 * (kCellH + 12)).
    Vec2 Cell(int col, int row) const {
        return {theme::kSafeMargin + float(col) * (kCellW + theme::kGap), -(kTop + float(row) * (kCellH + kRowGap))};
    }
    // Anchor and pivot are both the top left corner, which is what the offsets from Cell assume.
    void Put(GameObject& o, int col, int row) const { Place(o, {0, 1}, Cell(col, row), {kCellW, kCellH}, {0, 1}); }

    /// A plain card for a label or a field.
    GameObject& Card(const std::string& name, int col, int row) {
        Image& card = theme::Panel(engine, *root, name, true);
        Put(card.gameObject(), col, row);
        return card.gameObject();
    }

    Text& Label(GameObject& parent, const std::string& text, TextSize size = TextSize::Body) {
        Text& t = theme::Label(engine, parent, "Label", text, size);
        t.wrap = false;
        t.GetComponent<RectTransform>()->Stretch(12, 8, 12, 8);
        return t;
    }

    // Adds onClick as the first listener; callers whose handler depends on the created button pass
    // an empty one and replace it afterwards.
    theme::ThemedButton Button_(const std::string& name, const std::string& text, int col, int row,
                                std::function<void()> onClick, ButtonKind kind = ButtonKind::Secondary) {
        theme::ThemedButton b = theme::MakeButton(engine, *root, name, text, kind, {kCellW, kCellH});
        Put(*b.object, col, row);
        b.button->onClick.AddListener(std::move(onClick));
        return b;
    }

    InputField& Field(const std::string& name, int col, int row, const std::string& hint) {
        GameObject& o = Card(name, col, row);
        InputField& f = o.AddComponent<InputField>();
        // The typed text and the hint are two labels stretched over the same card, and the input
        // field is given both.
        f.textComponent = &Label(o, "");
        f.placeholder = &Label(o, hint, TextSize::Caption);
        f.placeholder->color = theme::kTextDisabled;
        return f;
    }
};

// Binds a parameterless method to a component. The handler keeps a Ref and not a plain pointer, so
// it does nothing once the component is gone.
template <class T>
std::function<void()> Call(T& c, void (T::*fn)()) {
    Ref<T> ref(c);
    return [ref, fn] {
        if (T* t = ref.Get()) (t->*fn)();
    };
}

}  // namespace

void BuildDevScene(Engine& engine) {
    Canvas& canvas = CreateCanvas(engine, "DevCanvas");
    theme::Backdrop(engine, canvas.gameObject());
    Grid g{engine, &canvas.gameObject()};
    Text& title = theme::Label(engine, canvas.gameObject(), "Title", "开发者工具", TextSize::Title);
    Place(title.gameObject(), {0.5f, 1}, {0, -72}, {1200, 90});

    Tournaments& tournaments = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    GameObject& tools = engine.CreateObject("DevTools");

    // Balances: a typed number and its OK button per row.
    const std::pair<GmOkButton::EnumButtonType, const char*> balances[] = {
        {GmOkButton::EnumButtonType::Gold, "设置金币"},
        {GmOkButton::EnumButtonType::Cash, "设置现金"},
        {GmOkButton::EnumButtonType::Experience, "增加经验"},
    };
    for (int i = 0; i < 3; ++i) {
        InputField& field = g.Field(std::string("Input") + std::to_string(i), 0, i, "输入数字");
        auto ok = g.Button_(std::string("GmOk") + std::to_string(i), balances[i].second, 1, i, [] {}, ButtonKind::Primary);
        GmOkButton& gm = ok.object->AddComponent<GmOkButton>();
        gm._buttonType = balances[i].first;
        gm.inputField = &field;
        // The handler needs the GmOkButton, which in turn needs the button's object, so the empty
        // listener is dropped here and the real one added.
        ok.button->onClick.RemoveAllListeners();
        ok.button->onClick.AddListener(Call(gm, &GmOkButton::OnClick));
    }

    // Switches, each showing its value.
    const char* switches[] = {"SCOREBOARD_OFF", "SPRINTBARS_OFF", "DEVMODE", "AUTO_WIN_ENABLED", "NEXT_ARENA_BUTTON_ENABLED"};
    // Column and row for the switch at the same index, so both arrays must keep the same length
    // and order. The last switch sits at column 5, row 0, outside the stepper groups it controls,
    // and so stays visible while they are hidden.
    const std::pair<int, int> switchCells[] = {{0, 3}, {0, 4}, {1, 3}, {1, 4}, {5, 0}};
    for (int i = 0; i < 5; ++i) {
        auto o = g.Button_(std::string("Toggle_") + switches[i], "", switchCells[i].first, switchCells[i].second, [] {});
        o.label->fontSize = theme::kCaptionSize;
        PlayerPrefToggle& toggle = o.object->AddComponent<PlayerPrefToggle>();
        toggle.pref = switches[i];
        toggle.text = o.label;
        o.button->onClick.RemoveAllListeners();
        o.button->onClick.AddListener(Call(toggle, &PlayerPrefToggle::OnClick));
    }

    ResetButton& reset = tools.AddComponent<ResetButton>();
    Ref<ResetButton> r(reset);
    // A lambda and not Call, since DeleteAllPrefs takes an argument.
    auto resetAll = g.Button_("ResetAll", "清除全部数据", 2, 0, [r] {
        if (r) r->DeleteAllPrefs(false);
    }, ButtonKind::Danger);
    // This is the one label DeleteAllPrefs rewrites, so a click on "ResetAllSupplies" also shows
    // its result here.
    reset.buttonText = resetAll.label;
    g.Button_("ResetAllSupplies", "清除并补给", 2, 1, [r] {
        if (r) r->DeleteAllPrefs(true);
    }, ButtonKind::Danger);
    g.Button_("DeleteSupplies", "清除补给", 2, 2, Call(reset, &ResetButton::DeleteSupplies));
    g.Button_("DeleteCustomItems", "清除装扮", 2, 3, Call(reset, &ResetButton::DeleteCustomItems));
    DevButtonIncrementWins& wins = tools.AddComponent<DevButtonIncrementWins>();
    g.Button_("IncrementWins", "胜场+1", 2, 4, Call(wins, &DevButtonIncrementWins::OnClick));
    g.Button_("ClearRemoveAds", "清除去广告", 3, 0, Call(reset, &ResetButton::ClearRemoveAdsPurchase));
    g.Button_("ClearPurchases", "清除购买记录", 3, 1, Call(reset, &ResetButton::ClearPurchases));
    g.Button_("ResetLbVersion", "排行榜版本归零", 3, 2, Call(reset, &ResetButton::ResetLbVersion));
    g.Button_("IncrementLbVersion", "排行榜版本+1", 3, 3, Call(reset, &ResetButton::IncrementLbVersion));
    g.Button_("ResetEntries", "活动次数=2", 3, 4, Call(reset, &ResetButton::ResetLeaderboardEntriesRemaining));

    // Tournament stepping (plays the chosen one) and arena stepping: a group
    // of a label and its two buttons, hidden unless NEXT_ARENA_BUTTON_ENABLED.
    for (int group = 0; group < 2; ++group) {
        const bool actual = group == 0;
        GameObject& box = CreateUiObject(engine, actual ? "TournamentStepper" : "ArenaStepper", g.root);
        box.GetComponent<RectTransform>()->Stretch();
        // A second Grid on the stretched box uses the same cells as the main one, while its
        // controls become children of the box and hide with it.
        Grid in{engine, &box};
        // Group 0 takes rows 0 to 2 of column 4 and group 1 rows 3 to 5, in the order label,
        // previous, next.
        GameObject& label = in.Card(actual ? "TournamentNum" : "ArenaNum", 4, 3 * group);
        NextArenaButton& next = box.AddComponent<NextArenaButton>();
        next.tournaments = &tournaments;
        next.changeActualTournament = actual;
        next.text = &in.Label(label, "", TextSize::Caption);
        Ref<NextArenaButton> n(next);
        in.Button_(actual ? "PrevTournament" : "PrevArena", actual ? "上一赛事" : "上一场馆", 4, 3 * group + 1, [n] {
            if (n) n->OnClick(true);
        });
        in.Button_(actual ? "NextTournament" : "NextArena", actual ? "下一赛事" : "下一场馆", 4, 3 * group + 2, [n] {
            if (n) n->OnClick(false);
        });
    }

    // The login id of the next login (wipes the store).
    // Made inactive and shown once its field is set, so it fills the field with the stored id.
    GameObject& loginPanel = engine.CreateObject("SetPlayfabLoginId");
    loginPanel.SetActive(false);
    SetPlayfabLoginId& login = loginPanel.AddComponent<SetPlayfabLoginId>();
    login.inputField = &g.Field("LoginIdInput", 0, 5, "登录ID");
    g.Button_("SetLoginId", "使用此登录ID", 1, 5, Call(login, &SetPlayfabLoginId::SetToInputText), ButtonKind::Primary);
    GameObject& done = g.Card("LoginIdSet", 2, 5);
    done.GetComponent<Image>()->color = theme::kCash;
    g.Label(done, "已设置, 请重启", TextSize::Caption);
    // Stays hidden until SetToInputText has stored the id.
    done.SetActive(false);
    login.completedDialog = &done;
    loginPanel.SetActive(true);

    g.Button_("Back", "返回", 5, 5, [] { Engine::Current().LoadScene("MainUI"); });
}

}  // namespace corvana
