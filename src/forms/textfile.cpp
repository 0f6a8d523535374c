// Sequential files of the game: the writer, the atomic replace, appends and the strict reader.
#include "forms/textfile.h"

#include "forms/assert.h"
#include "forms/numtext.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace forms {

std::filesystem::path gamePath(std::string_view fileName) {
    return std::filesystem::current_path() / std::filesystem::path(std::string(fileName));
}

RecordWriter& RecordWriter::quoted(std::string_view text) {
    VELTRICK_ASSERT(text.find('"') == std::string_view::npos);
    m_contents += '"';
    m_contents += text;
    m_contents += "\"\r\n";
    return *this;
}

RecordWriter& RecordWriter::number(std::string_view text) {
    m_contents += text;
    m_contents += "\r\n";
    return *this;
}

RecordWriter& RecordWriter::flag(bool value) {
    m_contents += value ? "#TRUE#\r\n" : "#FALSE#\r\n";
    return *this;
}

RecordWriter& RecordWriter::line(std::string_view text) {
    m_contents += text;
    m_contents += "\r\n";
    return *this;
}

void writeWholeFile(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw FileError("could not write " + path.filename().string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw FileError("could not replace " + path.filename().string() + ": " + error.message());
    }
}

void appendToFile(const std::filesystem::path& path, std::string_view contents) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    out.flush();
    if (!out) {
        throw FileError("could not append to " + path.filename().string());
    }
}

void removeFileIfPresent(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw FileError("could not delete " + path.filename().string() + ": " + error.message());
    }
}

namespace {

std::optional<RecordValue> parseLine(std::string_view line) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
        std::string_view inner = line.substr(1, line.size() - 2);
        if (inner.find('"') != std::string_view::npos) {
            return std::nullopt;
        }
        return RecordValue{RecordValue::Kind::Text, std::string(inner)};
    }
    if (line == "#TRUE#") {
        return RecordValue{RecordValue::Kind::Flag, "True"};
    }
    if (line == "#FALSE#") {
        return RecordValue{RecordValue::Kind::Flag, "False"};
    }
    if (parseNumber(line)) {
        return RecordValue{RecordValue::Kind::Number, std::string(line)};
    }
    return std::nullopt;
}

}  // namespace

Result<RecordReader> RecordReader::fromText(std::string_view contents, std::string source) {
    std::vector<RecordValue> values;
    std::size_t lineNumber = 0;
    while (!contents.empty()) {
        ++lineNumber;
        std::size_t end = contents.find('\n');
        if (end == std::string_view::npos) {
            return FileError(source + ": line " + std::to_string(lineNumber) + " has no line end");
        }
        std::string_view line = contents.substr(0, end);
        contents.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        auto value = parseLine(line);
        if (!value) {
            return FileError(source + ": line " + std::to_string(lineNumber) + " is not a value");
        }
        values.push_back(std::move(*value));
    }
    return RecordReader(std::move(values), std::move(source));
}

Result<RecordReader> RecordReader::open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FileError("cannot open " + path.filename().string());
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        return FileError("cannot read " + path.filename().string());
    }
    return fromText(buffer.str(), path.filename().string());
}

Result<RecordValue> RecordReader::next(std::optional<RecordValue::Kind> wanted) {
    if (atEnd()) {
        return FileError(m_source + ": ends after " + std::to_string(m_values.size()) + " values");
    }
    const RecordValue& value = m_values[m_next];
    if (wanted && value.kind != *wanted) {
        return FileError(m_source + ": value " + std::to_string(m_next + 1) + " is of the wrong kind");
    }
    ++m_next;
    return value;
}

Result<std::string> RecordReader::text() {
    auto value = next(RecordValue::Kind::Text);
    if (!value) {
        return value.error();
    }
    return value.value().text;
}

Result<double> RecordReader::number() {
    auto value = next(RecordValue::Kind::Number);
    if (!value) {
        return value.error();
    }
    return *parseNumber(value.value().text);
}

Result<bool> RecordReader::flag() {
    auto value = next(RecordValue::Kind::Flag);
    if (!value) {
        return value.error();
    }
    return value.value().text == "True";
}

Result<RecordValue> RecordReader::any() {
    return next(std::nullopt);
}

}  // namespace forms
