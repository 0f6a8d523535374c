// The game's files named from the career or the player, and the rules a typed name must keep.
#pragma once

#include "forms/textfile.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

// The files the game writes in the current folder. The first three take the career's name, the two
// histories the player's.
enum class GameFile { Career, Fixture, Results, SeasonHistory, CareerHistory };

// The most characters (not bytes) a typed player or career name may hold.
inline constexpr std::size_t kMaxNameCharacters = 64;

// What keeps a typed name from naming the game's files, so a refusal can say what is wrong. A name of
// too many characters is reported as such before any other fault.
enum class NameFault { None, Refused, TooManyCharacters, TooLongForFiles };
NameFault playerNameFault(std::string_view name);
NameFault careerNameFault(std::string_view name);

// A player's name: valid UTF-8 of at most 64 characters, no control character (C0, DEL or C1), no
// bidirectional override or isolate, no double quote (the career file quotes it), no slash or
// backslash (it names the history files), at least one visible character, and short enough in bytes
// that every file named from it, with a write's temporary suffix, is a name the folder can hold.
bool isPlayerName(std::string_view name);
// A career name: 1 to 64 of the letters, digits, blanks, '-' and '_', not beginning with a blank (its
// files' names always fit).
bool isCareerName(std::string_view name);

enum class NameOf { Career, Player };

// A name the game's files are named from, checked once where it enters the game (the setup's Start
// and a career load check the text before they write it): a name held as this value always names
// files in the current folder, so a game file's path never fails.
template <NameOf Kind>
class GameName {
public:
    static std::optional<GameName> from(std::string_view text) {
        const bool keepsRules = Kind == NameOf::Career ? isCareerName(text) : isPlayerName(text);
        return keepsRules ? std::optional<GameName>(GameName(std::string(text))) : std::nullopt;
    }
    const std::string& text() const { return m_text; }
    bool operator==(const GameName&) const = default;

private:
    explicit GameName(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};
using CareerName = GameName<NameOf::Career>;
using PlayerName = GameName<NameOf::Player>;

// The file's name for this career or player: "<career>.qzs", "<career>Fixture.qzf",
// "<career>Results.qzr", "<player> Season History.txt", "<player> Career History.txt".
std::string gameFileName(GameFile file, std::string_view name);

// The file's path in the current folder. A career's files take its name, the histories the player's;
// the other pairing is a programmer error.
std::filesystem::path gameFilePath(GameFile file, const CareerName& career);
std::filesystem::path gameFilePath(GameFile file, const PlayerName& player);

// What stands under the name of one of the game's files. The game deletes and writes over files alone: a
// regular file, or a link to one (the link is what goes). A folder, a named pipe, a socket, a device, or
// a link to one of those is no file of the game's, and a step that would delete or replace it is refused
// before it starts. A link to nothing counts as nothing.
enum class Standing { Nothing, File, NoFile };
// A look that the system refuses is the error, with its error number.
forms::Result<Standing> standingAt(const std::filesystem::path& path);

// The names a step of a career touches: the career's three files, the player's two histories, the
// temporary that a season's end, stopped before its history went in place, noted in the career file, and
// the file chosen in Load Career (the career's own or a copy of it under another name), and the file the
// start writes in the game's folder to see that it can, and takes away again. The folder they stand in is
// no name a step touches, but it is in the way of every step when it is gone, and of a step that writes or
// deletes one when the game cannot write in it.
enum class CareerFileName {
    Career,
    Fixture,
    Results,
    SeasonHistory,
    CareerHistory,
    NotedTemporary,
    Chosen,
    WriteCheck,
    Folder,
};

// The name of the file the start writes in the game's folder, and takes away, to see that it can.
inline constexpr std::string_view kWriteCheckName = ".veltrick-write-check";

// The steps of a career that touch its files. Which names each reads, writes over and deletes is one
// table, in stepFiles_table.h. The code that runs a step says whether it runs (see the functions named
// beside each), and every button asks the table about the steps it is about to run before it changes
// anything.
enum class FileStep {
    NewCareerStart,  // the setup's Start
    LoadCareer,      // Load Career's read of the chosen file
    NewSeason,       // PLAY after a season's end (career::playSteps): the season's files anew
    Play,            // PLAY: the round's pairings
    RoundFinish,     // a round's Finish (rounds::closeSteps): the round's results
    FinalsDraw,      // the Finish of a week before a finals week (rounds::drawsFinalsWeek): its pairings
    SeasonEnd,       // the grand final's Finish (rounds::closeEndsSeason): the histories, the note, the next fixture
    DraftOpening,    // Go to Draft!: the AFL season's fixture
    Save,            // the career's save, at every round's Finish and at the draft's Finish
    ResultsView,     // the club screen's Fixture and Results, and each move of its round chooser
    WriteCheck,      // the start's check that a file can be written in the game's folder
};

// Where a step's names stand: the career's name, and the player's, the noted temporary's and the chosen
// file's where the step has them (a temporary's name that no write of the season history would make is
// none).
struct CareerFiles {
    std::filesystem::path folder = {};  // empty for the game's folder (forms::gameFolder)
    std::optional<CareerName> career = std::nullopt;
    std::optional<PlayerName> player = std::nullopt;
    std::string notedTemporary = {};
    std::filesystem::path chosen = {};
};

// A name in a step's way: the file as a message names it ("The career's results file
// career1Results.qzr") and why ("is not a regular file", "cannot be read (Permission denied)"). For the
// folder, `file` is its whole path, why "cannot be written in (REASON)" or another of folderFault's
// (app/folderLock.h), and `mend` the sentence that says how the player mends it, where he can.
struct InTheWay {
    CareerFileName name;
    std::string file;
    std::string why;
    std::string mend = {};
};

// The first name in the way of these steps, taken in turn, after the folder (app/folderLock.h,
// folderFault), whose full path a refusal then names: each name is looked at for the first of them
// that touches it, since what that one writes or deletes is the game's own file for those after it.
// Another user's name, in a folder where others may put names (forms::OthersName), stands in the way of
// every step that touches it, whatever it is or names, and is looked at no further (under the noted
// temporary's name it is nobody's temporary, and passed over). Otherwise something stands in the way
// when the step cannot read or replace it: a folder, a named pipe, a socket
// or a device (or a link to one), a name the system will not look at (a link to itself, a folder closed
// to the player) and, where the step reads, a link to nothing, a file the player may not read or one
// larger than any game file; where the step must read, nothing at all. Where a step writes or deletes, the
// folder comes first: one the player may not write in, or on a read-only mount, is in the way of every
// name; then each name it replaces must be one the player may write. The look opens nothing but a
// regular file of the player's, and changes nothing.
std::optional<InTheWay> inTheWay(std::span<const FileStep> steps, const CareerFiles& files);
std::optional<InTheWay> inTheWay(std::initializer_list<FileStep> steps, const CareerFiles& files);

// What a watch of the steps is told: the steps each guard asks about (inTheWay), and each step's run as it
// starts and ends. The game itself runs with none; a program that drives the game and watches its files
// (tools/fileWatch) puts one in place that holds every file call to the row of the innermost step running
// (stepFiles_table.h), and each step to its button's guard.
class StepWatch {
public:
    virtual void asked(std::span<const FileStep> steps) = 0;
    virtual void started(FileStep step, const CareerFiles& files) = 0;
    virtual void ended() = 0;

protected:
    ~StepWatch() = default;
};
// The watch every step after this is told of; none for none.
void setStepWatch(StepWatch* watch);

// A step's file work under way, from where its code decides to run it: while the run lives, the file
// calls that the forms layer makes are the step's. Runs nest; a call is the innermost run's.
class StepRun {
public:
    StepRun(FileStep step, const CareerFiles& files);
    ~StepRun();
    StepRun(const StepRun&) = delete;
    StepRun& operator=(const StepRun&) = delete;
};

// Why a name that a step must read is not there: "is missing" when nothing stands under it, and the
// reason a read gives, "cannot be read (No such file or directory)", for a link to nothing. Every step
// words it so.
std::string whyMissing(const std::filesystem::path& path);

// The message for a name in the way: "The career's results file NAMEResults.qzr is not a regular file:
// the round cannot be finished.", followed by its mend where it has one.
std::string refusalText(const InTheWay& inTheWay, std::string_view consequence);
// A file's refusal in the same words: "WHAT FILE WHY: CONSEQUENCE."
std::string refusalText(std::string_view what, std::string_view file, std::string_view why,
                        std::string_view consequence);
// A reason as a file call words it ("could not write NAME.qzs: No space left on device"), as a sentence
// that follows a message's own: its first letter a capital, and its full stop.
std::string asSentence(std::string reason);
// Runs STEP, and says what stopped it if another user's file stopped one of its calls: put after the
// step looked, where others may put names, under a name the step reads, writes over or deletes, the game
// (forms::OthersName) or the system does none of it ("Operation not permitted"). The step's refusal then reads "STOPPED.
// Could not delete NAME: Operation not permitted. WAY_ON" Any other fault goes on up.
std::optional<std::string> stoppedByAnotherUsersFile(const std::function<void()>& step, std::string_view stopped,
                                                     std::string_view wayOn);
// Why a file cannot be read, in the game's words: "cannot be read (REASON)".
std::string unreadable(int systemError);

}  // namespace app
