/*
 * Computes the lifetime statistics as finished strings and builds the panel that shows them.
 * BuildStatsScreen adds the component, lays out the cards and the table, and stores the address of
 * each created label in the component's Ref fields. OnEnable then calls Compute, which reads the
 * stored counters, and writes each string into its label. The formatting helpers are static and
 * depend only on their arguments, so they work without a built screen.
 */
#include "screens/stats/StatsScreen.h"

#include "screens/menu/MenuScreens.h"

#include <cstdio>
#include <optional>

#include "career/Tournaments.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "state/Stats.h"
#include "state/VandrelUtils.h"
#include "theme/Theme.h"

namespace corvana {

float StatsScreen::GetAverage(float statTotal, float numGames) {
    if (numGames <= 0) return 0;
    // 47 points in 6 games: 470 / 60 x 10 is about 78.3, which rounds to 78 and returns 7.8.
    const float a = statTotal * 10 / (numGames * 10) * 10;
    return static_cast<float>(RoundHalfEven(a)) / 10;
}

std::string StatsScreen::WinRateText(int wins, int games) {
    if (games <= 0) return "0.000";
    // Rounding to hundredths happens before printing, so snprintf only writes out digits already
    // chosen: 2 wins in 3 games give 66.67, then 67, then "0.67". Winning every game gives "1.00".
    const double r = static_cast<double>(RoundHalfEven(100.0 * wins / games)) / 100;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

// The games count acts only as a guard and takes no part in the division: with zero games the
// result is "0%" even if attempts are stored.
std::string StatsScreen::PercentText(int makes, int attempts, int games) {
    if (games <= 0 || attempts <= 0) return "0%";
    // The 100.0 makes the arithmetic floating point; integer division would cut the fraction off
    // before rounding. 5 of 12 is 41.67 and shows "42%".
    return std::to_string(RoundHalfEven(100.0 * makes / attempts)) + "%";
}

StatsScreen::Texts StatsScreen::Compute() {
    // The number of games is derived as wins plus losses, and that sum is the divisor for the
    // per-game averages below.
    const int w = Stats::GetNumWins(), l = Stats::GetNumLosses(), g = w + l;
    const auto avg = [g](int total) { return FormatN1(GetAverage(float(total), float(g))); };
    Texts t;
    t.gamesNum = std::to_string(g);
    t.winRate = WinRateText(w, g);
    t.wins = std::to_string(w);
    t.losses = std::to_string(l);
    t.curStreak = FormatN0(Stats::GetWinStreak()) + " 连胜";
    t.bestStreak = FormatN0(Stats::GetBestWinStreak()) + " 连胜";
    t.avgPts = avg(Stats::GetNumPoints());
    t.totPts = std::to_string(Stats::GetNumPoints());
    t.avgReb = avg(Stats::GetNumRebounds());
    t.totReb = std::to_string(Stats::GetNumRebounds());
    t.avgBlk = avg(Stats::GetNumBlocks());
    t.totBlk = std::to_string(Stats::GetNumBlocks());
    const int makes = Stats::GetNumMakes(), shots = Stats::GetNumShots();
    t.avgSho = PercentText(makes, shots, g);
    t.totSho = std::to_string(makes) + "/" + std::to_string(shots);
    const int makes3 = Stats::GetNum3PtMakes(), shots3 = Stats::GetNum3PtShots();
    t.avg3PtSho = PercentText(makes3, shots3, g);
    t.tot3PtSho = std::to_string(makes3) + "/" + std::to_string(shots3);
    t.avgSte = avg(Stats::GetNumSteals());
    t.totSte = std::to_string(Stats::GetNumSteals());
    // Time is averaged over the matches whose time was saved.
    const float secs = GetAverage(float(Stats::GetNumSeconds()),
                                  float(PlayerPrefs::GetInt(Stats::NUM_GAME_SECONDS_RECORDED_KEY)));
    // The cast drops the fraction, so an average of 95.7 seconds is formatted as 95. With no
    // recorded times GetAverage returns 0, which avoids a division by zero.
    t.avgSec = VandrelUtils::GetTimeFromSeconds(static_cast<int>(secs));
    t.totSec = VandrelUtils::GetTimeFromSeconds(Stats::GetNumSeconds());
    t.numTrophies = FormatN0(Tournaments::numTrophies);
    t.numChampionships = FormatN0(Tournaments::numChampionships);
    t.playFabId = "#" + PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    return t;
}

void StatsScreen::OnEnable() {
    // The table below holds pointers into this object, so it has to stay alive until the loop has
    // run.
    const Texts t = Compute();
    const std::pair<Ref<Text>*, const std::string*> fields[] = {
        {&gamesNum, &t.gamesNum},     {&winRate, &t.winRate},         {&wins, &t.wins},
        {&losses, &t.losses},         {&avgPts, &t.avgPts},           {&totPts, &t.totPts},
        {&avgReb, &t.avgReb},         {&totReb, &t.totReb},           {&avgBlk, &t.avgBlk},
        {&totBlk, &t.totBlk},         {&avgSho, &t.avgSho},           {&totSho, &t.totSho},
        {&avg3PtSho, &t.avg3PtSho},   {&tot3PtSho, &t.tot3PtSho},     {&avgSte, &t.avgSte},
        {&totSte, &t.totSte},         {&avgSec, &t.avgSec},           {&totSec, &t.totSec},
        {&curStreak, &t.curStreak},   {&bestStreak, &t.bestStreak},   {&numTrophies, &t.numTrophies},
        {&numChampionships, &t.numChampionships}, {&playFabId, &t.playFabId},
    };
    // Labels and texts are matched by the pairs above, not by position in the structs. A label
    // that is not set is skipped, so a partly wired screen still fills the rest.
    for (auto [label, text] : fields)
        if (Text* l = label->Get()) l->SetText(*text);
}

namespace {

using theme::Icon;
using theme::TextSize;

// A card with a caption above a bold number.
Text& SummaryCard(Engine& engine, GameObject& parent, const std::string& name, const std::string& caption,
                  Vec2 pos, Vec2 size, Color numberColor, std::optional<Icon> icon = std::nullopt) {
    Image& card = theme::Panel(engine, parent, name);
    theme::Place(card.gameObject(), {0, 1}, pos, size, {0, 1});
    Text& label = theme::Label(engine, card.gameObject(), "Caption", caption, TextSize::Caption, theme::kTextSecondary);
    theme::Place(label.gameObject(), {0.5f, 1}, {0, -34}, {size.x - 40, 40});
    Text& number = theme::Label(engine, card.gameObject(), "Number", "0", TextSize::Heading, numberColor, true);
    // With an icon the number moves 30 to the right to leave room for it on the left; without one
    // it stays centred.
    theme::Place(number.gameObject(), {0.5f, 0}, {icon ? 30.f : 0.f, 56}, {size.x - 120, 70});
    // The x offset counts from the card's bottom centre, so half the width to the left plus 70
    // lands 70 units inside the left edge.
    if (icon) theme::Place(theme::IconImage(engine, card.gameObject(), "Icon", *icon, 56).gameObject(), {0.5f, 0},
                           {-size.x / 2 + 70, 56}, {56, 56});
    return number;
}

}  // namespace

void BuildStatsScreen(Engine& engine, GameObject& panel) {
    theme::Backdrop(engine, panel);
    // Added before any label is made, because the card and row tables below take the addresses of
    // its fields.
    StatsScreen& screen = panel.AddComponent<StatsScreen>();
    const float m = theme::kSafeMargin, gap = theme::kGap;
    Text& title = theme::Label(engine, panel, "Title", ScreenTitle(0), TextSize::Title);
    theme::Place(title.gameObject(), {0.5f, 1}, {0, -70}, {900, 80});

    // Summary: eight cards in two columns on the left.
    const Vec2 card{(880 - gap) / 2, 160};
    const float top = -150;
    // One card's description. The field points at the component's own Ref, so the loop can store
    // the new label where OnEnable will look for it.
    struct Summary {
        Ref<Text>* field;
        const char* name;
        const char* caption;
        Color color;
        std::optional<Icon> icon;
    };
    const Summary cards[] = {
        {&screen.gamesNum, "GamesCard", "比赛场数", theme::kText, std::nullopt},
        {&screen.winRate, "WinRateCard", "胜率", theme::kGold, std::nullopt},
        {&screen.wins, "WinsCard", "胜场", theme::kCash, std::nullopt},
        {&screen.losses, "LossesCard", "负场", theme::kDanger, std::nullopt},
        {&screen.curStreak, "StreakCard", "当前连胜", theme::kText, std::nullopt},
        {&screen.bestStreak, "BestStreakCard", "最佳连胜", theme::kText, std::nullopt},
        {&screen.numTrophies, "TrophiesCard", "奖杯", theme::kGold, Icon::Trophy},
        {&screen.numChampionships, "TitlesCard", "冠军头衔", theme::kGold, Icon::Trophy},
    };
    for (int i = 0; i < 8; ++i) {
        // The remainder picks the column and the quotient the row: card 5 lands in the right
        // column of the third row. Y is subtracted because positions run down from the top-left
        // anchor.
        const Vec2 pos{m + float(i % 2) * (card.x + gap), top - float(i / 2) * (card.y + gap)};
        *cards[i].field = &SummaryCard(engine, panel, cards[i].name, cards[i].caption, pos, card, cards[i].color,
                                       cards[i].icon);
    }

    // The table of averages and totals on the right.
    const float tableX = m + 880 + gap * 2, tableW = theme::kCanvasWidth - tableX - m;
    const float rowH = 84, headerH = 72;
    Image& table = theme::Panel(engine, panel, "Table");
    // The height is 72 + 7 x 84 + 24 = 684. The header starts 12 below the top and the last row
    // ends at 672, leaving 12 at the bottom as well.
    theme::Place(table.gameObject(), {0, 1}, {tableX, top}, {tableW, headerH + 7 * rowH + 24}, {0, 1});
    // Column starts, measured from the table's left edge. Each cell's width is the distance to the
    // next start, and the last column stops 24 short of the right edge.
    const float colName = 40, colAvg = tableW * 0.42f, colTot = tableW * 0.72f;
    // Makes one left-aligned cell, centred vertically in its row, and returns its label. The
    // header ignores the result, while the data rows keep it in the component.
    auto cell = [&](GameObject& row, const char* name, const std::string& text, float x, float w, TextSize size,
                    Color color, bool bold) -> Text& {
        Text& t = theme::Label(engine, row, name, text, size, color, bold);
        t.alignment = TextAnchor::MiddleLeft;
        theme::Place(t.gameObject(), {0, 0.5f}, {x, 0}, {w, rowH}, {0, 0.5f});
        return t;
    };
    GameObject& header = CreateUiObject(engine, "Header", &table.gameObject());
    theme::Place(header, {0, 1}, {0, -12}, {tableW, headerH}, {0, 1});
    cell(header, "Stat", "数据", colName, colAvg - colName, TextSize::Caption, theme::kTextSecondary, false);
    cell(header, "Average", "场均 / 命中率", colAvg, colTot - colAvg, TextSize::Caption, theme::kTextSecondary, false);
    cell(header, "Total", "总计", colTot, tableW - colTot - 24, TextSize::Caption, theme::kTextSecondary, false);
    struct Row {
        const char* name;
        const char* label;
        Ref<Text>* avg;
        Ref<Text>* tot;
    };
    const Row rows[] = {
        {"Points", "得分", &screen.avgPts, &screen.totPts},         {"Rebounds", "篮板", &screen.avgReb, &screen.totReb},
        {"Blocks", "盖帽", &screen.avgBlk, &screen.totBlk},         {"Steals", "抢断", &screen.avgSte, &screen.totSte},
        {"Shooting", "投篮", &screen.avgSho, &screen.totSho},       {"Threes", "三分球", &screen.avg3PtSho, &screen.tot3PtSho},
        {"GameTime", "比赛时间", &screen.avgSec, &screen.totSec},
    };
    // The row count here and the 7 in the table's height have to change together with the list
    // above, or a new row would be missing or run past the panel.
    for (int i = 0; i < 7; ++i) {
        GameObject& row = CreateUiObject(engine, std::string(rows[i].name) + "Row", &table.gameObject());
        // Rows hang below the 12 margin and the header: row 2 starts at -12 - 72 - 168 = -252.
        theme::Place(row, {0, 1}, {0, -12 - headerH - float(i) * rowH}, {tableW, rowH}, {0, 1});
        // Rows 0, 2, 4 and 6 get a raised background. It takes no raycasts, so it cannot catch
        // pointer input.
        if (i % 2 == 0) {
            Image& stripe = row.AddComponent<Image>();
            stripe.color = theme::kPanelRaised;
            stripe.raycastTarget = false;
        }
        cell(row, "Stat", rows[i].label, colName, colAvg - colName, TextSize::Body, theme::kText, false);
        *rows[i].avg = &cell(row, "Average", "0", colAvg, colTot - colAvg, TextSize::Body, theme::kText, true);
        *rows[i].tot = &cell(row, "Total", "0", colTot, tableW - colTot - 24, TextSize::Body, theme::kTextSecondary, true);
    }

    // Pinned by its right edge to the bottom-right corner and right-aligned, so a longer id grows
    // to the left. The lone "#" stands until OnEnable writes the stored id after it.
    Text& id = theme::Label(engine, panel, "SupportId", "#", TextSize::Caption, theme::kTextSecondary);
    id.alignment = TextAnchor::MiddleRight;
    theme::Place(id.gameObject(), {1, 0}, {-m, 40}, {800, 40}, {1, 0.5f});
    screen.playFabId = &id;
}

}  // namespace corvana
