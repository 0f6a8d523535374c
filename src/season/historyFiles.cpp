// The history files' text and their writing.
#include "season/historyFiles.h"

#include "app/gameFiles.h"
#include "career/careerFields.h"
#include "career/frmMain.h"
#include "files/career.h"
#include "forms/assert.h"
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
#include <filesystem>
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
    forms::Label& operator()(forms::Label career::FrmMain::*member) const {
        return career::frmMain().*member;
    }
    forms::Label& operator()(forms::Label match::FrmMatch::*member) const {
        return match::frmMatch().*member;
    }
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

// The bytes that open every season's section: its first two lines, an empty one and the separator.
constexpr std::string_view kSectionOpening = "\r\n==========\r\n";
static_assert(kSeasonHistory[0].kind == HistoryLine::Text && kSeasonHistory[0].text.empty() &&
              kSeasonHistory[1].kind == HistoryLine::Text && kSeasonHistory[1].text == kSeasonSeparator &&
              kSectionOpening.size() == kSeasonSeparator.size() + 4 &&
              kSectionOpening.substr(2, kSeasonSeparator.size()) == kSeasonSeparator);

// A section as a note names it.
std::uint64_t fingerprint(std::string_view section) {
    return forms::NameHash{}(section);
}

// The whole season sections of a history. Each starts at the line end just before a line "==========",
// whichever line that end closes (in a section the game wrote, the section's own empty first line), and
// runs to the next such start or the end. Whatever stands before the first one is no section.
struct HistorySection {
    std::uint64_t offset;
    std::uint64_t length;
};
std::vector<HistorySection> historySections(std::string_view history) {
    std::vector<std::uint64_t> starts;
    for (std::size_t at = history.find(kSectionOpening); at != std::string_view::npos;
         at = history.find(kSectionOpening, at + 1)) {
        starts.push_back(at);
    }
    std::vector<HistorySection> sections;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::uint64_t end = i + 1 < starts.size() ? starts[i + 1] : history.size();
        sections.push_back({.offset = starts[i], .length = end - starts[i]});
    }
    return sections;
}

// The whole section that holds the range's bytes, nearest at or before its offset, else the first after.
std::optional<HistoryRange> wholeSectionHolding(std::string_view history,
                                                std::span<const HistorySection> sections,
                                                const HistoryRange& range) {
    std::optional<HistoryRange> found;
    for (const HistorySection& whole : sections) {
        if (whole.offset > range.offset && found) {
            break;
        }
        if (whole.length == range.length &&
            fingerprint(history.substr(whole.offset, whole.length)) == range.fingerprint) {
            found = HistoryRange{
                .offset = whole.offset, .length = whole.length, .fingerprint = range.fingerprint};
            if (whole.offset > range.offset) {
                break;
            }
        }
    }
    return found;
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

// The note's fields in the order they stand in the career file, each with the kind of its lines. The
// writing and the reading of a note both walk this one list. Notes already in career files are read
// by it, so it never changes; the section taken out comes last, since a note without one just ends.
template <class Fields, class Note>
void noteFields(Fields& fields, Note& note) {
    // A range's fields in their order, for the section appended and the one taken out alike.
    const auto rangeFields = [&fields](auto& range) {
        fields.number(range.offset);
        fields.number(range.length);
        fields.fingerprint(range.fingerprint);
    };
    fields.tag(kSeasonNoteTag);
    fields.number(note.season);
    rangeFields(note.section);
    fields.text(note.temporary);
    fields.fingerprint(note.temporaryFingerprint);
    if (fields.lastRangeFollows(note.cut)) {
        rangeFields(*note.cut);
    }
}

// A note's lines: quoted texts, bare whole numbers, and fingerprints as quoted lowercase hex digits.
class NoteWriter {
public:
    void tag(std::string_view tag) { m_lines.quoted(tag); }
    void number(std::uint64_t value) { m_lines.number(std::to_string(value)); }
    void text(std::string_view text) { m_lines.quoted(text); }
    void fingerprint(std::uint64_t value) {
        std::array<char, 16> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16);
        m_lines.quoted(
            std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())));
    }
    // Whether the note has a last range to write.
    static bool lastRangeFollows(const std::optional<HistoryRange>& range) { return range.has_value(); }
    const std::string& contents() const { return m_lines.contents(); }

private:
    forms::RecordWriter m_lines;
};

// The same lines read back: a line missing, one left over or one not of its field's kind makes the
// text no note.
class NoteReader {
public:
    explicit NoteReader(std::string_view text) : m_lines(crlfLines(text)) {}
    void tag(std::string_view tag) {
        if (quoted(nextLine()) != tag) {
            m_whole = false;
        }
    }
    void number(std::uint64_t& value) { take(value, wholeNumber(nextLine())); }
    void text(std::string& text) { take(text, quoted(nextLine())); }
    void fingerprint(std::uint64_t& value) {
        const std::optional<std::string_view> digits = quoted(nextLine());
        take(value, digits ? wholeNumber(*digits, 16) : std::nullopt);
    }
    // Whether lines are left for a last range, which is then made ready to read.
    bool lastRangeFollows(std::optional<HistoryRange>& range) {
        if (m_next == m_lines.size()) {
            range.reset();
            return false;
        }
        range.emplace();
        return true;
    }
    // Whether every field read and no line is left over.
    bool readWhole() const { return m_whole && m_next == m_lines.size(); }

private:
    // The next line, or none (an empty text, which no field takes) once the lines have run out.
    std::string_view nextLine() {
        if (m_next == m_lines.size()) {
            m_whole = false;
            return {};
        }
        return m_lines[m_next++];
    }
    static std::optional<std::string_view> quoted(std::string_view line) {
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
            return std::nullopt;
        }
        return line.substr(1, line.size() - 2);
    }
    template <class Value, class Read>
    void take(Value& value, const std::optional<Read>& read) {
        if (read) {
            value = Value(*read);
        } else {
            m_whole = false;
        }
    }

    std::vector<std::string_view> m_lines;
    std::size_t m_next = 0;
    bool m_whole = true;
};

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
    NoteWriter writer;
    noteFields(writer, note);
    return writer.contents();
}

std::optional<SeasonNote> readSeasonNote(std::string_view text) {
    NoteReader reader(text);
    SeasonNote note{};
    noteFields(reader, note);
    if (!reader.readWhole()) {
        return std::nullopt;
    }
    return note;
}

app::CareerFiles seasonEndFiles() {
    app::CareerFiles files = career::stepFiles();
    files.player = career::historyName();
    const app::StepRun run(app::FileStep::SeasonEnd, files);
    files.notedTemporary = notedTemporary(files::careerFileNote());
    return files;
}

std::string notedTemporary(std::string_view note) {
    const std::optional<SeasonNote> read = readSeasonNote(note);
    return read ? read->temporary : std::string();
}

bool isNotedHistory(const SeasonNote& note, std::string_view contents) {
    // Compared without adding: a note's figures come from a file, and their sum could wrap round.
    return note.section.offset <= contents.size() &&
           note.section.length == contents.size() - note.section.offset &&
           fingerprint(contents) == note.temporaryFingerprint;
}

SeasonHistoryWrite seasonHistoryWrite(std::string_view held, const std::optional<SeasonNote>& earlier,
                                      bool earlierTemporaryIsItsOwn, std::uint64_t season,
                                      std::string_view section) {
    // The earlier attempt's sections to seek, by the rule where WriteHistoryFiles reads the note.
    std::vector<HistoryRange> sought;
    if (earlier && earlier->season == season) {
        if (!earlierTemporaryIsItsOwn) {
            sought.push_back(earlier->section);
        }
        if (earlier->cut) {
            sought.push_back(*earlier->cut);
        }
    }
    const std::vector<HistorySection> sections = historySections(held);
    std::optional<HistoryRange> taken;
    for (const HistoryRange& range : sought) {
        if ((taken = wholeSectionHolding(held, sections, range))) {
            break;
        }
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
                            .temporaryFingerprint = fingerprint(write.history),
                            .cut = taken};
    return write;
}

void WriteHistoryFiles() {
    const app::PlayerName name = career::historyName();
    const std::string section = historyText(kSeasonHistory, fieldText);
    const auto season = static_cast<std::uint64_t>(std::max(0.0, ageOf(fieldText) - kAgeBeforeFirstSeason));
    const std::filesystem::path path = app::gameFilePath(app::GameFile::SeasonHistory, name);
    // Another career of the same player appends to the same file. Only this career's own earlier
    // attempt of this close, stopped before the career file moved on, left a note with the career (in
    // the file it was loaded from, as the load kept it). What that attempt may have left in the
    // history, and where: the history holds at most one section of this career's season, one its own
    // attempts wrote:
    // - the attempt whose note stands put in the history either its own section (once its rename
    //   happened) or nothing, so the section it took out is still there, if it took one;
    // - a temporary under the noted name that holds exactly the noted history is that attempt's own,
    //   and proves that its rename never happened: only what it took out can be there. Anything else
    //   of that name proves nothing (another writer's file, no regular file at all, or nothing) and is
    //   left standing; only a regular file there that cannot be read stops the close;
    // - a section counts only as one whole section of the history holding exactly the noted bytes:
    //   other careers' closes move it when they take out their own, so it is sought at every section
    //   and the one nearest at or before its noted offset is taken, else the first after it. Only one
    //   whole section is ever cut, never part of one.
    // An attempt's note, written whenever the career has a whole file, stands before anything it wrote
    // can be in the history, and this close deletes the earlier attempt's temporary only once its own
    // note stands, so these hold after a failure at any file call, however many attempts stopped
    // before. The one exception is the sweep of hour-old leftovers that every write of the history
    // runs first, this one's included: it can take a noted temporary while its note stands, and a
    // replay that then finds it gone seeks the noted section too, which can only mistake a
    // byte-identical career's section for this one's.
    const std::string held = forms::readWholeFileOrNothing(path).value();
    std::optional<SeasonNote> earlier = readSeasonNote(files::careerFileNote());
    if (earlier && earlier->season != season) {
        earlier.reset();
    }
    std::optional<std::string> earlierTemporary;
    if (earlier) {
        earlierTemporary = forms::readTemporaryOf(path, earlier->temporary).value();
    }
    const bool earlierTemporaryIsItsOwn = earlierTemporary && isNotedHistory(*earlier, *earlierTemporary);
    SeasonHistoryWrite write = seasonHistoryWrite(held, earlier, earlierTemporaryIsItsOwn, season, section);
    // The new history waits in its temporary while the note names it, then goes in place.
    forms::PreparedWrite prepared = std::move(forms::prepareWholeFile(path, write.history).value());
    write.note.temporary = prepared.temporary().filename().string();
    if (files::writeCareerFileNote(seasonNoteText(write.note))) {
        // The note names the temporary: left there by a failed rename, it tells a replay so.
        prepared.keepTemporaryOnFailure();
        // The earlier attempt's temporary told what it had to; with the new note standing nothing names
        // it, and a failed delete leaves only a leftover for a later write's sweep.
        if (earlierTemporaryIsItsOwn) {
            (void)forms::removeTemporaryOf(path, earlier->temporary);
        }
    }
    (void)prepared.commit().value();
    writeWhole(app::gameFilePath(app::GameFile::CareerHistory, name), historyText(kCareerHistory, fieldText));
}

}  // namespace season
