/*
 * Builds the career table from fixed rows plus stored progress, and answers questions about it. A
 * build takes a snapshot of the store, turns each row into a record in table order, appends the
 * live event, and keeps the snapshot and totals so that Start can tell whether a rebuild is
 * needed. A record's number is its position in the list and also forms its preference keys, so
 * moving or inserting rows would attach saved progress to other tournaments. Record lookups build
 * the table on first use; the completion and round queries read the store directly.
 */
#include "career/Tournaments.h"

#include <algorithm>
#include <array>

#include "career/ArenaChooser.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"
#include "team/Players.h"

namespace corvana {

namespace {

// prereq is a row number in this same table, or -1 for a tournament visible from the start. The
// place ends up in the record's name, which CompleteRound uses in its counter key, so editing a
// place starts a new counter.
struct TournamentRow {
    bool female;
    const char* place;
    int prereq;
    int cash;
    int arena;  // -1: chosen by ArenaChooser
};

// Rows 0..124, in build order; each becomes a three-round tournament named
// after its place. Row 125, the live event, is built apart.
constexpr std::array<TournamentRow, 125> kTournamentRows{{
    {false, "明尼苏达州", -1, 800, -1},  // 0
    {false, "威斯康星州", 0, 900, 10},  // 1
    {false, "密歇根州", 1, 1100, 33},  // 2
    {false, "伊利诺伊州", 1, 1200, 68},  // 3
    {true, "夏洛特", 0, 1600, 12},  // 4
    {true, "印第安纳州", 4, 1700, 26},  // 5
    {false, "波士顿", 3, 1900, 65},  // 6
    {false, "辛辛那提", 5, 1200, 32},  // 7
    {false, "匹兹堡", 6, 1100, 66},  // 8
    {false, "纽约", 6, 2000, 46},  // 9
    {true, "西弗吉尼亚州", 9, 1500, 14},  // 10
    {false, "费城", 9, 1200, 64},  // 11
    {true, "巴尔的摩", 11, 1900, 62},  // 12
    {false, "肯塔基州", 4, 800, 39},  // 13
    {true, "弗吉尼亚州", 10, 900, 28},  // 14
    {false, "大西洋海岸", 8, 1200, 2},  // 15
    {true, "田纳西州", 12, 1200, 7},  // 16
    {false, "北卡罗来纳州", 16, 1200, 29},  // 17
    {true, "亚特兰大", 17, 1500, 1},  // 18
    {false, "查尔斯顿", 17, 1100, 3},  // 19
    {false, "杰克逊维尔", 16, 1200, 8},  // 20
    {true, "新奥尔良", 16, 1400, 16},  // 21
    {false, "密歇根州", 10, 1500, 67},  // 22
    {true, "亚拉巴马州", 22, 800, 63},  // 23
    {false, "密西西比州", 20, 900, 20},  // 24
    {false, "塔拉哈西", 20, 800, 54},  // 25
    {true, "阿肯色州", 21, 800, 5},  // 26
    {false, "堪萨斯城", 26, 1200, 31},  // 27
    {false, "休斯敦", 26, 1600, 36},  // 28
    {true, "达拉斯", 27, 1200, 45},  // 29
    {false, "圣安东尼奥", 27, 1700, 47},  // 30
    {true, "俄克拉何马城", 28, 1600, 49},  // 31
    {false, "密苏里州", 28, 1200, 6},  // 32
    {true, "内布拉斯加州", 29, 1400, 11},  // 33
    {false, "艾奥瓦州", 29, 900, 15},  // 34
    {false, "洛杉矶", 21, 1700, 34},  // 35
    {true, "拉伯克", 34, 750, 35},  // 36
    {false, "芝加哥", 25, 1400, 37},  // 37
    {true, "北达科他州", 37, 700, 52},  // 38
    {false, "克利夫兰", 30, 1400, 42},  // 39
    {false, "奥克兰", 32, 1500, 38},  // 40
    {true, "北加州", 36, 450, 17},  // 41
    {false, "波特兰", 37, 1100, 29},  // 42
    {true, "博伊西", 38, 1400, 40},  // 43
    {true, "蒙大拿州", 39, 650, 30},  // 44
    {false, "盐湖城", 32, 1100, 53},  // 45
    {true, "堪萨斯州", 36, 1600, 19},  // 46
    {false, "菲尼克斯", 38, 1400, 43},  // 47
    {true, "丹佛", 37, 1200, 40},  // 48
    {false, "拉斯维加斯", 39, 1200, 4},  // 49
    {false, "西雅图", 30, 1500, 55},  // 50
    {true, "俄勒冈州", 41, 1200, 44},  // 51
    {true, "里诺", 42, 1400, 6},  // 52
    {false, "内华达州", 43, 1250, 19},  // 53
    {false, "萨克拉门托", 44, 1400, 41},  // 54
    {true, "死亡谷", 35, 2400, 9},  // 55
    {false, "圣迭戈", 36, 1400, 8},  // 56
    {true, "海峡群岛", 47, 800, 3},  // 57
    {false, "卡特琳娜岛", 48, 900, 22},  // 58
    {true, "圣尼古拉斯岛", 49, 1000, 23},  // 59
    {false, "托斯卡纳", 50, 1100, 24},  // 60
    {true, "阿尔伯克基", 51, 1200, 18},  // 61
    {false, "亚利桑那州", 52, 1300, 48},  // 62
    {false, "新墨西哥州", 53, 1400, 1},  // 63
    {true, "大峡谷", 38, 1300, 50},  // 64
    {true, "鱼湖", 55, 1200, 2},  // 65
    {false, "巴特山", 32, 1100, 5},  // 66
    {false, "索尔顿湖", 56, 1000, 11},  // 67
    {true, "埃尔帕索", 57, 900, 13},  // 68
    {true, "银城", 55, 800, 18},  // 69
    {true, "泰坦堡", 58, 800, 21},  // 70
    {false, "巴特尔克里克", 50, 900, 63},  // 71
    {true, "特拉弗斯城", 60, 1000, 51},  // 72
    {false, "布法罗", 62, 1100, 62},  // 73
    {true, "雪城", 63, 1200, 69},  // 74
    {true, "缅因州", 64, 1400, 50},  // 75
    {false, "佛蒙特州", 60, 1500, 72},  // 76
    {true, "百慕大群岛", 65, 1400, 67},  // 77
    {false, "奥兰多", 66, 1300, 28},  // 78
    {true, "代托纳海滩", 60, 1400, 34},  // 79
    {true, "坦帕", 68, 1400, 35},  // 80
    {false, "弗里波特", 69, 1100, 36},  // 81
    {true, "沙角", 70, 1400, 37},  // 82
    {false, "科尼卡森林", 71, 1200, 74},  // 83
    {true, "物质森林", 72, 1250, 75},  // 84
    {false, "黄石公园", 73, 1400, 76},  // 85
    {true, "冰川公园", 50, 3100, 77},  // 86
    {false, "拱门公园", 75, 1100, 1},  // 87
    {false, "金斯维尔", 76, 1400, 2},  // 88
    {true, "拉雷多", 77, 1400, 3},  // 89
    {false, "莱克查尔斯", 78, 1400, 4},  // 90
    {true, "什里夫波特", 79, 1400, 5},  // 91
    {false, "派恩布拉夫", 80, 1200, 6},  // 92
    {true, "魔鬼湖", 81, 1200, 7},  // 93
    {false, "萨卡卡威湖", 82, 1400, 8},  // 94
    {true, "佩克堡", 83, 1100, 9},  // 95
    {false, "迈尔斯城", 84, 1400, 10},  // 96
    {false, "雷霆盆地", 85, 1400, 11},  // 97
    {true, "拉皮德城", 86, 1200, 12},  // 98
    {false, "大角", 87, 1400, 13},  // 99
    {true, "大福克斯", 88, 1400, 15},  // 100
    {false, "林肯市", 89, 1100, 16},  // 101
    {true, "瓦伦西亚", 90, 1100, 17},  // 102
    {false, "联盟", 91, 900, 18},  // 103
    {true, "麦库克", 92, 1200, 19},  // 104
    {true, "威奇托瀑布", 93, 1400, 20},  // 105
    {false, "洛矶山", 94, 1000, 21},  // 106
    {true, "亚特兰蒂斯", 55, 900, 22},  // 107
    {false, "喜达尔岛", 96, 1400, 23},  // 108
    {true, "德利奥", 97, 1100, 24},  // 109
    {false, "沃拉沃拉", 98, 1100, 25},  // 110
    {true, "西温多弗", 99, 1400, 26},  // 111
    {false, "威奇塔", 100, 1400, 40},  // 112
    {true, "花园市", 101, 900, 28},  // 113
    {true, "特克斯霍马", 90, 1200, 29},  // 114
    {false, "奥古斯塔", 103, 1200, 30},  // 115
    {true, "圣路易斯", 104, 900, 31},  // 116
    {false, "杜兰戈", 115, 1100, 32},  // 117
    {false, "大斯普林", 116, 1200, 33},  // 118
    {true, "伊利", 117, 1400, 34},  // 119
    {false, "贝克城", 118, 800, 35},  // 120
    {true, "哈特山", 100, 1200, 36},  // 121
    {false, "尼亚加拉瀑布", 120, 800, 37},  // 122
    {true, "罗克斯普林斯", 121, 900, 38},  // 123
    {false, "施普林格", 122, 1400, 39},  // 124
}};

using OpponentRow = std::array<const char*, 7>;

// Rows whose teams are fixed. o7 is the first opponent, o5 the second, o1 the finalist.
struct FixedOpponents {
    int num;
    OpponentRow names;
};
constexpr std::array<FixedOpponents, 4> kFixedOpponents{{
    {0, {"狂野-突破者", "曼巴队.", "3巴雷", "梦幻!", "篮球_王", "毒蛇", "马斯特"}},
    {1, {"旋转陀螺", "百事", "雄鹰", "斯尼普斯", "纯秀", "火球", "超速8"}},
    {4, {"稳赢", "可乐", "丛林狼", "幸运女士...", "皇家突击队", "神秘-", "疯狂旋转"}},
    {125, {"游泳健身", "上火!", "超级艺术", "升降舱^", "丹克斯", "精英团队", "恐鸟"}},
}};

// The teams of every other row are drawn from this pool: row n, team k takes
// entry (n * 11 + k * 12) mod 84, seven different entries per row.
constexpr std::array<const char*, 84> kOpponentPool{{
    "闪电侠",   "黑豹",     "铁壁",     "风暴",     "灰狼",     "火箭",     "猎鹰",     "雷霆",
    "野马",     "钢铁侠",   "飓风",     "金刚",     "冰川",     "烈焰",     "星辰",     "狂潮",
    "银狐",     "巨浪",     "红牛",     "夜行者",   "极速",     "龙卷风",   "黄金队",   "神射手",
    "蓝鲸",     "扣篮王",   "沙漠之狐", "快枪手",   "山猫",     "海盗",     "骑士",     "先锋",
    "霸王",     "幽灵",     "雪豹",     "勇士",     "战斧",     "黑曼巴",   "篮板王",   "大鲨鱼",
    "流星",     "铁骑",     "狂风",     "猛犸",     "白虎",     "青龙",     "朱雀",     "玄武",
    "斗牛",     "火凤凰",   "天狼",     "响尾蛇",   "猎豹",     "毒刺",     "黑旋风",   "街头霸王",
    "三分雨",   "快攻队",   "空中飞人", "盖帽王",   "突击者",   "重炮",     "北极熊",   "犀牛",
    "黑鹰",     "金狮",     "暴风雪",   "秃鹫",     "野狼帮",   "炮台",     "巨人",     "旋风",
    "火山",     "雷鸣",     "鹰眼",     "夺冠者",   "铁拳",     "黑骑士",   "飞鱼",     "疾风",
    "磐石",     "刺客",     "怒涛",     "荒原狼",
}};

// Positions in the result matter, because GetSlotTeam reads index 6 for the first opponent, 4 and
// 5 for the pair that yields the second, and 0 to 3 for the other half of the bracket. A shorter
// list would show OPPONENT in the slots it leaves out.
std::vector<std::string> OpponentsOf(int num) {
    for (const FixedOpponents& fixed : kFixedOpponents)
        if (fixed.num == num) return {fixed.names.begin(), fixed.names.end()};
    std::vector<std::string> names;
    // Row 2 starts at entry 22 and steps by 12: 22, 34, 46, 58, 70, 82, and 94 wraps to 10. The
    // steps span 72, less than the pool's 84, so no entry comes up twice in a row's list.
    for (int k = 0; k < 7; ++k)
        names.emplace_back(kOpponentPool[(num * 11 + k * 12) % kOpponentPool.size()]);
    return names;
}

// The fixed text of every record: the table never changes in a run, so the
// names, the opponents and the completion keys are made once, not at every build.
struct FixedText {
    std::vector<std::string> names;                   // rows 0..124
    std::vector<std::vector<std::string>> opponents;  // rows 0..124, then the live event
    std::vector<std::string> completedKeys, currentRoundKeys;  // by tournament number
};

// Built by the first caller and kept until the program ends, so the returned reference stays
// valid. The initializer must not call GetNumCompletions or GetCurrentRound for a number in the
// table, because both come back here while the static is still being set up.
const FixedText& Fixed() {
    static const FixedText text = [] {
        FixedText t;
        for (size_t n = 0; n < kTournamentRows.size(); ++n) {
            t.names.push_back(std::string(kTournamentRows[n].place) + " 锦标赛");
            t.opponents.push_back(OpponentsOf(static_cast<int>(n)));
        }
        // Pushed after the rows, which puts the live event at index 125 and lets the build fetch
        // it with back().
        t.opponents.push_back(OpponentsOf(Tournament::LIVE_EVENT_NUM));
        for (int num = 0; num < Tournaments::NUM_TOURNAMENTS; ++num) {
            t.completedKeys.push_back(Tournament::TOURNAMENT_COMPLETED_KEY + std::to_string(num));
            t.currentRoundKeys.push_back(Tournament::TOURNAMENT_CURRENT_ROUND_KEY + std::to_string(num));
        }
        return t;
    }();
    return text;
}

}  // namespace

// Reuse keeps the shared records that callers may already hold, while a rebuild replaces them. A
// record added through AddTournament changes the size, so a full table extended that way is built
// anew here.
void Tournaments::Start() {
    // The scene usually asked for a record while it was being built: from the
    // same stored values a build makes the same records (none has drawn a
    // made-up score since) and the same totals.
    if (tournaments.size() == NUM_TOURNAMENTS && StoredInputs() == builtFrom_ &&
        std::all_of(tournaments.begin(), tournaments.end(), [](const auto& t) { return t->lastRandomScore == 0; })) {
        numChampionships = builtChampionships_;
        numTrophies = builtTrophies_;
        return;
    }
    InstantiateTournaments();
}

// The layout is fixed: tournament n has its completions at 2n and its stored round at 2n + 1, so
// tournament 3 sits at 6 and 7, and four single values follow. InstantiateTournaments reads by
// position and Start compares whole lists, so a new stored value that shapes a record belongs in
// here too.
std::vector<int> Tournaments::StoredInputs() {
    std::vector<int> in;
    in.reserve(kLiveArenaInput + 1);
    for (int num = 0; num < NUM_TOURNAMENTS; ++num) {
        in.push_back(GetNumCompletions(num));
        in.push_back(GetCurrentRound(num));
    }
    in.push_back(ArenaChooser::GetMinnesotaArena());
    in.push_back(Players::GetActiveStarterNum(true));
    in.push_back(PlayerPrefs::GetInt("LB_VERSION", 0));
    in.push_back(ArenaChooser::GetLiveEventArena());
    return in;
}

// Does nothing once the table has records, so changes made straight to the store after a build
// stay out of the cached fields until the next one.
void Tournaments::EnsureBuilt() {
    if (tournaments.empty()) InstantiateTournaments();
}

const std::vector<std::shared_ptr<Tournament>>& Tournaments::GetTournaments() {
    EnsureBuilt();
    return tournaments;
}

// The shared pointer outlives a rebuild: a caller that keeps it holds the old record, whose cached
// round and prizes no longer follow the table. Ask again after a rebuild.
std::shared_ptr<Tournament> Tournaments::GetTournament(int num) {
    EnsureBuilt();
    if (num < 0 || num >= static_cast<int>(tournaments.size())) {
        Log::Write("Tournaments.GetTournament(", num, "): no such tournament, using 0");
        return tournaments[0];
    }
    return tournaments[num];
}

void Tournaments::InstantiateTournaments() {
    // AddRecord adds to both totals and numbers records by list size, so all three must start from
    // nothing. Otherwise a second build would count championships twice and number on from the old
    // end.
    numChampionships = 0;
    numTrophies = 0;
    tournaments = {};
    tournaments.reserve(NUM_TOURNAMENTS);
    const FixedText& text = Fixed();
    // Every stored value is read once, into the list the scene start compares.
    std::vector<int> in = StoredInputs();
    const int minnesotaArena = in[kMinnesotaArenaInput];
    for (size_t n = 0; n < kTournamentRows.size(); ++n) {
        const TournamentRow& row = kTournamentRows[n];
        AddRecord(row.female, text.names[n], row.prereq, row.cash, 0, tournamentTypeEnum::ThreeRound,
                  text.opponents[n], row.arena >= 0 ? row.arena : minnesotaArena, in[2 * n], in[2 * n + 1]);
    }
    // The live event alternates between men's and women's seasons once a
    // women's starter is signed.
    const bool liveFemale = in[kFemaleStarterInput] >= 0 && in[kLeaderboardVersionInput] % 2 == 0;
    const size_t live = kTournamentRows.size();
    // Added last so that its number comes out as 125, matching LIVE_EVENT_NUM and the keys that
    // hold its progress. Its completions and round are entries 250 and 251 of the snapshot.
    AddRecord(liveFemale, ArenaChooser::GetLiveEventName(), 1, 0, 0, tournamentTypeEnum::LiveEvent,
              text.opponents.back(), in[kLiveArenaInput], in[2 * live], in[2 * live + 1]);
    // The list is moved away here, so nothing may read its values through in after this line.
    builtFrom_ = std::move(in);
    builtChampionships_ = numChampionships;
    builtTrophies_ = numTrophies;
}

void Tournaments::AddTournament(bool isFemale, const std::string& name, int prereq, int cash, int gold,
                                tournamentTypeEnum type, const std::vector<std::string>& opponents, int arena) {
    // The new record takes the next free number, and with it whatever progress the store holds for
    // that number. The saved snapshot is left as it was.
    const int num = static_cast<int>(tournaments.size());
    AddRecord(isFemale, name, prereq, cash, gold, type, opponents, arena, GetNumCompletions(num), GetCurrentRound(num));
}

// The caller passes completions and storedRound, so a full build can use its snapshot instead of
// reading the store again. Three-round tournaments completed 0, 1 and 3 times add 4 championships
// and 1 trophy.
void Tournaments::AddRecord(bool isFemale, const std::string& name, int prereq, int cash, int gold,
                            tournamentTypeEnum type, const std::vector<std::string>& opponents, int arena,
                            int completions, int storedRound) {
    auto t = std::make_shared<Tournament>();
    t->name = name;
    t->isFemale = isFemale;
    t->prereq = prereq;
    t->type = type;
    t->arena = arena;
    t->num = static_cast<int>(tournaments.size());
    t->xpPrizeForFirstWin = t->num < 2 ? 250 : 100;
    numChampionships += completions;
    if (type == tournamentTypeEnum::ThreeRound && completions >= 3) numTrophies += 1;
    // Until its first championship, tournament 0 or 1 offers 250 XP and any later one 100; after
    // that each offers 85 and no gold. The prizes are set at build time, and CompleteTournament
    // does not touch them.
    t->xpPrize = completions == 0 ? t->xpPrizeForFirstWin : 85;
    t->cashPrize = cash;
    t->goldPrize = completions == 0 ? gold : 0;
    t->completed = completions > 0;
    // The record's own reading of its stored round: never played reads as 1.
    t->currentRound = storedRound == 0 ? 1 : storedRound;
    t->opponentNames = opponents;
    tournaments.push_back(std::move(t));
}

int Tournaments::GetCurrentTournamentNum() {
    const int num = PlayerPrefs::GetInt(TOURNAMENT_CURRENT_NUM_KEY);
    // A restored or edited store may hold any number; every reader indexes the table with it.
    if (num < 0 || num >= NUM_TOURNAMENTS) {
        Log::Write("TOURNAMENT_CURRENT_NUM ", num, " is outside the table; using 0");
        return 0;
    }
    return num;
}

void Tournaments::SetCurrentTournamentNum(int num) {
    PlayerPrefsHelper::SetInt(TOURNAMENT_CURRENT_NUM_KEY, num, true);
}

// Numbers in the table use ready-made keys, which spares building a string for each lookup.
// Others, such as a prereq of -1, get a key made on the spot instead of an index outside the list.
int Tournaments::GetNumCompletions(int num) {
    if (num >= 0 && num < NUM_TOURNAMENTS)
        return PlayerPrefs::GetInt(Fixed().completedKeys[static_cast<size_t>(num)]);
    return PlayerPrefs::GetInt(Tournament::TOURNAMENT_COMPLETED_KEY + std::to_string(num));
}

bool Tournaments::TournamentIsCompleted(int num) { return GetNumCompletions(num) > 0; }

// Returns the raw stored value, so a tournament not yet played gives 0 where
// Tournament::GetCurrentRound gives 1. AddRecord makes the same conversion when it fills a record.
int Tournaments::GetCurrentRound(int num) {
    if (num >= 0 && num < NUM_TOURNAMENTS)
        return PlayerPrefs::GetInt(Fixed().currentRoundKeys[static_cast<size_t>(num)]);
    return PlayerPrefs::GetInt(Tournament::TOURNAMENT_CURRENT_ROUND_KEY + std::to_string(num));
}

// Reads the key that Tournament::SetReigningChamp writes, so a change shows without a rebuild.
bool Tournaments::IsReigningChamp(int num) {
    return PlayerPrefs::GetInt(Tournament::TOURNAMENT_REIGNING_CHAMP + std::to_string(num)) == 1;
}

}  // namespace corvana
