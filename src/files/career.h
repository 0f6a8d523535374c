// Saving the career after a round and loading a saved career from the start screen.
#pragma once

namespace files {

// Writes the career file of the career's name in the game's folder, replacing the old one whole. A
// failure leaves the old file as it was and tells the player. Whether the new file is in place.
bool Save();

// Load Career: asks for a career file and, when it is a valid one, brings the career back on its
// screens and shows the career screen. A cancel changes nothing; a file that is not a valid career is
// refused with a message and changes nothing either.
void LoadCareer();

}  // namespace files
