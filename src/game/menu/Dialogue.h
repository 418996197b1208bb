#pragma once
// Typed dialogues: DialogueObject (the keys of a dialogue's lines in the "MainScene" string table),
// TypewriteEffect (types a text into a label over frames) and DialogueUI, the level-10 introduction
// on the level map, which ends by pointing at the backpack button and showing a reward popup.

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Common.h"

namespace hexfall {

struct DialogueObject {
    std::vector<std::string> dialogueKeys;  // one string-table key per line, in order
};

class TypewriteEffect final : public Component {
public:
    float TWSpeed = 20;  // characters per second

    // Types `text` into `label` (counting characters, not bytes), one step per frame of frame time.
    Routine TypeText(std::string text, Ref<Text> label);
};

class DialogueUI final : public Component {
public:
    static constexpr const char* kTable = "MainScene";

    Ref<Text> textLabel;
    Ref<GameObject> DialogueBox;
    Ref<GameObject> overlayPanel;  // points at the backpack button
    Ref<GameObject> rewardpop;
    DialogueObject dia;
    DialogueObject diaPackpack;
    Ref<Button> btnPackback;
    Ref<TypewriteEffect> typewriteEffect;
    bool doneTutorial = false;
    bool stringTable = false;  // the table has been loaded (kept, never used for lookups)

    void Start() override;
    // Shows the box and steps through the dialogue's lines.
    void ShowDialogue(const DialogueObject& dialogue);
    // Hides the box and empties the label.
    void CloseDialogueBox();
    // The key's text in the selected locale (the localisation's fallback when missing).
    std::string GetLocalizedText(const std::string& key) const;

private:
    Routine StepThroughDialogue(DialogueObject dialogue, bool backpackLines);
    Routine TypeAndConfirm(const DialogueObject& dialogue);
    void OnBackpackPressed();

    // The backpack step's closing actions (reward popup, "donedia", the box's removal) ran.
    bool backpackFinished = false;
};

}  // namespace hexfall
