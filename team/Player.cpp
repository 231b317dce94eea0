/*
 * Works out a roster player's ownership, stats and face colours from fixed fields plus values in
 * the preference store. Store keys are built from playerPrefNum, while num indexes the colour
 * tables and the active slot, so the two numbers are not interchangeable. Upgrade levels feed the
 * stats, and reading a level can itself write to the store, because a finished timed upgrade is
 * completed by the next read. Colour getters try the stored choice first and fall back to the set
 * chosen by PickSet.
 */
#include "team/Player.h"

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"
#include "team/CharacterSprites.h"
#include "team/Players.h"
#include "state/SessionClock.h"

namespace corvana {

namespace {

// The stored colour numbers come from the customiser, which keeps them within
// the palettes; a save that says otherwise falls back to the default colour.
const Color* PaletteEntry(const std::vector<Color>& palette, int n) {
    if (n < 0 || n >= static_cast<int>(palette.size())) return nullptr;
    return &palette[n];
}

Color DefaultEntry(const std::vector<Color>& set, int num, const char* what) {
    if (const Color* c = PaletteEntry(set, num)) return *c;
    Log::Write("Player default ", what, " colour ", num, " is missing from the look tables");
    return Colors::White;
}

// Filled by position in the getters below. The six members have the same type, so a swapped pair
// would still compile and quietly give players another set's colours.
struct SetRefs {
    const std::vector<Color>& p2Female;
    const std::vector<Color>& p2;
    const std::vector<Color>& backupFemale;
    const std::vector<Color>& backup;
    const std::vector<Color>& starterFemale;
    const std::vector<Color>& starter;
};

// isP2 is tested before isBackup: a look-only record always uses the opponent sets.
const std::vector<Color>& PickSet(const Player& p, const SetRefs& s) {
    if (p.isP2) return p.isFemale ? s.p2Female : s.p2;
    if (p.isBackup) return p.isFemale ? s.backupFemale : s.backup;
    return p.isFemale ? s.starterFemale : s.starter;
}

// A stored number outside its palette (only an edited save holds one) draws
// the default colour.
const Color* CustomEntry(const std::vector<Color>& palette, int n, int playerPrefNum, const char* what) {
    // Zero means the player has no custom colour, so it returns without a log line, and palette
    // entry 0 cannot be chosen.
    if (n == 0) return nullptr;
    if (const Color* c = PaletteEntry(palette, n)) return c;
    Log::Write("Player ", playerPrefNum, ": ", what, " colour ", n, " is outside its palette; using the default");
    return nullptr;
}

// Extra points on top of the level itself: levels 1 to 5 add 1, 1, 2, 3 and 5, for total gains of
// 2, 3, 5, 7 and 10.
int UpgradeBonus(int level) {
    if (level <= 0) return 0;
    if (level <= 2) return 1;
    if (level == 3) return 2;
    if (level == 4) return 3;
    return 5;
}

}  // namespace

// With playerPrefNum 7 the jump level is stored under "PLAYER_JUMP_7" and its timer under
// "PLAYER_JUMP_7_UPGRADE_TS".
std::string Player::Key(const char* prefix) const { return prefix + std::to_string(playerPrefNum); }

int Player::CurrentTimestamp() const { return sessionVars ? sessionVars->CurrentTimestamp() : -1; }

bool Player::IsOwned() {
    const bool got = PlayerPrefs::GetInt(Key(PLAYER_OWNED_KEY)) == 1 || goldPrice == FREE_BACKUP_PRICE;
    // The sold flag overrides both ways of owning, so even the free backup is gone once sold.
    return got && PlayerPrefs::GetInt(Key(PLAYER_SOLD_KEY)) == 0;
}

std::string Player::GetUpgradeKey(int num) const {
    switch (num) {
        case 0: return Key(UPGRADE_SPEED_KEY);
        case 1: return Key(UPGRADE_JUMP_KEY);
        case 2: return Key(UPGRADE_SHOOTING_KEY);
        case 3: return Key(UPGRADE_DEFENSE_KEY);
        default: return {};
    }
}

// Nothing runs when a wait ends; the next call here raises the level and clears the stamp. The
// wait must be strictly exceeded: a stamp of 1000 with a length of 60 is still running at 1060 and
// completes at 1061. Without a clock the time is -1 and no upgrade completes.
int Player::GetUpgradeLevelByNum(int num) {
    const std::string key = GetUpgradeKey(num);
    if (key.empty()) return 0;
    const std::string tsKey = key + UPGRADE_TIMESTAMP_KEYTAG;
    const int level = PlayerPrefs::GetInt(key);
    const int ts = PlayerPrefs::GetInt(tsKey);
    const int now = CurrentTimestamp();
    // Widened so a corrupt stamp near the int limit cannot wrap round.
    if (ts >= 1 && now >= 0 && static_cast<long long>(ts) + Players::GetUpgradeLength(level) < now) {
        PlayerPrefsHelper::SetInt(key, level + 1, true);
        // Clearing the stamp along with the raise keeps the next read from adding the level again.
        PlayerPrefsHelper::SetInt(tsKey, 0, true);
        return level + 1;
    }
    return level;
}

bool Player::IsStatBeingUpgraded(int num) { return GetStatUpgradeTimeStampByNum(num) > 0; }

// Reads the raw stamp and completes nothing, so an upgrade whose wait is over still counts as
// running until GetUpgradeLevelByNum is called.
int Player::GetStatUpgradeTimeStampByNum(int num) {
    const std::string key = GetUpgradeKey(num);
    if (key.empty()) return 0;
    return PlayerPrefs::GetInt(key + UPGRADE_TIMESTAMP_KEYTAG);
}

void Player::BuyStatUpgradeByNum(int num, bool instant, bool instantComplete) {
    const std::string key = GetUpgradeKey(num);
    if (key.empty()) {
        Log::Write("Player.BuyStatUpgradeByNum(", num, "): no such upgrade type");
        return;
    }
    const std::string tsKey = key + UPGRADE_TIMESTAMP_KEYTAG;
    // This read also completes an upgrade whose wait has passed. It has to come before the new
    // stamp is written, which would otherwise replace the old one and lose that level.
    const int level = GetUpgradeLevelByNum(num);
    if (instant || instantComplete) {
        PlayerPrefsHelper::SetInt(key, level + 1, true);
        PlayerPrefsHelper::SetInt(tsKey, 0, true);
        return;
    }
    // A stamp of 0 means "none running": a purchase made before the clock is
    // known is stamped 1 so the paid upgrade is kept and completes once it is.
    int now = CurrentTimestamp();
    if (now < 1) {
        Log::Write("Player.BuyStatUpgradeByNum(", num, "): game clock not known (", now, "), stamped 1");
        now = 1;
    }
    PlayerPrefsHelper::SetInt(tsKey, now, true);
}

float Player::GetStatByNum(int num) {
    // The base is cut to a whole number before the upgrades are added: a speed of 10.8 at level 3
    // gives 10 + 3 + 2 = 15.
    const auto withUpgrades = [&](float base, int type) {
        const int level = GetUpgradeLevelByNum(type);
        return static_cast<float>(static_cast<int>(base) + level + UpgradeBonus(level));
    };
    switch (num) {
        case Players::SIZE: return static_cast<float>(static_cast<int>(size));
        case Players::SPEED: return withUpgrades(speed, 0);
        case Players::JUMP: return withUpgrades(jump, 1);
        case Players::SHOOTING: return withUpgrades(shooting, 2);
        case Players::DEFENSE: return withUpgrades(defense, 3);
        default: return 0;
    }
}

// The 10 is the full gain at level 5, five levels plus a bonus of 5. The base keeps its fraction
// here, unlike in GetStatByNum.
float Player::GetMaxStatByNum(int num) {
    switch (num) {
        case Players::SIZE: return size;
        case Players::SPEED: return speed + 10;
        case Players::JUMP: return jump + 10;
        case Players::SHOOTING: return shooting + 10;
        case Players::DEFENSE: return defense + 10;
        default: return 0;
    }
}

float Player::GetStarValue() {
    const float a = (size + speed + jump + shooting + defense) / 40.f;
    const float f = a - std::floor(a);
    // Half to even: exactly 4.5 gives 4.
    const float rounded = static_cast<float>(RoundHalfEven(a));
    // Base totals of 172, 164 and 184 give 4.3, 4.1 and 4.6, which become 4.5, 4 and 5 stars.
    return (f > 0.12f && f < 0.5f) ? rounded + 0.5f : rounded;
}

float Player::GetStatTotal() {
    float total = 0;
    // The loop needs the stat numbers from SIZE to DEFENSE to be consecutive. Through GetStatByNum
    // it may also complete waiting upgrades.
    for (int stat = Players::SIZE; stat <= Players::DEFENSE; ++stat) total += GetStatByNum(stat);
    return total;
}

// The 40 is 10 for each of the four stats that can be upgraded; size cannot.
float Player::GetStatMaxTotal() { return size + speed + jump + shooting + defense + 40; }

void Player::Buy() {
    PlayerPrefsHelper::SetInt(Key(PLAYER_OWNED_KEY), 1, true);
    // Clearing the sold flag is what lets a player who was sold be bought back, since IsOwned
    // refuses while it is set.
    PlayerPrefsHelper::SetInt(Key(PLAYER_SOLD_KEY), 0, true);
    if (isBackup)
        Players::SetActiveBackupNum(isFemale, num);
    else
        Players::SetActiveStarterNum(isFemale, num);
}

// The owned flag, upgrades and colours stay in the store, so they apply again after a later Buy.
void Player::Sell() { PlayerPrefsHelper::SetInt(Key(PLAYER_SOLD_KEY), 1, true); }

void Player::SetPlayerPrefNum(int prefNum) { playerPrefNum = prefNum; }

std::string Player::CleanName(const std::string& name) {
    // Keeps whole, printable UTF-8 characters only, up to the cap.
    std::string out;
    int kept = 0;
    for (size_t i = 0; i < name.size() && kept < MAX_NAME_CHARACTERS;) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The lead byte's top bits give a length of 1 to 4; a stray continuation byte gives 0 and
        // is rejected.
        const int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + static_cast<size_t>(len) <= name.size();
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(name[i + static_cast<size_t>(k)]);
            ok = (cc >> 6) == 0x2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and control characters are dropped.
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C3 A9 decode to 0xE9 and pass, while C0 80 decodes to 0, below the two-byte
        // minimum of 0x80, and is dropped.
        ok = ok && cp >= kMin[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && cp >= 0x20 && cp != 0x7F;
        if (ok) {
            out.append(name, i, static_cast<size_t>(len));
            ++kept;
            i += static_cast<size_t>(len);
        } else {
            // Skips one byte only, so a good character right after a broken one is still found.
            ++i;
        }
    }
    return out;
}

void Player::SetName(const std::string& typed) {
    // The name becomes part of a preference key ("_event" counts): kept short and well formed.
    const std::string name = CleanName(typed);
    fullName = name;
    PlayerPrefsHelper::SetString(fullNameKey, name, true);
    // Set after the store write and before the refresh, so a card that re-reads its name when
    // shown again finds the new one.
    playerNamesMayHaveChanged = true;
    RefreshScreens();
}

void Player::RefreshScreens() {
    if (!Engine::HasCurrent()) return;
    for (const char* screen : {"Screen_Players", "Screen_Upgrade"}) {
        if (GameObject* obj = Engine::Current().Find(screen)) {
            obj->SetActive(false);
            obj->SetActive(true);
        }
    }
}

int Player::GetSkinToneColorNum() { return PlayerPrefs::GetInt(Key(PLAYER_COLOR_SKIN_KEY)); }
int Player::GetHairColorNum() { return PlayerPrefs::GetInt(Key(PLAYER_COLOR_HAIR_KEY)); }
int Player::GetBrowsColorNum() { return PlayerPrefs::GetInt(Key(PLAYER_COLOR_BROWS_KEY)); }
int Player::GetEyesColorNum() { return PlayerPrefs::GetInt(Key(PLAYER_COLOR_EYES_KEY)); }

Color Player::GetDefaultSkinToneColor(const CharacterSprites& s) {
    const SetRefs sets{s.p2SkinTonesFemale,       s.p2SkinTones,       s.p1BackupSkinTonesFemale,
                       s.p1BackupSkinTones,       s.p1SkinTonesFemale, s.p1SkinTones};
    return DefaultEntry(PickSet(*this, sets), num, "skin");
}

Color Player::GetDefaultHeadColor(const CharacterSprites& s) {
    const SetRefs sets{s.p2FemaleHeadColors, s.p2HeadColors,       s.p1BackupFemaleHeadColors,
                       s.p1BackupHeadColors, s.p1FemaleHeadColors, s.p1HeadColors};
    return DefaultEntry(PickSet(*this, sets), num, "head");
}

Color Player::GetDefaultHairColor(const CharacterSprites& s) {
    const SetRefs sets{s.p2FemaleHairColors, s.p2HairColors,       s.p1BackupFemaleHairColors,
                       s.p1BackupHairColors, s.p1FemaleHairColors, s.p1HairColors};
    return DefaultEntry(PickSet(*this, sets), num, "hair");
}

Color Player::GetDefaultBrowsColor(const CharacterSprites& s) {
    const SetRefs sets{s.p2FemaleBrowsColors, s.p2BrowsColors,       s.p1BackupFemaleBrowsColors,
                       s.p1BackupBrowsColors, s.p1FemaleBrowsColors, s.p1BrowsColors};
    return DefaultEntry(PickSet(*this, sets), num, "brows");
}

Color Player::GetDefaultEyesColor(const CharacterSprites& s) {
    const SetRefs sets{s.p2FemaleEyesColors, s.p2EyesColors,       s.p1BackupFemaleEyesColors,
                       s.p1BackupEyesColors, s.p1FemaleEyesColors, s.p1EyesColors};
    return DefaultEntry(PickSet(*this, sets), num, "eyes");
}

Color Player::GetSkinToneColor(const CharacterSprites& s) {
    // A look-only record passes 0, so the store is not read and its default colour is used.
    if (const Color* c = CustomEntry(s.customSkinTones, isP2 ? 0 : GetSkinToneColorNum(), playerPrefNum, "skin")) return *c;
    return GetDefaultSkinToneColor(s);
}

Color Player::GetHeadColor(const CharacterSprites& s) {
    // The head follows a custom skin tone.
    if (const Color* c = CustomEntry(s.customSkinTones, isP2 ? 0 : GetSkinToneColorNum(), playerPrefNum, "head")) return *c;
    return GetDefaultHeadColor(s);
}

Color Player::GetHairColor(const CharacterSprites& s) {
    if (const Color* c = CustomEntry(s.customHairColors, isP2 ? 0 : GetHairColorNum(), playerPrefNum, "hair")) return *c;
    return GetDefaultHairColor(s);
}

Color Player::GetBrowsColor(const CharacterSprites& s) {
    // Brows share the hair palette.
    if (const Color* c = CustomEntry(s.customHairColors, isP2 ? 0 : GetBrowsColorNum(), playerPrefNum, "brows")) return *c;
    return GetDefaultBrowsColor(s);
}

Color Player::GetEyesColor(const CharacterSprites& s) {
    if (const Color* c = CustomEntry(s.customEyesColors, isP2 ? 0 : GetEyesColorNum(), playerPrefNum, "eyes")) return *c;
    return GetDefaultEyesColor(s);
}

// A 0 brings back the default colour. Numbers are not range-checked here, because CustomEntry does
// that on each read; the skin number also colours the head.
void Player::SaveCustomColors(int skin, int hair, int brows, int eyes) {
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_SKIN_KEY), skin, true);
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_HAIR_KEY), hair, true);
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_BROWS_KEY), brows, true);
    PlayerPrefsHelper::SetInt(Key(PLAYER_COLOR_EYES_KEY), eyes, true);
    RefreshScreens();
}

}  // namespace corvana
