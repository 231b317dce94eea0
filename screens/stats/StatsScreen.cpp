#include "screens/stats/StatsScreen.h"

#include "screens/menu/MenuScreens.h"

#include <cstdio>

#include "career/Tournaments.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "state/Stats.h"
#include "state/VandrelUtils.h"

namespace corvana {

float StatsScreen::GetAverage(float statTotal, float numGames) {
    if (numGames <= 0) return 0;
    const float a = statTotal * 10 / (numGames * 10) * 10;
    return static_cast<float>(RoundHalfEven(a)) / 10;
}

std::string StatsScreen::WinRateText(int wins, int games) {
    if (games <= 0) return "0.000";
    const double r = static_cast<double>(RoundHalfEven(100.0 * wins / games)) / 100;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

std::string StatsScreen::PercentText(int makes, int attempts, int games) {
    if (games <= 0 || attempts <= 0) return "0%";
    return std::to_string(RoundHalfEven(100.0 * makes / attempts)) + "%";
}

StatsScreen::Texts StatsScreen::Compute() {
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
    t.avgSec = VandrelUtils::GetTimeFromSeconds(static_cast<int>(secs));
    t.totSec = VandrelUtils::GetTimeFromSeconds(Stats::GetNumSeconds());
    t.numTrophies = FormatN0(Tournaments::numTrophies);
    t.numChampionships = FormatN0(Tournaments::numChampionships);
    t.playFabId = "#" + PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    return t;
}

void StatsScreen::OnEnable() {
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
    for (auto [label, text] : fields)
        if (Text* l = label->Get()) l->SetText(*text);
}

void BuildStatsScreen(Engine& engine, GameObject& panel) { AddPanelTitle(engine, panel, ScreenTitle(0)); }

}  // namespace corvana
