#include "screens/dev/DevScene.h"

#include <functional>
#include <string>

#include "career/Tournaments.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/dev/DevTools.h"

namespace corvana {

namespace {

struct Grid {
    Engine& engine;
    GameObject* root;

    static constexpr float kCellW = 336, kCellH = 100, kLeft = 56, kTop = 170;

    Vec2 Cell(int col, int row) const { return {kLeft + col * (kCellW + 24), -(kTop + row * (kCellH + 16))}; }

    GameObject& Panel(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Color color) {
        GameObject& o = CreateUiObject(engine, name, parent);
        o.GetComponent<RectTransform>()->Place({0, 1}, {0, 1}, pos, size);
        Image& img = o.AddComponent<Image>();
        img.color = color;
        img.cornerRadius = 18;
        return o;
    }

    Text& Label(GameObject& parent, const std::string& text, float size = 32) {
        GameObject& o = CreateUiObject(engine, "Label", &parent);
        Text& t = o.AddComponent<Text>();
        t.text = text;
        t.fontSize = size;
        t.bestFit = true;
        t.wrap = false;
        t.minSize = 28;
        return t;
    }

    GameObject& Button_(const std::string& name, const std::string& text, int col, int row,
                        std::function<void()> onClick, Color color = Color::RGB(60, 123, 224)) {
        GameObject& o = Panel(name, root, Cell(col, row), {kCellW, kCellH}, color);
        Label(o, text);
        o.AddComponent<Button>().onClick.AddListener(std::move(onClick));
        return o;
    }

    InputField& Field(const std::string& name, int col, int row, float width = kCellW) {
        GameObject& o = Panel(name, root, Cell(col, row), {width, kCellH}, Color::RGB(30, 47, 82));
        InputField& f = o.AddComponent<InputField>();
        Text& t = Label(o, "");
        f.textComponent = &t;
        f.placeholder = &Label(o, "输入数字", 28);
        f.placeholder->color = Color::RGB(108, 124, 153);
        return f;
    }
};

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
    GameObject& bg = CreateUiObject(engine, "Backdrop", &canvas.gameObject());
    Image& backdrop = bg.AddComponent<Image>();
    backdrop.color = Color::RGB(21, 35, 63);
    backdrop.gradientTop = Color::RGB(44, 72, 120);
    Grid g{engine, &canvas.gameObject()};
    GameObject& title = CreateUiObject(engine, "Title", &canvas.gameObject());
    title.GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -48}, {1200, 90});
    g.Label(title, "开发者工具", 64);

    Tournaments& tournaments = engine.CreateObject("Tournaments").AddComponent<Tournaments>();
    GameObject& tools = engine.CreateObject("DevTools");

    // Balances: a typed number and its OK button per row.
    const std::pair<GmOkButton::EnumButtonType, const char*> balances[] = {
        {GmOkButton::EnumButtonType::Gold, "设置金币"},
        {GmOkButton::EnumButtonType::Cash, "设置现金"},
        {GmOkButton::EnumButtonType::Experience, "增加经验"},
    };
    for (int i = 0; i < 3; ++i) {
        InputField& field = g.Field(std::string("Input") + std::to_string(i), 0, i);
        GameObject& ok = g.Button_(std::string("GmOk") + std::to_string(i), balances[i].second, 1, i, [] {},
                                   Color::RGB(255, 138, 31));
        GmOkButton& gm = ok.AddComponent<GmOkButton>();
        gm._buttonType = balances[i].first;
        gm.inputField = &field;
        ok.GetComponent<Button>()->onClick.RemoveAllListeners();
        ok.GetComponent<Button>()->onClick.AddListener(Call(gm, &GmOkButton::OnClick));
    }

    ResetButton& reset = tools.AddComponent<ResetButton>();
    Ref<ResetButton> r(reset);
    GameObject& resetAll = g.Button_("ResetAll", "清除全部数据", 2, 0, [r] {
        if (r) r->DeleteAllPrefs(false);
    }, Color::RGB(232, 74, 74));
    reset.buttonText = resetAll.GetComponentInChildren<Text>();
    g.Button_("ResetAllSupplies", "清除并补给", 2, 1, [r] {
        if (r) r->DeleteAllPrefs(true);
    }, Color::RGB(232, 74, 74));
    g.Button_("DeleteSupplies", "清除补给", 2, 2, Call(reset, &ResetButton::DeleteSupplies));
    g.Button_("DeleteCustomItems", "清除装扮", 2, 3, Call(reset, &ResetButton::DeleteCustomItems));
    g.Button_("ClearRemoveAds", "清除去广告", 3, 0, Call(reset, &ResetButton::ClearRemoveAdsPurchase));
    g.Button_("ClearPurchases", "清除购买记录", 3, 1, Call(reset, &ResetButton::ClearPurchases));
    g.Button_("ResetLbVersion", "排行榜版本归零", 3, 2, Call(reset, &ResetButton::ResetLbVersion));
    g.Button_("IncrementLbVersion", "排行榜版本+1", 3, 3, Call(reset, &ResetButton::IncrementLbVersion));
    g.Button_("ResetEntries", "活动次数=2", 3, 4, Call(reset, &ResetButton::ResetLeaderboardEntriesRemaining));
    DevButtonIncrementWins& wins = tools.AddComponent<DevButtonIncrementWins>();
    g.Button_("IncrementWins", "胜场+1", 2, 4, Call(wins, &DevButtonIncrementWins::OnClick));

    // Switches, each showing its value.
    const char* switches[] = {"SCOREBOARD_OFF", "SPRINTBARS_OFF", "DEVMODE", "AUTO_WIN_ENABLED"};
    for (int i = 0; i < 4; ++i) {
        GameObject& o = g.Button_(std::string("Toggle_") + switches[i], "", 0, 3 + i, [] {}, Color::RGB(42, 65, 112));
        PlayerPrefToggle& toggle = o.AddComponent<PlayerPrefToggle>();
        toggle.pref = switches[i];
        toggle.text = o.GetComponentInChildren<Text>();
        o.GetComponent<Button>()->onClick.RemoveAllListeners();
        o.GetComponent<Button>()->onClick.AddListener(Call(toggle, &PlayerPrefToggle::OnClick));
    }

    // Tournament stepping (plays the chosen one) and arena stepping.
    for (int row = 0; row < 2; ++row) {
        const bool actual = row == 0;
        GameObject& label = g.Panel(actual ? "TournamentNum" : "ArenaNum", g.root, g.Cell(1, 3 + row),
                                    {Grid::kCellW, Grid::kCellH}, Color::RGB(30, 47, 82));
        NextArenaButton& next = label.AddComponent<NextArenaButton>();
        next.tournaments = &tournaments;
        next.changeActualTournament = actual;
        next.text = &g.Label(label, "");
        Ref<NextArenaButton> n(next);
        g.Button_(actual ? "PrevTournament" : "PrevArena", actual ? "上一赛事" : "上一场馆", 4, 2 * row, [n] {
            if (n) n->OnClick(true);
        });
        g.Button_(actual ? "NextTournament" : "NextArena", actual ? "下一赛事" : "下一场馆", 4, 2 * row + 1, [n] {
            if (n) n->OnClick(false);
        });
    }

    // The login id of the next login (wipes the store).
    GameObject& loginPanel = engine.CreateObject("SetPlayfabLoginId");
    SetPlayfabLoginId& login = loginPanel.AddComponent<SetPlayfabLoginId>();
    login.inputField = &g.Field("LoginIdInput", 2, 5);
    GameObject& done = g.Panel("LoginIdSet", g.root, g.Cell(2, 6), {Grid::kCellW, Grid::kCellH}, Color::RGB(60, 203, 107));
    g.Label(done, "已设置, 请重启");
    done.SetActive(false);
    login.completedDialog = &done;
    g.Button_("SetLoginId", "使用此登录ID", 3, 5, Call(login, &SetPlayfabLoginId::SetToInputText), Color::RGB(255, 138, 31));

    g.Button_("Back", "返回", 4, 6, [] { Engine::Current().LoadScene("MainUI"); });
}

}  // namespace corvana
