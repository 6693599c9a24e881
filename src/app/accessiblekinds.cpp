#include "app/accessiblekinds.h"

#include "actions/form24.h"
#include "gallery/form28.h"
#include "panel/settings/form14.h"
#include "panel/swatch.h"
#include "panel/swatchaccessible.h"
#include "publish/form23.h"
#include "shell/childframeaccessible.h"
#include "shell/form10.h"
#include "shell/form11.h"
#include "shell/form15.h"
#include "shell/form20.h"
#include "shell/form21.h"
#include "shell/form22.h"
#include "shell/form4.h"
#include "shell/form6.h"
#include "shell/form7.h"
#include "shell/form8.h"
#include "toolkit/accessiblefactory.h"
#include "wizard/form9.h"

#include <QMdiSubWindow>

namespace plendra {

namespace {

QAccessibleInterface *swatchFace(QWidget *swatch)
{
    return new SwatchAccessible(swatch);
}

QAccessibleInterface *childFrameFace(QWidget *frame)
{
    return new ChildFrameAccessible(static_cast<QMdiSubWindow *>(frame));
}

} // namespace

void addWindowAccessibleKinds()
{
    // Windows made as plain widgets would read as a bare pane ("filler"): those that stand for the
    // program on their own (the splash, the start screen, the wizard) read as frames, the others as
    // dialogs, as Qt's own dialogs do. Windows made as dialogs (the style dialogs) read so already.
    constexpr QAccessible::Role dialog = QAccessible::Dialog;
    constexpr QAccessible::Role frame = QAccessible::Window;
    addAccessibleKinds({
        AccessibleKind::of<Swatch>(&swatchFace), AccessibleKind::of<QMdiSubWindow>(&childFrameFace),
        AccessibleKind::of<Form11>(frame),  // the splash
        AccessibleKind::of<Form4>(frame),   // the start screen
        AccessibleKind::of<Form9>(frame),   // the menu wizard
        AccessibleKind::of<Form6>(dialog),  // "Tip of the Day"
        AccessibleKind::of<Form7>(dialog),  // "Multiline Text Editor"
        AccessibleKind::of<Form8>(dialog),  // "Project Setting.."
        AccessibleKind::of<Form10>(dialog), // the information screen, "About"
        AccessibleKind::of<Form14>(dialog), // the transparent-colour picker
        AccessibleKind::of<Form15>(dialog), // "Select Folder"
        AccessibleKind::of<Form20>(dialog), // "author"
        AccessibleKind::of<Form21>(dialog), // "Background Sound"
        AccessibleKind::of<Form22>(dialog), // "Change Control Cursor"
        AccessibleKind::of<Form23>(dialog), // publish
        AccessibleKind::of<Form24>(dialog), // "All Actions"
        AccessibleKind::of<Form28>(dialog), // the button gallery, "Buttons"
    });
}

} // namespace plendra
