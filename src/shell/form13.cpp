#include "shell/form13.h"

#include "app/app.h"
#include "designer/form1.h"
#include "system/folderboundary.h"

#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListView>
#include <QMimeData>
#include <QUrl>
#include <QVBoxLayout>

namespace plendra {

Form13::Form13(App &app, QWidget *parent)
    : QWidget(parent), l(new QListView(this)), Command1(new StyleButton(this)), m_app(app),
      m_model(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Drag and Drop  files & folders here."));
    l->setObjectName(QStringLiteral("l"));
    l->setAccessibleName(QStringLiteral("Project Folder")); // for a screen reader: what the view shows
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setButtonType(3);
    Command1->setCaption(QStringLiteral("Home"));
    Command1->setFixedHeight(24);

    // Hidden files stay hidden, as in the program's other lists: a save's temporary file among them.
    m_model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    l->setModel(m_model);
    l->setViewMode(QListView::ListMode);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setAcceptDrops(true);
    l->viewport()->setAcceptDrops(true);
    l->setDropIndicatorShown(false);
    l->viewport()->installEventFilter(this);
    l->setRootIndex(QModelIndex());
    l->setEnabled(false); // nothing to show before a project is open

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(Command1);
    layout->addWidget(l, 1);

    connect(l, &QListView::doubleClicked, this, &Form13::l_DblClick);
    connect(Command1, &StyleButton::Click, this, &Form13::Command1_Click);
}

void Form13::navigate(const QString &path)
{
    QString folder = QDir::cleanPath(path);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    m_folder = folder;
    // The view may browse anywhere; a folder of the project is known by the folder opened, so a drop
    // there goes where the project is when it comes.
    const Form1 &page = m_app.form1();
    m_inProject.reset();
    if (page.hasProject())
        m_inProject = page.project().storedPathOf(folder).valueOr(std::nullopt);
    l->setEnabled(true);
    l->setRootIndex(m_model->setRootPath(folder));
}

void Form13::showProject()
{
    const Form1 &page = m_app.form1();
    if (page.hasProject())
        navigate(page.project().where().valueOr(page.Pat.text()) + QLatin1Char('/'));
}

void Form13::l_DblClick(const QModelIndex &index)
{
    const QFileInfo info = m_model->fileInfo(index);
    if (info.isDir())
        navigate(info.absoluteFilePath());
    else
        (void)m_app.shell().open(info.absoluteFilePath());
}

void Form13::Command1_Click()
{
    showProject();
}

int Form13::dropItems(const QStringList &paths)
{
    if (m_folder.isEmpty())
        return 0;
    const FolderBoundary &project = m_app.form1().project();
    int copied = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        // Dropping an item on its own folder would copy it onto itself. A folder of the project is
        // written through the folder held open, wherever it is now.
        if (m_inProject) {
            const Result<std::optional<QString>> from = project.storedPathOf(info.absolutePath());
            if (from && from.value() && from.value()->compare(*m_inProject, Qt::CaseInsensitive) == 0)
                continue;
            if (m_app.shell().copyFolder(info.absoluteFilePath(), project, *m_inProject))
                ++copied;
            continue;
        }
        if (QDir::cleanPath(info.absolutePath()) == m_folder)
            continue;
        if (m_app.shell().copyFolder(info.absoluteFilePath(), m_folder))
            ++copied;
    }
    return copied;
}

bool Form13::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != l->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (!m_folder.isEmpty() && drag->mimeData()->hasUrls()) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        QStringList paths;
        for (const QUrl &url : drop->mimeData()->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
        // A copy, never a move: the source keeps its files whatever the drag offered.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        dropItems(paths);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void Form13::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window, so the view keeps its place.
    event->ignore();
    if (parentWidget())
        parentWidget()->hide();
    else
        hide();
}

} // namespace plendra
