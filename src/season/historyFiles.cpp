// The history files' text and their writing.
#include "season/historyFiles.h"

#include "forms/controls.h"
#include "forms/numtext.h"
#include "forms/registry.h"
#include "forms/textfile.h"
#include "season/constants.h"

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

}  // namespace

std::string printedNumber(double value) {
    return (value < 0 ? "-" : " ") + forms::plainText(std::fabs(value)) + " ";
}

std::string historyText(std::span<const HistoryRow> rows, const FieldText& text) {
    forms::RecordWriter lines;
    writeLines(lines, rows, text);
    return lines.contents();
}

std::filesystem::path seasonHistoryPath(std::string_view playerName) {
    return forms::gamePath(std::string(playerName) + " Season History.txt");
}

std::filesystem::path careerHistoryPath(std::string_view playerName) {
    return forms::gamePath(std::string(playerName) + " Career History.txt");
}

void WriteHistoryFiles() {
    const std::string name = fieldText("frmMain.lblName");
    // The files lie beside the career's own: a name that would lead out of the folder writes none.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        return;
    }
    forms::appendToFile(seasonHistoryPath(name), historyText(kSeasonHistory, fieldText));
    forms::writeWholeFile(careerHistoryPath(name), historyText(kCareerHistory, fieldText));
}

}  // namespace season
