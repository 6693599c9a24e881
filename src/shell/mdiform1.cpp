#include "shell/mdiform1.h"

#include "app/app.h"
#include "designer/form1.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace plendra {

MDIForm1::MDIForm1(App &app, QWidget *parent)
    : QMainWindow(parent), page(new ComboBox), st(new StatusBar), ActiveButton21(new QToolButton),
      ActiveButton22(new QToolButton), ActiveButton7(new QToolButton), m_app(app), m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Plendra"));
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);

    auto *bar = addToolBar(QStringLiteral("Picture1"));
    bar->setObjectName(QStringLiteral("Picture1"));
    Picture1 = bar;
    Picture2 = addToolBar(QStringLiteral("Picture2"));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture3 = addToolBar(QStringLiteral("Picture3"));
    Picture3->setObjectName(QStringLiteral("Picture3"));
    const struct
    {
        QMenu *&menu;
        const char *name, *title;
    } menus[] = {{filee, "filee", "&File"},
                 {Objectt, "Objectt", "&Object"},
                 {ve, "ve", "&View"},
                 {proj, "proj", "&Project"},
                 {hlp, "hlp", "&Help"}};
    for (const auto &m : menus) {
        m.menu = menuBar()->addMenu(QString::fromLatin1(m.title));
        m.menu->setObjectName(QString::fromLatin1(m.name));
    }
    page->setObjectName(QStringLiteral("page"));
    ActiveButton21->setObjectName(QStringLiteral("ActiveButton21"));
    ActiveButton22->setObjectName(QStringLiteral("ActiveButton22"));
    ActiveButton7->setObjectName(QStringLiteral("ActiveButton7"));
    ActiveButton21->setText(QStringLiteral("Duplicate"));
    ActiveButton22->setText(QStringLiteral("Delete"));
    ActiveButton7->setToolTip(QStringLiteral("Change Control Cursor"));
    for (QToolButton *b : {ActiveButton21, ActiveButton22})
        b->setEnabled(false);
    bar->addWidget(page);
    bar->addWidget(ActiveButton21);
    bar->addWidget(ActiveButton22);
    bar->addWidget(ActiveButton7);
    connect(ActiveButton21, &QToolButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("4")); });
    connect(ActiveButton22, &QToolButton::clicked, this, [this] { m_app.form1().t.setText(QStringLiteral("5")); });

    st->setObjectName(QStringLiteral("st"));
    for (int i = 0; i < 6; ++i)
        st->addPanel({}, i == 1 ? 6000 : 1800);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(st, 1);
    st->setMinimumHeight(22);
    resize(1024, 720);
}

} // namespace plendra
