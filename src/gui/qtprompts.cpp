// Message boxes in plain text, Yes/No questions with their icon and default, and the open-file dialog.
#include "gui/qtprompts.h"

#include "gui/accessibility.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace gui {

namespace {

QMessageBox::Icon qtIcon(forms::Icon icon) {
    switch (icon) {
    case forms::Icon::None:
        return QMessageBox::NoIcon;
    case forms::Icon::Critical:
        return QMessageBox::Critical;
    case forms::Icon::Question:
        return QMessageBox::Question;
    case forms::Icon::Exclamation:
        return QMessageBox::Warning;
    case forms::Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Room the window manager takes from a title bar for the frame's icon and boxes, and the title's own
// margins: no manager's title font is known here, so the title is measured in a bold face a fifth larger
// than the application's, and this much is added.
constexpr int kTitleBarRoom = 140;

}  // namespace

void fitTitle(QMessageBox& box) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    const int wanted = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // The box sizes itself to its layout when shown, so the width goes in as a row of the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

QWidget* QtPrompts::parent() const {
    return owner ? owner() : QApplication::activeWindow();
}

void QtPrompts::message(const std::string& text, const std::string& title) {
    opening();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, parent());
    // A player's name typed as markup shows as typed.
    box.setTextFormat(Qt::PlainText);
    // Its close box and Esc press its one button, OK, as the game's message boxes allow.
    fitTitle(box);
    box.exec();
}

forms::Answer QtPrompts::question(const std::string& text, const std::string& title, forms::Icon icon,
                                  forms::Answer defaultButton) {
    opening();
    QMessageBox box(qtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, parent());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton == forms::Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // A question is answered Yes or No: it asks for no close box, and a close that comes from the frame
    // all the same answers No, as Esc does, which changes nothing in any of the game's questions.
    box.setWindowFlags((box.windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                       ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    fitTitle(box);
    return box.exec() == QMessageBox::Yes ? forms::Answer::Yes : forms::Answer::No;
}

std::optional<std::string> QtPrompts::openFile(const std::string& filter) {
    opening();
    // As QFileDialog::getOpenFileName makes it, kept in hand so that its lists are read by keys.
    QFileDialog dialog(parent(), QStringLiteral("Open"), QDir::currentPath(), qtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    readEntriesByKeys(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().front();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.toStdString();
}

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // The platform separates several patterns with ";", Qt with spaces.
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the brackets; add them where the description does not show them.
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        entries << (description.contains(bracketed) ? description : description + QLatin1Char(' ') + bracketed);
    }
    if (parts.size() % 2 == 1 && !parts.back().isEmpty()) {
        entries << parts.back();
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace gui
