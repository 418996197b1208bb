#pragma once
// One validated input of the card form: a per-mode character filter, the card-number and expiry-date
// formatters that run as the player types, the field checks with their messages, and the notice below
// the input (a wrong or right mark with a message).

#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

enum class NIFType {
    Null = 0,
    Email = 1,
    CardNumber = 2,
    CreditDate = 3,
    EnName = 4,
    CVC = 5,
    Cash = 6,
    CashNoMark = 7,
    MMDDYYYY = 8,
    Numbers = 9,
    InviteCode = 10,
    PhoneNumber = 11,
    Password = 12,
    ZipCode = 13,
    ZipCodeUS = 14,
    CountryCode = 15,
    State = 16,
    City = 17,
};

// A wrapper of one scene object.
class BaseCell {
public:
    explicit BaseCell(Transform& t);
    virtual ~BaseCell() = default;
    Ref<RectTransform> rectTransform;
    Ref<GameObject> gameObject;
    Ref<Transform> transform;
};

class NoticeInputField final : public BaseCell {
public:
    // The child "Notice" with "Text" (message), "W" (wrong mark) and "R" (right mark).
    class NoticePanel final : public BaseCell {
    public:
        explicit NoticePanel(Transform& notice);
        // Shows the panel with the wrong mark and the message.
        void SetW(const std::string& message);
        // Shows the panel with the right mark and the message.
        void SetR(const std::string& message);
        // Hides the panel.
        void Clear();
        Ref<Text> text_desc;
        Ref<GameObject> gob_w;
        Ref<GameObject> gob_r;
    };

    // Messages of the checks.
    static constexpr const char* kCardNumberMessage = "Please enter the correct credit card number";
    static constexpr const char* kDateMessage = "Please enter the correct credit card date";
    static constexpr const char* kYearLengthMessage = "Please enter 2 or 4 digit year";
    static constexpr const char* kYearMessage = "Please enter the correct year";
    static constexpr const char* kCVCMessage = "Please enter the correct credit card CVC";
    static constexpr const char* kFirstNameMessage = "Please enter the correct First Name";
    static constexpr const char* kLastNameMessage = "Please enter the correct Last Name";
    static constexpr const char* kEmailMessage = "Email format is not correct";

    // Wraps the object t: writes title into its child "Title" (when given), takes its InputField, hooks
    // OnValueChanged, makes the notice panel (hidden) and installs the mode's filter.
    NoticeInputField(Transform& t, const std::string& title, NIFType mode);
    ~NoticeInputField() override;
    NoticeInputField(const NoticeInputField&) = delete;
    NoticeInputField& operator=(const NoticeInputField&) = delete;

    // Hides the notice when InputClearNotice is set, then formats a card number or a date.
    void OnValueChanged(const std::string& value);

    // True when the field is valid; a valid field shows the right mark (empty message) when show is set;
    // an invalid one always shows the wrong mark with its message.
    bool CheckCardNumber(bool show);
    bool CheckDateLen7(bool show);
    bool CheckCVC(bool show);
    bool CheckFirstName(bool show);
    bool CheckLastName(bool show);
    bool CheckEmail(bool show);

    // The text without spaces.
    std::string ToCardNumber() const;
    // The input's text (empty without an input).
    std::string Text() const;
    // Empties the input (and the notice); the change is not formatted.
    void ClearText();

    // The filter of a mode: the character to insert, or 0 to drop it.
    static char32_t FilterChar(NIFType mode, char32_t ch);
    // The card number regrouped in fours, each complete group followed by one space.
    static std::string GroupCardNumber(const std::string& value);
    // The expiry-date text after a change to value, given the length before it.
    static std::string FormatCardDate(const std::string& value, int lastLength);
    // The message of a failed check, or nullopt when the text passes. currentYear: the local year.
    static std::optional<std::string> CardNumberError(const std::string& text);
    static std::optional<std::string> DateError(const std::string& text, int currentYear);

    Ref<InputField> inputField;
    std::optional<NoticePanel> noticePanel;
    NIFType Mode = NIFType::Null;
    int32_t lastLength = 0;
    bool AlwaysCheckError = false;
    bool InputClearNotice = true;
    std::string temp_value;

private:
    void InitMode();
    void UpdateCardNumber(const std::string& value);
    void UpdateCardDate7Len(const std::string& value);
    bool Report(std::optional<std::string> error, bool show);
};

}  // namespace hexfall
