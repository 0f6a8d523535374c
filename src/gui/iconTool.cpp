// veltrick-icon: draws the game's icon into an icon theme's folders, as the build needs it.
// `veltrick-icon FOLDER NAME SIZE...` writes FOLDER/SIZExSIZE/apps/NAME.png for each size.
#include "gui/icon.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: veltrick-icon FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "veltrick-icon: %s is no size from 1 to 1024\n", argv[i]);
            return 2;
        }
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
        if (!QDir().mkpath(apps) || !gui::drawIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "veltrick-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
