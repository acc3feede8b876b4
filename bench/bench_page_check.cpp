// The page check of a 10 MB page: how long the worker takes (HTML Tidy and the link check side by
// side, and each alone), and what the check costs the user who goes on typing: the GUI thread's part
// when it starts and when it shows the findings, and typed keys while the worker runs. Prints
// medians; it is a measurement, not a test.

#include "app/child_form.h"
#include "app/page_check_dock.h"
#include "base/program_folder.h"
#include "core/command_registry.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "tools/page_check.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A long page of table rows with links and pictures; every 50th row has broken markup, a picture
// named in the wrong letter case, a missing file or an anchor with no target.
QByteArray largePage(int megabytes)
{
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Velká stránka</title>\n"
                      "<style>body { background: url(obr/pozadi.png) }</style></head>\n<body><table>\n";
    for (int row = 0; page.size() < qint64(megabytes) * 1000 * 1000; ++row) {
        const QByteArray n = QByteArray::number(row);
        if (row % 50 == 49)
            page += "<tr id=\"r" + n + "\"><td><p>neuzavřený <b>tučný <a href=\"#chybi" + n
                    + "\">kotva</a></td><td><img src=\"obr/FOTO.jpg\" alt=\"\"><img src=\"obr/nic" + n
                    + ".png\" alt=\"\"></td></tr>\n";
        else
            page += "<tr id=\"r" + n + "\"><td><a href=\"#r" + n + "\">Řádek " + n
                    + "</a> a žluťoučký kůň</td><td><img src=\"obr/foto.jpg\" alt=\"foto\"></td></tr>\n";
    }
    return page + "</table></body></html>\n";
}

template<typename Run>
double medianMs(int runs, Run run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("web/obr"));
    QFile(dir.filePath(QStringLiteral("web/obr/foto.jpg"))).open(QIODevice::WriteOnly);
    QFile(dir.filePath(QStringLiteral("web/obr/pozadi.png"))).open(QIODevice::WriteOnly);
    const QString path = dir.filePath(QStringLiteral("web/velka.html"));
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 10;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write(largePage(megabytes));
    }
    std::printf("document: %.1f MB UTF-8 HTML\n", QFileInfo(path).size() / 1e6);

    // The worker alone.
    PageCheckRequest request;
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        request.utf8Text = file.readAll();
    }
    request.documentFolder = QFileInfo(path).absolutePath();
    size_t findings = 0;
    const double both = medianMs(3, [&] { findings = checkPage(request).size(); });
    request.links = false;
    const double markup = medianMs(3, [&] { checkPage(request); });
    request.links = true;
    request.markup = false;
    const double links = medianMs(3, [&] { checkPage(request); });
    std::printf("the check on its worker: %.0f ms for both checks (%zu findings); HTML Tidy alone %.0f ms, "
                "the links alone %.0f ms\n", both, findings, markup, links);

    // The check as the user meets it: a document window, the dock, keys typed meanwhile.
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    CommandRegistry commands;
    DocumentManager documents(&area, [&commands] { return new TChildForm(commands, {}); }, &area);
    DocumentWindow *document = documents.openDocument(path, path, DocumentLanguage::Html);
    SyntaxEdit *editor = document->editor();
    PageCheckDock dock;
    dock.resize(1000, 250);
    editor->setFocus();
    QApplication::processEvents();
    // Keys typed while the worker runs go to the last line, away from the findings; the list says
    // that the text changed meanwhile. The buffer's gap moves there with the first keys.
    editor->setCaretLine(editor->lineCount());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(editor, Qt::Key_X);

    std::vector<double> starts, totals, keys, longestKeys, pauses, quietTotals;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer total;
        total.start();
        dock.check(document);
        starts.push_back(total.nsecsElapsed() / 1e6);
        std::vector<double> typed;
        while (dock.isChecking()) {
            QElapsedTimer key;
            key.start();
            QTest::keyClick(editor, Qt::Key_X);
            editor->repaint();
            typed.push_back(key.nsecsElapsed() / 1e6);
            QTest::qWait(20); // a fast typist: 50 keys a second
        }
        totals.push_back(total.nsecsElapsed() / 1e6);
        keys.push_back(median(typed));
        longestKeys.push_back(*std::max_element(typed.begin(), typed.end()));

        // Without typing: the longest the event loop waits, the text copied at the start and the
        // findings marked and listed at the end included.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        double longest = 0;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, (now - last) / 1e6);
            last = now;
        });
        probe.start();
        last = clock.nsecsElapsed();
        dock.check(document);
        while (dock.isChecking())
            QTest::qWait(1);
        quietTotals.push_back(clock.nsecsElapsed() / 1e6);
        QTest::qWait(5);
        pauses.push_back(longest);
    }
    std::printf("F9 to the findings shown: %.0f ms, %.0f ms typing meanwhile; the GUI thread's part at the start "
                "%.1f ms (the text copied)\n", median(quietTotals), median(totals), median(starts));
    std::printf("a key typed while the check runs: median %.2f ms, longest %.2f ms\n", median(keys), median(longestKeys));
    std::printf("the longest pause of the event loop during a check: %.0f ms (findings listed and marked: %d)\n",
                median(pauses), dock.findingList()->model()->rowCount());
    for (DocumentWindow *open : documents.documents())
        open->setCloseConfirmed();
    return 0;
}
