// Form24: the "All Actions" window. It lists, describes, removes and clears the actions of one owner,
// named by the owner code in `tool` and the element index in `id`, and writes them back on "Done".
#pragma once

#include "actions/actionowner.h"
#include "controls/stylebutton.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/hiddenlist.h"
#include "toolkit/listbox.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace plendra {

class App;

class Form24 : public QWidget
{
    Q_OBJECT
public:
    explicit Form24(App &app, QWidget *parent = nullptr);

    HiddenBox tool{QStringLiteral("tool"), QStringLiteral("Text1")}; // whose list: an action-owner code
    HiddenBox id{QStringLiteral("id")};                              // the owner element's index
    HiddenList List1{QStringLiteral("List1")}; // the working copy, one action entry per row
    ListBox *l;                                // one description line per row of List1
    StyleButton *StyleButton1;                 // "Remove selected action"
    StyleButton *StyleButton3;                 // "Clear All Action"
    StyleButton *StyleButton2;                 // "Done"
    QPushButton *Command2;                     // hidden: the reload
    QPushButton *Command1;                     // hidden: the description step

    // Fills the working copy with the entries of `actionList`; a list that already fills it is left
    // alone.
    void setRows(const QString &actionList);
    // Ties the window to the owner `tool` and `id` name now. Once that object is deleted, or its page
    // replaced by another (a page switch, an open), they name no owner any more, even where another
    // object now has that number: the copy reloads empty and "Done" stores nothing.
    void bindOwner();
    // The action list of `owner` changed elsewhere (an action saved to it): the window reads it again
    // when it is the bound owner's, dropping removals not yet confirmed with "Done".
    void followOwnerList(const Control &owner);

    void Command2_Click();
    void Command1_Click();
    void StyleButton1_Click();
    void StyleButton3_Click();
    void StyleButton2_Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The owner `tool` and `id` name, as long as it is the one bound.
    ActionOwner currentOwner() const;
    void refresh();
    // What the lines were drawn from: the owner and the working copy's rows.
    bool linesStandForRows() const;
    // Appends the next lines of those drawn: a long list gets its lines as it is scrolled to its end.
    void drawMoreLines();

    App &m_app;
    bool m_bound = false;
    QPointer<QWidget> m_boundOwner; // null where the owner was missing when bound
    quint64 m_boundPageLoad = 0;
    QString m_drawnTool, m_drawnId;
    HiddenList m_drawnRows;
    // The rows the lines are drawn from, as they were drawn, and how many have their line so far.
    HiddenList m_lineRows;
    qsizetype m_linesDrawn = 0;
    // The action list the working copy was filled from and its row count then.
    QString m_filledFrom;
    qsizetype m_filledRows = -1;
};

} // namespace plendra
