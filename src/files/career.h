// Saving the career after a round and loading a saved career from the start screen.
#pragma once

#include "app/gameFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Writes the career file of the career's name in the game's folder, replacing the old one whole. A
// failure leaves the old file as it was and tells the player. Whether the new file is in place.
bool Save();

// The steps that a career saved after this many rounds takes from its load to its season's end, in turn:
// the next PLAY (a new season's, after a season's end), then each round's Finish with the draw, the
// season's end and the save that Finish takes. Load Career asks each of them of the career it reads, so a
// career is refused while something stands in the way of a step ahead, before the player plays weeks he
// could not keep.
std::vector<app::FileStep> stepsAfterLoad(double roundsCompleted);

// What stands in the way of a button that saves the career: its own steps, then every step that Load
// Career will ask of the career it leaves, saved after `roundsAfter` rounds (stepsAfterLoad). `files` names
// the player too, as Load does: the season's end reads and writes his histories. A button that asks this
// before it changes anything saves no career that its own load refuses.
std::optional<app::InTheWay> savingInTheWay(std::vector<app::FileStep> steps, double roundsAfter,
                                            const app::CareerFiles& files);

// Forgets the file the game last saved or loaded: the career file on record, whose comment in career.cpp
// says when.
void forgetCareerFile();

// A note that a season end leaves in the career's own file, after its values, where no load reads:
// what it is about to write elsewhere, so that the same close played again after a failure knows its
// own earlier attempt. The next save writes the values alone and so drops it. The note travels with
// the file the career was loaded from: a copy loaded in place of the career's own file brings its note.
// The lines after the values in the career's file as last saved or loaded (a copy loaded in its
// place included), or else on disk; empty when there are none or no file.
std::string careerFileNote();
// The career's own file written with its values as last loaded or saved (or else as they stand on
// disk) and this note after them; a career loaded from a copy thus makes its own file here. The file's
// folder is flushed at once, batch or not. A career with no whole file is left alone. A file error
// stops the close. Whether the note is in the file.
bool writeCareerFileNote(std::string_view note);

// Load Career: asks for a career file and, when it is a valid one, brings the career back on its
// screens and shows the career screen. A cancel changes nothing; a file that is not a valid career is
// refused with a message and changes nothing either.
void LoadCareer();

// A career file as Load Career reads it and the checks it passes before anything changes: its contents
// and values, or the message that refuses it. The checks read files and change nothing.
struct CheckedCareer {
    std::string contents = {};
    std::vector<forms::RecordValue> values = {};
    std::optional<std::string> refusal = std::nullopt;
};
CheckedCareer checkedCareer(const std::filesystem::path& file);

// What a watch of saves is told: each career file the game has put in place (a save, a season end's
// note). The game itself runs with none; a program that drives the game and watches its files
// (tools/fileWatch) puts one in place that holds each such file to Load Career's checks where it stands, as a game must never save a career that
// its own load refuses.
class SaveWatch {
public:
    virtual void inPlace(const std::filesystem::path& file) = 0;

protected:
    ~SaveWatch() = default;
};
// The watch every career file put in place after this is told of; none for none.
void setSaveWatch(SaveWatch* watch);

}  // namespace files
