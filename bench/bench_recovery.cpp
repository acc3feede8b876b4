// Recovery copies of a large document: what keeping them costs the user. A 50 MB page is opened
// through the document manager; typed keys are timed without and with the recovery keeper watching,
// then the pause in typing that keeps the copy: the processor time it takes (both threads) and the
// bytes it writes, for a word typed, against the copy written whole that every pause cost before the
// journal. Prints medians; it is a measurement, not a test.

#include "app/child_form.h"
#include "core/command_registry.h"
#include "base/program_folder.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "files/recovery_keeper.h"
#include "files/recovery_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void writeLargePage(const QString &path, int megabytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    QByteArray chunk;
    for (int row = 0; row < 1000; ++row)
        chunk += "  <p class=\"r" + QByteArray::number(row % 97) + "\">P\xf8\xedli\x9a \x9elu\x9do\xe8k\xfd k\xf9\xf2 &amp; " +
                 QByteArray::number(row) + "</p>\r\n";
    while (file.size() < qint64(megabytes) * 1000 * 1000)
        file.write(chunk);
}

// One typed key as the user makes it, with the repaint; milliseconds.
double typeKey(SyntaxEdit *editor)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(editor, Qt::Key_X);
    editor->repaint();
    return timer.nsecsElapsed() / 1e6;
}

// Processor time of the whole process (every thread), milliseconds.
double processCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Bytes the process has handed to write calls so far.
qint64 bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return 0;
}

struct PauseCost
{
    double cpuMs;
    double guiMs;
    qint64 bytes;
};

// A pause in typing: the keeper takes its copy and the writing thread puts it on disk.
PauseCost pause(RecoveryKeeper &keeper)
{
    QApplication::processEvents();
    const double cpu = processCpuMs();
    const qint64 bytes = bytesWritten();
    QElapsedTimer gui;
    gui.start();
    keeper.copyNow();
    const double guiMs = gui.nsecsElapsed() / 1e6;
    keeper.waitForWrites();
    QApplication::processEvents();
    return {processCpuMs() - cpu, guiMs, bytesWritten() - bytes};
}

void typeWord(SyntaxEdit *editor)
{
    for (const char c : QByteArray("slovo "))
        QTest::keyClick(editor, c);
}

std::vector<double> typeKeys(SyntaxEdit *editor, int count)
{
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(typeKey(editor));
    return times;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    const QString path = dir.filePath(QStringLiteral("large.html"));
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 50;
    writeLargePage(path, megabytes);
    std::printf("document: %.1f MB windows-1250 HTML\n", QFileInfo(path).size() / 1e6);

    {
        // What a start with nothing to recover pays: the keeper, and a look for copies left behind.
        QMdiArea area;
        CommandRegistry commands;
        DocumentManager documents(&area, [&commands] { return new TChildForm(commands, {}); }, &area);
        std::vector<double> starts;
        for (int run = 0; run < 101; ++run) {
            QElapsedTimer timer;
            timer.start();
            RecoveryKeeper keeper(documents, ProgramFolder::file(ProgramFile::RecoveryFolder));
            const bool nothing = OrphanedCopies::find(keeper.recoveryFolder())->copies().isEmpty();
            starts.push_back(timer.nsecsElapsed() / 1e3);
            if (!nothing)
                qFatal("copies found in a fresh folder");
        }
        std::printf("start-up with nothing to recover: median %.1f us for the keeper and the look for copies\n",
                    median(starts));
    }

    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    CommandRegistry commands;
    DocumentManager documents(&area, [&commands] { return new TChildForm(commands, {}); }, &area);
    DocumentWindow *document = documents.openDocument(path, path, DocumentLanguage::Html);
    SyntaxEdit *editor = document->editor();
    editor->setFocus();
    QApplication::processEvents();

    constexpr int kKeys = 41;
    for (const auto &[where, line] : {std::pair<const char *, int>{"at the start", 1}, {"at the end", editor->lineCount()}}) {
        editor->setCaretLine(line);
        typeKeys(editor, 3); // the buffer's gap moves here first
        const double without = median(typeKeys(editor, kKeys));

        auto keeper = std::make_unique<RecoveryKeeper>(documents, ProgramFolder::file(ProgramFile::RecoveryFolder));
        // Its first keys: when the next copy must write the text whole, the keeper's thread makes
        // the copy's memory ready meanwhile.
        const double whilePreparing = median(typeKeys(editor, 9));
        keeper->waitForWrites();
        QApplication::processEvents();
        const double with = median(typeKeys(editor, kKeys));

        // The keeper's own part of a keystroke: it hears of the edit and restarts its timers.
        QElapsedTimer handler;
        handler.start();
        constexpr int kEdits = 100000;
        for (int i = 0; i < kEdits; ++i)
            emit documents.documentEdited(document);
        const double perEdit = handler.nsecsElapsed() / 1e3 / kEdits;

        // A pause after a word, as the keeper takes it now: the records of the word appended.
        std::vector<double> cpu, gui;
        std::vector<double> bytes;
        std::vector<double> keysAfterCopy;
        for (int run = 0; run < 9; ++run) {
            typeWord(editor);
            const PauseCost cost = pause(*keeper);
            cpu.push_back(cost.cpuMs);
            gui.push_back(cost.guiMs);
            bytes.push_back(double(cost.bytes));
            keysAfterCopy.push_back(typeKey(editor)); // the copy must leave the buffer as it was
        }
        std::printf("typing a key %s: median %.2f ms without copies; with the keeper watching %.2f ms "
                    "(its own part %.2f us), %.2f ms for its first keys, %.2f ms after a pause\n",
                    where, without, with, perEdit, whilePreparing, median(keysAfterCopy));
        std::printf("a pause after typing a word %s: %.2f ms of processor time (%.2f ms on the GUI thread), "
                    "%.0f bytes written\n",
                    where, median(cpu), median(gui), median(bytes));

        // Before the journal every pause wrote the text whole: the same copy taken by hand.
        std::vector<double> wholeCpu, wholeBytes;
        RecoveryStore store(dir.filePath(QStringLiteral("whole")));
        for (int run = 0; run < 3; ++run) {
            typeWord(editor);
            const double cpuStart = processCpuMs();
            const qint64 bytesStart = bytesWritten();
            DocumentCopy copy;
            copy.caption = path;
            copy.utf8 = editor->utf8Text();
            store.write(1, copy);
            wholeCpu.push_back(processCpuMs() - cpuStart);
            wholeBytes.push_back(double(bytesWritten() - bytesStart));
        }
        std::printf("the same pause with the text written whole (as before the journal): %.1f ms of "
                    "processor time, %.0f bytes written\n", median(wholeCpu), median(wholeBytes));
        keeper.reset();
        QApplication::processEvents();
    }

    // The first pause after the page was opened: the file is the base, its bytes hashed once on the
    // writing thread. After a save the file holds other bytes: the first pause writes the text.
    {
        auto keeper = std::make_unique<RecoveryKeeper>(documents, ProgramFolder::file(ProgramFile::RecoveryFolder));
        DocumentWindow *fresh = documents.openDocument(path, path + QStringLiteral("-znovu"), DocumentLanguage::Html);
        fresh->editor()->setFocus();
        QApplication::processEvents();
        typeWord(fresh->editor());
        const PauseCost opened = pause(*keeper);
        std::printf("the first pause after opening the page: %.1f ms of processor time (%.2f ms on the GUI "
                    "thread), %lld bytes written\n", opened.cpuMs, opened.guiMs, qint64(opened.bytes));
        fresh->setCloseConfirmed();
    }
    for (DocumentWindow *open : documents.documents())
        open->setCloseConfirmed();
    return 0;
}
