// WizardAssets: the wizard's project pictures and sound (icon, background, background sound, splash and
// credits), chosen through `Com` and copied byte for byte under fixed names into the CD folder.
#pragma once

#include <QObject>
#include <QString>

namespace plendra {

class App;
class Form9;
class Image;
class TextBox;

class WizardAssets : public QObject
{
    Q_OBJECT
public:
    WizardAssets(Form9 &form, App &app);

    void StyleButton3_Click();  // icon
    void StyleButton10_Click(); // background picture
    void StyleButton11_Click(); // background sound
    void StyleButton4_Click();  // splash picture
    void TolvekButton2_Click(); // credits picture
    void TolvekButton1_Click(); // delete the splash
    void TolvekButton4_Click(); // delete the credits

    static const QString kIconFilter;
    static const QString kSoundFilter;
    static const QString kPictureFilter;

private:
    // Shows the open dialog on `filter`; the chosen file, or "" when cancelled.
    QString choose(const QString &filter);
    // Loads the file as a picture; a file that is no picture shows the "481" box. False on any failure.
    bool loadInto(Image &preview, const QString &file);
    void choosePicture(TextBox &pathBox, Image &preview, const QString &stored);
    // Copies the chosen file to `stored` in the CD folder.
    void store(const QString &file, const QString &stored);
    void remove(Image &preview, const QString &stored);

    Form9 &m_form;
    App &m_app;
};

} // namespace plendra
