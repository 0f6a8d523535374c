// The game's sequential files: quoted values one per line with CRLF, atomic whole-file writes, strict reading.
#pragma once

#include "forms/errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms {

// A file of the game: always in the current folder.
std::filesystem::path gamePath(std::string_view fileName);

// A value or the reason there is none; the caller must look at it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(FileError error) : m_state(std::move(error)) {}
    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    // Taking the value of a failed result raises its error.
    const T& value() const {
        if (!ok()) {
            throw std::get<FileError>(m_state);
        }
        return std::get<T>(m_state);
    }
    T& value() {
        if (!ok()) {
            throw std::get<FileError>(m_state);
        }
        return std::get<T>(m_state);
    }
    const FileError& error() const { return std::get<FileError>(m_state); }

private:
    std::variant<T, FileError> m_state;
};

// Builds a file of values, one per line, each line ending CRLF, as the game writes them.
class RecordWriter {
public:
    // A text in double quotes. The game's texts never hold a quote; one here is a programmer error.
    RecordWriter& quoted(std::string_view text);
    // A bare number, as its text.
    RecordWriter& number(std::string_view text);
    // #TRUE# or #FALSE#.
    RecordWriter& flag(bool value);
    // A line of plain text (history files).
    RecordWriter& line(std::string_view text);
    const std::string& contents() const { return m_contents; }

private:
    std::string m_contents;
};

// Writes the whole file to a temporary file beside it and renames it over the old one, so a crash
// never leaves half a file. Raises FileError on failure.
void writeWholeFile(const std::filesystem::path& path, std::string_view contents);
// Appends to the file, creating it if missing. Raises FileError on failure.
void appendToFile(const std::filesystem::path& path, std::string_view contents);
// Deletes the file; a missing file is not an error.
void removeFileIfPresent(const std::filesystem::path& path);

// One value of a file: a quoted text, a bare number or a #TRUE#/#FALSE# flag.
struct RecordValue {
    enum class Kind { Text, Number, Flag };
    Kind kind;
    std::string text;  // the text without quotes, the number's text, or "True"/"False"
};

// Reads a file of values one per line, strictly: any line that is not one value is an error.
class RecordReader {
public:
    static Result<RecordReader> open(const std::filesystem::path& path);
    static Result<RecordReader> fromText(std::string_view contents, std::string source);

    std::size_t size() const { return m_values.size(); }
    std::size_t remaining() const { return m_values.size() - m_next; }
    bool atEnd() const { return m_next == m_values.size(); }
    // The next value of the given kind; a short file or a value of another kind is an error.
    Result<std::string> text();
    Result<double> number();
    Result<bool> flag();
    // The next value of any kind, as its text.
    Result<RecordValue> any();

private:
    RecordReader(std::vector<RecordValue> values, std::string source)
        : m_values(std::move(values)), m_source(std::move(source)) {}
    Result<RecordValue> next(std::optional<RecordValue::Kind> wanted);
    std::vector<RecordValue> m_values;
    std::size_t m_next = 0;
    std::string m_source;
};

}  // namespace forms
