/*
 * Lets the user step through a roster player's skin, hair, brow and eye colours, and builds the
 * box that holds the buttons for it. The choices are kept here as four palette numbers, copied
 * from the card's player and previewed on its drawn figure; the player takes them over when they
 * are saved. In each number 0 stands for the player's own colour, so entry 0 of a palette is not
 * shown. A click steps a number through NextColor and recolours the figure at once, while the
 * swatches follow in Update. Without a player on the card a step does nothing.
 */
#include "screens/team/PlayerVisualCustomizer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "screens/menu/ScreenButton.h"
#include "screens/team/PlayerCard.h"
#include "screens/team/PlayerDetails.h"
#include "screens/team/PlayerFigure.h"
#include "sound/GameSounds.h"
#include "team/CharacterSprites.h"
#include "team/HeadVisual.h"
#include "team/Player.h"
#include "team/PlayerVisual.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {
// A number outside the palette, such as 9 with six colours, gives white instead of reading past
// the end.
Color At(const std::vector<Color>& palette, int k) {
    return k >= 0 && k < int(palette.size()) ? palette[size_t(k)] : Colors::White;
}
}  // namespace

void PlayerVisualCustomizer::Awake() { characterSprites = CharacterSprites::Find(gameObject().engine()); }

void PlayerVisualCustomizer::Start() { gameSounds = GameSounds::GetInstance(); }

// Switching the box on reads the player's stored numbers again, which drops steps left unsaved
// when it was closed.
void PlayerVisualCustomizer::OnEnable() { LoadFromPlayer(); }

void PlayerVisualCustomizer::Update() {
    PlayerDetails* card = playerDetails.Get();
    // The comparison is by address: a card refilled with the same Player object keeps the steps
    // made so far, while another player replaces them.
    if (card && card->GetPlayer().get() != loaded_) LoadFromPlayer();
    if (swatchesDirty_) {
        // One flag covers all steps of a frame, so the eight steps of Reset repaint the swatches
        // once.
        swatchesDirty_ = false;
        ShowSwatches();
    }
}

void PlayerVisualCustomizer::ShowSwatches() {
    PlayerDetails* card = playerDetails.Get();
    auto p = card ? card->GetPlayer() : nullptr;
    if (!p || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    // The order skin, hair, brows, eyes must match the rows in MakeCustomizeBox, which store their
    // swatches by the same index. The loop below runs over the swatches, so a fifth swatch would
    // need a fifth colour here.
    const Color colors[4] = {
        skinToneNum > 0 ? At(s.customSkinTones, skinToneNum) : p->GetDefaultSkinToneColor(s),
        hairColorNum > 0 ? At(s.customHairColors, hairColorNum) : p->GetDefaultHairColor(s),
        browsColorNum > 0 ? At(s.customHairColors, browsColorNum) : p->GetDefaultBrowsColor(s),
        eyesColorNum > 0 ? At(s.customEyesColors, eyesColorNum) : p->GetDefaultEyesColor(s)};
    for (size_t i = 0; i < swatches.size(); ++i)
        if (Image* img = swatches[i].Get()) img->color = colors[i];
}

void PlayerVisualCustomizer::LoadFromPlayer() {
    PlayerDetails* card = playerDetails.Get();
    auto p = card ? card->GetPlayer() : nullptr;
    // Stored before the null check, so that a card without a player is remembered too and Update
    // does not reload on every frame.
    loaded_ = p.get();
    if (!p) return;
    skinToneNum = p->GetSkinToneColorNum();
    hairColorNum = p->GetHairColorNum();
    browsColorNum = p->GetBrowsColorNum();
    eyesColorNum = p->GetEyesColorNum();
    ShowSwatches();
}

// Steps once round the palette, wrapping at both ends: with 6 colours, 5 forward gives 0 and 0
// back gives 5. An empty palette gives -1 on a step back, which the last line turns into 0. The
// result is not stored here; the caller has to do that.
int PlayerVisualCustomizer::NextColor(int colorNum, int size, bool goBack) {
    if (gameSounds) gameSounds->Play_select();
    // The swatches follow once the caller has stored the new number.
    swatchesDirty_ = true;
    int n = colorNum + (goBack ? -1 : 1);
    if (n < 0) n = size - 1;
    if (n >= size) n = 0;
    return n < 0 ? 0 : n;
}

void PlayerVisualCustomizer::NextSkinTone(bool goBack) {
    PlayerDetails* card = playerDetails.Get();
    auto p = card ? card->GetPlayer() : nullptr;
    if (!p || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    skinToneNum = NextColor(skinToneNum, int(s.customSkinTones.size()), goBack);
    const Color skin = skinToneNum > 0 ? At(s.customSkinTones, skinToneNum) : p->GetDefaultSkinToneColor(s);
    // A palette tone colours body and head alike, but the player's own head colour is looked up
    // separately from the body's.
    const Color head = skinToneNum > 0 ? skin : p->GetDefaultHeadColor(s);
    PlayerVisual* v = playerVisual.Get();
    // The number has already moved on, so without a figure the step still counts for the swatch
    // and for saving.
    if (!v) return;
    v->SetSkinTone(skin);
    if (HeadVisual* h = v->headVisual) {
        // The layer's current picture is handed back with the new colour, so the step changes the
        // tint and keeps the face.
        h->SetHead(h->Part(&HeadLayers::head, &HeadVisual::headUiImage).picture, head);
        h->SetFace(h->Part(&HeadLayers::face, &HeadVisual::faceUiImage).picture, head);
    }
}

void PlayerVisualCustomizer::NextHairColor(bool goBack) {
    PlayerDetails* card = playerDetails.Get();
    auto p = card ? card->GetPlayer() : nullptr;
    if (!p || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    hairColorNum = NextColor(hairColorNum, int(s.customHairColors.size()), goBack);
    const Color c = hairColorNum > 0 ? At(s.customHairColors, hairColorNum) : p->GetDefaultHairColor(s);
    if (PlayerVisual* v = playerVisual.Get(); v && v->headVisual) {
        HeadVisual& h = *v->headVisual;
        // Hair is drawn in two layers, behind and in front of the head; both need the same colour
        // or the hair would look split.
        h.SetHairBehind(h.Part(&HeadLayers::hairBehind, &HeadVisual::hairBehindUiImage).picture, c);
        h.SetHair(h.Part(&HeadLayers::hair, &HeadVisual::hairUiImage).picture, c);
    }
}

void PlayerVisualCustomizer::NextBrowsColor(bool goBack) {
    PlayerDetails* card = playerDetails.Get();
    auto p = card ? card->GetPlayer() : nullptr;
    if (!p || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    // Brows share the hair palette.
    browsColorNum = NextColor(browsColorNum, int(s.customHairColors.size()), goBack);
    const Color c = browsColorNum > 0 ? At(s.customHairColors, browsColorNum) : p->GetDefaultBrowsColor(s);
    if (PlayerVisual* v = playerVisual.Get(); v && v->headVisual)
        v->headVisual->SetBrows(v->headVisual->Part(&HeadLayers::brows, &HeadVisual::browsUiImage).picture, c);
}

void PlayerVisualCustomizer::NextEyesColor(bool goBack) {
    PlayerDetails* card = playerDetails.Get();
    auto p = card ? card->GetPlayer() : nullptr;
    if (!p || !characterSprites) return;
    const CharacterSprites& s = *characterSprites;
    eyesColorNum = NextColor(eyesColorNum, int(s.customEyesColors.size()), goBack);
    const Color c = eyesColorNum > 0 ? At(s.customEyesColors, eyesColorNum) : p->GetDefaultEyesColor(s);
    if (PlayerVisual* v = playerVisual.Get(); v && v->headVisual)
        v->headVisual->SetEyes(v->headVisual->Part(&HeadLayers::eyes, &HeadVisual::eyesUiImage).picture, c);
}

void PlayerVisualCustomizer::Randomize() { StartRoutine(RandomizeRoutine()); }

// Spins the colours as a short show, one step every 0.02 seconds, by calling the same steps as the
// buttons. The result is a preview like any other and still has to be saved.
Routine PlayerVisualCustomizer::RandomizeRoutine() {
    int total = 0;
    if (gameSounds) gameSounds->Play_tap_2();
    for (int r = Random::Range(0, 10); r > 0; --r) {
        co_await WaitForSeconds(0.02f);
        NextSkinTone(false);
        ++total;
    }
    for (int r = Random::Range(0, 10); r > 0; --r) {
        co_await WaitForSeconds(0.02f);
        NextHairColor(false);
        ++total;
    }
    for (int r = Random::Range(0, 10); r > 0; --r) {
        co_await WaitForSeconds(0.02f);
        NextBrowsColor(false);
        ++total;
    }
    // The eyes take what is left of 25 steps, which keeps the show near half a second: after 4, 7
    // and 3 steps they get 11. If the others already used 25 or more, this loop does not run.
    for (int r = 25 - total; r > 0; --r) {
        co_await WaitForSeconds(0.02f);
        NextEyesColor(false);
        ++total;
    }
}

void PlayerVisualCustomizer::Reset() {
    // Zeroing the numbers alone would leave the figure in its old colours, because the recolouring
    // happens inside the steps.
    skinToneNum = hairColorNum = browsColorNum = eyesColorNum = 0;
    // A step forward and back lands on 0 and redraws the player's own colour.
    NextSkinTone(false);
    NextSkinTone(true);
    NextHairColor(false);
    NextHairColor(true);
    NextBrowsColor(false);
    NextBrowsColor(true);
    NextEyesColor(false);
    NextEyesColor(true);
}

void PlayerVisualCustomizer::SaveChanges() {
    PlayerDetails* card = playerDetails.Get();
    // All four numbers are written together; a 0 among them stores the choice of the player's own
    // colour.
    if (auto p = card ? card->GetPlayer() : nullptr) p->SaveCustomColors(skinToneNum, hairColorNum, browsColorNum, eyesColorNum);
}

// The click handlers refer to the box and its customizer, not to the local parts struct, so they
// keep working after the return. The buttons sit under the box and rely on it for as long as they
// exist.
CustomizeBoxParts MakeCustomizeBox(Engine& engine, GameObject& parent) {
    using namespace theme;
    CustomizeBoxParts parts;
    GameObject& root = CreateUiObject(engine, "CustomizePlayerBox", &parent);
    root.AddComponent<Image>().color = kScrim;
    parts.box = &root;
    Image& panel = Panel(engine, root, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {1640, 880});
    GameObject& p = panel.gameObject();

    PlayerCardParts cardParts;
    cardParts.stars = cardParts.stats = cardParts.buttons = false;
    PlayerDetails& card = MakePlayerCard(engine, p, "CustomizeCard", {560, 640}, cardParts);
    // Positions give the centre, so each sum is a margin plus half the size: 40 + 280 for a width
    // of 560.
    Place(card.gameObject(), {0, 1}, {40 + 280, -40 - 320}, {560, 640});
    card.autoShowCorrectPlayer = false;
    parts.card = &card;
    ThemedButton dress = PrimaryButton(engine, p, "DressButton", "更换装备", {400, 120});
    Place(*dress.object, {0, 0}, {40 + 280, 100}, {400, 120});
    auto& toScreen = dress.object->AddComponent<ScreenButton>();
    toScreen.screenType = TabChanger::screenEnum::Customize;
    toScreen.backActionType = TabChanger::backAction::CurrentTab;
    BindClick(*dress.button, [&root, &toScreen] {
        // The box closes without saving, so colour steps not yet saved are not written to the
        // player.
        root.SetActive(false);
        toScreen.OnClick();
    });

    Text& heading = Label(engine, p, "Heading", "定制球员", TextSize::Title);
    Place(heading.gameObject(), {0, 1}, {640, -80}, {640, 80}, {0, 0.5f});
    heading.alignment = TextAnchor::MiddleLeft;
    parts.heading = &heading;

    auto& customizer = root.AddComponent<PlayerVisualCustomizer>();
    customizer.playerDetails = &card;
    // Without a drawn figure the customizer has nothing to recolour, but numbers, swatches and
    // saving still work.
    if (PlayerFigure* f = card.playerVisual.Get()) customizer.playerVisual = f->visual;
    parts.customizer = &customizer;

    struct Row { const char* label; void (PlayerVisualCustomizer::*step)(bool); };
    const Row rows[] = {{"肤色", &PlayerVisualCustomizer::NextSkinTone},
                        {"发色", &PlayerVisualCustomizer::NextHairColor},
                        {"眉毛", &PlayerVisualCustomizer::NextBrowsColor},
                        {"眼睛", &PlayerVisualCustomizer::NextEyesColor}};
    const char* names[] = {"SkinTone", "HairColor", "BrowsColor", "EyesColor"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 130 apart, from -255 to -645. The last swatch ends 705 below the panel's top,
        // just clear of the bottom buttons, which begin at 720.
        const float y = -255 - i * 130.f;
        Text& label = Label(engine, p, std::string(names[i]) + "Label", rows[i].label, TextSize::Heading);
        Place(label.gameObject(), {0, 1}, {640, y}, {180, 120}, {0, 0.5f});
        label.alignment = TextAnchor::MiddleLeft;
        for (int dir = 0; dir < 2; ++dir) {
            const bool back = dir == 0;
            ThemedButton b = SecondaryButton(engine, p, std::string(back ? "Prev" : "Next") + names[i], "", {240, 110});
            // The 240 wide buttons span 840 to 1080 and 1280 to 1520, leaving 40 on either side of
            // the swatch between them.
            Place(*b.object, {0, 1}, {back ? 960.f : 1400.f, y}, {240, 110});
            Image& arrow = IconImage(engine, *b.object, "Arrow", Icon::Back, 64);
            Place(arrow.gameObject(), {0.5f, 0.5f}, {0, 4}, {64, 64});
            if (!back) arrow.transform().SetLocalRotation(180);
            auto step = rows[i].step;
            // The step and its direction are copied because they are locals of the loop; the
            // customizer is a component that outlives it.
            BindClick(*b.button, [&customizer, step, back] { (customizer.*step)(back); });
        }
        GameObject& swatch = CreateUiObject(engine, std::string(names[i]) + "Swatch", &p);
        Place(swatch, {0, 1}, {1180, y}, {120, 120});
        Image& sw = swatch.AddComponent<Image>();
        sw.raycastTarget = false;
        sw.draw = [&sw](Painter& pt, const Rect& r, Color c) {
            pt.FillCircle(r.center(), r.h * 0.42f, Color{0, 0, 0, 0.35f * c.a});
            // The disc takes the image's own colour, the one ShowSwatches sets, while the shadow
            // and ring follow just the alpha passed in.
            pt.FillCircle(r.center() + Vec2{0, 3}, r.h * 0.38f, sw.color);
            pt.StrokeCircle(r.center() + Vec2{0, 3}, r.h * 0.38f, Color{1, 1, 1, 0.8f * c.a}, 4);
        };
        customizer.swatches[size_t(i)] = &sw;
    }
    ThemedButton random = SecondaryButton(engine, p, "RandomizeButton", "随机", {260, 120});
    Place(*random.object, {0, 0}, {640 + 130, 100}, {260, 120});
    BindClick(*random.button, [&customizer] { customizer.Randomize(); });
    ThemedButton reset = SecondaryButton(engine, p, "ResetButton", "重置", {260, 120});
    Place(*reset.object, {0, 0}, {640 + 130 + 290, 100}, {260, 120});
    BindClick(*reset.button, [&customizer] { customizer.Reset(); });
    ThemedButton save = PrimaryButton(engine, p, "SaveButton", "保存", {300, 120});
    // Centred at 1370 and 300 wide, the button ends at 1520, in line with the arrow buttons above.
    Place(*save.object, {0, 0}, {640 + 130 + 600, 100}, {300, 120});
    BindClick(*save.button, [&customizer, &root] {
        customizer.SaveChanges();
        root.SetActive(false);
    });
    ThemedButton close = SecondaryButton(engine, p, "CloseCustomizeBox", "关闭", {220, 100});
    Place(*close.object, {1, 1}, {-40 - 110, -36 - 50}, {220, 100});
    BindClick(*close.button, [&root] { root.SetActive(false); });
    // The box starts hidden; activating it later loads the player through OnEnable.
    root.SetActive(false);
    return parts;
}

}  // namespace corvana
