#include "shell/form21.h"

#include "app/app.h"
#include "designer/form1.h"
#include "shell/mdiform1.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "system/prompts.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace plendra {

namespace {
const QString kSoundPattern = QStringLiteral("*.mp3;*.wma;*.wav;*.mid");
const QString kSoundFilter = QStringLiteral("All sound Files|*.mp3;*.wma;*.wav;*.mid|All Files (*.*)|*.*");
} // namespace

Form21::Form21(App &app, QWidget *parent)
    : OwnedWindow(app, parent, Qt::Window | Qt::WindowStaysOnTopHint), l(new FileListBox(this)),
      Command1(new StyleButton(this)), Command2(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Background Sound"));
    l->setObjectName(QStringLiteral("l"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setCaption(QStringLiteral("Add"));
    Command2->setCaption(QStringLiteral("Remove"));
    for (StyleButton *b : {Command1, Command2})
        b->setButtonType(3);
    (void)l->Move(120, 120, 3600, 3000);
    l->setReaderName(QStringLiteral("Sound Files")); // for a screen reader: what the list holds
    (void)Command1->Move(3840, 120, 1200, 375);
    (void)Command2->Move(3840, 600, 1200, 375);
    resize(5280 / 15, 3360 / 15);
    connect(Command1, &StyleButton::Click, this, &Form21::Command1_Click);
    connect(Command2, &StyleButton::Click, this, &Form21::Command2_Click);
    Form_Load();
}

void Form21::Form_Load()
{
    l->setPattern(kSoundPattern);
    showProjectFolder();
    // The window follows the project: another project opened while it is open moves the list there.
    m_app.form1().Pat.addWatcher(this, [this] { showProjectFolder(); });
}

namespace {

const QString kSoundFolder = QStringLiteral("Data\\sound");

} // namespace

std::optional<QString> Form21::soundFolder() const
{
    if (!m_app.form1().hasProject())
        return std::nullopt;
    return m_app.form1().project().path(kSoundFolder).toOptional();
}

void Form21::showProjectFolder()
{
    const auto folder = soundFolder();
    // A project without its sound folder has no sound files to show, not those of another folder; the
    // files are those of the folder opened, wherever it is now.
    Form1 &page = m_app.form1();
    if (!folder || !l->setFolder(*folder, [&page] { return page.project().files(kSoundFolder); }))
        l->Clear();
}

void Form21::Command1_Click()
{
    const std::optional<QString> chosen = m_app.dialogs().openFile({}, kSoundFilter, m_lastChosen);
    if (chosen && !chosen->isEmpty()) {
        m_lastChosen = *chosen;
        if (soundFolder()) {
            const FolderBoundary &project = m_app.form1().project();
            // Template and wizard projects may come without the folder.
            if (const auto folder = project.item(kSoundFolder);
                folder && folder.value().kind == FolderBoundary::Kind::Missing)
                (void)project.makeFolder(kSoundFolder);
            // Under the name the disc's player reads, or not at all.
            const Result<QString> name = storableFileName(QFileInfo(*chosen).fileName());
            if (name)
                (void)project.copyFile(*chosen, joinStoredPath(kSoundFolder, name.value()));
            else
                (void)m_app.prompts().message(name.error().description, MsgButtons::OK, MsgIcon::Exclamation);
        }
    }
    showProjectFolder();
}

void Form21::Command2_Click()
{
    const QString name = l->FileName();
    // A name of the list is one name in the folder, never a way into another.
    if (!name.isEmpty() && soundFolder() && !name.contains(QLatin1Char('\\')) &&
        !name.contains(QLatin1Char('/')))
        (void)m_app.form1().project().removeFile(joinStoredPath(kSoundFolder, name));
    showProjectFolder();
}

void Form21::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_app.mdiForm1().setEnabled(true);
    m_app.unloadForm21();
}

} // namespace plendra
