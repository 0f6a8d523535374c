// The history files' text and their writing.
#include "season/historyFiles.h"

#include "app/gameFiles.h"
#include "app/sharedFields.h"
#include "forms/assert.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "season/constants.h"
#include "season/frmAFLAwards.h"
#include "season/storyText.h"

#include <cmath>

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

// The season's rows before its figures: its number and the player's identity.
constexpr std::size_t seasonHeadRows() {
    for (std::size_t row = 0; row < kSeasonHistory.size(); ++row) {
        if (kSeasonHistory[row].text == "-STATS-") {
            return row;
        }
    }
    return kSeasonHistory.size();
}
static_assert(seasonHeadRows() < kSeasonHistory.size());

enum class Write { Season, Whole };

forms::Result<forms::Written> writeSeason(const std::filesystem::path& path, std::string_view head,
                                          std::string_view section) {
    const forms::Result<std::string> held = forms::readWholeFileOrNothing(path);
    if (!held) {
        return held.error();
    }
    return forms::writeWholeFile(path, seasonHistoryWith(held.value(), head, section));
}

// A history that cannot be written stops the week close with the file error, as the results file
// does: the career file then stays at the week before, and the close played again from it writes the
// season once. Going on would save a career whose season the history never holds.
void writeHistory(app::GameFile file, const app::PlayerName& name, std::string_view text, Write how,
                  std::string_view head = {}) {
    const std::filesystem::path path = app::gameFilePath(file, name);
    const forms::Result<forms::Written> written =
        how == Write::Season ? writeSeason(path, head, text) : forms::writeWholeFile(path, text);
    (void)written.value();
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

std::string seasonHistoryWith(std::string_view held, std::string_view head, std::string_view section) {
    const std::size_t last = held.rfind(head);
    const bool sameSeason = !head.empty() && last != std::string_view::npos && (last == 0 || held[last - 1] == '\n') &&
                            held.find(kSeasonSeparator, last + head.size()) == std::string_view::npos;
    std::string whole(sameSeason ? held.substr(0, last) : held);
    whole += section;
    return whole;
}

void WriteHistoryFiles() {
    const app::PlayerName name = app::historyName();
    const std::string head = historyText(std::span(kSeasonHistory).first(seasonHeadRows()), fieldText);
    writeHistory(app::GameFile::SeasonHistory, name, historyText(kSeasonHistory, fieldText), Write::Season, head);
    writeHistory(app::GameFile::CareerHistory, name, historyText(kCareerHistory, fieldText), Write::Whole);
}

}  // namespace season
