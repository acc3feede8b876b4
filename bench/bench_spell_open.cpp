// Opening a large page with spell checking on, the first time in the run (the Czech dictionary not
// yet loaded): the GUI thread's processor time from the load to the first screen drawn and checked,
// and then to the checks made once the dictionary is there. Processor time, not wall-clock, so that
// a busy machine does not blur the figures. It is a measurement, not a test.

#include "large_page.h"
#include "editor/spell_marker.h"
#include "editor/spelling.h"
#include "editor/syntax_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>

namespace {

double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double guiThreadMs()
{
    return cpuMs(CLOCK_THREAD_CPUTIME_ID);
}

double processMs()
{
    return cpuMs(CLOCK_PROCESS_CPUTIME_ID);
}

// Lets the zero timers and posted calls that the open left behind run.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.html"));
    writeLargePage(path, argc > 1 ? std::atoi(argv[1]) : 50);
    std::printf("document: %.1f MB windows-1250 HTML with Czech words\n", QFileInfo(path).size() / 1e6);

    SyntaxEdit editor;
    new SpellMarker(&editor, Spelling::shared());
    editor.resize(1000, 700);
    editor.show();
    settle();

    const double gui = guiThreadMs(), process = processMs();
    QElapsedTimer wall;
    wall.start();
    editor.loadFile(path);
    editor.repaint(); // the first screen of text, lexed and drawn
    settle();         // and checked
    std::printf("open, first paint and first check: GUI thread %.0f ms CPU (process %.0f ms, wall %lld ms)\n",
                guiThreadMs() - gui, processMs() - process, wall.elapsed());

    while (!Spelling::shared().speller(QStringLiteral("cs")) && wall.elapsed() < 30000)
        QTest::qWait(5);
    settle();
    std::printf("until the screen is checked with the dictionary: GUI thread %.0f ms CPU (process %.0f ms, wall "
                "%lld ms)\n",
                guiThreadMs() - gui, processMs() - process, wall.elapsed());
    return 0;
}
