/*
 * Puts one line of advice at a time into a text box and bobs the arrows that point at things. On a
 * pause or loading screen, enabling the box rolls a tip number and pages through the built-in list
 * from there. In other boxes, enabling plays a short pop and the caller picks the text through a
 * setter. Paging and setters both end in Write, which does nothing while no text object is
 * attached.
 */
#include "match/GameHintMsg.h"

#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"

namespace corvana {

const std::array<const char*, GameHintMsg::kNumHints>& GameHintMsg::Hints() {
    static const std::array<const char*, kNumHints> hints{
        "当你的体力值很低时，你的移速会降低甚至会失去投篮机会",
        "如果身体含水量过低，球员体力值将不会自动恢复",
        "当篮球开始闪烁时，你就可以开始抢球",
        "升级球员的防守能力，对手就无法轻松突破上篮",
        "当对手准备投篮时你不能抢球",
        "赢得3次同一锦标赛将获得奖杯！ ",
        "红色弧线后可投3分球",
        "手中无球时，静止不动会自动恢复体力",
        "快速点击跳跃投球时，会做出投篮假动作",
        "如果对手的体力值降为红色，而你体力充足时，可以冲向对手抢球",
        "对手体力值较低时更容易突破",
        "在跳跃最高点松手最容易进球",
        "在远处开始助跑完成灌篮",
        "每天要记得领取免费黄金",
        "你需要充足的体力进行抢球",
        "赢得3次同一锦标赛的冠军可以获得一袋装备",
        "在篮框下跳跃防守，阻挡对手的扣篮进球",
        "对手体力降为红色时可以抢球",
        "尽可能维持充足的体力",
        "跳跃需要消耗很多体力",
        "你需要随时保持充足体力",
        "突破防守需要消耗很多体力",
        "运球前你可以向前做试探性迈步，这就是试探步",
        "重新参加锦标赛将面对更加强力的对手。",
        "按后退再按前进，你就可以使用交叉步快速过人",
        "使用假投篮和试探步迷惑对手 ",
    };
    return hints;
}

void GameHintMsg::Awake() { gameSounds = GameSounds::GetInstance(); }

int GameHintMsg::Roll(int a, int b) const { return roll ? roll(a, b) : Random::Range(a, b); }

void GameHintMsg::OnEnable() {
    if (isPauseScreen || isLoadScreen) {
        // NextHint steps on before it writes, so the first tip shown is the one after the roll: 0
        // shows tip 1, while 25 becomes 26 and wraps to tip 0.
        currentHintNum = Roll(0, kNumHints);
        NextHint(false);
        return;
    }
    StartRoutine(Grow());
}

Routine GameHintMsg::Grow() {
    Tween::Scale(gameObject(), {1.05f, 1.05f}, 0.16f, Ease::OutExpo).SetUnscaled();
    co_await WaitForSeconds(0.14f);
    Tween::Scale(gameObject(), {1, 1}, 0.16f, Ease::InExpo).SetUnscaled();
}

void GameHintMsg::NextHint(bool goBack) {
    // Loading screens page silently; on a pause screen the sound also plays when OnEnable shows
    // the first tip.
    if (!isLoadScreen && gameSounds) gameSounds->Play_select();
    currentHintNum += goBack ? -1 : 1;
    if (currentHintNum < 0) currentHintNum = kNumHints - 1;
    if (currentHintNum >= kNumHints) currentHintNum = 0;
    Write(Hints()[currentHintNum]);
}

void GameHintMsg::Write(const char* text) {
    if (Text* t = msg_test.Get()) t->SetText(text);
}

const std::string& GameHintMsg::Shown() const {
    // The result is returned by reference, so the fallback has to outlive the call.
    static const std::string none;
    Text* t = msg_test.Get();
    return t ? t->text : none;
}

void GameHintMsg::Fatigued() { Write("当你的体力值很低时，你的移速会降低甚至会失去投篮机会"); }
void GameHintMsg::NeedBallForTimeout() { Write("只有篮球在你手中时才可以申请暂停调整"); }
void GameHintMsg::NoTimeoutsLeft() { Write("三次暂停机会已用完"); }
void GameHintMsg::FirstHalftime() { Write("替换存档"); }
void GameHintMsg::Dehydrated() { Write("如果身体含水量过低，球员体力值将不会自动恢复"); }
void GameHintMsg::Grip() { Write("防滑喷雾可以再整个游戏提升速度"); }
void GameHintMsg::Chalk() { Write("战术粉笔可以为整个游戏提高投球能力!  "); }
void GameHintMsg::Protein() { Write("能量棒可以帮助你恢复35%的体力! "); }
void GameHintMsg::Threes() { Write("红色弧线后可投3分球"); }
void GameHintMsg::HoldDownShootLonger() { Write("长按右侧按键跳跃投球"); }

void GameHintMsg::DontSwipe() {
    // Splits 0..99 almost evenly: 66 to 99 gives the first text (34 values), 33 to 65 the second
    // and 0 to 32 the third (33 each).
    int r = Roll(0, 100);
    if (r > 65)
        Write("滑动或轻点跳跃键无法投篮（长按投篮）");
    else if (r >= 33)
        Write("长按右侧按键跳跃投球");
    else
        Write("在同一位置点击和释放跳跃按钮");
}

void GameHintMsg::EnergyRecovery() { Write("手中无球时，静止不动会自动恢复体力"); }
void GameHintMsg::Layup() { Write("运球到篮筐下\n尝试三步上篮"); }
void GameHintMsg::PumpFake() { Write("快速点击跳跃投球时，会做出投篮假动作"); }
void GameHintMsg::Stealing() { Write("如果对手的体力值降为红色，而你体力充足时，可以冲向对手抢球"); }
void GameHintMsg::Stealing2() { Write("当篮球开始闪烁时，你就可以开始抢球"); }
void GameHintMsg::DoubleDribble() { Write(" 无法移动 您已停止运球\n禁止二次运球"); }

// ---------------------------------------------------------------- HintArrow

void HintArrow::Start() {
    rest_ = transform().localPosition();
    started_ = true;
    StartBob();
}

void HintArrow::OnEnable() {
    // Until Start has read the arrow's place, rest_ is zero, and bobbing from it would snap the
    // arrow to its parent's origin.
    if (started_) StartBob();
}

void HintArrow::OnDisable() {
    if (!started_) return;
    Tween::Kill(gameObject());
    transform().SetLocalPosition(rest_);
}

void HintArrow::StartBob() {
    // Dropping the old tween and returning to rest_ first keeps restarts from stacking or
    // drifting, so the far end stays at rest_ + bob.
    Tween::Kill(gameObject());
    transform().SetLocalPosition(rest_);
    Tween::MoveLocal(gameObject(), rest_ + bob, 0.5f, Ease::InOutSine).SetLoops(-1, LoopType::PingPong).SetUnscaled();
}

}  // namespace corvana
