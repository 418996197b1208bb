/*
 * Plays dialogues as coroutines: ShowDialogue opens the box, then each line is typed and held
 * until a touch, and the box closes after the last. Start plays the first dialogue, whose end
 * shows the overlay and begins listening to the backpack button. Pressing that button sets
 * doneTutorial and plays the second dialogue through the same path. The flag makes that run finish
 * with the reward, the saved preference and the destruction of the box.
 */
#include "game/menu/Dialogue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/locale/StringDatabase.h"
#include "engine/time/Time.h"
#include "game/frame/PlayerPrefsConst.h"

namespace hexfall {

Routine TypewriteEffect::TypeText(std::string text, Ref<Text> label) {
    // Decoding first lets the text be cut between code points; cutting the UTF-8 bytes could split
    // an accented letter.
    const std::u32string chars = engine::DecodeUtf8(text);
    const size_t length = chars.size();
    float t = 0;
    size_t shown = 0;
    while (true) {
        // An empty text ends here at once, without waiting a frame.
        if (shown >= length) {
            if (label) label->setText(text);
            co_return;
        }
        t += Time::deltaTime * TWSpeed;
        // At speed 20 a frame of 0.1 s adds 2 to t, so two more characters appear; the clamp stops
        // a long frame from counting past the end.
        shown = static_cast<size_t>(std::clamp(std::floor(t), 0.f, static_cast<float>(length)));
        if (label) label->setText(engine::EncodeUtf8(chars.substr(0, shown)));
        co_await NextFrame{};
    }
}

// ---------------------------------------------------------------------------------------------------
void DialogueUI::Start() {
    if (!typewriteEffect) typewriteEffect = gameObject().GetComponent<TypewriteEffect>();
    CloseDialogueBox();
    // Read the table ahead of the first line; lookups go through the string database either way.
    stringTable = StringDatabase::GetTable(kTable) != nullptr;
    ShowDialogue(dia);
    PlayerPrefs::SetInt(PlayerPrefsConst::DONEDIA, 0);
}

void DialogueUI::ShowDialogue(const DialogueObject& dialogue) {
    if (DialogueBox) DialogueBox->SetActive(true);
    // The flag is passed by value, so a run keeps the ending it was started with even if the flag
    // changes while its lines are typed.
    StartCoroutine(StepThroughDialogue(dialogue, doneTutorial));
}

void DialogueUI::CloseDialogueBox() {
    if (DialogueBox) DialogueBox->SetActive(false);
    if (textLabel) textLabel->setText("");
}

std::string DialogueUI::GetLocalizedText(const std::string& key) const {
    return StringDatabase::GetLocalizedString(kTable, key);
}

Routine DialogueUI::TypeAndConfirm(const DialogueObject& dialogue) {
    for (const std::string& key : dialogue.dialogueKeys) {
        if (typewriteEffect) {
            co_await typewriteEffect->TypeText(GetLocalizedText(key), textLabel);
        } else if (textLabel) {
            textLabel->setText(GetLocalizedText(key));
        }
        co_await WaitUntil{[] { return Input::touchCount() > 0; }};
    }
}

Routine DialogueUI::StepThroughDialogue(DialogueObject dialogue, bool backpackLines) {
    // The callee takes a reference, which stays valid because this coroutine holds its own copy of
    // the dialogue throughout the await.
    co_await TypeAndConfirm(dialogue);
    CloseDialogueBox();
    if (backpackLines) {
        // The backpack lines end the introduction, once: the reward, the flag and the box's removal.
        if (backpackFinished) co_return;
        backpackFinished = true;
        if (rewardpop) rewardpop->SetActive(true);
        PlayerPrefs::SetInt(PlayerPrefsConst::DONEDIA, 1);
        PlayerPrefs::Save();
        if (DialogueBox) Destroy(*DialogueBox);
        co_return;
    }
    if (PlayerPrefs::GetInt(PlayerPrefsConst::DONEDIA, 0) != 0 || doneTutorial) co_return;
    if (overlayPanel) overlayPanel->SetActive(true);
    if (btnPackback) btnPackback->onClick.AddListener(this, &DialogueUI::OnBackpackPressed);
}

void DialogueUI::OnBackpackPressed() {
    // The first press only: the backpack lines run once.
    if (btnPackback) btnPackback->onClick.RemoveListener(this, &DialogueUI::OnBackpackPressed);
    if (overlayPanel) overlayPanel->SetActive(false);
    // Must be set before ShowDialogue, which reads it to select the backpack ending.
    doneTutorial = true;
    ShowDialogue(diaPackpack);
}

}  // namespace hexfall
