// WizardSteps: the wizard's step switch, Next/Finish, Back, Exit and Test, the making of the CD folder
// at step 2 and the window's load.
#pragma once

#include <QObject>
#include <QString>

namespace plendra {

class App;
class FolderBoundary;
class Form9;

class WizardSteps : public QObject
{
    Q_OBJECT
public:
    WizardSteps(Form9 &form, App &app);

    void Form_Load();
    void Text1_Change();
    void StyleButton1_Click(); // Next, or Finish
    void StyleButton2_Click(); // Back
    void StyleButton6_Click(); // Exit
    void StyleButton5_Click(); // Test

    // The files step 2 copies: source in the program folder, target in the CD folder.
    struct CopiedFile
    {
        QString source;
        QString target;
    };
    static const CopiedFile kCopiedFiles[9];

private:
    int step() const;
    // Step 2's work; false when the step must stay at 2.
    bool createCdFolder();
    void copyPlayerFiles(const FolderBoundary &cd);

    Form9 &m_form;
    App &m_app;
};

} // namespace plendra
