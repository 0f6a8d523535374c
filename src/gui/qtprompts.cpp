// Message boxes in plain text, Yes/No questions with their icon and default, and the open-file dialog.
#include "gui/qtprompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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

}  // namespace

void QtPrompts::message(const std::string& text, const std::string& title) {
    opening();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    // A player's name typed as markup shows as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

forms::Answer QtPrompts::question(const std::string& text, const std::string& title, forms::Icon icon,
                                  forms::Answer defaultButton) {
    opening();
    QMessageBox box(qtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton == forms::Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? forms::Answer::Yes : forms::Answer::No;
}

std::optional<std::string> QtPrompts::openFile(const std::string& filter) {
    opening();
    const QString chosen = QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("Open"),
                                                        QDir::currentPath(), qtFileFilter(filter));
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
