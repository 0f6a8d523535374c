// The check of a benchmark that writes a file: what the file holds against what it must.
#pragma once

#include "forms/textfile.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace bench {

namespace detail {

// The line of `text` that starts at `start`, without its line end and cut to a readable length, in angle
// brackets: the game's lines hold quotes of their own.
inline std::string quotedLine(std::string_view text, std::size_t start) {
    if (start >= text.size()) {
        return "the file's end";
    }
    constexpr std::size_t kShown = 60;
    std::string_view line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return "<" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...>" : ">");
}

}  // namespace detail

// What went wrong with the file at `path`, empty when it holds exactly `wanted`: that it is missing or
// cannot be read back, or else both sizes and the first line that differs beside the line wanted there,
// so that a failed benchmark says which it was.
inline std::string fileDiffers(const std::filesystem::path& path, const std::string& wanted) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return path.string() + " was not written";
    }
    const forms::Result<std::string> read = forms::readWholeFile(path);
    if (!read) {
        return path.string() + " cannot be read back: " + read.error().what();
    }
    const std::string& held = read.value();
    if (held == wanted) {
        return {};
    }
    const std::size_t differs = static_cast<std::size_t>(
        std::mismatch(held.begin(), held.end(), wanted.begin(), wanted.end()).first - held.begin());
    // Both texts agree up to `differs`, so the line it falls in starts at the same place in each.
    const std::size_t lastEnd = differs == 0 ? std::string::npos : held.rfind('\n', differs - 1);
    const std::size_t start = lastEnd == std::string::npos ? 0 : lastEnd + 1;
    const auto line = std::count(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(start), '\n') + 1;
    return path.string() + " holds " + std::to_string(held.size()) + " bytes where " +
           std::to_string(wanted.size()) + " were wanted; its line " + std::to_string(line) + " is " +
           detail::quotedLine(held, start) + " where " + detail::quotedLine(wanted, start) + " was wanted";
}

}  // namespace bench
