#include "actions/form24.h"

#include "actions/actiondescriptions.h"
#include "actions/actionlist.h"
#include "actions/actionowner.h"
#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "panel/selectionguard.h"
#include "shell/mdiform1.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScrollBar>

namespace plendra {

namespace {

// Lines drawn at a time: many more than the list shows, few enough to draw at once.
constexpr qsizetype kLinesAtOnce = 1000;

} // namespace

Form24::Form24(App &app, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), l(new ListBox(this)),
      StyleButton1(new StyleButton(this)), StyleButton3(new StyleButton(this)),
      StyleButton2(new StyleButton(this)), Command2(new QPushButton(this)), Command1(new QPushButton(this)),
      m_app(app)
{
    setObjectName(QStringLiteral("Form24"));
    setWindowTitle(QStringLiteral("All Actions"));
    l->setObjectName(QStringLiteral("l"));
    l->setReaderName(windowTitle()); // for a screen reader
    (void)l->Move(120, 120, 6375, 4545);
    const struct
    {
        StyleButton *button;
        const char *name, *caption;
        float left, width;
    } buttons[] = {{StyleButton1, "StyleButton1", "Remove selected action", 120, 2295},
                   {StyleButton3, "StyleButton3", "Clear All Action", 2520, 1815},
                   {StyleButton2, "StyleButton2", "Done", 4440, 2055}};
    for (const auto &b : buttons) {
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setCaption(QString::fromLatin1(b.caption));
        (void)b.button->Move(b.left, 4800, b.width, 375);
    }
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->hide();
    Command1->hide();
    resize(6630 / 15, 5280 / 15);
    connect(l->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == l->verticalScrollBar()->maximum())
            drawMoreLines();
    });
    connect(Command2, &QPushButton::clicked, this, &Form24::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form24::Command1_Click);
    connect(StyleButton1, &StyleButton::Click, this, &Form24::StyleButton1_Click);
    connect(StyleButton3, &StyleButton::Click, this, &Form24::StyleButton3_Click);
    connect(StyleButton2, &StyleButton::Click, this, &Form24::StyleButton2_Click);
}

void Form24::bindOwner()
{
    Form1 &page = m_app.form1();
    const ActionOwner owner = findActionOwner(page, tool.text(), id.text());
    m_bound = true;
    m_boundOwner = owner.control ? owner.control->widget() : nullptr;
    m_boundPageLoad = page.pageLoads();
}

void Form24::followOwnerList(const Control &owner)
{
    // Not only when the user comes back to the window: a "Done" pressed without activating it (by a
    // screen reader) would write back the list read before.
    const ActionOwner current = currentOwner();
    if (current.kind == ActionOwner::Found && current.control == &owner)
        refresh();
}

ActionOwner Form24::currentOwner() const
{
    Form1 &page = m_app.form1();
    const ActionOwner owner = findActionOwner(page, tool.text(), id.text());
    if (m_bound && owner.kind != ActionOwner::Unknown &&
        (page.pageLoads() != m_boundPageLoad || !owner.control || owner.control->widget() != m_boundOwner))
        return {ActionOwner::Missing, nullptr};
    return owner;
}

void Form24::Command2_Click()
{
    const ActionOwner owner = currentOwner();
    if (owner.kind == ActionOwner::Unknown)
        return;
    setRows(owner.kind == ActionOwner::Found ? owner.control->Tag() : QString());
}

void Form24::setRows(const QString &actionList)
{
    if (m_filledRows == List1.ListCount() && m_filledFrom == actionList)
        return;
    List1.setJoined(actionList, kActionSeparator);
    m_filledFrom = actionList;
    m_filledRows = List1.ListCount();
}

void Form24::Command1_Click()
{
    m_drawnTool = tool.text();
    m_drawnId = id.text();
    m_drawnRows = List1;
    // Nothing is left to draw while the old lines go.
    m_lineRows.Clear();
    m_linesDrawn = 0;
    l->Clear();
    m_lineRows = m_drawnRows;
    drawMoreLines();
}

void Form24::drawMoreLines()
{
    const qsizetype end = qMin<qsizetype>(m_lineRows.ListCount(), m_linesDrawn + kLinesAtOnce);
    if (end == m_linesDrawn)
        return;
    QStringList lines;
    lines.reserve(end - m_linesDrawn);
    for (qsizetype i = m_linesDrawn; i < end; ++i)
        lines << actionListLine(int(i + 1), m_lineRows.List(int(i)));
    m_linesDrawn = end;
    l->setUpdatesEnabled(false);
    l->addItems(lines);
    l->setUpdatesEnabled(true);
}

void Form24::refresh()
{
    Command2_Click();
    Command1_Click();
}

bool Form24::linesStandForRows() const
{
    return tool.text() == m_drawnTool && id.text() == m_drawnId && List1.sameRows(m_drawnRows);
}

void Form24::StyleButton1_Click()
{
    // A selection may have rewritten the working copy since the lines were drawn (a tool window is not
    // always activated by a click): the selected line then names no row, so show the new list instead.
    if (!linesStandForRows()) {
        refresh();
        return;
    }
    const int position = l->ListIndex();
    if (position < 0)
        return;
    (void)List1.RemoveItem(position);
    (void)l->RemoveItem(position);
    (void)m_drawnRows.RemoveItem(position);
    m_filledRows = -1;
}

void Form24::StyleButton3_Click()
{
    m_lineRows.Clear();
    m_linesDrawn = 0;
    m_filledRows = -1;
    l->Clear();
    List1.Clear();
    m_drawnRows.Clear();
}

void Form24::StyleButton2_Click()
{
    Form1 &page = m_app.form1();
    const ActionOwner owner = currentOwner();
    if (owner.kind == ActionOwner::Found) {
        owner.control->setTag(List1.joined(kActionSeparator));
        // The Action tab describes the selected owner: it must not go on showing an entry just removed.
        // An object owner is the one selected while the selection record names a kind; the page is
        // selected when it names none.
        const bool pageOwner = tool.text() == owner::Page;
        if (pageOwner != objectSelected(page)) {
            page.actioc(owner.control->Tag()); // an emptied list empties the description too
            page.selectionSteps().showActionList(owner.control->Tag(), false);
        }
    }
    hide();
    m_app.mdiForm1().setEnabled(true);
}

void Form24::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refresh();
}

void Form24::showEvent(QShowEvent *event)
{
    // Showing activates the window; fill it also where the platform keeps it active while hidden.
    QWidget::showEvent(event);
    refresh();
}

void Form24::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

void Form24::closeEvent(QCloseEvent *event)
{
    // Only hidden: the owner boxes and both lists stay for the next showing.
    event->ignore();
    hide();
    m_app.mdiForm1().setEnabled(true);
}

} // namespace plendra
