/*
 * Builds the menu wizard's window with eight tool-tip buttons, one to a row, and sends a clicked
 * row's tool tip to the text editor together with a code that tells which row it came from.
 */
#include "shell/form9.h"

#include "app/app.h"
#include "shell/form7.h"

namespace plendra {

Form9::Form9(App &app, QWidget *parent)
    : QWidget(parent, Qt::Window), o1(new StyleButton(this)), o2(new StyleButton(this)),
      o3(new StyleButton(this)), o4(new StyleButton(this)), o5(new StyleButton(this)),
      o6(new StyleButton(this)), o7(new StyleButton(this)), o8(new StyleButton(this)), m_app(app)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Menu Wizard"));
    resize(640, 480);
    for (int row = 1; row <= 8; ++row) {
        StyleButton *b = tipButton(row);
        b->setObjectName(QStringLiteral("o%1").arg(row));
        b->setCaption(QStringLiteral("..."));
        b->setButtonType(3);
        (void)b->Move(8400, 600 + (row - 1) * 420, 375, 315);
        connect(b, &StyleButton::Click, this, [this, row] { o_Click(row); });
    }
}

StyleButton *Form9::tipButton(int row) const
{
    // Rows count from 1 and the array from 0; a row outside 1 to 8 gives null.
    StyleButton *const rows[] = {o1, o2, o3, o4, o5, o6, o7, o8};
    return row >= 1 && row <= 8 ? rows[row - 1] : nullptr;
}

void Form9::o_Click(int row)
{
    // Shown first, then filled: the editor's load runs before the writes.
    Form7 &editor = m_app.form7();
    editor.show();
    editor.Text1->setText(tipButton(row)->Tag());
    // Rows 1 to 8 give the codes 91 to 98.
    editor.id.setText(QString::number(90 + row));
}

} // namespace plendra
