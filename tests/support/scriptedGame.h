// A headless game of its own driven by script lines, as the scenario runner plays them, for unit tests
// that walk a career through many weeks.
#pragma once

#include "scenario.h"

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testgame {

// A line that fails throws with the session's output, so the test stops at the line that went wrong.
class ScriptedGame {
public:
    // `script` is where the lines would stand: their includes are found beside it. The standing answer
    // ("yes" or "no") answers every question no line has queued an answer for.
    ScriptedGame(const std::filesystem::path& script, std::string_view standingAnswer)
        : m_session(script, m_out, m_options) {
        run("auto " + std::string(standingAnswer));
    }

    void run(const std::string& line) {
        if (!m_session.run(line)) {
            throw std::runtime_error(line + ": " + m_out.str());
        }
    }

private:
    std::ostringstream m_out;
    // The session keeps a reference to its options.
    scenario::Options m_options;
    scenario::Session m_session;
};

// How many times `part` stands in `text`, overlapping ones counted.
inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace testgame
