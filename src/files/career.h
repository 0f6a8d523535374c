// Saving the career after a round and loading a saved career from the start screen.
#pragma once

#include <string>
#include <string_view>

namespace files {

// Writes the career file of the career's name in the game's folder, replacing the old one whole. A
// failure leaves the old file as it was and tells the player. Whether the new file is in place.
bool Save();

// A note that a season end leaves in the career's own file, after its values, where no load reads:
// what it is about to write elsewhere, so that the same close played again after a failure knows its
// own earlier attempt. The next save writes the values alone and so drops it.
// The lines after the values in the career's file on disk; empty when there are none or no file.
std::string careerFileNote();
// The career's file on disk written again with its values as they stand there and this note after
// them. A career with no whole file of its own is left alone. A file error stops the close.
void writeCareerFileNote(std::string_view note);

// Load Career: asks for a career file and, when it is a valid one, brings the career back on its
// screens and shows the career screen. A cancel changes nothing; a file that is not a valid career is
// refused with a message and changes nothing either.
void LoadCareer();

}  // namespace files
