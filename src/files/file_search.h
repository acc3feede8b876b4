#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Find in files, without windows: which files of a folder are searched, which are skipped, where
// the matches are, and what a replacement makes of a file's text. Files are decoded as Velinor
// opens them (base/text_file.h), and the text is searched whole, lines joined by "\n", with the
// same compiled expression as the search in a document (base/search_pattern.h), so a match found
// here is the match the editor shows once the file is open.

// File name patterns as the user types them: "*.html;*.css", separated by ";", "," or spaces,
// matched against the file's name (not its folder) without regard to case. "*" and "*.*" take
// every file; no pattern at all takes every file too.
class NamePatterns
{
public:
    explicit NamePatterns(const QString &text);
    bool matches(const QString &fileName) const;

private:
    QList<QRegularExpression> m_patterns;
    bool m_everyFile = false;
};

// The files to search: the folder's regular files whose names match, and with `subfolders` those
// of every folder below it, in name order, a folder's files before its subfolders. Folders whose
// names start with "." (".git", ".svn") and links to folders are not entered.
QStringList filesToSearch(const QString &folder, const NamePatterns &patterns, bool subfolders,
                          const std::atomic_bool *stop = nullptr);

// A file that is not text: without a UTF-16 or UTF-32 byte-order mark, a NUL byte among its first
// 8 KB (a picture, an archive, a compiled program).
bool looksBinary(const QByteArray &bytes);

// A file's text as the editor holds it once the file is open (base/text_file.h): decoded by the
// same rules, lines joined by "\n" (a NUL ends a line too), no final break. Made straight into the
// UTF-16 the search runs on, several times faster than splitting the file into lines first.
QString fileText(const QByteArray &bytes);

// One match: where it starts and where it ends, as the editor counts (lines from 1, columns in
// characters from 1), and the start's line for showing it.
struct FileMatch
{
    int line = 1;
    int column = 1;
    int endLine = 1;
    int endColumn = 1;
    QString lineText;     // the start's line, shortened around the match when it is long
    int shownStart = 0;   // the match within lineText (UTF-16 units)
    int shownLength = 0;  // up to the end of lineText when the match goes on to further lines
};

// Every match of the expression in a text (lines joined by "\n"); at most `limit` are described,
// `total` (when given) counts them all.
QList<FileMatch> findMatches(const QString &text, const QRegularExpression &expression, int limit,
                             qsizetype *total = nullptr);

// One replacement in a text kept as UTF-8: the bytes start..end become `bytes`.
struct FileReplacement
{
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray bytes;
};

// The replacement of every match in the UTF-8 text, in order; for a regular expression the
// replacement's group references are expanded for each match.
QList<FileReplacement> replacementsIn(const QByteArray &utf8, const QRegularExpression &expression,
                                      const QString &replacement, bool regularExpression);
// The text with the replacements made.
QByteArray applyReplacements(const QByteArray &utf8, const QList<FileReplacement> &replacements);

// What became of one file.
enum class FileOutcome { Searched, Binary, TooLarge, Unreadable };

struct FileMatches
{
    QString path;
    FileOutcome outcome = FileOutcome::Searched;
    QList<FileMatch> matches; // the first ones, as many as are shown
    qsizetype total = 0;      // all the matches in the file
};

// Matches described for showing, in one file and in a whole search (beyond them they are counted):
// a list of millions of lines helps nobody and would keep the window busy building it.
constexpr int kMatchesShownPerFile = 1000;
constexpr int kMatchesShownInAll = 10000;
constexpr qint64 kDefaultSizeLimit = qint64(16) << 20;

// Reads, checks and searches one file, describing at most `shown` matches. A file over `sizeLimit`
// bytes is not read.
FileMatches searchFile(const QString &path, const QRegularExpression &expression, qint64 sizeLimit,
                       int shown = kMatchesShownPerFile);

struct FileSearchRequest
{
    QString folder;
    QString patterns;
    bool subfolders = true;
    qint64 sizeLimit = kDefaultSizeLimit;
    int shownInAll = kMatchesShownInAll;
};

struct FileSearchSummary
{
    int files = 0;          // files that were to be searched
    int searched = 0;       // files read and searched
    int filesWithMatches = 0;
    qint64 matches = 0;
    int binary = 0;
    int tooLarge = 0;
    int unreadable = 0;
    bool stopped = false;
};

// What a run tells its caller, on the thread it runs on.
struct FileSearchSink
{
    std::function<void(int files)> started;                 // the files are listed
    std::function<void(const FileMatches &)> fileMatched;   // a file with matches
    std::function<void(const FileSearchSummary &)> progress; // now and then, with the counts so far
};

// The whole search: lists the files, then searches them one by one until done or `stop` is set.
FileSearchSummary runFileSearch(const FileSearchRequest &request, const QRegularExpression &expression,
                                const FileSearchSink &sink, const std::atomic_bool &stop);
