// What the game asks or tells the player: OK messages, Yes/No questions and the open-file dialog.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace forms {

// The application's title, which OK messages carry.
inline constexpr const char* kApplicationTitle = "Veltrick";

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Yes, No };

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void message(const std::string& text, const std::string& title) = 0;
    virtual Answer question(const std::string& text, const std::string& title, Icon icon, Answer defaultButton) = 0;
    // The chosen file's path, or nothing when the dialog is cancelled.
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
};

// Answers from a script: questions and dialogs take the queued answers in order; anything unqueued
// raises ScriptError, unless a standing answer for questions is set. Every message and question is recorded.
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, Question, OpenFile };
    struct Record {
        Kind kind;
        std::string text;
        std::string title;
        Icon icon = Icon::None;
        Answer defaultButton = Answer::Yes;
    };

    void message(const std::string& text, const std::string& title) override;
    Answer question(const std::string& text, const std::string& title, Icon icon, Answer defaultButton) override;
    std::optional<std::string> openFile(const std::string& filter) override;

    void queueAnswer(Answer answer) { m_answers.push_back(answer); }
    void queueFile(std::optional<std::string> path) {
        m_fileBytes += path ? path->size() : 0;
        m_files.push_back(std::move(path));
    }
    void setStandingAnswer(std::optional<Answer> answer) { m_standing = answer; }
    std::size_t pendingAnswers() const { return m_answers.size() + m_files.size(); }
    // The bytes of the queued files' paths, which a script bounds along with the answers.
    std::size_t pendingFileBytes() const { return m_fileBytes; }

    const std::vector<Record>& records() const { return m_records; }
    // The oldest message or question not yet taken, for `expect message`.
    std::optional<Record> takeOldest();
    // The newest message or question not yet taken, taking every one before it too.
    std::optional<Record> takeNewest();

private:
    std::deque<Answer> m_answers;
    std::deque<std::optional<std::string>> m_files;
    std::size_t m_fileBytes = 0;
    std::optional<Answer> m_standing;
    std::vector<Record> m_records;
    std::size_t m_taken = 0;
};

// The game's own shorthand for the two kinds of box it shows.
void messageBox(const std::string& text);
Answer ask(const std::string& text, const std::string& title, Icon icon = Icon::None,
           Answer defaultButton = Answer::Yes);

}  // namespace forms
