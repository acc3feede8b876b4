// Find in files over a generated tree of 2,000 pages and 200 MB (and a few pictures that are
// skipped): the search alone on its thread, then the same search through the dock "Hledat v
// souborech" with its results streamed in, timing it to the last result and the longest time the
// GUI thread went without serving its events meanwhile. The files have just been written, so
// they come from the page cache. Prints medians; it is a measurement, not a test.

#include "base/program_folder.h"
#include "base/search_pattern.h"
#include "files/document_manager.h"
#include "files/file_search.h"
#include "files/find_in_files_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kFolders = 40;
constexpr int kPagesPerFolder = 50;
constexpr qint64 kPageBytes = 100 * 1000;

// Seconds of processor time the calling thread has used: on a machine busy with other work the
// wall-clock time says more about the others than about the search.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Pages of ordinary markup, half windows-1250 and half UTF-8; one page in twenty names the
// searched word a few times.
qint64 writeTree(const QString &root)
{
    qint64 total = 0;
    for (int f = 0; f < kFolders; ++f) {
        const QString folder = QStringLiteral("%1/web%2/stranky").arg(root).arg(f);
        QDir().mkpath(folder);
        for (int p = 0; p < kPagesPerFolder; ++p) {
            const int n = f * kPagesPerFolder + p;
            const bool utf8 = n % 2;
            QByteArray page = "<!DOCTYPE html>\r\n<html>\r\n<head><title>Strana " + QByteArray::number(n)
                              + "</title></head>\r\n<body>\r\n";
            int row = 0;
            while (page.size() < kPageBytes) {
                page += "  <p class=\"r" + QByteArray::number(row % 97) + "\">";
                page += utf8 ? QByteArray("Příliš žluťoučký kůň úpěl ďábelské ódy") : QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1" "belsk\xe9 \xf3" "dy");
                if (n % 20 == 0 && row % 150 == 7)
                    page += " kobyla";
                page += " &amp; " + QByteArray::number(row++) + "</p>\r\n";
            }
            page += "</body>\r\n</html>\r\n";
            QFile file(QStringLiteral("%1/strana%2.html").arg(folder).arg(n));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write %s", qPrintable(file.fileName()));
            file.write(page);
            total += page.size();
        }
        // A picture that the pattern takes and the search skips as binary.
        QFile picture(QStringLiteral("%1/obrazek.html").arg(folder));
        if (picture.open(QIODevice::WriteOnly))
            picture.write(QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13) + QByteArray(20000, 'k'));
    }
    return total;
}

QRegularExpression expressionOf(const QString &text, bool wholeWords, bool regularExpression)
{
    SearchOptions options;
    options.text = text;
    options.wholeWords = wholeWords;
    options.regularExpression = regularExpression;
    return searchExpression(options);
}

struct Search
{
    const char *name;
    QString text;
    bool wholeWords;
    bool regularExpression;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QTemporaryDir programFolder; // the dock remembers its last search in setup/
    ProgramFolder::setPath(programFolder.path());
    QElapsedTimer timer;
    timer.start();
    const qint64 bytes = writeTree(dir.path());
    std::printf("tree: %d pages, %.0f MB, %d pictures, written in %.1f s\n", kFolders * kPagesPerFolder,
                bytes / 1e6, kFolders, timer.elapsed() / 1000.0);

    const std::vector<Search> searches = {
        {"plain word, any case", QStringLiteral("kobyla"), false, false},
        {"Czech word, whole words", QString::fromUtf8("ŽLUŤOUČKÝ"), true, false},
        {"regular expression", QStringLiteral("k\\w+a\\b"), false, true},
    };
    constexpr int runs = 3;

    std::printf("-- the search alone (runFileSearch on this thread)\n");
    for (const Search &search : searches) {
        std::vector<double> times;
        std::vector<double> cpu;
        FileSearchSummary summary;
        for (int i = 0; i < runs; ++i) {
            FileSearchRequest request;
            request.folder = dir.path();
            request.patterns = QStringLiteral("*.html");
            std::atomic_bool stop{false};
            timer.restart();
            const double cpuBefore = threadSeconds();
            summary = runFileSearch(request, expressionOf(search.text, search.wholeWords, search.regularExpression),
                                    {}, stop);
            times.push_back(timer.nsecsElapsed() / 1e9);
            cpu.push_back(threadSeconds() - cpuBefore);
        }
        std::printf("%-28s %6.2f s, processor %5.2f s  (%lld matches in %d files, %d searched, %d binary skipped)\n", search.name,
                    median(times), median(cpu), static_cast<long long>(summary.matches), summary.filesWithMatches,
                    summary.searched, summary.binary);
    }

    std::printf("-- through the dock (worker thread, results streamed to the tree)\n");
    QMdiArea area;
    DocumentManager documents(&area, [] { return nullptr; }, nullptr);
    FindInFilesPanel panel(documents, nullptr);
    panel.resize(900, 500);
    panel.show();
    panel.findChild<QLineEdit *>(QStringLiteral("Slozka_Edit"))->setText(dir.path());
    panel.findChild<QLineEdit *>(QStringLiteral("Soubory_Edit"))->setText(QStringLiteral("*.html"));
    auto *results = panel.findChild<QTreeWidget *>(QStringLiteral("Vysledky_TreeWidget"));
    for (const Search &search : searches) {
        panel.findChild<QLineEdit *>(QStringLiteral("Hledat_Edit"))->setText(search.text);
        panel.findChild<QCheckBox *>(QStringLiteral("CelaSlova_CheckBox"))->setChecked(search.wholeWords);
        panel.findChild<QCheckBox *>(QStringLiteral("RegularniVyrazy_CheckBox"))->setChecked(search.regularExpression);
        std::vector<double> times;
        std::vector<double> stalls;
        std::vector<double> cpu;
        std::vector<double> guiCpu;
        for (int i = 0; i < runs; ++i) {
            QSignalSpy finished(&panel, &FindInFilesPanel::finished);
            // A tick every 5 ms: the longest gap between ticks is how long the GUI thread was busy.
            QElapsedTimer sinceTick;
            double longest = 0;
            QTimer ticker;
            ticker.setInterval(5);
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
                sinceTick.restart();
            });
            timer.restart();
            const double processBefore = processSeconds();
            const double guiBefore = threadSeconds();
            sinceTick.start();
            ticker.start();
            panel.startSearch();
            while (finished.isEmpty())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            times.push_back(timer.nsecsElapsed() / 1e9);
            cpu.push_back(processSeconds() - processBefore);
            guiCpu.push_back(threadSeconds() - guiBefore);
            ticker.stop();
            stalls.push_back(longest);
        }
        int rows = 0;
        for (int f = 0; f < results->topLevelItemCount(); ++f)
            rows += results->topLevelItem(f)->childCount();
        std::printf("%-28s %6.2f s, processor %5.2f s  (%d files, %d rows shown; GUI thread: processor %.0f ms, "
                    "longest between two of its 5 ms ticks %.0f ms)\n",
                    search.name, median(times), median(cpu), results->topLevelItemCount(), rows, median(guiCpu) * 1000,
                    median(stalls));
    }
    return 0;
}
