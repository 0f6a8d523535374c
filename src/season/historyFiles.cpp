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
    const auto range = [&lines](const HistoryRange& range) {
        std::array<char, 16> hex{};
        const auto written = std::to_chars(hex.data(), hex.data() + hex.size(), range.fingerprint, 16);
        lines.number(std::to_string(range.offset));
        lines.number(std::to_string(range.length));
        lines.quoted(std::string_view(hex.data(), static_cast<std::size_t>(written.ptr - hex.data())));
    };
    lines.quoted(kSeasonNoteTag);
    lines.number(std::to_string(note.season));
    range(note.section);
    lines.quoted(note.temporary);
    if (note.cut) {
        range(*note.cut);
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
    const auto range = [&](std::size_t first) -> std::optional<HistoryRange> {
        const std::optional<std::uint64_t> offset = wholeNumber(lines[first]);
        const std::optional<std::uint64_t> length = wholeNumber(lines[first + 1]);
        const std::optional<std::string_view> hex = quoted(lines[first + 2]);
        const std::optional<std::uint64_t> fingerprint = hex ? wholeNumber(*hex, 16) : std::nullopt;
        if (!offset || !length || !fingerprint) {
            return std::nullopt;
        }
        return HistoryRange{.offset = *offset, .length = *length, .fingerprint = *fingerprint};
    };
    if ((lines.size() != 6 && lines.size() != 9) || quoted(lines[0]) != kSeasonNoteTag) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> season = wholeNumber(lines[1]);
    const std::optional<HistoryRange> section = range(2);
    const std::optional<std::string_view> temporary = quoted(lines[5]);
    const std::optional<HistoryRange> cut = lines.size() == 9 ? range(6) : std::nullopt;
    if (!season || !section || !temporary || (lines.size() == 9 && !cut)) {
        return std::nullopt;
    }
    return SeasonNote{.season = *season, .section = *section, .temporary = std::string(*temporary), .cut = cut};
}

SeasonHistoryWrite seasonHistoryWrite(std::string_view held, const std::optional<SeasonNote>& earlier,
                                      bool earlierTemporaryStood, std::uint64_t season, std::string_view section) {
    std::optional<HistoryRange> taken;
    if (earlier && earlier->season == season) {
        taken = earlierTemporaryStood ? earlier->cut : std::optional<HistoryRange>(earlier->section);
    }
    // A range that no longer holds those bytes was changed by someone else: the history stays whole.
    if (taken && (taken->offset > held.size() || taken->length > held.size() - taken->offset ||
                  fingerprint(held.substr(taken->offset, taken->length)) != taken->fingerprint)) {
        taken.reset();
    }
    SeasonHistoryWrite write;
    write.history.reserve(held.size() + section.size());
    write.history.append(held);
    if (taken) {
        write.history.erase(taken->offset, taken->length);
    }
    write.history.append(section);
    write.note = SeasonNote{.season = season,
                            .section = {.offset = write.history.size() - section.size(),
                                        .length = section.size(),
                                        .fingerprint = fingerprint(section)},
                            .temporary = {},
                            .cut = taken};
    return write;
}

void WriteHistoryFiles() {
    const app::PlayerName name = career::historyName();
    const std::string section = historyText(kSeasonHistory, fieldText);
    const auto season = static_cast<std::uint64_t>(std::max(0.0, ageOf(fieldText) - kAgeBeforeFirstSeason));
    const std::filesystem::path path = app::gameFilePath(app::GameFile::SeasonHistory, name);
    // Another career of the same player appends to the same file. Only this career's own earlier
    // attempt of this close, stopped before the career file moved on, left a note in the career file
    // (the one it was loaded from): whether its temporary still stands tells whether its history ever
    // went in place, and the range it names is taken back only while it holds the bytes noted.
    const std::string held = forms::readWholeFileOrNothing(path).value();
    const std::optional<SeasonNote> earlier = readSeasonNote(files::careerFileNote());
    const bool earlierTemporaryStood =
        earlier && earlier->season == season && forms::removeTemporaryOf(path, earlier->temporary).value();
    SeasonHistoryWrite write = seasonHistoryWrite(held, earlier, earlierTemporaryStood, season, section);
    // The new history waits in its temporary while the note names it, then goes in place.
    forms::PreparedWrite prepared = std::move(forms::prepareWholeFile(path, write.history).value());
    write.note.temporary = prepared.temporary().filename().string();
    if (files::writeCareerFileNote(seasonNoteText(write.note))) {
        // The note names the temporary: left there by a failed rename, it tells a replay so.
        prepared.keepTemporaryOnFailure();
    }
    (void)prepared.commit().value();
    writeWhole(app::gameFilePath(app::GameFile::CareerHistory, name), historyText(kCareerHistory, fieldText));
}

}  // namespace season
