/*
 * Replays pointer and typing events from a text script. Parse turns each line into a timed event
 * and stops at the first error; Load adds file reading and puts the path in front of the message.
 * The player walks the events in time order and feeds those that are due at the end of each frame,
 * so button edges are latched by the next Input::BeginFrame.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

// The words are views into line, so they are valid only while the text behind it lives. Skipping
// '\r' lets files with Windows line ends parse the same way.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be a finite number: "1.5" passes, while "1.5x", "inf" and an empty word do
// not.
std::optional<float> Number(std::string_view text) {
    float v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<InputScriptAction> Action(std::string_view word) {
    if (word == "press") return InputScriptAction::Press;
    if (word == "move") return InputScriptAction::Move;
    if (word == "release") return InputScriptAction::Release;
    return std::nullopt;
}

}  // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string* error) {
    InputScript script;
    int lineNo = 0;
    float lastTime = 0;
    auto fail = [&](const std::string& why) -> std::optional<InputScript> {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    size_t pos = 0;
    // The <= lets a last line without a newline through. For "a\nb" (size 3), pos goes 0, 2, 4 and
    // the loop ends. Text ending in a newline gives one more empty line, which is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // The cut comes before the split, so typed text cannot contain '#'.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        const bool typing = words.size() >= 2 && words[1] == "type";
        if (typing && words.size() != 3) return fail("expected '<seconds> type <text>' (one word)");
        if (!typing && words.size() != 4) return fail("expected '<seconds> <press|move|release> <x> <y>'");
        const auto time = Number(words[0]);
        if (!time || *time < 0) return fail("time must be a number of seconds, 0 or more");
        // Equal times are allowed and keep their file order. This check keeps the events sorted,
        // which FeedUntil relies on to stop at the first one not yet due.
        if (*time < lastTime) return fail("time goes backwards");
        if (typing) {
            lastTime = *time;
            // The word is copied into a string because the event outlives the parsed text.
            script.events_.push_back({*time, InputScriptAction::Type, {}, std::string(words[2]), lineNo});
            continue;
        }
        const auto action = Action(words[1]);
        if (!action) return fail("unknown action '" + std::string(words[1]) + "'");
        const auto x = Number(words[2]);
        const auto y = Number(words[3]);
        if (!x || !y) return fail("x and y must be numbers of pixels");
        lastTime = *time;
        script.events_.push_back({*time, *action, {*x, *y}, {}, lineNo});
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    auto script = Parse(text.str(), &why);
    if (!script && error) *error = path + ": " + why;
    return script;
}

InputScriptPlayer& InputScriptPlayer::Start(InputScript script, float screenHeight) {
    // Needs a current App, which takes the player in as one of its systems.
    auto& player = App::Current()->AddSystem<InputScriptPlayer>();
    player.script_ = std::move(script);
    player.screenHeight_ = screenHeight;
    return player;
}

void InputScriptPlayer::EndFrame() {
    FeedUntil(Time::unscaledTime);
}

void InputScriptPlayer::FeedUntil(float seconds) {
    const auto& events = script_.events();
    // Feeds everything due, so a long frame can take several events at once; of several moves in
    // one batch, only the last position remains.
    while (next_ < events.size() && events[next_].time <= seconds) {
        const InputScriptEvent& e = events[next_++];
        if (e.action == InputScriptAction::Type) {
            TextInput::FeedText(e.text);
            continue;
        }
        float height = screenHeight_;
        // A height of zero or less means the main camera's pixel height is looked up for each
        // event, so a resize is followed.
        if (height <= 0)
            if (Camera* cam = Camera::main()) height = static_cast<float>(cam->pixelHeight());
        // Script y counts down from the top, while Input counts up from the bottom: with height
        // 800, y 100 becomes 700. The move comes before the button, so a press is latched with the
        // pointer already in place.
        Input::FeedPointerMove({e.pixel.x, height - e.pixel.y});
        if (e.action == InputScriptAction::Press) Input::FeedButton(0, true);
        if (e.action == InputScriptAction::Release) Input::FeedButton(0, false);
    }
}

}  // namespace engine
