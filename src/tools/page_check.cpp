#include "tools/page_check.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <climits>
#include <mutex>
#include <thread>

namespace {

// Tidy's language is one setting of the whole library: chosen once, before any document.
void chooseTidyLanguage()
{
    static std::once_flag chosen;
    std::call_once(chosen, [] {
        if (!tidySetLanguage("cs"))
            tidySetLanguage("en");
    });
}

Bool collectMessage(TidyMessage message)
{
    auto *findings = static_cast<std::vector<PageFinding> *>(tidyGetAppData(tidyGetMessageDoc(message)));
    FindingKind kind;
    switch (tidyGetMessageLevel(message)) {
    case TidyWarning: kind = FindingKind::MarkupWarning; break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal: kind = FindingKind::MarkupError; break;
    default: return no; // notes, configuration and the summary are not the page's faults
    }
    findings->push_back({tidyGetMessageLine(message), tidyGetMessageColumn(message), kind,
                         QString::fromUtf8(tidyGetMessage(message))});
    return no; // nothing is printed
}

} // namespace

std::vector<PageFinding> markupFindings(const QByteArray &utf8Text)
{
    chooseTidyLanguage();
    std::vector<PageFinding> findings;
    TidyDoc document = tidyCreate();
    tidySetAppData(document, &findings);
    tidySetMessageCallback(document, collectMessage);
    tidyOptSetInt(document, TidyShowErrors, INT_MAX);
    tidyOptSetBool(document, TidyShowWarnings, yes);
    tidyOptSetBool(document, TidyQuiet, yes);
    tidyOptSetInt(document, TidyTabSize, 1); // a tab is one column, as in the editor
    tidySetInCharEncoding(document, "utf8");
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(document, &errors); // the callback takes every message; nothing reaches stderr
    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy reads the buffer it is given as writable memory. After a line ended by CR alone it goes
    // on counting columns from the line before: every line end becomes LF (the lines stay the same).
    QByteArray text = utf8Text;
    if (text.contains('\r'))
        text.replace("\r\n", "\n").replace('\r', '\n');
    tidyBufAttach(&input, reinterpret_cast<byte *>(text.data()), uint(text.size()));
    tidyParseBuffer(document, &input);
    tidyBufDetach(&input);
    tidyBufFree(&errors);
    tidyRelease(document);
    return findings;
}

std::vector<PageFinding> checkPage(const PageCheckRequest &request)
{
    std::vector<PageFinding> links;
    std::thread linkThread;
    if (request.links)
        linkThread = std::thread([&] {
            links = checkLinks(QString::fromUtf8(request.utf8Text), request.syntax, request.documentFolder);
        });
    std::vector<PageFinding> findings;
    if (request.markup && request.syntax == PageSyntax::Html)
        findings = markupFindings(request.utf8Text);
    if (linkThread.joinable())
        linkThread.join();
    findings.insert(findings.end(), std::make_move_iterator(links.begin()), std::make_move_iterator(links.end()));
    sortFindings(findings);
    return findings;
}
