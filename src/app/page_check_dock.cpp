/*
 * Runs a page check on the current document in a background thread and shows its findings in a
 * dock: a table of line, column, message and kind, with matching marks in the editor's gutter.
 * check() clears the previous results and starts a worker tagged with a sequence number. The
 * worker's finished handler passes the result to showFindings only while that number is still
 * m_running, so stop() or a newer check makes an older result be ignored. Edits made during a
 * check are watched through m_editWatch; if any occur, no gutter marks are set. The two check
 * switches are read from an INI file when the dock is built and written back on each toggle.
 */
#include "app/page_check_dock.h"

#include "base/ini_file.h"
#include "base/program_folder.h"
#include "core/command_registry.h"
#include "core/document_window.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "tools/page_check.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTreeView>
#include <QVBoxLayout>

#include <memory>

// The findings of one check and the gutter marks that follow their lines.
class PageFindingsModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // If `marks` is not empty, it must hold an entry for each finding, because mark() indexes it
    // by row.
    void reset(std::vector<PageFinding> findings, std::vector<int> marks)
    {
        beginResetModel();
        m_findings = std::move(findings);
        m_marks = std::move(marks);
        endResetModel();
    }
    const PageFinding &finding(int row) const { return m_findings[size_t(row)]; }
    // Returns -1 when no marks were set, so goTo falls back to the finding's own line.
    int mark(int row) const { return m_marks.empty() ? -1 : m_marks[size_t(row)]; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_findings.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Tool tips show the same text as the cell, so long messages can be read in full.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const PageFinding &f = m_findings[size_t(index.row())];
        switch (index.column()) {
        // A line or column of 0 or less is shown as an empty cell.
        case 0: return f.line > 0 ? QVariant(f.line) : QVariant();
        case 1: return f.column > 0 ? QVariant(f.column) : QVariant();
        case 2: return f.message;
        default: return findingKindText(f.kind);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // There is one title for each of the four columns that columnCount reports.
        static const char *const titles[] = {"Řádek", "Sloupec", "Zpráva", "Druh"};
        return QString::fromUtf8(titles[section]);
    }

private:
    std::vector<PageFinding> m_findings;
    std::vector<int> m_marks;
};

namespace {

const QString kSection = QStringLiteral("Kontrola");
const QString kMarkupKey = QStringLiteral("Znacky");
const QString kLinksKey = QStringLiteral("Odkazy");

// The file is opened afresh on each call; the constructor reads it and writeSwitches writes it.
IniFile switchesFile()
{
    return IniFile(ProgramFolder::file(ProgramFile::PageCheckSettings));
}

// HTML and PHP are both checked as HTML and CSS as a stylesheet; any other highlighter means the
// document is not checked.
std::optional<PageSyntax> syntaxOf(const SyntaxEdit &editor)
{
    switch (editor.highlighter()) {
    case Highlighter::Html:
    case Highlighter::Php: return PageSyntax::Html;
    case Highlighter::Css: return PageSyntax::Stylesheet;
    default: return std::nullopt;
    }
}

} // namespace

PageCheckDock::PageCheckDock(QWidget *parent) : QDockWidget(QStringLiteral("Kontrola stránky"), parent)
{
    setObjectName(QStringLiteral("KontrolaStranky_Dock"));
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 2);
    auto *bar = new QHBoxLayout;
    const IniFile switches = switchesFile();
    m_markup = new QCheckBox(QStringLiteral("Značky (HTML Tidy)"), body);
    m_markup->setObjectName(QStringLiteral("KontrolaZnacek_CheckBox"));
    // A missing key reads as true, so both checks start switched on.
    m_markup->setChecked(switches.readBool(kSection, kMarkupKey, true));
    m_links = new QCheckBox(QStringLiteral("Odkazy a kotvy"), body);
    m_links->setObjectName(QStringLiteral("KontrolaOdkazu_CheckBox"));
    m_links->setChecked(switches.readBool(kSection, kLinksKey, true));
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("KontrolaVysledek_Label"));
    m_progress = new QProgressBar(body);
    m_progress->setRange(0, 0); // Tidy tells nothing of its progress: busy while the worker runs
    m_progress->setMaximumWidth(160);
    m_progress->setTextVisible(false);
    m_progress->hide();
    m_stop = new QPushButton(QStringLiteral("Zastavit"), body);
    m_stop->setObjectName(QStringLiteral("KontrolaZastavit_Button"));
    m_stop->hide();
    bar->addWidget(m_markup);
    bar->addWidget(m_links);
    bar->addSpacing(12);
    bar->addWidget(m_summary, 1);
    bar->addWidget(m_progress);
    bar->addWidget(m_stop);
    layout->addLayout(bar);

    m_model = new PageFindingsModel(this);
    m_list = new QTreeView(body);
    m_list->setObjectName(QStringLiteral("KontrolaNalezy_List"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // many thousands of rows stay quick
    m_list->setAlternatingRowColors(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model);
    // Only the message column stretches, so the kind column keeps its 130 pixels.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_list->setColumnWidth(0, 60);
    m_list->setColumnWidth(1, 60);
    m_list->setColumnWidth(3, 130);
    layout->addWidget(m_list);
    setWidget(body);

    connect(m_list, &QTreeView::activated, this, [this](const QModelIndex &index) { goTo(index.row()); });
    connect(m_stop, &QPushButton::clicked, this, &PageCheckDock::stop);
    connect(m_markup, &QCheckBox::toggled, this, &PageCheckDock::writeSwitches);
    connect(m_links, &QCheckBox::toggled, this, &PageCheckDock::writeSwitches);
}

PageCheckDock::~PageCheckDock()
{
    disconnect(m_editWatch);
}

void PageCheckDock::writeSwitches()
{
    runReportingErrors([this] {
        // If the setup folder cannot be made, the switches are not saved.
        if (!ProgramFolder::ensureFolder(ProgramFile::SetupFolder))
            return;
        IniFile switches = switchesFile();
        switches.writeBool(kSection, kMarkupKey, m_markup->isChecked());
        switches.writeBool(kSection, kLinksKey, m_links->isChecked());
    });
}

QString PageCheckDock::summary() const
{
    return m_summary->text();
}

void PageCheckDock::check(DocumentWindow *window)
{
    if (!isVisible()) {
        show();
        // Room for a handful of rows when it first appears; the user may drag it taller.
        if (auto *mainWindow = qobject_cast<QMainWindow *>(parentWidget()); mainWindow && !isFloating())
            mainWindow->resizeDocks({this}, {fontMetrics().height() * 12}, Qt::Vertical);
    }
    raise();
    // With no window, the dock is shown and raised but nothing is checked and checkFinished is not
    // emitted.
    if (!window)
        return;
    SyntaxEdit *editor = window->editor();
    // The marks of the last check go, whichever document they were in.
    if (m_window && m_window->editor())
        m_window->editor()->clearCheckMarks();
    m_model->reset({}, {});
    m_window = window;
    disconnect(m_editWatch);
    // Clearing m_running here makes the finished handler of a check still in flight ignore its
    // result.
    m_running = 0;

    const std::optional<PageSyntax> syntax = syntaxOf(*editor);
    if (!syntax || (!m_markup->isChecked() && !m_links->isChecked())) {
        m_summary->setText(syntax ? QStringLiteral("Obě kontroly jsou vypnuté.")
                                  : QStringLiteral("Tento druh dokumentu se nekontroluje."));
        emit checkFinished();
        return;
    }
    auto request = std::make_shared<PageCheckRequest>();
    request->utf8Text = editor->utf8Text();
    request->syntax = *syntax;
    // The folder of the document's path, taken from its window caption, is passed to the checker.
    request->documentFolder = QFileInfo(DocumentManager::captionPath(window->windowTitle())).absolutePath();
    request->markup = m_markup->isChecked();
    request->links = m_links->isChecked();

    m_editedMeanwhile = false;
    m_editWatch = connect(editor, &SyntaxEdit::textEdited, this, [this] { m_editedMeanwhile = true; });
    // Each check gets a new number. If checks 1 and 2 start in quick succession, m_running becomes
    // 2 and check 1's result is dropped when it arrives.
    const int number = m_running = ++m_lastCheck;
    m_summary->setText(QStringLiteral("Kontroluji stránku…"));
    m_progress->show();
    m_stop->show();

    // The worker owns its request and its result; a check dropped meanwhile is simply not shown.
    auto result = std::make_shared<std::vector<PageFinding>>();
    // Shared pointers keep the request and result alive for both the thread and the handler,
    // whichever finishes last.
    QThread *worker = QThread::create([request, result] { *result = checkPage(*request); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The slot has the dock as its context object, so it runs in the dock's thread, not in the
    // worker.
    connect(worker, &QThread::finished, this, [this, number, result] {
        if (number != m_running)
            return;
        showFindings(std::move(*result), m_editedMeanwhile);
    });
    worker->start(QThread::LowPriority);
}

void PageCheckDock::stop()
{
    // The worker thread is not interrupted; its result is ignored when it arrives because
    // m_running no longer matches its number.
    m_running = 0;
    disconnect(m_editWatch);
    m_progress->hide();
    m_stop->hide();
    m_summary->setText(QStringLiteral("Kontrola zastavena."));
    emit checkFinished();
}

void PageCheckDock::showFindings(std::vector<PageFinding> findings, bool editedMeanwhile)
{
    m_running = 0;
    disconnect(m_editWatch);
    m_progress->hide();
    m_stop->hide();
    std::vector<int> marks;
    // Marks are set only when a window is still held and the text was not edited, so the line
    // numbers still match the document.
    if (m_window && !editedMeanwhile) {
        std::vector<int> lines;
        lines.reserve(findings.size());
        for (const PageFinding &finding : findings)
            lines.push_back(finding.line);
        marks = m_window->editor()->setCheckMarks(lines);
    }
    int markup = 0;
    for (const PageFinding &finding : findings)
        markup += finding.kind == FindingKind::MarkupError || finding.kind == FindingKind::MarkupWarning;
    const int count = int(findings.size());
    m_model->reset(std::move(findings), std::move(marks));
    // If m_window is null by now, the summary says the document was closed in the meantime.
    if (!m_window)
        m_summary->setText(QStringLiteral("Dokument byl mezitím zavřen."));
    else if (count == 0)
        m_summary->setText(QStringLiteral("Stránka je v pořádku."));
    else
        m_summary->setText(QStringLiteral("Nalezeno: %1 (značky %2, odkazy %3)%4")
                               .arg(count).arg(markup).arg(count - markup)
                               .arg(editedMeanwhile ? QStringLiteral(" – text se během kontroly změnil, řádky nemusí souhlasit")
                                                    : QString()));
    emit checkFinished();
}

void PageCheckDock::goTo(int row)
{
    if (!m_window || row < 0 || row >= m_model->rowCount())
        return;
    const PageFinding &finding = m_model->finding(row);
    SyntaxEdit *editor = m_window->editor();
    // Lines added or taken away above a marked line since the check: its mark knows where it went.
    const int line = editor->checkMarkLine(m_model->mark(row)) > 0 ? editor->checkMarkLine(m_model->mark(row))
                                                                   : finding.line;
    // A finding with no line cannot be jumped to.
    if (line < 1)
        return;
    // The window's MDI subwindow, found by walking up its parents, is activated first so that the
    // editor can be seen.
    for (QWidget *w = m_window; w; w = w->parentWidget())
        if (auto *subWindow = qobject_cast<QMdiSubWindow *>(w)) {
            if (QMdiArea *area = subWindow->mdiArea())
                area->setActiveSubWindow(subWindow);
            break;
        }
    // Findings with no column go to column 1.
    const TextPosition place{line, std::max(1, finding.column)};
    editor->select(place, place);
    editor->setFocus();
}

void PageCheckDock::goToNextFinding()
{
    const int rows = m_model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = m_list->currentIndex();
    // Wraps around: with 5 rows and row 4 current, (4 + 1) % 5 gives row 0; with no current row it
    // also starts at 0.
    const int row = current.isValid() ? (current.row() + 1) % rows : 0;
    m_list->setCurrentIndex(m_model->index(row, 0));
    goTo(row);
}
