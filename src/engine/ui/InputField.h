#pragma once
// InputField: a one-line text box edited with the keyboard (TextInput) while it is focused. A click on it
// focuses it (caret at the end); a press elsewhere, Enter or Escape ends the edit (Escape puts back the
// text it had when focused); each end raises onEndEdit with the text.
// Every character, typed or set by code, passes the filter before it is inserted at the caret:
// onValidateInput(text, index, ch) when set (0 rejects, another character replaces it), otherwise the
// content type's rule. characterLimit (0: none) caps the length in characters. onValueChanged is raised
// whenever the text changes. Password shows one '*' per character. The text component shows the text
// (plain, no rich-text tags) and the placeholder graphic is shown while the text is empty.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password };

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IDeselectHandler {
public:
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t ch)>;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    const std::string& text() const { return text_; }
    // Replaces the text, each character through the filter and the limit; raises onValueChanged on change.
    void setText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    int characterLimit() const { return limit_; }
    // 0: no limit. A longer text is cut.
    void setCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType t);

    // Caret index in characters (0..length).
    int caretPosition() const { return caret_; }
    void setCaretPosition(int index);

    bool isFocused() const { return focused_; }
    // Focuses the field (selecting it in the event system).
    void ActivateInputField();
    // Ends the edit (onEndEdit) when focused.
    void DeactivateInputField();

    Text* textComponent() const { return text_component_.get(); }
    void setTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* g);

    // What the text component shows (masked for Password, without the caret).
    std::string displayText() const;

    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // The content type's own rule for ch inserted at index of text (0 rejects).
    static char32_t Validate(ContentType type, const std::u32string& text, int index, char32_t ch);

private:
    void Assign(const std::string& value, bool notify);
    // Inserts typed characters at the caret; true when the text changed.
    bool Insert(const std::u32string& typed);
    bool Backspace();
    void EndEdit(bool cancel);
    void UpdateLabel();

    std::string text_;
    std::string original_;
    int limit_ = 0;
    int caret_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    float blink_ = 0;
    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine
