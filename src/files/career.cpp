// The career's save and load.
#include "files/career.h"

#include "app/constants.h"
#include "app/dataFolder.h"
#include "app/folderLock.h"
#include "app/gameFiles.h"
#include "app/league.h"
#include "app/lifecycle.h"
#include "app/shape.h"
#include "app/upcalls.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "career/play.h"
#include "contracts/frmContracts.h"
#include "files/careerFile.h"
#include "forms/assert.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "round/fixture.h"
#include "round/ladder.h"
#include "round/roundClose.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace files {

namespace {

namespace fs = std::filesystem;

inline constexpr std::string_view kNotACareer = "This file is not a valid Veltrick career.";
inline constexpr std::string_view kDamagedCareer =
    "This career file is damaged: the career it holds cannot go on from where it was saved.";

// The screens of a career, created in this order before any value is restored. The contract screen
// comes later, once the career screen and the records hold their values.
inline constexpr auto kCareerScreens = std::to_array<std::string_view>({
    "frmSponsorJumper", "frmSponsorShorts", "frmSponsorBoots", "frmSponsorSocks", "frmSponsorMajor",
    "frmLocalAwards",   "frmRegionalAwards", "frmStateAwards", "frmAFLAwards",   "frmMain",
    "frmSponsorship",   "frmRecords",       "frmSetup",        "frmRecordsTeam", "frmResults",
    "frmLadder",        "frmLadderStats",   "frmTeam",
});

// Only the career's own lines are read, one a field; whatever follows them is never read.
std::string_view careerLines(std::string_view contents) {
    std::size_t end = 0;
    for (std::size_t line = 0; line < careerFieldList().size(); ++line) {
        const std::size_t next = contents.find('\n', end);
        if (next == std::string_view::npos) {
            return contents;
        }
        end = next + 1;
    }
    return contents.substr(0, end);
}

std::optional<std::vector<forms::RecordValue>> readCareer(std::string_view contents, const fs::path& file) {
    forms::Result<std::vector<forms::RecordValue>> values = readCareerValues(careerLines(contents), file.string());
    if (!values) {
        return std::nullopt;
    }
    return std::move(*values);
}

// The value that the file holds under this rule (one value of each rule asked for, checked by the read).
const std::string& valueIn(const std::vector<forms::RecordValue>& values, ValueRule rule) {
    const std::vector<CareerEntry>& entries = careerFieldList();
    const auto entry = std::find_if(entries.begin(), entries.end(), [rule](const CareerEntry& e) { return e.rule == rule; });
    return values[static_cast<std::size_t>(entry - entries.begin())].text;
}

inline constexpr std::string_view kNotLoaded = "the career cannot be loaded";

// A season under way plays its rounds from the fixture file beside the career, and only from the one
// its slots made, with the finals groups its weeks drew: a file missing, unreadable, of another season,
// cut short or not a fixture at all leaves it no round to play, and PLAY and the Finish refuse it in the
// same words.
std::optional<std::string> seasonUnderWayRefusal(const fs::path& folder, const std::vector<forms::RecordValue>& values,
                                                 int rounds) {
    const std::string fixture =
        app::gameFileName(app::GameFile::Fixture, valueIn(values, ValueRule::CareerName));
    return rounds::fixtureRefusal(folder / fixture, slotOrderIn(values), rounds, kNotLoaded);
}

// Why the career cannot be loaded beside the files that stand in its folder, if it cannot. The career's
// next steps must each find their names as they need them: what stands in their way would stop the game
// there, and the player would lose what he did since the load (a week's play, a signing). A season's end
// needs no fixture: the next PLAY (or, for a player sent to the draft, the draft's opening) writes the new
// season's from the slots over whatever file stands under its name, and deletes the results file, so only
// something there that is no file refuses either. A season under way reads and writes its results at
// every round's Finish, and its fixture must carry it. The steps looked at are those that PLAY and each
// Finish up to the season's end will take, as their own code says (stepsAfterLoad): so every load looks at
// the histories, which the season's end reads and writes, at the temporary the career's note names, and at
// the career's own file, which each save writes (the loaded file is read already: a copy's career writes
// its own). Every button that saves asks the same of the career it leaves (savingInTheWay), so a career
// the game saved is refused here only for what came into its folder after the save.
std::optional<std::string> filesRefusal(const fs::path& file, std::string_view note,
                                        const std::vector<forms::RecordValue>& values) {
    const fs::path folder = file.parent_path();
    const std::optional<double> rounds = forms::parseNumber(valueIn(values, ValueRule::RoundsCompleted));
    const bool seasonEnd = rounds == app::kRounds;
    const app::StepRun run(app::FileStep::LoadCareer,
                           {.folder = folder, .career = app::CareerName::from(valueIn(values, ValueRule::CareerName))});
    if (!seasonEnd) {
        if (std::optional<std::string> refusal = seasonUnderWayRefusal(folder, values, static_cast<int>(*rounds))) {
            return refusal;
        }
    }
    const std::optional<app::CareerName> career = app::CareerName::from(valueIn(values, ValueRule::CareerName));
    VELTRICK_ASSERT(career.has_value());
    const app::CareerFiles files{
        .folder = folder,
        .career = *career,
        .player = app::PlayerName::from(valueIn(values, ValueRule::PlayerName)),
        .notedTemporary = app::upcalls().notedTemporary != nullptr ? app::upcalls().notedTemporary(note) : "",
    };
    const std::optional<app::InTheWay> inTheWay = app::inTheWay(stepsAfterLoad(*rounds), files);
    if (!inTheWay) {
        return std::nullopt;
    }
    // A career that can never be saved where it stands plays on elsewhere as a copy: a folder the game
    // cannot write in is the only fault of the folder left here.
    const bool folderClosed = inTheWay->name == app::CareerFileName::Folder && inTheWay->mend.empty();
    return app::refusalText(*inTheWay, kNotLoaded) + (folderClosed ? " Copy it to a folder you can write in." : "");
}

// Each step once, where it first comes.
void addSteps(std::vector<app::FileStep>& steps, const std::vector<app::FileStep>& more) {
    for (app::FileStep step : more) {
        if (std::find(steps.begin(), steps.end(), step) == steps.end()) {
            steps.push_back(step);
        }
    }
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return text;
}

// Every write of a career goes to its own name's files. A copy under another name (a backup) would
// replace them at its first week: the player says first whether it may.
bool copyMayReplaceItsCareer(const fs::path& file, const std::string& career) {
    const std::string own = app::gameFileName(app::GameFile::Career, career);
    if (file.filename() == own) {
        return true;
    }
    std::vector<std::string> standing;
    for (app::GameFile kind : {app::GameFile::Career, app::GameFile::Fixture, app::GameFile::Results}) {
        std::string name = app::gameFileName(kind, career);
        std::error_code unknown;
        if (fs::exists(file.parent_path() / name, unknown)) {
            standing.push_back(std::move(name));
        }
    }
    const std::string what =
        standing.empty() ? "Playing it on will write the files of the career \"" + career + "\" in this folder"
        : "Playing it on will replace the " + std::string(standing.size() == 1 ? "file" : "files") +
              " of the career \"" + career + "\" in this folder (" + listed(standing) + ")";
    const std::string question = "This file holds the career \"" + career + "\", whose own file is \"" + own +
                                 "\". " + what + ". Do you want to go on?";
    return forms::ask(question, forms::kApplicationTitle, forms::Icon::Exclamation, forms::Answer::No) ==
           forms::Answer::Yes;
}

void restore(const std::vector<forms::RecordValue>& values, CareerSection section) {
    const std::vector<CareerEntry>& entries = careerFieldList();
    const SectionBounds bounds = careerSection(section);
    for (std::size_t value = bounds.first; value < bounds.end; ++value) {
        const CareerEntry& entry = entries[value];
        forms::registry().field(entry.path()).setProperty(entry.property, values[value].text);
    }
}

// The career's own file as this game last saved or loaded it, for the career being played: where it
// lies, the lines of its values and the note after them. A season end notes its attempt with these: a
// career loaded from a copy replays with the note the copy held, and writes its next note after the
// values it was loaded with into its own file, whether that file is there or not.
// Holds: when set, `path` is the career being played's own file (even when the load was of a copy),
// `values` are exactly the value lines the game last put there or loaded, and `note` what followed
// them. Set by a load once the career it read is back and goes on, by a Save that put its file in place,
// and by a season end's note once written after the values (into the career's own file, even after a load
// of a copy). Emptied by a Save that failed (the file on disk is then whatever it was), and forgotten
// whenever the career's screens are destroyed (app::destroyCareerScreens): at its Exit from either hub, or
// at a load refused as damaged. A new career's setup opens only from the start screen, which shows with no
// career behind it, so a new career finds nothing here. While it is empty, the file on disk stands in for it.
struct CareerFileOnRecord {
    fs::path path;
    std::string values;
    std::string note;
};
std::optional<CareerFileOnRecord> g_careerFileOnRecord;

CareerFileOnRecord onRecord(const fs::path& path, std::string_view contents) {
    const std::string_view values = careerLines(contents);
    return CareerFileOnRecord{.path = fs::absolute(path),
                              .values = std::string(values),
                              .note = std::string(contents.substr(values.size()))};
}

// The career's file on record, or else as it stands on disk.
CareerFileOnRecord careerFile() {
    const fs::path path = fs::absolute(career::careerFilePath(app::GameFile::Career));
    if (g_careerFileOnRecord && g_careerFileOnRecord->path == path) {
        return *g_careerFileOnRecord;
    }
    // A file the game cannot read holds no whole career for a note to follow.
    const forms::Result<std::string> onDisk = forms::readWholeFileOrNothing(path);
    return onRecord(path, onDisk ? onDisk.value() : std::string());
}

}  // namespace

CheckedCareer checkedCareer(const fs::path& file) {
    // The folder's own faults first, before any file in it is read: gone, not the player's alone (it, or
    // a folder above it, that others may put their own files in, or another folder in its place, as the
    // data folder is refused, and in its words; a shared folder with the sticky bit is looked at name by
    // name), or held by another copy, each with its own mend if it has one. Every step that saves asks the
    // same of its folder (app::folderFault), so a save never leaves a career here that this refuses.
    const fs::path folder = file.parent_path();
    if (const std::optional<app::FolderFault> fault = app::folderFault(folder)) {
        return {.refusal = app::refusalText({.name = app::CareerFileName::Folder,
                                             .file = fault->folder.string(),
                                             .why = fault->why,
                                             .mend = fault->mend},
                                            kNotLoaded)};
    }
    const forms::Result<std::string> contents = forms::readWholeFile(file);
    // A file the system will not read (one closed to the player, a link to itself) is refused with the
    // system's reason; one that is not there, no file at all or not a career is not a valid career.
    if (!contents && contents.error().systemError() != 0 && contents.error().systemError() != ENOENT) {
        return {.refusal = app::refusalText("The career file", file.filename().string(),
                                            app::unreadable(contents.error().systemError()), kNotLoaded)};
    }
    std::optional<std::vector<forms::RecordValue>> values = contents ? readCareer(*contents, file) : std::nullopt;
    if (!values) {
        return {.refusal = std::string(kNotACareer)};
    }
    // Beside files that would stop one of its next steps a career is refused before anything is asked.
    const std::string_view note = std::string_view(*contents).substr(careerLines(*contents).size());
    std::optional<std::string> refusal = filesRefusal(file, note, *values);
    return {.contents = *contents, .values = std::move(*values), .refusal = std::move(refusal)};
}

namespace {

// The watch of saves in place (setSaveWatch): none in the game.
SaveWatch* g_saveWatch = nullptr;

void tellSaveWatch(const fs::path& file) {
    if (g_saveWatch != nullptr) {
        g_saveWatch->inPlace(file);
    }
}

}  // namespace

std::vector<app::FileStep> stepsAfterLoad(double roundsCompleted) {
    std::vector<app::FileStep> steps = career::playSteps(roundsCompleted);
    const bool seasonEnd = roundsCompleted == app::kRounds;
    for (int week = seasonEnd ? 0 : static_cast<int>(roundsCompleted); week < app::kRounds; ++week) {
        addSteps(steps, rounds::closeSteps(week));
    }
    return steps;
}

std::optional<app::InTheWay> savingInTheWay(std::vector<app::FileStep> steps, double roundsAfter,
                                            const app::CareerFiles& files) {
    addSteps(steps, stepsAfterLoad(roundsAfter));
    return app::inTheWay(steps, files);
}

bool Save() {
    const app::StepRun run(app::FileStep::Save, career::stepFiles());
    const fs::path path = career::careerFilePath(app::GameFile::Career);
    const std::string contents = careerFileContents();
    const forms::Result<forms::Written> written = forms::writeWholeFile(path, contents);
    if (!written) {
        // The old file stands as it was, whatever this game knew of it.
        g_careerFileOnRecord.reset();
        forms::messageBox("The career could not be saved. " + app::asSentence(written.error().what()));
        return false;
    }
    g_careerFileOnRecord = onRecord(path, contents);
    tellSaveWatch(path);
    if (!written->notDurable.empty()) {
        // The file is in place and loads; only a power loss before the system's own flush could undo it.
        forms::messageBox("The career was saved, but could not be made durable. " + app::asSentence(written->notDurable));
    }
    return true;
}

void forgetCareerFile() {
    g_careerFileOnRecord.reset();
}

std::string careerFileNote() {
    if (!career::careerNamed()) {
        return {};
    }
    return careerFile().note;
}

bool writeCareerFileNote(std::string_view note) {
    if (!career::careerNamed()) {
        return false;
    }
    CareerFileOnRecord file = careerFile();
    // Only a whole career takes a note: its last value ends its line.
    const auto lines = static_cast<std::size_t>(std::count(file.values.begin(), file.values.end(), '\n'));
    if (file.values.empty() || file.values.back() != '\n' || lines != careerFieldList().size()) {
        return false;
    }
    (void)forms::writeWholeFile(file.path, file.values + std::string(note)).value();
    tellSaveWatch(file.path);
    // The note's rename goes to disk before anything the close writes next: a power cut could otherwise
    // keep a later rename (the history's new section) without it. A folder that could not be flushed
    // holds the note all the same.
    (void)forms::flushFolderOf(file.path);
    file.note = note;
    g_careerFileOnRecord = std::move(file);
    return true;
}

void setSaveWatch(SaveWatch* watch) {
    g_saveWatch = watch;
}

void LoadCareer() {
    const std::optional<std::string> chosen = forms::prompts().openFile(std::string(app::kCareerFileFilter));
    if (!chosen) {
        return;
    }
    // A name the dialog gives relative is in the game's folder, which the system may no longer name. The
    // game plays in the folder that the path names now, by a path with no link or ".." on it, which it
    // also shows: a link changed later turns nothing elsewhere.
    const fs::path chosenPath = fs::path(*chosen).is_absolute() ? fs::path(*chosen) : forms::gameFolder() / *chosen;
    // The path as named is asked first, as the data folder's is: a folder of another user's on it (one
    // holding his link to a folder of the player's) would let him choose which career is loaded.
    if (const std::optional<app::FolderFault> fault =
            app::whyNotPlayersAlone(chosenPath.parent_path(), app::SharedFolder::Allowed, app::kCopyCareerElsewhere)) {
        forms::messageBox(app::refusalText(
            {.name = app::CareerFileName::Folder, .file = fault->folder.string(), .why = fault->why, .mend = fault->mend},
            kNotLoaded));
        return;
    }
    const fs::path file = app::resolvedFolder(chosenPath.parent_path()) / chosenPath.filename();
    const app::StepRun run(app::FileStep::LoadCareer, {.chosen = file});
    const CheckedCareer checked = checkedCareer(file);
    if (checked.refusal) {
        forms::messageBox(*checked.refusal);
        return;
    }
    // One game to a folder: a folder that another copy plays in is refused, and this game takes the lock
    // of the folder it moves into before it moves. The lock of the folder it leaves goes once the load
    // stands, and the new one goes again with a refused load.
    const fs::path folder = file.parent_path();
    forms::Result<std::optional<app::FolderLock>> lock = app::lockToMoveInto(folder);
    if (!lock) {
        const app::FolderFault fault = app::whyNotLocked(lock.error(), folder);
        forms::messageBox(app::refusalText(
            {.name = app::CareerFileName::Folder, .file = folder.string(), .why = fault.why, .mend = fault.mend},
            kNotLoaded));
        return;
    }
    // The career's fixture and results files lie beside it: its folder becomes the game's folder.
    const fs::path folderBefore = forms::gameFolder();
    // A refused load leaves the game as it was, in the folder it was in.
    const auto refuse = [&folderBefore] { (void)forms::enterGameFolder(folderBefore); };
    if (!forms::enterGameFolder(folder)) {
        refuse();
        forms::messageBox(std::string(kNotACareer));
        return;
    }
    if (!copyMayReplaceItsCareer(file, valueIn(checked.values, ValueRule::CareerName))) {
        refuse();
        return;
    }

    forms::ScreenRegistry& screens = forms::registry();
    for (std::string_view screen : kCareerScreens) {
        screens.create(screen);
    }
    // The career screen and the records go back before the contract screen is created: its load looks
    // at the records to tell a new career from a loaded one, and forms no season here (the career's
    // name is not back yet, and a load writes no file). Everything else follows in file order.
    restore(checked.values, CareerSection::Profile);
    restore(checked.values, CareerSection::Records);
    screens.create("frmContracts");
    restore(checked.values, CareerSection::ContractAndSponsors);
    restore(checked.values, CareerSection::Rest);
    // A file the game saved always leaves the player a way on; one edited into a dead end is refused
    // before anything is shown, with the career's screens taken away again.
    if (app::upcalls().loadedCareerGoesOn != nullptr && !app::upcalls().loadedCareerGoesOn()) {
        app::destroyCareerScreens(app::ExitFrom::CareerScreen);
        refuse();
        forms::messageBox(std::string(kDamagedCareer));
        return;
    }
    app::holdFolder(std::move(*lock));
    // The offers' heading is not saved: it follows the league.
    if (const std::optional<app::League> league = career::league()) {
        contracts::frmContracts().lblTitle.setCaption(std::string(app::leagueInfo(*league).offersTitle));
    }
    // Sign takes the offer picked on the contract screen, which the file does not keep: with none
    // picked after a load, Sign waits for a click on an offer, whatever state the file gave it.
    contracts::frmContracts().cmdSign.setEnabled(false);
    rounds::Ladder(rounds::LadderBuild::CareerLoad);
    // Whatever file was loaded, the career's next writes go to its own.
    g_careerFileOnRecord = onRecord(career::careerFilePath(app::GameFile::Career), checked.contents);
    // A career saved at its season's end goes on from PLAY, as one played to its end does: PLAY holds the
    // focus at once when the next contract is signed, else from the signing on.
    career::FrmMain& main = career::frmMain();
    if (career::roundsCompleted() == app::kRounds) {
        main.owesFocusTo(main.cmdPlay);
    }
    screens.show("frmMain");
    screens.hide("frmStart");
    // A review the save interrupted goes on over the career screen.
    if (app::upcalls().resumeContractReview != nullptr) {
        app::upcalls().resumeContractReview();
    }
    // Without the season's routine the Sponsorship button keeps its design colour.
    if (app::upcalls().resumeSponsorshipWindow != nullptr) {
        app::upcalls().resumeSponsorshipWindow();
    }
}

}  // namespace files
