// The history files' text and their writing.
#include "season/historyFiles.h"

#include "app/gameFiles.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "forms/assert.h"
#include "files/career.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "season/constants.h"
#include "season/frmAFLAwards.h"
#include "season/storyText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace season {

namespace {

// A field that does not read as a number is named in the error by its path.
double ageOf(const FieldText& text) {
    return forms::toNumber(text(kAgeField), "frmMain.lblAge");
}

bool isCaptain(const FieldText& text) {
    const double overall = forms::toNumber(text(kOverallField), "frmMain.lblOverall");
    return overall > kHistoryCaptainOverallAbove && ageOf(text) > kHistoryCaptainAgeAbove;
}

// The live label a line reads.
struct LabelOf {
    forms::Label& operator()(std::monostate) const {
        VELTRICK_ASSERT(false && "a history line that reads a field");
        return career::frmMain().lblName;
    }
    forms::Label& operator()(forms::Label career::FrmMain::*member) const { return career::frmMain().*member; }
    forms::Label& operator()(forms::Label match::FrmMatch::*member) const { return match::frmMatch().*member; }
    forms::Label& operator()(AFLRecord record) const {
        return career::frmRecords().record(app::League::AFL, record.stat);
    }
    forms::Label& operator()(AFLAward award) const { return frmAFLAwards().counter(award.counter); }
};

std::string fieldText(const HistoryField& field) {
    return std::visit(LabelOf{}, field).caption();
}

void writeLines(forms::RecordWriter& lines, std::span<const HistoryRow> rows, const FieldText& text);

void writeLine(forms::RecordWriter& lines, const HistoryRow& row, const FieldText& text) {
    switch (row.kind) {
        case HistoryLine::Text:
            lines.line(row.text);
            return;
        case HistoryLine::Field:
            lines.line(std::string(row.text) + text(row.field));
            return;
        case HistoryLine::SeasonNumber: {
            const double season = ageOf(text) - kAgeBeforeFirstSeason;
            lines.line(std::string(row.text) + printedNumber(season));
            return;
        }
        case HistoryLine::Award:
            if (text(row.field) == "Y") {
                lines.line(row.text);
            }
            return;
        case HistoryLine::Captain:
            if (isCaptain(text)) {
                lines.line(row.text);
            }
            return;
        case HistoryLine::Identity:
            writeLines(lines, kHistoryIdentity, text);
            return;
    }
}

void writeLines(forms::RecordWriter& lines, std::span<const HistoryRow> rows, const FieldText& text) {
    for (const HistoryRow& row : rows) {
        writeLine(lines, row, text);
    }
}

// A section as a note names it.
std::uint64_t fingerprint(std::string_view section) {
    return forms::NameHash{}(section);
}

std::vector<std::string_view> crlfLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2)) {
        lines.push_back(text.substr(0, end));
    }
    return lines;
}

std::optional<std::uint64_t> wholeNumber(std::string_view text, int base = 10) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// A history that cannot be written stops the week close with the file error, as the results file
// does: the career file then stays at the week before, and the close played again from it writes the
// season once. Going on would save a career whose season the history never holds.
void writeWhole(const std::filesystem::path& path, std::string_view text) {
    (void)forms::writeWholeFile(path, text).value();
}

}  // namespace

std::string printedNumber(double value) {
    return (value < 0 ? "-" : " ") + forms::plainText(std::fabs(value)) + " ";
}

std::string historyText(std::span<const HistoryRow> rows, const FieldText& text) {
    forms::RecordWriter lines;
    writeLines(lines, rows, text);
    return lines.contents();
}

std::string seasonNoteText(const SeasonNote& note) {
    forms::RecordWriter lines;
    lines.quoted(kSeasonNoteTag);
    lines.number(std::to_string(note.season));
    lines.number(std::to_string(note.lengthBefore));
    for (const std::uint64_t section : note.sections) {
        std::array<char, 16> hex{};
        const auto written = std::to_chars(hex.data(), hex.data() + hex.size(), section, 16);
        lines.quoted(std::string_view(hex.data(), static_cast<std::size_t>(written.ptr - hex.data())));
    }
    return lines.contents();
}

std::optional<SeasonNote> readSeasonNote(std::string_view text) {
    const std::vector<std::string_view> lines = crlfLines(text);
    const auto quoted = [](std::string_view line) -> std::optional<std::string_view> {
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
            return std::nullopt;
        }
        return line.substr(1, line.size() - 2);
    };
    if (lines.size() < 3 || quoted(lines[0]) != kSeasonNoteTag) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> season = wholeNumber(lines[1]);
    const std::optional<std::uint64_t> lengthBefore = wholeNumber(lines[2]);
    if (!season || !lengthBefore) {
        return std::nullopt;
    }
    SeasonNote note{.season = *season, .lengthBefore = *lengthBefore, .sections = {}};
    for (std::size_t line = 3; line < lines.size(); ++line) {
        const std::optional<std::string_view> hex = quoted(lines[line]);
        const std::optional<std::uint64_t> section = hex ? wholeNumber(*hex, 16) : std::nullopt;
        if (!section) {
            return std::nullopt;
        }
        note.sections.push_back(*section);
    }
    return note;
}

SeasonHistoryWrite seasonHistoryWrite(std::string_view held, const std::optional<SeasonNote>& earlier,
                                      std::uint64_t season, std::string_view section) {
    SeasonHistoryWrite write{.history = {}, .note = {.season = season, .lengthBefore = held.size(), .sections = {}}};
    if (earlier && earlier->season == season && earlier->lengthBefore <= held.size()) {
        // What follows the length noted is nothing (the attempt stopped before its write) or a section
        // one of the attempts wrote; anything else came after them, and then the history stays whole.
        const std::string_view after = held.substr(earlier->lengthBefore);
        if (after.empty() || std::ranges::find(earlier->sections, fingerprint(after)) != earlier->sections.end()) {
            held = held.substr(0, earlier->lengthBefore);
            write.note = *earlier;
        }
    }
    if (std::ranges::find(write.note.sections, fingerprint(section)) == write.note.sections.end()) {
        write.note.sections.push_back(fingerprint(section));
    }
    write.history.reserve(held.size() + section.size());
    write.history.append(held).append(section);
    return write;
}

void WriteHistoryFiles() {
    const app::PlayerName name = career::historyName();
    const std::string section = historyText(kSeasonHistory, fieldText);
    const auto season = static_cast<std::uint64_t>(std::max(0.0, ageOf(fieldText) - kAgeBeforeFirstSeason));
    const std::filesystem::path path = app::gameFilePath(app::GameFile::SeasonHistory, name);
    // Another career of the same player appends to the same file. Only this career's own earlier
    // attempt of this close, stopped after the history and before the career file moved on, left a
    // note in the career file: its section is taken back before this one goes in.
    const SeasonHistoryWrite write = seasonHistoryWrite(forms::readWholeFileOrNothing(path).value(),
                                                        readSeasonNote(files::careerFileNote()), season, section);
    files::writeCareerFileNote(seasonNoteText(write.note));
    writeWhole(path, write.history);
    writeWhole(app::gameFilePath(app::GameFile::CareerHistory, name), historyText(kCareerHistory, fieldText));
}

}  // namespace season
