// The forms layer's typed errors: a wrong field value, a failed file, a broken test script.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// A field holds or is given a value it cannot take, or a field name is unknown. The view reports it.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A game file is missing, short or malformed, or could not be written.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A system's call on the file failed with this error number.
    FileError(const std::string& what, int errorNumber)
        : std::runtime_error(what), m_systemError(errorNumber) {}
    // The error number of the system's call that failed, or 0 when the file itself is at fault (short,
    // malformed, too large or no regular file): a caller that says why in its own words needs it.
    int systemError() const { return m_systemError; }

private:
    int m_systemError = 0;
};

// A scripted test met something it did not expect (an unscripted prompt, a draw out of range).
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace forms
