// Find and replace in a 50 MB page, through the find bar of a document window as the user meets it:
// a word typed into the field until every match is counted and shown, replacing 100,000 matches
// (one undo step), and a key typed with the matches highlighted against one typed without them.
// Prints medians of wall-clock and processor time; it is a measurement, not a test.

#include "app/child_form.h"
#include "base/program_folder.h"
#include "core/command_registry.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "widgets/find_bar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kMarkedRows = 100000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double processMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Czech table rows; the first kMarkedRows of them hold the word "modrásek" once, every row holds
// "kůň" once.
QByteArray largePage(int megabytes)
{
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velká stránka</title></head>\n"
                      "<body><table>\n";
    for (int row = 0; page.size() < qint64(megabytes) * 1000 * 1000; ++row) {
        const QByteArray n = QByteArray::number(row);
        page += "<tr><td class=\"r" + n + "\">" + (row < kMarkedRows ? "modrásek" : "žluťásek")
                + " a žluťoučký kůň</td><td>" + n + "</td></tr>\n";
    }
    return page + "</table></body></html>\n";
}

struct Timing
{
    double wallMs;
    double cpuMs;
};

// Runs `act`, then waits until the searcher is done and every event is served.
template<typename Act>
Timing untilIdle(DocumentSearcher *searcher, Act act)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = processMs();
    act();
    while (searcher->isSearching())
        QTest::qWait(1);
    QApplication::processEvents();
    return {wall.nsecsElapsed() / 1e6, processMs() - cpu};
}

double keyMs(SyntaxEdit *editor)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(editor, Qt::Key_X);
    editor->repaint();
    return timer.nsecsElapsed() / 1e6;
}

// Typed letter by letter as a keyboard types it, Czech letters included.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &release);
    }
}

// The field's text replaced the way a user replaces it: selected and typed over.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    typeText(field, text);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    const QString path = dir.filePath(QStringLiteral("velka.html"));
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 50;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(largePage(megabytes));
    }
    std::printf("document: %.1f MB UTF-8 HTML\n", QFileInfo(path).size() / 1e6);

    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    CommandRegistry commands;
    DocumentManager documents(&area, [&commands] { return new TChildForm(commands, {}); }, &area);
    DocumentWindow *document = documents.openDocument(path, path, DocumentLanguage::Html);
    auto *form = qobject_cast<TChildForm *>(document);
    SyntaxEdit *editor = document->editor();
    editor->setFocus();
    QApplication::processEvents();

    // Keys typed without a search, in the middle of the page.
    editor->setCaretLine(editor->lineCount() / 2);
    for (int i = 0; i < 5; ++i) // the buffer's gap moves here, the spelling dictionary loads
        keyMs(editor);
    QTest::qWait(200);
    std::vector<double> plainKeys;
    for (int i = 0; i < 15; ++i)
        plainKeys.push_back(keyMs(editor));

    FindBar *bar = form->findBar();
    DocumentSearcher *searcher = bar->searcher();
    bar->open(FindBar::Mode::Replace);
    QApplication::processEvents();

    // The word typed into the field, its last letter being the key that starts the search.
    std::vector<double> findWall, findCpu;
    QString count;
    for (int run = 0; run < 3; ++run) {
        bar->findField()->clear();
        typeText(bar->findField(), QStringLiteral("k\u016F"));
        while (searcher->isSearching())
            QTest::qWait(1);
        const Timing timing = untilIdle(searcher, [&] { typeText(bar->findField(), QStringLiteral("\u0148")); });
        findWall.push_back(timing.wallMs);
        findCpu.push_back(timing.cpuMs);
        count = bar->countLabel()->text();
    }
    std::printf("finding \"kůň\" (typed, every match counted and shown): median %.0f ms, %.0f ms of processor time "
                "(%s, %zu matches)\n", median(findWall), median(findCpu), qPrintable(count), searcher->matches().size());

    // Keys typed with the matches highlighted, where they are on screen.
    typeInto(bar->findField(), QStringLiteral("\u017Elu\u0165ou\u010Dk\u00FD"));
    while (searcher->isSearching())
        QTest::qWait(1);
    editor->setFocus();
    std::vector<double> markedKeys;
    for (int i = 0; i < 15; ++i)
        markedKeys.push_back(keyMs(editor));
    std::printf("a key in the middle of the page: median %.2f ms without a search, %.2f ms with %zu matches "
                "highlighted\n", median(plainKeys), median(markedKeys), searcher->matches().size());

    // Replacing 100,000 matches with Alt+Enter, then undoing them with one Ctrl+Z.
    typeInto(bar->findField(), QStringLiteral("modr\u00E1sek"));
    while (searcher->isSearching())
        QTest::qWait(1);
    bar->replaceField()->setText(QStringLiteral("modr\u00E1\u010Dek"));
    const size_t before = searcher->matches().size();
    const QByteArray original = editor->text().toUtf8();
    const Timing replaced = untilIdle(searcher, [&] {
        QTest::keyClick(bar->replaceField(), Qt::Key_Return, Qt::AltModifier);
    });
    const QString notice = bar->noticeLabel()->text();
    QElapsedTimer undoTimer;
    undoTimer.start();
    editor->undo();
    const double undoMs = undoTimer.nsecsElapsed() / 1e6;
    const bool restored = editor->text().toUtf8() == original;
    std::printf("replacing %zu matches (Alt+Enter until idle): %.0f ms, %.0f ms of processor time; \"%s\"; "
                "one Ctrl+Z %.0f ms, %s\n", before, replaced.wallMs, replaced.cpuMs, qPrintable(notice), undoMs,
                restored ? "the text is as before" : "THE TEXT DIFFERS FROM BEFORE");
    for (DocumentWindow *open : documents.documents())
        open->setCloseConfirmed();
    return restored ? 0 : 1;
}
