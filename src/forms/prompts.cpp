// Scripted answers for tests and the game's shorthand for its message boxes.
#include "forms/prompts.h"

#include "forms/errors.h"
#include "forms/registry.h"

namespace forms {

void ScriptedPrompts::message(const std::string& text, const std::string& title) {
    m_records.push_back({Kind::Message, text, title});
}

Answer ScriptedPrompts::question(const std::string& text, const std::string& title, Icon icon, Answer defaultButton) {
    // Recorded before an answer is looked for, so a question that ends in ScriptError still shows
    // in records().
    m_records.push_back({Kind::Question, text, title, icon, defaultButton});
    if (!m_answers.empty()) {
        Answer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // Reached only once the queue is empty; the standing answer isn't used up, so it serves
    // repeated questions.
    if (m_standing) {
        return *m_standing;
    }
    throw ScriptError("unexpected question: " + text);
}

std::optional<std::string> ScriptedPrompts::openFile(const std::string& filter) {
    m_records.push_back({Kind::OpenFile, filter, ""});
    if (m_files.empty()) {
        throw ScriptError("unexpected open-file dialog (" + filter + ")");
    }
    auto path = std::move(m_files.front());
    m_files.pop_front();
    // Read from the moved-out path, since the queue's entry is gone; a queued cancel (no path)
    // counted 0 bytes going in and takes 0 off here.
    m_fileBytes -= path ? path->size() : 0;
    return path;
}

std::optional<ScriptedPrompts::Record> ScriptedPrompts::takeOldest() {
    // m_taken only moves forward and the records stay in place; file dialogs are passed over for
    // good.
    while (m_taken < m_records.size()) {
        const Record& record = m_records[m_taken++];
        if (record.kind != Kind::OpenFile) {
            return record;
        }
    }
    return std::nullopt;
}

// With messages A and B untaken, returns B and leaves A behind the cursor; a second call gives
// nothing.
std::optional<ScriptedPrompts::Record> ScriptedPrompts::takeNewest() {
    std::optional<Record> newest;
    while (auto record = takeOldest()) {
        newest = std::move(record);
    }
    return newest;
}

void messageBox(const std::string& text) {
    prompts().message(text, kApplicationTitle);
}

// ScriptedPrompts records the default button but never answers with it.
Answer ask(const std::string& text, const std::string& title, Icon icon, Answer defaultButton) {
    return prompts().question(text, title, icon, defaultButton);
}

}  // namespace forms
