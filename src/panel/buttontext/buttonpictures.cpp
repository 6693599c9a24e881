/*
 * Lets the user choose, replace and delete the picture files of the selected button. A choosing
 * handler notes the button in a HeldObject, opens the file dialog, asks the HeldObject again, and
 * hands the file to store, which copies it over the stored names; then the button or the panel's
 * preview is updated. A deleting handler opens no dialog and goes straight to removeObjectPicture.
 * The index box tagg leads both to the button and, through objectPictureFile, to its files, so the
 * two must be taken from the same selection.
 */
#include "panel/buttontext/buttonpictures.h"

#include "app/app.h"
#include "controls/stylebutton.h"
#include "designer/form1.h"
#include "panel/buttontext/objectpictures.h"
#include "panel/form2.h"
#include "panel/heldobject.h"
#include "panel/selectionguard.h"
#include "system/folderboundary.h"
#include "system/numbers.h"
#include "system/picture.h"
#include "system/prompts.h"

namespace plendra {

namespace {
// Choosing and deleting share these suffixes; with index 4 the normal picture's name ends in
// "P4but.pic". A changed suffix would put files stored earlier out of reach of the handlers.
const QString kNormal = QStringLiteral("but");
const QString kOver = QStringLiteral("ovr");
const QString kComment = QStringLiteral("gr");
} // namespace

ButtonPictures::ButtonPictures(Form2 &panel, App &app) : QObject(&panel), m_panel(panel), m_app(app)
{
    connect(panel.StyleButton16, &StyleButton::Click, this, &ButtonPictures::StyleButton16_Click);
    connect(panel.StyleButton17, &StyleButton::Click, this, &ButtonPictures::StyleButton17_Click);
    connect(panel.StyleButton5, &StyleButton::Click, this, &ButtonPictures::StyleButton5_Click);
    connect(panel.StyleButton4, &StyleButton::Click, this, &ButtonPictures::StyleButton4_Click);
    connect(panel.StyleButton6, &StyleButton::Click, this, &ButtonPictures::StyleButton6_Click);
    connect(panel.StyleButton23, &StyleButton::Click, this, &ButtonPictures::StyleButton23_Click);
}

StyleButton *ButtonPictures::selectedButton() const
{
    Form1 &page = m_app.form1();
    // The selection is tested before tagg, because the box can still hold a number when nothing is
    // selected. A text that is no 16-bit number, or an index without a button, also gives null.
    if (!objectSelected(page))
        return nullptr;
    const Result<qint16> index = parseInteger16(page.tagg.text());
    return index ? page.Command1.find(index.value()) : nullptr;
}

namespace {

// Reads the chosen file as a picture and copies it unchanged over each target, in order; the first
// failure is shown and ends the copying. Gives the picture and how many targets were written.
struct Stored
{
    // The count runs from the front of the target list, so 1 means the first target was written
    // and the second was not. At 1 or more the picture holds a value, since nothing is copied
    // before the file has been read.
    std::optional<Picture> picture;
    int written = 0;
};

Stored store(App &app, const QString &chosen, std::initializer_list<std::optional<QString>> targets)
{
    Stored result;
    const Result<Picture> picture = Picture::load(chosen);
    if (!picture) {
        app.prompts().message(picture.error().description);
        return result;
    }
    result.picture = picture.value();
    for (const std::optional<QString> &target : targets) {
        // A target without a value comes from objectPictureFile finding no project folder or no
        // usable index. Targets written before it stay written.
        if (!target) {
            app.prompts().message(errors::pathNotFound().description);
            return result;
        }
        if (const Status copied = app.form1().project().copyFile(chosen, *target); !copied) {
            app.prompts().message(copied.error().description);
            return result;
        }
        ++result.written;
    }
    return result;
}

} // namespace

void ButtonPictures::StyleButton16_Click()
{
    // Taken before the dialog opens, because the page can change while it is up. That is also why
    // the pointer from selectedButton is tested here but not kept.
    const HeldObject held(m_app.form1(), lookupButton);
    if (!selectedButton())
        return;
    const std::optional<QString> chosen = choosePanelPicture(m_panel.com);
    if (!chosen || !held.again())
        return;
    m_panel.Text33->setText(*chosen);
    // Both target names are worked out from tagg before store starts, so a message shown between
    // the copies cannot direct the second one to another button.
    const Stored stored = store(m_app, *chosen,
                                {objectPictureFile(m_app, m_app.form1().tagg, kNormal),
                                 objectPictureFile(m_app, m_app.form1().tagg, kOver)});
    // A message of the store may have let the page change too.
    auto *button = dynamic_cast<StyleButton *>(held.again());
    if (!button)
        return;
    // If the normal file is copied but the mouse-over copy fails, the count is 1: the button takes
    // the new normal picture and keeps its old mouse-over one, as the files do.
    if (stored.written >= 1)
        button->setPictureNormal(*stored.picture);
    if (stored.written >= 2)
        button->setPictureOver(*stored.picture);
}

void ButtonPictures::StyleButton17_Click()
{
    const HeldObject held(m_app.form1(), lookupButton);
    if (!selectedButton())
        return;
    const std::optional<QString> chosen = choosePanelPicture(m_panel.com);
    if (!chosen || !held.again())
        return;
    m_panel.Text34->setText(*chosen);
    const Stored stored = store(m_app, *chosen, {objectPictureFile(m_app, m_app.form1().tagg, kOver)});
    auto *button = dynamic_cast<StyleButton *>(held.again());
    if (button && stored.written >= 1)
        button->setPictureOver(*stored.picture);
}

void ButtonPictures::StyleButton5_Click()
{
    const HeldObject held(m_app.form1(), lookupButton);
    if (!selectedButton())
        return;
    const std::optional<QString> chosen = choosePanelPicture(m_panel.com);
    if (!chosen || !held.again())
        return;
    m_panel.Text13->setText(*chosen);
    const Stored stored = store(m_app, *chosen, {objectPictureFile(m_app, m_app.form1().tagg, kComment)});
    // The preview belongs to the panel and not to the button, so the held object need not be asked
    // again after the store.
    if (stored.picture)
        m_panel.Image5->setPicture(*stored.picture);
}

void ButtonPictures::StyleButton4_Click()
{
    StyleButton *button = selectedButton();
    if (!button)
        return;
    // The mouse-over file that choosing a normal picture also wrote is left alone. The button's
    // picture is emptied only once the file is gone; after a failed deletion it stays, as a reload
    // would still find the file.
    if (removeObjectPicture(m_app, m_app.form1().tagg, kNormal))
        button->setPictureNormal(Picture());
}

void ButtonPictures::StyleButton6_Click()
{
    StyleButton *button = selectedButton();
    if (!button)
        return;
    if (removeObjectPicture(m_app, m_app.form1().tagg, kOver))
        button->setPictureOver(Picture());
}

void ButtonPictures::StyleButton23_Click()
{
    // Nothing on the button changes with its comment file, so the result is not needed.
    if (selectedButton())
        (void)removeObjectPicture(m_app, m_app.form1().tagg, kComment);
}

} // namespace plendra
