/*
 * Calls the App's window accessors one after another and drops what they return, so a test gets
 * whatever the calls themselves bring about.
 */
#include "support/everywindow.h"

#include "actions/form24.h"
#include "app/app.h"
#include "designer/form1.h"
#include "gallery/form28.h"
#include "gallery/form29.h"
#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form20.h"
#include "shell/form21.h"
#include "shell/form22.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "wizard/form9.h"

#include <initializer_list>

namespace plendra::test {

void openEveryWindow(App &app)
{
    (void)app.form1();
    (void)app.form2();
    (void)app.form12();
    (void)app.form13();
    (void)app.form16();
    (void)app.form17();
    (void)app.form29();
    // The braces run these accessors from left to right, form9() last, and finish them all before
    // the loop's first pass. The loop body only marks the pointer as used; the work is done in
    // building the list.
    for (QWidget *w : std::initializer_list<QWidget *>{
             &app.form6(), &app.form7(), &app.form8(), &app.form10(), &app.form15(), &app.form20(),
             &app.form21(), &app.form22(), &app.form23(), &app.form24(), &app.form25(), &app.form26(),
             &app.form27(), &app.form28(), &app.form30(), &app.form9()})
        (void)w;
}

} // namespace plendra::test
