/*
 * Checks the widgets that hold a value: text field, toggle with its group, canvas group and
 * dropdown. Each test builds the widget from boxes, images and texts, drives it by clicks or fed
 * text and keys, then checks the value, what is displayed and which listeners were called. Focus
 * matters for the text field: typed text counts after a click on it, while setText works at any
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Offsets are from the screen centre: At(0, 500) is the point (540, 1460), far outside the
// 100-high field.
Vector2 At(float x, float y) {
    return {540 + x, 960 + y};
}

class InputFieldTest : public UiTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the canvas and boxes below are built with its
        // helpers.
        UiTest::SetUp();
        Canvas& c = MakeCanvas("Canvas");
        auto& rt = MakeBox("Field", c.transform(), {0, 0}, {600, 100});
        // Gives the box a graphic for clicks to hit; the test clicks are what focus the field.
        rt.gameObject().AddComponent<Image>();
        field = &rt.gameObject().AddComponent<InputField>();
        label = &CreateGameObject("Text", &rt.transform()).AddComponent<Text>();
        field->setTextComponent(label);
        field->onValueChanged.AddListener(nullptr, "log",
                                          [this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener(nullptr, "end", [this](const std::string& s) { ends.push_back(s); });
    }
    void Type(const std::string& s) {
        // The fed text reaches the field during the step, so a test can check the result straight
        // after this call.
        TextInput::FeedText(s);
        Step();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, FilterRejectsCharactersAndTheLimitHolds) {
    // The card form's rule: digits and the space only, upper case folded for mail.
    field->onValidateInput = [](const std::string&, int, char32_t ch) -> char32_t {
        // Returning 0 drops the character.
        return (ch >= '0' && ch <= '9') || ch == ' ' ? ch : 0;
    };
    field->setCharacterLimit(6);
    Type("12");  // not focused yet: nothing is typed
    EXPECT_EQ(field->text(), "");
    Click(At(0, 0));
    EXPECT_TRUE(field->isFocused());
    // The filter leaves "424 999", seven characters, and the limit of 6 cuts the last 9.
    Type("4a2-4 9x99");
    EXPECT_EQ(field->text(), "424 99");
    Type("7");
    EXPECT_EQ(field->text(), "424 99");
    EXPECT_EQ(field->caretPosition(), 6);
    TextInput::FeedKey(TextKey::Backspace);
    Step();
    EXPECT_EQ(field->text(), "424 9");
    // Code goes through the same filter and limit.
    field->setText("98765432");
    EXPECT_EQ(field->text(), "987654");
    // One entry for a batch of typed text, not one per character. The unfocused "12" and the
    // refused "7" changed nothing and so have no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"424 99", "424 9", "987654"}));
}

TEST_F(InputFieldTest, ContentTypesFilterOnTheirOwn) {
    struct Case {
        ContentType type;
        std::string typed, kept;
    };
    const Case cases[] = {
        {ContentType::IntegerNumber, "-12-3.4a", "-1234"},
        {ContentType::DecimalNumber, "1.2.3-", "1.23"},
        {ContentType::Alphanumeric, "ab_9 Z!", "ab9Z"},
        {ContentType::EmailAddress, ".me@x@y..z", "me@xy.z"},
        {ContentType::Standard, "a <b> c", "a <b> c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The type is set before the text, so the new rule is the one that filters it.
        field->setContentType(c.type);
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
    field->setContentType(ContentType::Password);
    // The é takes two bytes in UTF-8 but counts as one character, so there are six stars and not
    // seven.
    field->setText("sécret");
    EXPECT_EQ(field->displayText(), "******");
    EXPECT_EQ(label->text(), "******");
}

TEST_F(InputFieldTest, EnterEndsTheEditAndEscapePutsTheTextBack) {
    field->setText("abc");
    Click(At(0, 0));
    Type("d");
    TextInput::FeedKey(TextKey::Enter);
    Step();
    EXPECT_FALSE(field->isFocused());
    Click(At(0, 0));
    Type("xyz");
    // Escape goes back to the text the field had when this edit began: "abcdxyz" becomes "abcd"
    // again.
    TextInput::FeedKey(TextKey::Escape);
    Step();
    EXPECT_EQ(field->text(), "abcd");
    // A press elsewhere ends the edit too.
    Click(At(0, 0));
    Click(At(0, 500));
    EXPECT_FALSE(field->isFocused());
    // Enter, Escape and the press elsewhere each end one edit. Escape reports the restored text,
    // not what was typed.
    EXPECT_EQ(ends, (std::vector<std::string>{"abcd", "abcd", "abcd"}));
}

TEST_F(UiTest, ToggleFlipsOnClickAndAGroupKeepsOneOn) {
    Canvas& c = MakeCanvas("Canvas");
    auto& group = c.gameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles stand at x = 0, 200 and 400, so a click at 200 is on the second.
        auto& rt = MakeBox("T" + std::to_string(i), c.transform(), {i * 200.f, 0}, {100, 100});
        rt.gameObject().AddComponent<Image>();
        auto& t = rt.gameObject().AddComponent<Toggle>();
        auto& check = MakeBox("Check", rt.transform(), {0, 0}, {50, 50}).gameObject().AddComponent<Image>();
        // The check mark lies on its toggle's centre and would otherwise be the graphic the click
        // hits.
        check.raycastTarget = false;
        t.setGraphic(&check);
        t.setGroup(&group);
        toggles.push_back(&t);
    }
    toggles[0]->setIsOn(true);
    int changes = 0;
    toggles[1]->onValueChanged.AddListener(nullptr, "n", [&](bool) { ++changes; });
    Click(At(200, 0));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[1]->graphic()->enabled());
    EXPECT_FALSE(toggles[0]->graphic()->enabled());
    Click(At(200, 0));  // the group allows no switch-off
    EXPECT_TRUE(toggles[1]->isOn());
    group.allowSwitchOff = true;
    Click(At(200, 0));
    EXPECT_FALSE(group.AnyTogglesOn());
    // The second toggle went on with the first click and off with the third. The click that the
    // group refused raised no event.
    EXPECT_EQ(changes, 2);
}

TEST_F(UiTest, CanvasGroupFadesAndBlocksItsChildren) {
    Canvas& c = MakeCanvas("Canvas");
    int clicks = 0;
    auto& panel = MakeBox("Panel", c.transform(), {0, 0}, {800, 800});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    Button& b = MakeButton("B", panel.transform(), {0, 0}, {200, 200}, &clicks);
    group.alpha = 0.5f;
    // The button itself stays interactable; the group above it is what stops the click.
    group.interactable = false;
    Click(At(0, 0));
    EXPECT_EQ(clicks, 0);
    // The image's alpha of 1 times the group's 0.5.
    EXPECT_FLOAT_EQ(b.GetComponent<Image>()->drawColor().a, 0.5f);
    group.interactable = true;
    group.blocksRaycasts = false;
    // With blocksRaycasts off, the panel's children are passed over, and there is nothing else at
    // this point to hit.
    EXPECT_FALSE(EventSystem::Get().RaycastTop(At(0, 0)));
    group.blocksRaycasts = true;
    Click(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, DropdownOpensPicksAndCloses) {
    Canvas& c = MakeCanvas("Canvas");
    auto& rt = MakeBox("Dropdown", c.transform(), {0, 0}, {400, 80});
    rt.gameObject().AddComponent<Image>();
    auto& dd = rt.gameObject().AddComponent<Dropdown>();
    auto& caption = CreateGameObject("Label", &rt.transform()).AddComponent<Text>();
    caption.raycastTarget = false;
    dd.setCaptionText(&caption);
    dd.AddOptions({"Sword", "Bow", "MagicSeal"});
    std::vector<int> picked;
    dd.onValueChanged.AddListener(nullptr, "p", [&](int v) { picked.push_back(v); });
    // The first option is shown without any choice being made, as the value starts at 0.
    EXPECT_EQ(caption.text(), "Sword");
    Click(At(0, 0));
    EXPECT_TRUE(dd.IsExpanded());
    // The box reaches 40 below its centre and a row is 80 high. The first row spans -40 to -120
    // and the second -120 to -200, so its middle is at -160.
    Click(At(0, -40 - 80 - 40));  // the second row hangs below the box
    EXPECT_FALSE(dd.IsExpanded());
    EXPECT_EQ(dd.value(), 1);
    EXPECT_EQ(caption.text(), "Bow");
    Click(At(0, 0));
    Click(At(0, 700));  // the blocker only closes
    EXPECT_FALSE(dd.IsExpanded());
    // Closing through the blocker keeps the value and tells no listener, so the list still holds
    // the one pick.
    EXPECT_EQ(picked, (std::vector<int>{1}));
    // The caption must follow the new value even though listeners are not told.
    dd.SetValueWithoutNotify(2);
    EXPECT_EQ(caption.text(), "MagicSeal");
}

}  // namespace
