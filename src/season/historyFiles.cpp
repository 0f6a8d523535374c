// The history files' text and their writing.
#include "season/historyFiles.h"

#include "app/gameFiles.h"
#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/prompts.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "season/constants.h"
#include "season/storyText.h"

#include <cmath>

namespace season {

namespace {

bool isCaptain(const FieldText& text) {
    const double overall = forms::toNumber(text("frmMain.lblOverall"), "frmMain.lblOverall");
    const double age = forms::toNumber(text("frmMain.lblAge"), "frmMain.lblAge");
    return overall > kHistoryCaptainOverallAbove && age > kHistoryCaptainAgeAbove;
}

std::string fieldText(std::string_view field) {
    return forms::fieldAs<forms::Label>(field).caption();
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
            const double season = forms::toNumber(text("frmMain.lblAge"), "frmMain.lblAge") - kAgeBeforeFirstSeason;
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

enum class Write { Append, Whole };

// The histories are for the player to read outside the game: one that cannot be written is told,
// and the week close goes on, so the round's results and the career file are still saved.
void writeHistory(app::GameFile file, std::string_view name, std::string_view text, Write how) {
    const auto path = app::gameFilePath(file, name);
    const forms::Result<void> written = !path.ok()           ? forms::Result<void>(path.error())
                                        : how == Write::Append ? forms::appendToFile(path.value(), text, forms::OldEnd::Keep)
                                                               : forms::writeWholeFile(path.value(), text);
    if (!written.ok()) {
        const std::string reason = written.error().what();
        forms::messageBox(fillIn(kHistoryNotWritten, {{"reason", reason}}));
    }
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

void WriteHistoryFiles() {
    const std::string name = fieldText("frmMain.lblName");
    writeHistory(app::GameFile::SeasonHistory, name, historyText(kSeasonHistory, fieldText), Write::Append);
    writeHistory(app::GameFile::CareerHistory, name, historyText(kCareerHistory, fieldText), Write::Whole);
}

}  // namespace season
