/*
 * Drives interface widgets through frames and queued input, and checks both their state and the
 * commands drawn. Boxes are placed from the top-left corner, but input points and drawn rectangles
 * count y from the bottom of the 1280-pixel screen, so a box's centre 150 down is clicked at 1130.
 * Hits are decided against the last drawn frame, which is why a frame runs after a scene is built
 * and before the first click. Each button made by the helper logs its name in one shared list, so
 * the order of names is the order of clicks.
 */
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "render/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using merrowin::test::UIFixture;
using ::testing::ElementsAre;

namespace {

class UIWidgetTest : public UIFixture {
protected:
    // A button with a background image, placed by its top-left corner.
    Button& AButton(const std::string& name, glm::vec2 topLeft, glm::vec2 size,
                    RectTransform* parent = nullptr) {
        RectTransform& rect = Box(name, topLeft, size, parent);
        auto& image = rect.GetGameObject().AddComponent<Image>();
        auto& button = rect.GetGameObject().AddComponent<Button>();
        button.SetTargetGraphic(&image);
        // The name is copied into the handler because the handler outlives this call; AddTo ties
        // the subscription to the button.
        button.OnClick().Subscribe([this, name](const Unit&) { clicks.push_back(name); }).AddTo(button);
        return button;
    }
    // The pointers lead into the recorded frame, so they are fetched again after each
    // engine.Frame().
    std::vector<const draw::Image*> Images() const {
        std::vector<const draw::Image*> images;
        for (const auto& command : backend.LastFrame().Commands())
            if (const auto* image = std::get_if<draw::Image>(&command)) images.push_back(image);
        return images;
    }
    std::vector<const draw::Text*> Texts() const {
        std::vector<const draw::Text*> texts;
        for (const auto& command : backend.LastFrame().Commands())
            if (const auto* text = std::get_if<draw::Text>(&command)) texts.push_back(text);
        return texts;
    }

    std::vector<std::string> clicks;
};

} // namespace

TEST_F(UIWidgetTest, AButtonShowsItsPressAndEmitsItsClickOnlyWhileInteractable) {
    Button& button = AButton("btnOk", {100, 100}, {200, 100});
    button.SetPressedColor({0.5f, 0.5f, 0.5f, 1});
    button.SetDisabledColor({1, 1, 1, 0.5f});
    button.SetPressScale(0.9f);
    Image& image = *button.GetGameObject().GetComponent<Image>();
    engine.Frame();

    // Press and release go to separate frames here, because Click would finish both in one and the
    // pressed look could not be observed.
    engine.GetInput().PushDown(PointerInput::MOUSE_POINTER_ID, {200, 1130});
    engine.Frame();
    EXPECT_EQ(image.StateTint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 0.9f);
    engine.GetInput().PushUp(PointerInput::MOUSE_POINTER_ID, {200, 1130});
    engine.Frame();
    EXPECT_EQ(image.StateTint(), (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1);
    EXPECT_THAT(clicks, ElementsAre("btnOk"));

    button.SetInteractable(false);
    EXPECT_EQ(image.StateTint(), (Color{1, 1, 1, 0.5f}));
    Click({200, 1130});
    EXPECT_THAT(clicks, ElementsAre("btnOk")) << "a disabled button swallows the tap";

    button.SetInteractable(true);
    // The group sits on the root canvas, above the button, and overrides the button's own flag,
    // which is true again.
    auto& group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Click({200, 1130});
    EXPECT_THAT(clicks, ElementsAre("btnOk")) << "a group that is not interactable disables it";
    EXPECT_EQ(button.CurrentState(), Selectable::State::Disabled);
    group.SetInteractable(true);
    Click({200, 1130});
    EXPECT_THAT(clicks, ElementsAre("btnOk", "btnOk"));
}

TEST_F(UIWidgetTest, ATapOnALabelGoesToItsButtonAndTheTopmostGraphicTakesIt) {
    Button& back = AButton("back", {0, 0}, {720, 1280});
    Button& front = AButton("front", {100, 100}, {200, 100});
    // The label has no click handler of its own, so a tap on it climbs to the button above it in
    // the tree.
    RectTransform& label = Node("label", RectTransform::Of(front.GetTransform()));
    label.GetGameObject().AddComponent<FontText>("OK");
    (void)back;
    engine.Frame();
    Click({200, 1130});
    Click({600, 200});
    EXPECT_THAT(clicks, ElementsAre("front", "back"));
}

TEST_F(UIWidgetTest, AMaskedChildOutsideItsMaskNeitherDrawsNorTakesTaps) {
    // The mask spans 100 to 300 across and 980 to 1180 up. "outside" starts at x = 400, and
    // "halfway" runs from 250 to 350, so only its part up to 300 can be seen or tapped.
    RectTransform& viewport = Box("viewport", {100, 100}, {200, 200});
    viewport.GetGameObject().AddComponent<RectMask>();
    AButton("inside", {0, 0}, {100, 100}, &viewport);
    AButton("outside", {300, 0}, {100, 100}, &viewport);
    AButton("halfway", {150, 150}, {100, 100}, &viewport);
    engine.Frame();

    const auto images = Images();
    ASSERT_EQ(images.size(), 2u) << "the one wholly outside is not drawn";
    Click({450, 1130}); // on "outside"
    Click({150, 1130}); // on "inside"
    Click({280, 1000}); // on "halfway", inside the mask
    Click({320, 1000}); // on "halfway", outside the mask
    EXPECT_THAT(clicks, ElementsAre("inside", "halfway"));
    const auto& commands = backend.LastFrame().Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_TRUE(std::holds_alternative<draw::PushClip>(commands.front()));
    EXPECT_EQ(std::get<draw::PushClip>(commands.front()).rect, (Rect{100, 980, 200, 200}));
}

TEST_F(UIWidgetTest, ACanvasGroupFadesItsSubtreeAndWithoutBlockingLetsTapsThrough) {
    AButton("below", {0, 0}, {720, 1280});
    RectTransform& window = Box("window", {0, 0}, {720, 1280});
    Image& cover = window.GetGameObject().AddComponent<Image>();
    cover.SetColor({1, 1, 1, 0.5f});
    auto& group = window.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    engine.Frame();
    ASSERT_EQ(Images().size(), 2u);
    // The image's own alpha times the group's: 0.5 x 0.5 = 0.25. The window was made second and so
    // is drawn second.
    EXPECT_FLOAT_EQ(Images()[1]->tint.a, 0.25f);
    Click({360, 640});
    EXPECT_TRUE(clicks.empty()) << "the window above takes the tap";

    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    engine.Frame();
    Click({360, 640});
    EXPECT_THAT(clicks, ElementsAre("below"));
}

TEST_F(UIWidgetTest, TogglesInAGroupKeepOneOn) {
    RectTransform& tabs = Box("tabs", {0, 0}, {300, 100});
    auto& group = tabs.GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = Box("tab" + std::to_string(i), {100.0f * i, 0}, {100, 100}, &tabs);
        rect.GetGameObject().AddComponent<Image>();
        RectTransform& check = Node("check", &rect);
        auto& mark = check.GetGameObject().AddComponent<Image>();
        auto& toggle = rect.GetGameObject().AddComponent<Toggle>();
        toggle.SetGraphic(&mark);
        // The starting states are set before the toggle joins the group and before its handler is
        // subscribed, so setting up leaves no entry in changes.
        toggle.SetIsOn(i == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged()
            .Subscribe(
                [&changes, i](const bool& on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); })
            .AddTo(toggle);
        toggles.push_back(&toggle);
    }
    engine.Frame();
    Click({150, 1230});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->GetGraphic()->Enabled());
    EXPECT_TRUE(toggles[1]->GetGraphic()->Enabled());
    Click({150, 1230});
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
    EXPECT_THAT(changes, ElementsAre("0-", "1+")) << "the one going off tells first";

    // With switching off allowed, the same tap that did nothing before now turns the last toggle
    // off.
    group.SetAllowSwitchOff(true);
    Click({150, 1230});
    EXPECT_FALSE(group.AnyTogglesOn());
    // The toggle still counts among the group's active ones, but no "2+" is recorded.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, ElementsAre("0-", "1+", "1-"));
    EXPECT_THAT(group.ActiveToggles(), ElementsAre(toggles[2]));
}

TEST_F(UIWidgetTest, ASliderClampsItsValueMovesItsFillAndFollowsADrag) {
    RectTransform& bar = Box("bar", {100, 100}, {400, 40});
    bar.GetGameObject().AddComponent<Image>();
    RectTransform& fill = Node("fill", &bar);
    fill.GetGameObject().AddComponent<Image>();
    auto& slider = bar.GetGameObject().AddComponent<Slider>();
    slider.SetFillRect(&fill);
    slider.SetRange(0, 10);
    std::vector<float> values;
    slider.OnValueChanged().Subscribe([&](const float& v) { values.push_back(v); }).AddTo(slider);
    // With no size of its own the fill is as wide as its anchors make it: 2.5 of 10 on a 400-pixel
    // bar gives 100.
    fill.SetSizeDelta({0, 0});

    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(fill.Size().x, 100);
    slider.SetValue(20);
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
    EXPECT_THAT(values, ElementsAre(2.5f, 10, 3));

    engine.Frame();
    // (150 - 100) / 400 is 0.125 of the range, 1.25, which rounds to 1.
    engine.GetInput().PushDown(PointerInput::MOUSE_POINTER_ID, {150, 1160}); // an eighth along
    engine.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    // (400 - 100) / 400 is 0.75 of the range, 7.5, which goes up to 8. The pointer is still down,
    // so the drag continues from the press.
    engine.GetInput().PushMove(PointerInput::MOUSE_POINTER_ID, {400, 1160});
    engine.Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 8) << "7.5 rounded";
    engine.GetInput().PushUp(PointerInput::MOUSE_POINTER_ID, {400, 1160});
    engine.Frame();

    // A progress bar: not interactable, its fill a filled image.
    slider.SetInteractable(false);
    Image& fillImage = *fill.GetGameObject().GetComponent<Image>();
    // Once the fill image has a fill method, the slider shows its value by the fill amount: 2.5 /
    // 10 = 0.25.
    fillImage.SetFillMethod(FillMethod::Horizontal);
    slider.SetWholeNumbers(false);
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(fillImage.GetFillAmount(), 0.25f);
    Click({450, 1160});
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
}

TEST_F(UIWidgetTest, ImagesFillSliceAndKeepTheirSpritesProportions) {
    Sprite panel("panel", {64, 64}, {1, 1, 1, 1});
    panel.SetBorder({16, 16, 16, 16});
    RectTransform& rect = Box("panel", {100, 100}, {400, 200});
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetSprite(&panel);
    image.SetType(Image::Type::Sliced);
    // One command, a mesh of its pieces.
    const auto pieces = [&] {
        std::vector<std::pair<Rect, Rect>> found;
        const auto commands = backend.LastFrame().Commands();
        EXPECT_EQ(commands.size(), 1u);
        if (const auto* sliced = std::get_if<draw::SlicedImage>(&commands.front()))
            sliced->ForEachPiece([&](const Rect& piece, const Rect& uv) { found.emplace_back(piece, uv); });
        return found;
    };
    engine.Frame();
    auto sliced = pieces();
    ASSERT_EQ(sliced.size(), 9u);
    EXPECT_EQ(sliced[0].first, (Rect{100, 980, 16, 16})) << "the corner keeps its 16 pixels";
    EXPECT_EQ(sliced[0].second, (Rect{0, 0, 0.25f, 0.25f}));
    // Pieces start at the bottom left and end at the top right, with number 4 in the middle: 400 -
    // 32 = 368 wide and 200 - 32 = 168 high.
    EXPECT_EQ(sliced[4].first, (Rect{116, 996, 368, 168})) << "the centre stretches";
    EXPECT_EQ(sliced[8].first, (Rect{484, 1164, 16, 16}));

    rect.SetSizeDelta({20, 200}); // narrower than both borders: they shrink alike
    engine.Frame();
    sliced = pieces();
    // Each 16-pixel side border shrinks to 10, which leaves the middle column no width; it is left
    // out, and two columns of three pieces remain.
    ASSERT_EQ(sliced.size(), 6u);
    EXPECT_FLOAT_EQ(sliced[0].first.width, 10);

    Sprite wide("wide", {200, 100}, {1, 1, 1, 1});
    image.SetSprite(&wide);
    image.SetType(Image::Type::Simple);
    image.SetPreserveAspect(true);
    rect.SetSizeDelta({400, 400});
    engine.Frame();
    ASSERT_EQ(Images().size(), 1u);
    // The 2:1 sprite fits the 400 x 400 box at 400 x 200. The box spans 780 to 1180 up, so the
    // picture, centred on 980, starts at 880.
    EXPECT_EQ(Images()[0]->rect, (Rect{100, 880, 400, 200}));

    image.SetFillMethod(FillMethod::Radial360, 2);
    image.SetFillAmount(0.25f);
    engine.Frame();
    EXPECT_EQ(Images()[0]->fill, (ImageFill{FillMethod::Radial360, 0.25f, 2, true}));

    image.SetNativeSize();
    EXPECT_EQ(rect.Size(), glm::vec2(200, 100));
}

TEST_F(UIWidgetTest, TextBestFitShrinksUntilItFitsAndWithoutItWraps) {
    RectTransform& rect = Box("label", {0, 0}, {300, 100});
    auto& text = rect.GetGameObject().AddComponent<FontText>("one two three four five six");
    text.SetWrap(true);
    text.SetFontSize(40);
    // Fixed metrics: 0.6 of the size per character, 1.2 per line.
    TextLayout layout = text.Layout();
    // At size 40 a character takes 24, so 300 holds 12: "one two three" has 13 and breaks before
    // its last word.
    EXPECT_THAT(layout.lines, ElementsAre("one two", "three four", "five six"));
    EXPECT_FLOAT_EQ(layout.fontSize, 40);

    text.SetBestFit(true, 20, 40);
    layout = text.Layout();
    EXPECT_FLOAT_EQ(layout.fontSize, 38) << "13 characters a line fit at 38, two lines 91.2 high";
    EXPECT_THAT(layout.lines, ElementsAre("one two three", "four five six"));
    EXPECT_LE(layout.size.x, 300);
    EXPECT_LE(layout.size.y, 100);

    text.SetText(std::string(200, 'x'));
    // At 20 the letters need 8 lines of 24, 192 in all, so even the smallest size overflows.
    EXPECT_FLOAT_EQ(text.Layout().fontSize, 20) << "never below the minimum";

    text.SetBestFit(false);
    text.SetText("abcdefghijklmnopqrstuvwxyz");
    text.SetFontSize(20); // 12 per character: 25 a line, the word breaks
    EXPECT_THAT(text.Layout().lines, ElementsAre("abcdefghijklmnopqrstuvwxy", "z"));

    engine.Frame();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->text, "abcdefghijklmnopqrstuvwxy\nz");
}

TEST_F(UIWidgetTest, PlainTextShowsMarkupLiterallyAndKeysGoThroughTheLocaliser) {
    RectTransform& rect = Box("name", {0, 0}, {300, 100});
    auto& text = rect.GetGameObject().AddComponent<FontText>("<b>x</b> <color=#ff0000>red</color> <3");
    EXPECT_EQ(text.DisplayText(), "x red <3");
    text.SetRichText(false);
    EXPECT_EQ(text.DisplayText(), "<b>x</b> <color=#ff0000>red</color> <3");

    text.SetKey("ui_ok");
    EXPECT_EQ(text.GetText(), "ui_ok") << "without a localiser the key shows";
    // The localiser belongs to the class and not to this one text, so it is cleared again below,
    // or later tests would see bracketed keys.
    TextGraphic::SetLocalizer([](std::string_view key) { return "[" + std::string(key) + "]"; });
    text.Relocalize();
    EXPECT_EQ(text.GetText(), "[ui_ok]");
    TextGraphic::SetLocalizer(nullptr);

    text.SetOutline(true, {0, 0, 0, 1}, {2, 2});
    text.SetShadow(true, {0, 0, 0, 0.5f}, {3, 3});
    engine.Frame();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 6u) << "a shadow, four outline copies, the text";
    // The shadow is drawn first and the text last; the shadow's offset of (3, 3) means right and
    // down, so y differs by -3.
    EXPECT_EQ(texts[0]->area.x - texts[5]->area.x, 3);
    EXPECT_EQ(texts[0]->area.y - texts[5]->area.y, -3);
    EXPECT_EQ(texts[5]->style.color, (Color{1, 1, 1, 1}));
}

TEST_F(UIWidgetTest, AnInputFieldTakesTypedTextUpToItsLimitAndSubmits) {
    RectTransform& rect = Box("input", {0, 0}, {300, 60});
    rect.GetGameObject().AddComponent<Image>();
    auto& field = rect.GetGameObject().AddComponent<InputField>();
    RectTransform& shown = Node("text", &rect);
    auto& text = shown.GetGameObject().AddComponent<FontText>();
    field.SetTextComponent(&text);
    RectTransform& hint = Node("placeholder", &rect);
    auto& placeholder = hint.GetGameObject().AddComponent<FontText>("name");
    field.SetPlaceholder(&placeholder);
    // The limit counts characters and not bytes: "héllo" is five characters though é takes two
    // bytes in UTF-8.
    field.SetCharacterLimit(5);
    std::vector<std::string> submitted;
    field.OnSubmit().Subscribe([&](const std::string& s) { submitted.push_back(s); }).AddTo(field);
    engine.Frame();

    // Typed before the field is tapped, so it is dropped and does not turn up after focus.
    engine.GetKeyboard().PushText("ignored");
    engine.Frame();
    EXPECT_EQ(field.GetText(), "") << "not focused";

    Click({150, 1250});
    EXPECT_TRUE(field.IsFocused());
    engine.GetKeyboard().PushText("héllo wörld");
    engine.Frame();
    EXPECT_EQ(field.GetText(), "héllo");
    // While focused, the text component also shows the caret as a bar; the field's own text leaves
    // it out.
    EXPECT_EQ(text.GetText(), "héllo|");
    EXPECT_FALSE(placeholder.Enabled());
    // The queue is worked through in order: two steps left give "hél|lo", Backspace gives "hé|lo",
    // and the limit of five leaves room for one more character, so only "<" of "<b>" goes in.
    engine.GetKeyboard().PushKey(Key::Left);
    engine.GetKeyboard().PushKey(Key::Left);
    engine.GetKeyboard().PushKey(Key::Backspace);
    engine.GetKeyboard().PushText("<b>");
    engine.Frame();
    EXPECT_EQ(field.GetText(), "hé<lo") << "the limit holds";
    EXPECT_EQ(text.DisplayText(), "hé<|lo") << "shown as typed";
    engine.GetKeyboard().PushKey(Key::Enter);
    engine.Frame();
    EXPECT_THAT(submitted, ElementsAre("hé<lo"));
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(text.GetText(), "hé<lo");
}
