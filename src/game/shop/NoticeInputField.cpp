/*
 * Wraps one text input with a character filter, formatting during typing, and checks that report
 * on a notice panel. The filter is chosen once from the mode; after an edit, OnValueChanged
 * receives the whole text and may rewrite it without raising the event again. The length kept from
 * the previous edit tells typing from deleting, so every path that changes the text must keep it
 * current. The checks run on request: they read the text, form an optional error message and pass
 * it to Report.
 */
#include "game/shop/NoticeInputField.h"

#include <algorithm>
#include <utility>

#include "engine/core/DateTime.h"
#include "game/payments/HelperFuncs.h"
#include "game/shop/CreditCard.h"

namespace hexfall {
namespace {

// These tests cover ASCII alone, so accented letters and digits of other scripts fail them
// whatever the locale.
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsUpper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char32_t c) {
    return c >= 'a' && c <= 'z';
}

const char* const kValueChangedKey = "NoticeInputField.OnValueChanged";

}  // namespace

BaseCell::BaseCell(Transform& t) {
    transform = &t;
    gameObject = &t.gameObject();
    rectTransform = t.gameObject().GetComponent<RectTransform>();
}

NoticeInputField::NoticePanel::NoticePanel(Transform& notice) : BaseCell(notice) {
    // engine::Text is spelled out because plain Text names a member function in this class. A
    // child that is not found leaves its reference empty, which SetW and SetR allow for.
    if (Transform* text = notice.Find("Text")) text_desc = text->gameObject().GetComponent<engine::Text>();
    if (Transform* w = notice.Find("W")) gob_w = &w->gameObject();
    if (Transform* r = notice.Find("R")) gob_r = &r->gameObject();
}

void NoticeInputField::NoticePanel::SetW(const std::string& message) {
    if (gameObject) gameObject->SetActive(true);
    if (gob_w) gob_w->SetActive(true);
    if (gob_r) gob_r->SetActive(false);
    if (text_desc) text_desc->setText(message);
}

void NoticeInputField::NoticePanel::SetR(const std::string& message) {
    if (gameObject) gameObject->SetActive(true);
    if (gob_w) gob_w->SetActive(false);
    if (gob_r) gob_r->SetActive(true);
    if (text_desc) text_desc->setText(message);
}

// Hides the panel as a whole; the old message stays in the label until SetW or SetR replaces it.
void NoticeInputField::NoticePanel::Clear() {
    if (gameObject) gameObject->SetActive(false);
}

NoticeInputField::NoticeInputField(Transform& t, const std::string& title, NIFType mode) : BaseCell(t) {
    // An empty title keeps the label set in the scene.
    if (!title.empty())
        if (Transform* titleObject = t.Find("Title"))
            if (auto* label = titleObject->gameObject().GetComponent<engine::Text>()) label->setText(title);
    inputField = t.gameObject().GetComponent<InputField>();
    if (inputField) {
        inputField->onValueChanged.RemoveAllListeners();
        // The handler holds a raw this, so the object must stay at its address while the listener
        // is registered.
        inputField->onValueChanged.AddListener(inputField.get(), kValueChangedKey,
                                               [this](const std::string& v) { OnValueChanged(v); });
    } else {
        Debug::LogError("NoticeInputField: no InputField on " + t.gameObject().name());
    }
    if (Transform* notice = t.Find("Notice")) {
        noticePanel.emplace(*notice);
        noticePanel->Clear();
    }
    // Must be set before InitMode, which picks the filter from it.
    Mode = mode;
    InitMode();
}

// The input field can outlive this wrapper, and its handler would then call into a destroyed
// object.
NoticeInputField::~NoticeInputField() {
    if (inputField) {
        inputField->onValueChanged.RemoveListener(inputField.get(), kValueChangedKey);
        inputField->onValidateInput = nullptr;
    }
}

void NoticeInputField::InitMode() {
    if (!inputField) return;
    switch (Mode) {
        case NIFType::Email:
        case NIFType::CardNumber:
        case NIFType::CreditDate:
        case NIFType::EnName:
        case NIFType::CVC: {
            // The filter captures a copy of the mode and not this, so changing Mode later has no
            // effect on it until InitMode runs again.
            const NIFType mode = Mode;
            inputField->onValidateInput = [mode](const std::string&, int, char32_t ch) {
                return FilterChar(mode, ch);
            };
            break;
        }
        default:
            break;  // the other modes keep the input's own content rule
    }
}

// Returns the character to insert, or 0 to reject it. Spaces pass for card numbers and '/' for
// dates because the formatters insert them.
char32_t NoticeInputField::FilterChar(NIFType mode, char32_t ch) {
    switch (mode) {
        case NIFType::Email:
            // Capitals are converted rather than rejected: 'Q' becomes 'q'.
            if (IsUpper(ch)) return ch - 'A' + 'a';
            return IsDigit(ch) || IsLower(ch) || ch == '.' || ch == '@' || ch == '_' || ch == '-' ? ch : 0;
        case NIFType::CardNumber:
            return IsDigit(ch) || ch == ' ' ? ch : 0;
        case NIFType::CreditDate:
            return IsDigit(ch) || ch == '/' ? ch : 0;
        case NIFType::EnName:
            return IsUpper(ch) || IsLower(ch) ? ch : 0;
        case NIFType::CVC:
            return IsDigit(ch) ? ch : 0;
        default:
            return ch;
    }
}

void NoticeInputField::OnValueChanged(const std::string& value) {
    // The notice judged the previous text, so an edit makes it outdated.
    if (InputClearNotice && noticePanel) noticePanel->Clear();
    if (Mode == NIFType::CardNumber)
        UpdateCardNumber(value);
    else if (Mode == NIFType::CreditDate)
        UpdateCardDate7Len(value);
    else
        lastLength = static_cast<int32_t>(value.size());
}

// Old spaces are dropped first, so grouping grouped text changes nothing. A complete group gets
// its space at once, even at the end: "1234" becomes "1234 " and "12345" becomes "1234 5".
std::string NoticeInputField::GroupCardNumber(const std::string& value) {
    std::string digits;
    for (char c : value)
        if (c != ' ') digits += c;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        if (i % 4 == 3) out += ' ';
    }
    return out;
}

void NoticeInputField::UpdateCardNumber(const std::string& value) {
    // Regroups only when the text grew. Otherwise deleting the space of "1234 " would put it
    // straight back and the user could not delete past it.
    if (static_cast<int32_t>(value.size()) > lastLength && inputField) {
        const int caret = inputField->caretPosition();
        temp_value = GroupCardNumber(value);
        // Shifts the caret by what grouping added: typing the 4 of "1234" leaves the caret at 4,
        // and the new space moves it to 5.
        const int added = static_cast<int>(temp_value.size()) - static_cast<int>(value.size());
        inputField->SetTextWithoutNotify(temp_value);
        inputField->setCaretPosition(caret + added);
        temp_value.clear();
    }
    // Reads the field back so that inserted spaces count; the next edit is compared with the
    // formatted length.
    lastLength = static_cast<int32_t>(inputField ? inputField->text().size() : value.size());
}

// Builds the month and its slash from the first characters and leaves text of four or more
// characters alone. Typing 5 gives "05/"; typing 1 waits for a second digit, and 12 then gives
// "12/".
std::string NoticeInputField::FormatCardDate(const std::string& value, int lastLength) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    switch (value.size()) {
        case 1:
            if (value == "/") return "";
            // No two-digit month starts with 2 to 9, so the month is already complete.
            if (value[0] >= '2' && value[0] <= '9') return "0" + value + "/";
            return value;
        case 2:
            if (value[1] == '/') {
                // A slash cannot close a lone zero, so "0/" falls back to "0", while "1/" becomes
                // "01/".
                if (value[0] == '0') return "0";
                if (digit(value[0])) return std::string("0") + value[0] + "/";
                return value;
            }
            // A previous length of 1 means the second digit was just added. Deleting the slash of
            // "12/" arrives with length 3 and is left alone, so the slash can be removed.
            if (digit(value[0]) && digit(value[1]) && lastLength == 1) {
                const int month = (value[0] - '0') * 10 + (value[1] - '0');
                // "15" is no month, so the second digit is dropped and "1" remains.
                return month >= 13 ? value.substr(0, 1) : value + "/";
            }
            return value;
        case 3:
            // "123" becomes "12/3"; text with a '/' out of place is left alone.
            if (digit(value[0]) && digit(value[1]) && digit(value[2]))
                return value.substr(0, 2) + "/" + value[2];
            return value;
        default:
            return value;
    }
}

void NoticeInputField::UpdateCardDate7Len(const std::string& value) {
    const std::string formatted = FormatCardDate(value, lastLength);
    // Unchanged text is not written back, which leaves the caret where the user put it.
    if (formatted != value && inputField) {
        inputField->SetTextWithoutNotify(formatted);
        inputField->setCaretPosition(static_cast<int>(formatted.size()));
    }
    lastLength = static_cast<int32_t>(inputField ? inputField->text().size() : formatted.size());
}

std::optional<std::string> NoticeInputField::CardNumberError(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    // Spaces do not count towards the 14 digits; 13 digits fail even if their checksum is right.
    if (digits.size() >= 14 && CreditCard::IsLuhnValid(digits)) return std::nullopt;
    return kCardNumberMessage;
}

// The tests run from coarse to fine: "1230" lacks the slash, "12/3" has a wrong length, and
// "12/30" or "12/2030" go on to the year test. The current year and 2099 are both accepted.
std::optional<std::string> NoticeInputField::DateError(const std::string& text, int currentYear) {
    if (text.size() < 4 || text.find('/') == std::string::npos) return kDateMessage;
    if (text.size() != 5 && text.size() != 7) return kYearLengthMessage;
    const std::optional<int> year = CreditCard::ExpiryYear(text);
    if (!year || *year > 2099 || *year < currentYear) return kYearMessage;
    return std::nullopt;
}

// An error is shown whatever show says; show decides only whether a success is marked too.
bool NoticeInputField::Report(std::optional<std::string> error, bool show) {
    if (error) {
        if (noticePanel) noticePanel->SetW(*error);
        return false;
    }
    if (show && noticePanel) noticePanel->SetR("");
    return true;
}

bool NoticeInputField::CheckCardNumber(bool show) {
    return Report(CardNumberError(Text()), show);
}

bool NoticeInputField::CheckDateLen7(bool show) {
    // The clock is read here, so DateError depends on its arguments alone.
    return Report(DateError(Text(), DateTime::Now().year()), show);
}

bool NoticeInputField::CheckCVC(bool show) {
    // The explicit optional is needed because nullopt and a plain string constant have no common
    // type in a conditional expression.
    return Report(Text().size() >= 3 ? std::nullopt : std::optional<std::string>(kCVCMessage), show);
}

bool NoticeInputField::CheckFirstName(bool show) {
    return Report(!Text().empty() ? std::nullopt : std::optional<std::string>(kFirstNameMessage), show);
}

bool NoticeInputField::CheckLastName(bool show) {
    return Report(!Text().empty() ? std::nullopt : std::optional<std::string>(kLastNameMessage), show);
}

bool NoticeInputField::CheckEmail(bool show) {
    return Report(
        HelperFuncs::IsEmailString(Text()) ? std::nullopt : std::optional<std::string>(kEmailMessage), show);
}

// Undoes the grouping: "1234 5678 " gives "12345678".
std::string NoticeInputField::ToCardNumber() const {
    std::string out = Text();
    std::erase(out, ' ');
    return out;
}

std::string NoticeInputField::Text() const {
    // A missing input reads as empty text, which the number, date, CVC and name checks report as
    // an error.
    return inputField ? inputField->text() : std::string();
}

void NoticeInputField::ClearText() {
    if (inputField) inputField->SetTextWithoutNotify("");
    // Setting the text without notification skips OnValueChanged, so its bookkeeping is done here.
    // A stale length would make the next typed digits look like a deletion and leave them
    // ungrouped.
    lastLength = 0;
    if (noticePanel) noticePanel->Clear();
}

}  // namespace hexfall
