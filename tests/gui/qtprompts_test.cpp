// The real dialogs: what a message box and a question show, and the open-file filter in Qt's form.
#include "gui/qtprompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks at the message box once it is up, then lets the inspection press a button.
void whenBoxShows(std::function<void(QMessageBox&)> inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box came up";
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
            return;
        }
        inspect(*box);
    });
}

TEST(QtPrompts, MessageShowsItsTitleAndPlainTextWithoutAnIcon) {
    gui::QtPrompts prompts;
    whenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Veltrick");
        EXPECT_EQ(box.text(), "Welcome <b>x</b>");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons().size(), 1);
        box.button(QMessageBox::Ok)->click();
    });
    prompts.message("Welcome <b>x</b>", "Veltrick");
}

TEST(QtPrompts, QuestionHasItsIconAndDefaultAndReturnsTheButtonPressed) {
    gui::QtPrompts prompts;
    whenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Veltrick Exit");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(prompts.question("Quit?", "Veltrick Exit", forms::Icon::Question, forms::Answer::No), forms::Answer::Yes);

    whenBoxShows([](QMessageBox& box) {
        EXPECT_EQ(box.icon(), QMessageBox::Warning);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
        box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(prompts.question("Gear?", "Veltrick", forms::Icon::Exclamation, forms::Answer::Yes), forms::Answer::No);
}

TEST(QtPrompts, AShortBoxIsWideEnoughForItsWholeTitleAndBelongsToItsOwner) {
    gui::QtPrompts prompts;
    QWidget owner;
    prompts.owner = [&owner] { return &owner; };
    whenBoxShows([&owner](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), &owner);
        // Room for the title in the frame's bold face, beside the frame's icon and boxes.
        EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(box.windowTitle()) + 120);
        box.button(QMessageBox::Ok)->click();
    });
    prompts.message("OK", "Veltrick - Football Store");
}

// A close from the frame answers as the box's own way out: OK for a message, No for a question.
TEST(QtPrompts, ACloseFromTheFrameIsOkOnAMessageAndNoOnAQuestion) {
    gui::QtPrompts prompts;
    bool closed = false;
    whenBoxShows([&closed](QMessageBox& box) { closed = box.close(); });
    prompts.message("Done", "Veltrick");
    EXPECT_TRUE(closed);

    whenBoxShows([](QMessageBox& box) {
        EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
        box.close();
    });
    EXPECT_EQ(prompts.question("Quit?", "Veltrick Exit", forms::Icon::None, forms::Answer::Yes), forms::Answer::No);
}

TEST(QtPrompts, FileFiltersTakeQtsForm) {
    struct Case {
        const char* platform;
        const char* qt;
    };
    const Case cases[] = {
        {"Veltrick Save files (*.qzs)|*.qzs", "Veltrick Save files (*.qzs)"},
        {"Text|*.txt|All files|*.*", "Text (*.txt);;All files (*.*)"},
        {"Pictures|*.bmp;*.gif", "Pictures (*.bmp *.gif)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gui::qtFileFilter(c.platform), QString::fromLatin1(c.qt)) << c.platform;
    }
}

}  // namespace
