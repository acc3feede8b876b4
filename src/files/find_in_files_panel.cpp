/*
 * Runs the find-in-files dock panel: a form whose values come from and return to the remembered
 * state, a worker thread per run, and a results tree grouped by file. start() checks the input,
 * then starts a thread that calls runFileSearch and sends each event back to the panel as a queued
 * call tagged with the run number. m_thread stays set from start() until showFinished(), which
 * joins and deletes it, so only one run exists at a time. In Replace mode a run that finishes
 * without being stopped is followed by replaceInResults(), which edits each matched file's editor
 * window as one undo step and writes nothing to disk. Activating a result opens the file, or
 * brings its window forward, and selects the match.
 */
#include "files/find_in_files_panel.h"

#include "base/program_folder.h"
#include "base/search_pattern.h"
#include "base/velinor_error.h"
#include "core/command_registry.h"
#include "core/document_window.h"
#include "editor/syntax_edit.h"
#include "files/document_manager.h"
#include "files/file_commands.h"
#include "files/find_in_files_state.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

namespace {

// What a result row keeps beside its text.
enum Role {
    // Roles start at Qt::UserRole so they never clash with Qt's own. PathRole is set on file rows
    // and match rows but not on the "more matches" row, so openResult ignores that row.
    PathRole = Qt::UserRole,
    // Only match rows carry LineRole. The delegate and openResult use its validity to tell a match
    // row from the other rows.
    LineRole,
    ColumnRole,
    EndLineRole,
    EndColumnRole,
    // ShownStartRole and ShownLengthRole give the bold part's offset and length within the
    // LineTextRole text.
    ShownStartRole,
    ShownLengthRole,
    LineTextRole,
};

// Above this many files "Nahradit vše" asks before it opens them all.
constexpr int kFilesOpenedWithoutAsking = 20;

// A result line: its number, then the line with the match in bold on the highlight colour.
class MatchLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!index.data(LineRole).isValid()) { // a file, or the count of matches not shown
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The text is cleared so that the style paints only the background, the selection and the
        // focus. The item's plain text is then drawn again in pieces below.
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        const QString number = QStringLiteral("%1: ").arg(index.data(LineRole).toInt());
        const int start = index.data(ShownStartRole).toInt();
        const int length = index.data(ShownLengthRole).toInt();
        const QString line = index.data(LineTextRole).toString();
        // Without a style the pieces fall back to the whole item rectangle.
        QRect rect = style ? style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) : opt.rect;
        painter->save();
        // The clip cuts off a long line at the text area's edge instead of letting it paint over
        // the next column.
        painter->setClipRect(rect);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QFont plain = opt.font;
        QFont bold = plain;
        bold.setBold(true);
        auto draw = [&](const QString &piece, const QFont &font, bool marked) {
            if (piece.isEmpty())
                return;
            painter->setFont(font);
            const int width = QFontMetrics(font).horizontalAdvance(piece);
            const QRect area(rect.left(), rect.top(), width, rect.height());
            // A selected row already has the highlight colour behind it, so the pale lighter(170)
            // fill is only painted on unselected rows.
            if (marked && !selected)
                painter->fillRect(area, opt.palette.color(QPalette::Highlight).lighter(170));
            painter->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, piece);
            rect.setLeft(rect.left() + width);
        };
        draw(number, plain, false);
        draw(line.left(start), plain, false);
        draw(line.mid(start, length), bold, true);
        draw(line.mid(start + length), plain, false);
        painter->restore();
    }
};

// Returns the folder of the file named by the window caption, or an empty string when that path
// does not lead to an existing folder. prepare() then keeps the current folder.
QString folderOfDocument(const DocumentWindow *window)
{
    const QString file = DocumentManager::captionPath(window->windowTitle());
    const QString folder = QFileInfo(file).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

// Builds the widgets with object names and lays them out. It then fills the fields from the
// remembered state and puts the buttons in their idle state before connecting them.
FindInFilesPanel::FindInFilesPanel(DocumentManager &documents, QWidget *parent)
    : QWidget(parent), m_documents(documents)
{
    setObjectName(QStringLiteral("HledatVSouborech_Panel"));
    // Returns the pointer with its own type, so each member keeps its concrete widget type.
    auto named = [](auto *widget, const char *name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    m_text = named(new QLineEdit(this), "Hledat_Edit");
    m_replacement = named(new QLineEdit(this), "Nahradit_Edit");
    m_folder = named(new QLineEdit(this), "Slozka_Edit");
    m_patterns = named(new QLineEdit(this), "Soubory_Edit");
    m_matchCase = named(new QCheckBox(QStringLiteral("Rozlišovat velká a malá písmena"), this), "RozlisovatVelikost_CheckBox");
    m_wholeWords = named(new QCheckBox(QStringLiteral("Celá slova"), this), "CelaSlova_CheckBox");
    m_regularExpression = named(new QCheckBox(QStringLiteral("Regulární výrazy"), this), "RegularniVyrazy_CheckBox");
    m_subfolders = named(new QCheckBox(QStringLiteral("Včetně podsložek"), this), "Podslozky_CheckBox");
    m_findButton = named(new QPushButton(QStringLiteral("&Hledat"), this), "Hledat_Button");
    m_replaceButton = named(new QPushButton(QStringLiteral("Nahradit &vše"), this), "Nahradit_Button");
    m_stopButton = named(new QPushButton(QStringLiteral("Za&stavit"), this), "Zastavit_Button");
    auto *browse = named(new QPushButton(QStringLiteral("..."), this), "Slozka_Button");
    auto *projects = named(new QPushButton(QStringLiteral("projekty"), this), "Projekty_Button");
    m_progress = named(new QProgressBar(this), "Prubeh_ProgressBar");
    m_status = named(new QLabel(this), "Stav_Label");
    m_results = named(new QTreeWidget(this), "Vysledky_TreeWidget");

    m_text->setToolTip(QStringLiteral("Hledaný text nebo regulární výraz"));
    m_replacement->setToolTip(QStringLiteral("Čím nahradit nalezený text; u regulárních výrazů \\1 až \\9 a $1 až $99 "
                                             "vloží skupiny, \\0 a $& celý nalezený text"));
    m_patterns->setToolTip(QStringLiteral("Masky souborů oddělené středníkem, například *.html;*.css"));
    browse->setToolTip(QStringLiteral("Vybrat složku"));
    projects->setToolTip(QStringLiteral("Hledat ve složce projekty"));
    m_stopButton->setToolTip(QStringLiteral("Zastaví hledání"));
    m_replaceButton->setToolTip(QStringLiteral("Nahradí výskyty a otevře změněné soubory v oknech; "
                                               "nic se neuloží, dokud soubory neuložíte"));
    // Sized to fit "..." with 16 pixels to spare.
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    m_progress->setTextVisible(false);
    // Capped to the label's height so the progress row does not grow taller than its text.
    m_progress->setMaximumHeight(m_status->sizeHint().height());
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_results->setHeaderHidden(true);
    m_results->setUniformRowHeights(true);
    m_results->setItemDelegate(new MatchLineDelegate(m_results));
    m_results->setRootIsDecorated(true);

    auto *form = new QGridLayout;
    auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    // Row 0 has the search field across columns 1 to 3, which sit above the folder, browse and
    // projects cells, and the replacement in columns 4 and 5. Row 1 has the folder, its two
    // buttons and the file patterns.
    form->addWidget(label(QStringLiteral("Hl&edat:"), m_text), 0, 0);
    form->addWidget(m_text, 0, 1, 1, 3);
    form->addWidget(label(QStringLiteral("&Nahradit:"), m_replacement), 0, 4);
    form->addWidget(m_replacement, 0, 5);
    form->addWidget(label(QStringLiteral("Slo&žka:"), m_folder), 1, 0);
    form->addWidget(m_folder, 1, 1);
    form->addWidget(browse, 1, 2);
    form->addWidget(projects, 1, 3);
    form->addWidget(label(QStringLiteral("S&oubory:"), m_patterns), 1, 4);
    form->addWidget(m_patterns, 1, 5);
    // A 3:2 stretch gives the search and folder fields more width than the replacement and
    // patterns fields.
    form->setColumnStretch(1, 3);
    form->setColumnStretch(5, 2);

    auto *options = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_matchCase), static_cast<QWidget *>(m_wholeWords),
                       static_cast<QWidget *>(m_regularExpression), static_cast<QWidget *>(m_subfolders)})
        options->addWidget(w);
    options->addStretch();
    options->addWidget(m_findButton);
    options->addWidget(m_replaceButton);
    options->addWidget(m_stopButton);

    auto *progress = new QHBoxLayout;
    progress->addWidget(m_progress, 1);
    progress->addWidget(m_status, 4);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addLayout(progress);
    layout->addWidget(m_results, 1);

    // A missing file or key gives the struct's defaults, such as the list of web file patterns.
    const FindInFilesState state = readFindInFilesState();
    m_text->setText(state.text);
    m_replacement->setText(state.replacement);
    m_folder->setText(state.folder);
    m_patterns->setText(state.patterns);
    m_matchCase->setChecked(state.matchCase);
    m_wholeWords->setChecked(state.wholeWords);
    m_regularExpression->setChecked(state.regularExpression);
    m_subfolders->setChecked(state.subfolders);
    setRunning(false);

    connect(m_findButton, &QPushButton::clicked, this, &FindInFilesPanel::startSearch);
    connect(m_replaceButton, &QPushButton::clicked, this, &FindInFilesPanel::startReplace);
    connect(m_stopButton, &QPushButton::clicked, this, &FindInFilesPanel::stop);
    // Enter in these three fields starts a search, never a replacement. The replacement field has
    // no Enter handler.
    connect(m_text, &QLineEdit::returnPressed, this, &FindInFilesPanel::startSearch);
    connect(m_folder, &QLineEdit::returnPressed, this, &FindInFilesPanel::startSearch);
    connect(m_patterns, &QLineEdit::returnPressed, this, &FindInFilesPanel::startSearch);
    connect(m_results, &QTreeWidget::itemActivated, this, &FindInFilesPanel::openResult);
    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty string means the dialog was cancelled, and the folder is left as it was.
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), m_folder->text());
        if (!folder.isEmpty())
            m_folder->setText(QDir::toNativeSeparators(folder));
    });
    connect(projects, &QPushButton::clicked, this, [this] {
        m_folder->setText(QDir::toNativeSeparators(ProgramFolder::file(ProgramFile::ProjectFolder)));
    });
}

// Raises the stop flag and waits, so the worker has ended before the members go away. Posts still
// queued are then dropped through the QPointer. m_stop is never null here, because start() sets it
// together with m_thread.
FindInFilesPanel::~FindInFilesPanel()
{
    if (m_thread) {
        m_stop->store(true);
        m_thread->wait();
        delete m_thread;
    }
}

// A selection is taken only when it is on a single line. This matches writeFindInFilesState, which
// does not store a text with a line break.
void FindInFilesPanel::prepare()
{
    if (DocumentWindow *window = m_documents.activeWindow()) {
        const QString folder = folderOfDocument(window);
        if (!folder.isEmpty())
            m_folder->setText(QDir::toNativeSeparators(folder));
        const QString selected = window->editor()->hasSelection() ? window->editor()->selectedText() : QString();
        if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) && !selected.contains(QLatin1Char('\r')))
            m_text->setText(selected);
    }
    // An empty field here can come from the remembered state or from a document without an
    // existing folder. It falls back to the project folder.
    if (m_folder->text().isEmpty())
        m_folder->setText(QDir::toNativeSeparators(ProgramFolder::file(ProgramFile::ProjectFolder)));
    m_text->setFocus();
    // With the text selected, typing replaces the old search.
    m_text->selectAll();
}

void FindInFilesPanel::startSearch()
{
    start(Mode::Find);
}

void FindInFilesPanel::startReplace()
{
    start(Mode::Replace);
}

void FindInFilesPanel::stop()
{
    // Before the first run m_stop is null, and this does nothing. After a run it sets that run's
    // flag, which no running thread reads any more.
    if (m_stop)
        m_stop->store(true);
}

void FindInFilesPanel::start(Mode mode)
{
    // A second start while a thread exists is ignored.
    if (m_thread)
        return;
    SearchOptions options;
    options.text = m_text->text();
    options.matchCase = m_matchCase->isChecked();
    options.wholeWords = m_wholeWords->isChecked();
    options.regularExpression = m_regularExpression->isChecked();
    QString error;
    const QRegularExpression expression = searchExpression(options, &error);
    // An invalid expression only shows its error, and no run starts.
    if (!error.isEmpty()) {
        m_status->setText(error);
        return;
    }
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(m_folder->text().trimmed()));
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        m_status->setText(QStringLiteral("Složka „%1“ neexistuje.").arg(m_folder->text()));
        return;
    }
    // The state is remembered only after the input has been checked.
    rememberState();

    // The run's settings are copied into members, because the fields may change while the thread
    // runs. replaceInResults uses these copies, not the fields.
    m_mode = mode;
    m_expression = expression;
    m_replacementText = m_replacement->text();
    m_replacementIsExpression = options.regularExpression;
    m_searchedFolder = folder;
    m_results->clear();
    // A 0..0 range shows the busy indicator until showStarted gives the file count.
    m_progress->setRange(0, 0);
    m_status->setText(QStringLiteral("Hledají se soubory..."));

    FileSearchRequest request;
    request.folder = folder;
    request.patterns = m_patterns->text();
    request.subfolders = m_subfolders->isChecked();
    request.sizeLimit = m_sizeLimit;
    // Every queued call compares its run number with m_run, so only calls of the latest run reach
    // the panel.
    const int run = ++m_run;
    // Each run gets a fresh flag. The thread holds its own shared copy, so the flag outlives a
    // later reset of m_stop and the panel itself.
    m_stop = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<std::atomic_bool> stopFlag = m_stop;
    // The thread reaches the panel only by queued calls, which Qt drops once the panel is gone.
    QPointer<FindInFilesPanel> self(this);
    // The thread gets copies of the request and the expression, and reaches the panel only through
    // self.
    m_thread = QThread::create([self, run, request, expression, stopFlag] {
        // Queues the call on the panel's thread with the panel as context. The inner check of self
        // and of the run number drops the call if the panel is gone or a newer run began.
        auto post = [&](auto function) {
            QMetaObject::invokeMethod(self.data(), [self, run, function] {
                if (self && self->m_run == run)
                    function(*self);
            }, Qt::QueuedConnection);
        };
        // The sink callbacks run on the worker thread. Each one copies its data into the queued
        // lambda, and post can be captured by reference because runFileSearch returns before the
        // lambda's scope ends.
        FileSearchSink sink;
        sink.started = [&](int files) { post([files](FindInFilesPanel &p) { p.showStarted(files); }); };
        sink.fileMatched = [&](const FileMatches &file) { post([file](FindInFilesPanel &p) { p.addFile(file); }); };
        sink.progress = [&](const FileSearchSummary &s) { post([s](FindInFilesPanel &p) { p.showProgress(s); }); };
        // runFileSearch returns when the files are done or the flag is set. Queued calls from one
        // thread to one receiver keep their order, so showFinished arrives after every other post.
        const FileSearchSummary summary = runFileSearch(request, expression, sink, *stopFlag);
        post([summary](FindInFilesPanel &p) { p.showFinished(summary); });
    });
    setRunning(true);
    m_thread->start();
}

void FindInFilesPanel::showStarted(int files)
{
    // A maximum of at least 1 means that a run with no files does not fall back to the busy
    // indicator.
    m_progress->setRange(0, std::max(files, 1));
    m_progress->setValue(0);
}

void FindInFilesPanel::addFile(const FileMatches &file)
{
    // The file row shows the path relative to the searched folder and the total count. With folder
    // C:/web, file C:/web/css/a.css and 5 matches, it shows "css\a.css (5)" on Windows.
    auto *fileItem = new QTreeWidgetItem(m_results);
    const QString shown = QDir::toNativeSeparators(QDir(m_searchedFolder).relativeFilePath(file.path));
    fileItem->setText(0, QStringLiteral("%1 (%2)").arg(shown).arg(file.total));
    fileItem->setToolTip(0, QDir::toNativeSeparators(file.path));
    fileItem->setData(0, PathRole, file.path);
    QList<QTreeWidgetItem *> lines;
    // The match rows are gathered first and added with a single addChildren call.
    lines.reserve(file.matches.size());
    for (const FileMatch &match : file.matches) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, QStringLiteral("%1: %2").arg(match.line).arg(match.lineText));
        item->setData(0, PathRole, file.path);
        item->setData(0, LineRole, match.line);
        item->setData(0, ColumnRole, match.column);
        item->setData(0, EndLineRole, match.endLine);
        item->setData(0, EndColumnRole, match.endColumn);
        item->setData(0, ShownStartRole, match.shownStart);
        item->setData(0, ShownLengthRole, match.shownLength);
        item->setData(0, LineTextRole, match.lineText);
        lines.append(item);
    }
    // total counts every match, while matches holds only the rows sent. With a total of 120 and
    // 100 rows, the extra row reads "... dalších výskytů: 20". It is enabled but cannot be
    // selected.
    if (file.total > file.matches.size()) {
        auto *more = new QTreeWidgetItem;
        more->setText(0, QStringLiteral("... dalších výskytů: %1").arg(file.total - file.matches.size()));
        more->setFlags(Qt::ItemIsEnabled);
        lines.append(more);
    }
    fileItem->addChildren(lines);
    fileItem->setExpanded(true);
}

void FindInFilesPanel::showProgress(const FileSearchSummary &summary)
{
    // Skipped files count towards the progress as well, so the bar reaches the file count when
    // every file has been handled.
    m_progress->setValue(summary.searched + summary.binary + summary.tooLarge + summary.unreadable);
    m_status->setText(summaryText(summary));
}

// Skip reasons appear only when their count is above zero. m_sizeLimit >> 20 gives whole
// megabytes, rounded down, so a limit of 5 MiB shows as 5.
QString FindInFilesPanel::summaryText(const FileSearchSummary &s) const
{
    QString text = QStringLiteral("Výskytů: %1 v souborech: %2. Prohledáno souborů: %3 z %4.")
                       .arg(s.matches).arg(s.filesWithMatches).arg(s.searched).arg(s.files);
    QStringList skipped;
    if (s.binary)
        skipped << QStringLiteral("binární %1").arg(s.binary);
    if (s.tooLarge)
        skipped << QStringLiteral("větší než %1 MB %2").arg(m_sizeLimit >> 20).arg(s.tooLarge);
    if (s.unreadable)
        skipped << QStringLiteral("nečitelné %1").arg(s.unreadable);
    if (!skipped.isEmpty())
        text += QStringLiteral(" Přeskočeno: %1.").arg(skipped.join(QStringLiteral(", ")));
    return text;
}

void FindInFilesPanel::showFinished(const FileSearchSummary &summary)
{
    // This runs from the thread's last post, after runFileSearch has returned, so wait() lasts
    // only until the thread's function ends. With m_thread null again, isRunning is false and
    // start works again.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    setRunning(false);
    // The bar is shown full even after a stop, with the range reset to at least 1.
    m_progress->setRange(0, std::max(summary.files, 1));
    m_progress->setValue(m_progress->maximum());
    QString text = summaryText(summary);
    if (summary.stopped)
        text = QStringLiteral("Zastaveno. ") + text;
    m_status->setText(text);
    if (m_mode == Mode::Replace) {
        // A stopped run replaces nothing, because its results may cover only part of the files.
        if (summary.stopped)
            m_status->setText(text + QStringLiteral(" Nic se nenahradilo."));
        else
            replaceInResults();
    }
    // For a replacement this is emitted only after the editors have been changed.
    emit finished();
}

// Each top-level row is one file. Above kFilesOpenedWithoutAsking files the user is asked first,
// and the default answer is No.
void FindInFilesPanel::replaceInResults()
{
    const int files = m_results->topLevelItemCount();
    if (files == 0)
        return;
    if (files > kFilesOpenedWithoutAsking
        && QMessageBox::question(this, QStringLiteral("Potvrzení"),
                                 QStringLiteral("Nahrazení otevře %1 souborů v oknech. Pokračovat?").arg(files),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes) {
        m_status->setText(m_status->text() + QStringLiteral(" Nic se nenahradilo."));
        return;
    }
    qint64 replaced = 0;
    int changedFiles = 0;
    for (int i = 0; i < files; ++i) {
        const QString path = m_results->topLevelItem(i)->data(0, PathRole).toString();
        // Opens the file or brings its window forward. When it gives no window, that file is
        // skipped and not counted.
        DocumentWindow *window = windowFor(path);
        if (!window)
            continue;
        SyntaxEdit *editor = window->editor();
        // The window's own text: a file already open with changes of the user's keeps them.
        const QList<FileReplacement> replacements =
            replacementsIn(editor->utf8Text(), m_expression, m_replacementText, m_replacementIsExpression);
        if (replacements.isEmpty())
            continue;
        // Only the matched bytes change, from the end backwards so that the earlier offsets hold,
        // as one undo step.
        editor->beginUndoGroup();
        for (auto r = replacements.crbegin(); r != replacements.crend(); ++r) {
            // Target positions are byte offsets into the UTF-8 text, which is why the offsets come
            // from utf8Text. Each REPLACETARGET uses the byte length of the replacement.
            editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(r->start),
                                  static_cast<long>(r->end));
            editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(r->bytes.size()),
                                  r->bytes.constData());
        }
        editor->endUndoGroup();
        // The first replacement was applied last and no change comes before it, so its start still
        // holds for moving the caret.
        editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(replacements.first().start));
        replaced += replacements.size();
        ++changedFiles;
    }
    // replaced counts the replacements made, and changedFiles counts only the files with at least
    // one.
    m_status->setText(QStringLiteral("Nahrazeno výskytů: %1 v souborech: %2. Soubory jsou otevřené jako změněné; "
                                     "na disk se nic nezapsalo.")
                          .arg(replaced).arg(changedFiles));
}

DocumentWindow *FindInFilesPanel::windowOfFile(DocumentManager &documents, const QString &path)
{
    // Canonical paths let different spellings or links of one file match. An empty result, as for
    // a file that does not exist, gives no window.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    if (wanted.isEmpty())
        return nullptr;
    // The first window whose caption resolves to the same canonical path is returned.
    for (DocumentWindow *window : documents.documents())
        if (QFileInfo(DocumentManager::captionPath(window->windowTitle())).canonicalFilePath() == wanted)
            return window;
    return nullptr;
}

DocumentWindow *FindInFilesPanel::windowFor(const QString &path)
{
    // A window that is already open is shown maximised and used as it is.
    if (DocumentWindow *open = windowOfFile(m_documents, path)) {
        m_documents.showMaximised(open);
        return open;
    }
    DocumentWindow *opened = nullptr;
    // After opening, the window is looked up again by path. opened stays null when the opening
    // does not complete.
    runReportingErrors([&] {
        openAsOpenDialog(m_documents, path);
        opened = windowOfFile(m_documents, path);
    });
    return opened;
}

void FindInFilesPanel::openResult(QTreeWidgetItem *item)
{
    const QString path = item->data(0, PathRole).toString();
    // The "more matches" row has no path and does nothing.
    if (path.isEmpty())
        return;
    // A file's row opens the file at its first match.
    QTreeWidgetItem *match = item->parent() ? item : item->child(0);
    DocumentWindow *window = windowFor(path);
    if (!window)
        return;
    // A file row with no match rows under it, or whose first child is the "more" row, only opens
    // the file. Its first child then has no LineRole or does not exist.
    if (match && match->data(0, LineRole).isValid()) {
        // Selects from the match's start line and column to its end line and column.
        window->editor()->select(
            {match->data(0, LineRole).toInt(), match->data(0, ColumnRole).toInt()},
            {match->data(0, EndLineRole).toInt(), match->data(0, EndColumnRole).toInt()});
    }
    window->editor()->setFocus();
}

// Find and replace are enabled exactly when Stop is not.
void FindInFilesPanel::setRunning(bool running)
{
    m_findButton->setEnabled(!running);
    m_replaceButton->setEnabled(!running);
    m_stopButton->setEnabled(running);
}

// Stores the fields as they are now. The return value of writeFindInFilesState is not used.
void FindInFilesPanel::rememberState()
{
    FindInFilesState state;
    state.text = m_text->text();
    state.replacement = m_replacement->text();
    state.folder = m_folder->text();
    state.patterns = m_patterns->text();
    state.matchCase = m_matchCase->isChecked();
    state.wholeWords = m_wholeWords->isChecked();
    state.regularExpression = m_regularExpression->isChecked();
    state.subfolders = m_subfolders->isChecked();
    writeFindInFilesState(state); // a folder that refuses the file only loses the memory of it
}
