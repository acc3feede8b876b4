#pragma once

#include "tools/page_findings.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The link check of a page: the href, src and background values and the CSS url() values that
// name local files, and the "#name" anchors. Pure: it reads the text and looks at the files, it
// contacts no address and changes nothing.

enum class PageSyntax { Html, Stylesheet };

// A value the page names, where its first character stands.
struct PageReference
{
    int line = 0;   // 1-based
    int column = 0; // 1-based, in characters
    QString value;  // as written, entities such as &amp; decoded
};

struct PageLinks
{
    std::vector<PageReference> references;
    QSet<QString> anchors; // every id, and every name of an <a>
};

// Lines end at CR, LF or CRLF, as in the editor. In a stylesheet every url() counts; in a page
// those of <style> elements and style attributes. Comments, PHP sections and scripts are skipped.
PageLinks extractLinks(const QString &text, PageSyntax syntax);

enum class LinkVerdict {
    Fine,
    NotChecked,    // an external address, or a path whose root is not known (/css/a.css on a site)
    MissingFile,
    LetterCase,
    AbsolutePath,
    MissingAnchor,
};

struct LinkClass
{
    LinkVerdict verdict = LinkVerdict::Fine;
    QString actualName; // LetterCase: the name as the files spell it, relative to the page's folder
};

// Looks at files for one check, remembering each folder's listing and each answer.
class LocalFiles
{
public:
    // `machineFolders`: top folders of this machine's own tree ("home", "tmp"): a path starting
    // with "/" into one of them, or into the page's own top folder, is a path of this machine.
    explicit LocalFiles(QString documentFolder, QStringList machineFolders = defaultMachineFolders());
    static QStringList defaultMachineFolders();

    // `value` as written in the page; `anchors` the page's anchors.
    LinkClass classify(const QString &value, const QSet<QString> &anchors);

private:
    LinkClass classifyPath(const QString &path);
    bool isMachinePath(const QString &path) const;
    QStringList listing(const QString &folder);

    QString m_documentFolder; // empty for a page never saved: relative paths are not checked
    QStringList m_machineFolders;
    QHash<QString, QStringList> m_listings;
    QHash<QString, LinkClass> m_answers;
};

// The link check's findings, in the order of the page.
std::vector<PageFinding> checkLinks(const QString &text, PageSyntax syntax, const QString &documentFolder);
