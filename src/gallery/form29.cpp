/*
 * Runs the menu editor window: its controls edit an in-memory bar of six menus, and a view mirrors
 * that bar in the main window's menu bar. Opening for a project reads that project's file into the
 * bar; edits change the bar and then the view, and a save writes the whole bar back. The hidden
 * box `n` picks the menu and the list selection picks the item, and handlers that need one of them
 * return early without it. Two flags, m_quiet and m_emptyingBuffer, mark changes made by the code
 * itself, which must not be stored as the user's edits. A third, m_unread, blocks saving after a
 * failed read.
 */
#include "gallery/form29.h"

#include "app/app.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "gallery/menubarfile.h"
#include "gallery/menubarview.h"
#include "panel/form2.h"
#include "panel/panelcontrols.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/prompts.h"
#include "toolkit/colors.h"
#include "toolkit/combobox.h"
#include "toolkit/controlevents.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"
#include "toolkit/quotedoubling.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <set>

namespace plendra {

namespace {

// What save() returns while m_unread is set, so a refused save reaches the user by the same route
// as a failed write.
Error fileNotRead()
{
    return {75, QStringLiteral("The menu bar file could not be read, so it is not replaced"),
            QStringLiteral("Save")};
}

StyleButton *commandButton(QWidget *parent, const char *name, const char *caption, float left, float top,
                           float width)
{
    auto *b = panel::make<StyleButton>(parent, name, left, top, width, 375);
    b->setCaption(QString::fromLatin1(caption));
    b->setButtonType(3);
    return b;
}

} // namespace

Form29::Form29(App &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("Form29"));
    setWindowTitle(QStringLiteral("Menu Editor"));
    // Sizes here are divided by 15 to get pixels: 6525 x 5490 becomes 435 x 366.
    setFixedSize(6525 / 15, 5490 / 15);

    Label1 = panel::make<Label>(this, "Label1", 120, 0, 1215, 375);
    Label1->setCaption(QStringLiteral("Menu Caption"));
    // The caption and the options lie on the window's own colour, not on grey boxes of their own.
    Label1->setBackStyle(0);
    Text2 = panel::make<TextBox>(this, "Text2", 120, 240, 3135, 285);
    Text2->setText(QStringLiteral("Menu1"));
    List1 = panel::make<ListBox>(this, "List1", 120, 600, 3135, 3375);
    // A screen reader names the box by its caption and the list by what it holds.
    Text2->setReaderName(Label1->Caption());
    List1->setReaderName(QStringLiteral("Menu Items"));
    // The options fill two columns row by row: k = 4 gives column 3 % 2 = 1 and row 3 / 2 = 1, so
    // left 5040 and top 2160.
    const float lefts[2] = {3480, 5040};
    const float tops[3] = {1680, 2160, 2640};
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        const QByteArray name = "Option" + QByteArray::number(k);
        OptionButton *option = panel::make<OptionButton>(this, name.constData(), lefts[(k - 1) % 2],
                                                         tops[(k - 1) / 2], 1335, 375);
        option->setCaption(QStringLiteral("Menu%1").arg(k));
        option->setBackColor(fromQColor(palette().color(QPalette::Window)));
        m_options[size_t(k - 1)] = option;
        connect(option->events(), &ControlEvents::Click, this, [this, k] { Option_Click(k); });
    }
    Option1 = m_options[0], Option2 = m_options[1], Option3 = m_options[2];
    Option4 = m_options[3], Option5 = m_options[4], Option6 = m_options[5];
    // Option_Click is connected by now, and a Click raised by setting the value would save and
    // relist. The flag makes it return at once.
    m_quiet = true;
    Option1->setValue(true);
    m_quiet = false;
    Command3 = commandButton(this, "Command3", "Delete Item", 120, 4080, 1335);
    Command1 = commandButton(this, "Command1", "Add Item", 1920, 4080, 1335);
    Command4 = commandButton(this, "Command4", "Reload Menu", 120, 4560, 3135);
    Command6 = commandButton(this, "Command6", "Save &&  Ok", 120, 5040, 6255);
    Command2 = commandButton(this, "Command2", "Save", 0, 0, 1215);
    Command2->hide();

    // The view must exist before Text2_Change is connected below, because that handler passes each
    // caption on to it.
    m_view = new MenuBarView(this, [this](int k, int index) { preview(k, index); });

    connect(Command1, &StyleButton::Click, this, &Form29::Command1_Click);
    connect(Command3, &StyleButton::Click, this, &Form29::Command3_Click);
    connect(Command4, &StyleButton::Click, this, &Form29::Command4_Click);
    connect(Command6, &StyleButton::Click, this, &Form29::Command6_Click);
    connect(Command2, &StyleButton::Click, this, [this] { (void)Command2_Click(); });
    connect(List1->events(), &ControlEvents::Click, this, &Form29::List1_Click);
    connect(List1->events(), &ControlEvents::DblClick, this, &Form29::List1_DblClick);
    connect(Text2, &TextBox::Change, this, &Form29::Text2_Change);
    tot.setHandler([this] { tot_Change(); });

    m_view->follow(app.mdiForm1(), *this);
}

Form29::~Form29() = default;

// The text must match exactly: "3" gives 3, while "03", "7" or an empty text gives nothing.
std::optional<int> Form29::menuNumber() const
{
    for (int k = 1; k <= MenuBar::kMenus; ++k) {
        if (n.text() == QString::number(k))
            return k;
    }
    return std::nullopt;
}

// The number comes from the entry's item data, not its row: rows may follow the file's order and
// leave deleted items out, so row 0 can stand for item 5.
std::optional<int> Form29::selectedNumber() const
{
    const int p = List1->ListIndex();
    if (p < 0)
        return std::nullopt;
    return List1->ItemData(p);
}

// `k` must be 1 to 6, as it is not checked. The pointer leads into m_bar and is valid only until
// that item is erased or m_bar is replaced, as designState() does.
MenuItem *Form29::item(int k, int number)
{
    auto &items = m_bar.menus[size_t(k - 1)].items;
    const auto found = items.find(number);
    return found == items.end() ? nullptr : &found->second;
}

// Captions come from m_bar; the records only give the order. With items 2, 3 and 5 held and
// records naming 5, 2, 5, the list shows 5, 2, 3: the second 5 is refused by the `listed` set and
// 3 follows from the pass by number.
void Form29::listMenu(int k, const std::vector<MenuRecord> &read)
{
    List1->Clear();
    const auto &items = m_bar.menus[size_t(k - 1)].items;
    std::set<int> listed;
    const auto list = [&](int number) {
        const auto found = items.find(number);
        if (found == items.end() || found->second.caption == MenuBar::kDeleted ||
            !listed.insert(number).second)
            return;
        (void)List1->AddItem(found->second.caption);
        (void)List1->setItemData(List1->NewIndex(), number);
    };
    for (const MenuRecord &record : read) {
        if (const auto *named = std::get_if<MenuItemRecord>(&record); named && named->menu == k)
            list(named->number);
    }
    for (const auto &[number, held] : items)
        list(number);
}

// Puts the bar, the view and the controls back to an empty editor on menu 1. `n` is set here by
// hand because m_quiet stops Option_Click from doing it. Neither m_project nor m_unread is
// touched; callers deal with those.
void Form29::designState()
{
    m_bar = MenuBar();
    m_view->rebuild(m_bar);
    m_quiet = true;
    n.setText(QStringLiteral("1"));
    Option1->setValue(true);
    Text2->setText(QStringLiteral("Menu1"));
    m_emptyingBuffer = true;
    tot.setText({});
    m_emptyingBuffer = false;
    List1->Clear();
    m_quiet = false;
}

void Form29::openForProject()
{
    // The project is the folder opened, known by its identity: the same folder is the same project
    // wherever it is now, and another folder put at its path is another project.
    const Form1 &page = m_app.form1();
    // With no project open, or when its identity cannot be had, a default identity stands in, so
    // "no project" also compares equal to itself.
    const FolderBoundary::Identity project =
        !page.hasProject() ? FolderBoundary::Identity{}
                           : page.project().identity().valueOr(FolderBoundary::Identity{});
    // Returning here keeps edits not yet saved when the editor is shown again for the same
    // project.
    if (m_project && *m_project == project)
        return;
    // A reload merges into what m_bar holds, so the former project's items have to go first. With
    // m_project empty the editor is already in its design state, from the constructor or from
    // Command6_Click.
    if (m_project)
        designState();
    m_project = project;
    Command4_Click();
}

void Form29::showForProject()
{
    openForProject();
    child::show(*this);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(child::frameOf(*this)))
        m_app.mdiForm1().mdiArea()->setActiveSubWindow(frame);
    // Called outright, since a window that is already active need not raise the activation signal
    // the view listens to.
    m_view->swap(true);
}

void Form29::followOpen()
{
    if (child::isShown(*this))
        openForProject();
}

void Form29::Command1_Click()
{
    const std::optional<int> k = menuNumber();
    if (!k)
        return;
    auto &items = m_bar.menus[size_t(*k - 1)].items;
    // One past the highest number, so gaps are not filled: items 2, 3 and 7 give 8, and an empty
    // menu gives 2. Deleted items still count, as they stay in the map. Once 32767 is taken the
    // next would be 32768, and the add is refused.
    const int number = items.empty() ? MenuBar::kFirstNumber : std::max(items.rbegin()->first + 1, 2);
    if (number > MenuBar::kLastNumber) {
        m_app.prompts().message(
            QStringLiteral("This menu holds as many items as it can; delete or rename one "
                           "instead."),
            MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    // The item and its entry in the menu exist, with an empty caption, while the prompt is open.
    // Nothing removes them afterwards, so an empty answer leaves an item without a caption.
    MenuItem &added = items[number];
    m_view->setItem(*k, number, {});
    added.caption = QuoteDoubling::applied(
        m_app.prompts().input(QStringLiteral("Enter Item Caption"), QStringLiteral("Menu")));
    m_view->setItem(*k, number, added.caption);
    (void)List1->AddItem(added.caption);
    (void)List1->setItemData(List1->NewIndex(), number);
}

// Deleting only overwrites the caption with the marker. The item keeps its number and action list,
// a save leaves it out, and the next listMenu() drops its row. Until then the row can be renamed,
// which brings the item back; a reload also restores it if the file still holds it.
void Form29::Command3_Click()
{
    const std::optional<int> k = menuNumber();
    const std::optional<int> number = selectedNumber();
    if (!k || !number)
        return;
    if (MenuItem *target = item(*k, *number)) {
        target->caption = MenuBar::kDeleted;
        m_view->setItem(*k, *number, target->caption);
    }
    (void)List1->setList(List1->ListIndex(), MenuBar::kDeleted);
}

void Form29::List1_DblClick()
{
    const std::optional<int> k = menuNumber();
    const int p = List1->ListIndex();
    if (!k || p < 0)
        return;
    const int number = List1->ItemData(p);
    const QString answer = m_app.prompts().input(QStringLiteral("Enter Menu Caption"),
                                                 QStringLiteral("Caption"), List1->List(p));
    // An empty answer keeps the old caption, so a rename cannot blank an item.
    if (answer.isEmpty())
        return;
    const QString caption = QuoteDoubling::applied(answer);
    (void)List1->setList(p, caption);
    if (MenuItem *target = item(*k, number)) {
        target->caption = caption;
        m_view->setItem(*k, number, caption);
    }
}

void Form29::List1_Click()
{
    // The newly selected item keeps its list: only appended actions reach it.
    m_emptyingBuffer = true;
    tot.setText({});
    m_emptyingBuffer = false;
    Form2 &panel = m_app.form2();
    // The type list for the item's next action, and no description of another item's.
    panel.chang->setVisible(false);
    panel.action_show->setVisible(false);
    panel.Combo2->setVisible(true);
    (void)panel.Appearance0->setTab(1);
}

// Stores the whole buffer as the item's action list, replacing what was there. Code that empties
// `tot` without setting m_emptyingBuffer would therefore wipe the selected item's list.
void Form29::tot_Change()
{
    if (m_emptyingBuffer)
        return;
    const std::optional<int> k = menuNumber();
    const std::optional<int> number = selectedNumber();
    if (!k || !number)
        return;
    if (MenuItem *target = item(*k, *number))
        target->tag = tot.text();
}

void Form29::Text2_Change()
{
    // Runs before the m_quiet test, so text set by the code is treated too. The caption is read
    // back from the box below, so the bar and the menu title get the text as it stands after
    // doubling.
    QuoteDoubling::apply(*Text2, QuoteDoubling::Caret::WhereTyped, FieldSeparators::wholeText());
    if (m_quiet)
        return;
    const std::optional<int> k = menuNumber();
    if (!k)
        return;
    m_bar.menus[size_t(*k - 1)].caption = Text2->Text();
    m_view->setCaption(*k, Text2->Text());
}

// The save covers all six menus, so it does not depend on `n`. Switching goes on even if it fails,
// as the edits are still in m_bar. `n` changes last, when the list already holds the new menu's
// items, so a row of the old menu is never paired with the new number.
void Form29::Option_Click(int k)
{
    if (m_quiet)
        return;
    (void)Command2_Click();
    // Built from memory: what the save just written reads back, and a failed save empties nothing.
    listMenu(k);
    n.setText(QString::number(k));
}

QString Form29::shownFile() const
{
    // Where the file is in the folder opened, also where the project refuses the way to it.
    return QDir::toNativeSeparators(m_app.form1().project().shown(MenuBarFile::kStoredPath));
}

bool Form29::Command2_Click()
{
    const Status saved = save();
    if (saved)
        return true;
    m_app.prompts().message(saveFailure(saved), MsgButtons::OK, MsgIcon::Critical);
    return false;
}

// Having no project counts as success, so switching menus or leaving the editor then raises no
// message.
Status Form29::save() const
{
    if (!m_app.form1().hasProject())
        return {}; // no project open: nothing to keep
    return m_unread ? Status(fileNotRead()) : MenuBarFile::save(m_app.form1().project(), m_bar);
}

QString Form29::saveFailure(const Status &saved) const
{
    return QStringLiteral("The menu bar could not be saved to %1: %2")
        .arg(shownFile(), saved.error().explained());
}

void Form29::Command4_Click()
{
    List1->Clear();
    // Cleared before the early returns: with no file there is nothing a save could destroy, so
    // saving is allowed again.
    m_unread = false;
    if (!m_app.form1().hasProject())
        return;
    const FolderBoundary &project = m_app.form1().project();
    const Result<FolderBoundary::Item> file = project.item(MenuBarFile::kStoredPath);
    if (file && file.value().kind == FolderBoundary::Kind::Missing)
        return; // never saved: the menus stay as they are
    // Read whole: nothing else of the editor can start while the file is open.
    Result<QByteArray> bytes =
        file ? project.readFile(MenuBarFile::kStoredPath, kLargestReadFile) : file.error();
    // An oversized file becomes an error instead of being parsed, so it is never applied in part.
    if (bytes && bytes.value().size() > kLargestReadFile)
        bytes = tooLargeToRead(kLargestReadFile);
    if (!bytes) {
        m_unread = true;
        m_app.prompts().message(
            QStringLiteral("The menu bar cannot be read from\n%1\n\n%2\n\nIt will not be saved "
                           "over until it can be read.")
                .arg(shownFile(), bytes.error().explained()),
            MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    const std::vector<MenuRecord> records = MenuBarFile::read(bytes.value());
    // This merges: items the file names take its caption and action list, and others stay. If the
    // file holds 2 and 3 and the bar 2, 3 and 4, item 4 survives the reload.
    MenuBarFile::apply(m_bar, records);
    m_view->rebuild(m_bar);
    if (const std::optional<int> k = menuNumber())
        listMenu(*k, records);
}

void Form29::Command6_Click()
{
    // As a page that cannot be saved: the user is told why and may stay with the edits or leave them.
    if (const Status saved = save(); !saved) {
        const MsgResult answer = m_app.prompts().message(
            saveFailure(saved) +
                QStringLiteral("\n\nLeave the menu bar editor anyway? Its changes will be lost."),
            MsgButtons::YesNo, MsgIcon::Exclamation);
        if (answer != MsgResult::Yes)
            return;
        // The next opening reads the file again, as it was before these edits.
        designState();
        // Forgetting the project makes the next openForProject() read the file even for the same
        // project. That call skips designState() when m_project is empty, which is why the edits
        // are dropped here.
        m_project.reset();
    }
    // Hidden before the other windows are shown: an activation signal then finds the editor not
    // visible and cannot put its menus back in the bar.
    child::hide(*this);
    m_view->swap(false);
    child::show(m_app.form1());
    child::show(m_app.form12());
    child::show(m_app.form16());
    Form2 &panel = m_app.form2();
    panel.StyleButton33->setVisible(false);
    (void)panel.Appearance0->setTab(0);
    MDIForm1 &main = m_app.mdiForm1();
    main.Picture3->show();
    main.Picture1->setEnabled(true);
}

// `index` is the item number the menu entry carries, not its position. The placeholder entry
// carries 0, which the map does not hold, so choosing it shows an empty message.
void Form29::preview(int k, int index)
{
    const auto &items = m_bar.menus[size_t(k - 1)].items;
    const auto found = items.find(index);
    m_app.prompts().message(found == items.end() ? QString() : found->second.tag);
}

void Form29::closeEvent(QCloseEvent *event)
{
    event->ignore(); // the only way back to the designer is "Save &&  Ok"
}

} // namespace plendra
