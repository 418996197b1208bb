/*
 * Edits one line of text held as UTF-8, while the caret and the limit count code points, so each
 * edit decodes the text, changes it and encodes it again. Focus begins in ActivateInputField and
 * ends in EndEdit, whichever of click, selection, key or disabling causes it. In between, Update
 * applies the frame's input pieces in order. UpdateLabel copies the state to the text component
 * and has to follow each change of text or focus.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// Length of one phase: the caret shows for this long, then hides for as long.
constexpr float kBlinkSeconds = 0.53f;

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Has(const std::u32string& s, char32_t c) {
    return s.find(c) != std::u32string::npos;
}

}  // namespace

char32_t InputField::Validate(ContentType type, const std::u32string& text, int index, char32_t ch) {
    if (ch < 0x20 || ch == 0x7F) return 0;  // one line: no control characters
    // An index out of range counts as the nearest end of the text.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(text.size())));
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password:
            return ch;
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            // A minus stays in front: with "-5" and the caret at 0, digits, a dot and a second
            // minus are all refused.
            bool minusFirst = !text.empty() && text[0] == '-';
            if (IsDigit(ch)) return at == 0 && minusFirst ? 0 : ch;
            if (ch == '-') return at == 0 && !minusFirst ? ch : 0;
            if (ch == '.' && type == ContentType::DecimalNumber && !Has(text, '.') &&
                !(at == 0 && minusFirst))
                return ch;
            return 0;
        }
        case ContentType::Alphanumeric:
            return IsDigit(ch) || IsLetter(ch) ? ch : 0;
        case ContentType::EmailAddress: {
            if (IsDigit(ch) || IsLetter(ch)) return ch;
            if (ch == '@') return Has(text, '@') ? 0 : ch;
            static const std::u32string specials = U"!#$%&'*+-/=?^_`{|}~";
            if (Has(specials, ch)) return ch;
            if (ch == '.') {
                // Looks at both neighbours of the insertion point: in "a.b" a dot is refused at
                // index 1 and at index 2, and a leading dot is refused as well.
                bool prevDot = at > 0 && text[at - 1] == '.', nextDot = at < text.size() && text[at] == '.';
                return at > 0 && !prevDot && !nextDot ? ch : 0;
            }
            return 0;
        }
    }
    return ch;
}

void InputField::Awake() {
    Selectable::Awake();
    UpdateLabel();
}

void InputField::OnDisable() {
    EndEdit(false);
    Selectable::OnDisable();
}

void InputField::setText(const std::string& value) {
    Assign(value, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    Assign(value, false);
}

void InputField::Assign(const std::string& value, bool notify) {
    const std::string before = text_;
    text_.clear();
    // Insert works at the caret, so it must start at 0 for the emptied text; it ends after the
    // last accepted character.
    caret_ = 0;
    Insert(DecodeUtf8(value));
    UpdateLabel();
    if (notify && text_ != before) onValueChanged.Invoke(text_);
}

bool InputField::Insert(const std::u32string& typed) {
    std::u32string chars = DecodeUtf8(text_);
    bool changed = false;
    for (char32_t ch : typed) {
        // A full field stops the loop, while a rejected character is just skipped. With limit 3
        // and "ab", typing "xyz" gives "abx".
        if (limit_ > 0 && static_cast<int>(chars.size()) >= limit_) break;
        char32_t c = onValidateInput ? onValidateInput(EncodeUtf8(chars), caret_, ch)
                                     : Validate(contentType_, chars, caret_, ch);
        if (c == 0) continue;
        chars.insert(chars.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (changed) text_ = EncodeUtf8(chars);
    return changed;
}

bool InputField::Backspace() {
    if (caret_ <= 0) return false;
    std::u32string chars = DecodeUtf8(text_);
    // Erases one whole code point, however many bytes it takes in text_.
    chars.erase(chars.begin() + caret_ - 1);
    --caret_;
    text_ = EncodeUtf8(chars);
    return true;
}

void InputField::setCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    std::u32string chars = DecodeUtf8(text_);
    if (limit_ > 0 && static_cast<int>(chars.size()) > limit_) {
        chars.resize(static_cast<size_t>(limit_));
        text_ = EncodeUtf8(chars);
        // The cut may have removed the place the caret stood at.
        caret_ = std::min(caret_, limit_);
        UpdateLabel();
        onValueChanged.Invoke(text_);
    }
}

// Text already present is not filtered again; the new type affects later input and, for Password,
// the display.
void InputField::setContentType(ContentType t) {
    contentType_ = t;
    UpdateLabel();
}

void InputField::setCaretPosition(int index) {
    caret_ = std::clamp(index, 0, static_cast<int>(DecodeUtf8(text_).size()));
}

void InputField::setTextComponent(Text* t) {
    text_component_ = t;
    if (t) t->supportRichText = false;  // typed '<' must stay a character
    UpdateLabel();
}

void InputField::setPlaceholder(Graphic* g) {
    placeholder_ = g;
    UpdateLabel();
}

std::string InputField::displayText() const {
    if (contentType_ != ContentType::Password) return text_;
    return std::string(DecodeUtf8(text_).size(), '*');
}

void InputField::UpdateLabel() {
    // Focus hides the placeholder even while the text is still empty.
    if (placeholder_) placeholder_->setEnabled(text_.empty() && !focused_);
    if (!text_component_) return;
    std::string shown = displayText();
    // At blink_ 0.6 the caret is hidden; at 1.2 the remainder is 0.14 and it shows again. The bar
    // goes into the shown copy, not into text_.
    if (focused_ && std::fmod(blink_, 2 * kBlinkSeconds) < kBlinkSeconds) {
        std::u32string chars = DecodeUtf8(shown);
        chars.insert(chars.begin() + std::min<size_t>(static_cast<size_t>(caret_), chars.size()), U'|');
        shown = EncodeUtf8(chars);
    }
    text_component_->setText(shown);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (!focused_) {
        // Set before SetSelected, which calls back through OnSelect: the nested call then skips
        // this block, and its own SetSelected returns early. A click while editing likewise keeps
        // original_ and the caret.
        focused_ = true;
        original_ = text_;
        caret_ = static_cast<int>(DecodeUtf8(text_).size());
        blink_ = 0;
    }
    EventSystem::Get().SetSelected(this);
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    EndEdit(false);
}

void InputField::EndEdit(bool cancel) {
    if (!focused_) return;
    // Cleared first, so the OnDeselect caused by dropping the selection below returns at once and
    // onEndEdit is raised once per edit.
    focused_ = false;
    // Restoring raises onValueChanged before onEndEdit, and the old text passes the filter again.
    if (cancel && text_ != original_) Assign(original_, true);
    UpdateLabel();
    onEndEdit.Invoke(text_);
    if (auto* es = EventSystem::current(); es && es->currentSelected() == this) es->SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    EndEdit(false);
}

void InputField::Update() {
    if (!focused_) return;
    Ref<InputField> self(this);
    // Works on a copy, so listeners run inside the loop cannot disturb the list being walked.
    for (const TextInputPiece& p : std::vector<TextInputPiece>(TextInput::frame())) {
        // A listener may have ended the edit or destroyed the field during the previous piece.
        if (!self || !focused_) return;
        // Keys other than Backspace end the edit, and the frame's remaining pieces are dropped.
        if (p.isKey && p.key != TextKey::Backspace) {
            EndEdit(p.key == TextKey::Escape);
            return;
        }
        bool changed = p.isKey ? Backspace() : Insert(DecodeUtf8(p.text));
        if (changed) {
            // Restarts the blink so that the caret stays visible while typing.
            blink_ = 0;
            UpdateLabel();
            onValueChanged.Invoke(text_);
        }
    }
    if (!self) return;
    blink_ += Time::unscaledDeltaTime;
    UpdateLabel();
}

}  // namespace engine
