// How a run of the scenario runner ends: a guard process that clears the run's folder however the work
// ends, the ending signals taken between lines, and output that gives way to them while it waits.
#pragma once

#include <array>
#include <climits>
#include <functional>
#include <streambuf>
#include <string>

namespace scenario {

// An empty TMPDIR (or TMP, TEMP, TEMPDIR, which the library reads after it) names no folder: the runner
// takes it as unset, as the shell's tools do, rather than fail every script.
void unsetEmptyTemporaryFolders();

// Opens /dev/null at each of the descriptors 0, 1 and 2 that the runner was started with closed, so that no
// file of its own (the log) takes that number and gets what is written there.
void openClosedStandardDescriptors();

// Runs `work` in a child process under a folder of its own made in the system's temporary folder (the
// child's TMPDIR), and clears that folder once the child has ended, however it ended: a return, a signal of
// any kind, an exit or an abort of Qt's, a KILL. With `keep`, the working folders in it stay. The guard then
// ends as the child did, with its status or by its signal (saying so). `work` may call `checkpoint`; its
// return is the child's status. Returns the status to exit with, in the guard and in the child.
int runGuarded(bool keep, const std::function<int()>& work);

// Ends the run where it can unwind, if a TERM, an INT or a HUP has come: throws what the guard takes for
// that signal, so that the working folder and Qt's runtime folder go with the unwinding.
void checkpoint();

// Output to a file descriptor whose writes give way to the ending signals: while one waits (a pipe no one
// reads, a named pipe no one opens), a TERM, an INT or a HUP ends the child at once, and the guard clears
// its folders; once one has come, what would wait is not written. Buffered, by line to a terminal; `close`
// tells whether everything written reached the descriptor.
class GivingWayOutput : public std::streambuf {
public:
    GivingWayOutput(int descriptor, bool owned);
    ~GivingWayOutput() override;
    GivingWayOutput(const GivingWayOutput&) = delete;
    GivingWayOutput& operator=(const GivingWayOutput&) = delete;

    // Opens a file for writing, emptied first, as the log is; -1 when it cannot be (errno says why). The
    // open of a named pipe waits for a reader, and gives way too.
    static int open(const std::string& path);
    // Writes what stands in the buffer and closes the descriptor if it is owned; false if any of what was
    // written never reached it.
    bool close();

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    bool drain();

    int m_descriptor;
    bool m_owned;
    // Written line by line, to a terminal.
    bool m_byLine;
    bool m_failed = false;
    // A pipe with room for a write takes this much at once without waiting.
    std::array<char, PIPE_BUF> m_buffer{};
};

}  // namespace scenario
