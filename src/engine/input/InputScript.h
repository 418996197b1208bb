#pragma once
// InputScript: timed pointer events read from plain text, played into Input as if a mouse made them.
// One event a line: "<seconds> <press|move|release> <x> <y>", x and y in window pixels from the top-left
// corner (as a screenshot shows them), or "<seconds> type <text>", typed text (one word, no spaces) for the
// focused input field; '#' starts a comment; blank lines are skipped. Times are seconds
// of unscaled time since the run began and must not go backwards. See docs/input-script.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace engine {

enum class InputScriptAction { Press, Move, Release, Type };

struct InputScriptEvent {
    float time = 0;  // unscaled seconds since the start of the run
    InputScriptAction action = InputScriptAction::Move;
    Vector2 pixel{};  // window pixels, origin top-left, y down
    std::string text;  // Type: the typed text
    int line = 0;     // line number in the text, for messages
};

class InputScript final {
public:
    // Parses the text; on a malformed line returns nullopt and puts "line N: why" into error.
    static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
    // Reads and parses the file; a missing file is an error too.
    static std::optional<InputScript> Load(const std::string& path, std::string* error = nullptr);

    const std::vector<InputScriptEvent>& events() const { return events_; }

private:
    std::vector<InputScriptEvent> events_;
};

// Plays a script into Input: at the end of each frame every event due by then is fed, so the next frame
// sees it. Pixels are flipped to the engine's screen space (origin bottom-left) with the height given,
// or with the main camera's pixel height when the height given is 0 or less.
class InputScriptPlayer final : public EngineSystem {
public:
    // Adds a player for the script to the current App. screenHeight in pixels (0: the main camera's).
    static InputScriptPlayer& Start(InputScript script, float screenHeight = 0);

    void EndFrame() override;
    // True once every event has been fed.
    bool finished() const { return next_ >= script_.events().size(); }
    // Feeds every event due at time seconds (unscaled); called by EndFrame.
    void FeedUntil(float seconds);

    InputScript script_;
    float screenHeight_ = 0;

private:
    size_t next_ = 0;
};

}  // namespace engine
