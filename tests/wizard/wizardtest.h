// Shared setup of the wizard's tests: an App on fake services whose wizard is shown the way the start
// screen shows it, with a scratch folder for CD folders, and the user's clicks, typing and choices.
#pragma once

#include "support/appfixture.h"
#include "wizard/form9.h"

#include <QTemporaryDir>

namespace plendra::test {

class WizardTest : public AppFixture
{
protected:
    WizardTest();

    Form9 &wizard();
    // A folder under the scratch root, made when `make` is set.
    QString folder(const QString &name, bool make = true) const;

    static void click(QWidget *button);
    static void type(TextBox *box, const QString &text);
    // Empties a box as the user does: select all, Delete.
    static void erase(TextBox *box);
    // Picks item `index` of the list through its pop-up, as the user does.
    static void choose(ComboBox *list, int index);
    // Presses Next until the step is `step` (from 0 or 1), making the CD folder `cd` at step 2.
    void walkTo(int step, const QString &cd);
    // The texts of the messages shown so far.
    QStringList messages() const;
    // A small picture file of the given format ("gif", "jpg", "bmp", "ico") with its bytes.
    static QByteArray pictureBytes(const char *format);

    QTemporaryDir m_root;
};

} // namespace plendra::test
