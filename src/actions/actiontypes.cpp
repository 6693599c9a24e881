/*
 * Builds the fixed table of action types that the type list and its layouts read. Small helper
 * lambdas each make or adjust one row, and the list in makeTypes() nests them so that a row states
 * only what differs from the defaults in ActionType. The table is built on the first call of
 * actionTypes() and shared unchanged by later callers. A row has no key of its own: its position
 * is its identity, which the constants in namespace actiontype rely on.
 */
#include "actions/actiontypes.h"

namespace plendra {

namespace {

const QString kPlainFilter = QStringLiteral("*.*");
// Labels and patterns alternate between the bars, and semicolons part the patterns under one
// label, so this holds two choices: the sound files and everything.
const QString kActionSoundFilter =
    QStringLiteral("All sound Files|*.mp3;*.wma;*.wav;*.mid|All Files (*.*)|*.*");
const QString kActionMovieFilter =
    QStringLiteral("All Movie Files|*.avi;*.wmv;*.asf;*.mpg|All Files (*.*)|*.*");
const QString kActionPictureFilter =
    QStringLiteral("All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");
const QString kBatchFilter = QStringLiteral("BATCH Files|*.bat");
const QString kSelectPath = QStringLiteral("Select Path");
const QString kSelectPicture = QStringLiteral("Select Picture");

std::vector<ActionType> makeTypes()
{
    using E = ActionSubEditor;
    // Base of each row. Fields not set here keep their defaults: highlighted, no dialog, and a
    // question without text, which means none is asked. Both literals are read as Latin-1, so a
    // character outside that set needs another conversion.
    auto type = [](const char *text, const char *code, E editor = E::None, QString prompt = {}) {
        ActionType t;
        t.listText = QString::fromLatin1(text);
        t.code = QString::fromLatin1(code);
        t.editor = editor;
        t.prompt = std::move(prompt);
        return t;
    };
    // The heading goes into pathPrompt, over the list, and not into prompt, which stays empty for
    // these rows.
    auto fileType = [&](const char *text, const char *code, const QString &pathPrompt,
                        const QString &filter) {
        ActionType t = type(text, code, E::FileList);
        t.pathPrompt = pathPrompt;
        t.filter = filter;
        return t;
    };
    // Like the two helpers below, takes the row by value and returns the changed copy, so calls
    // can wrap one another inside the list.
    auto withDialog = [](ActionType t, ActionDialog dialog) {
        t.dialog = dialog;
        return t;
    };
    auto unlit = [](ActionType t) {
        t.highlight = false;
        return t;
    };
    // The rows wrapped here have an empty code of their own, because the answer picks it: "Always
    // On Top" carries "ontop***Sepa***" for Yes and "notop***Sepa***" for No.
    auto asking = [](ActionType t, ActionTypeQuestion q) {
        t.question = std::move(q);
        return t;
    };
    // Not made with fileType(), which would select the FileList sub-editor: the two media rows
    // need a filter together with PlayerMode.
    ActionType soundFile = type("Play sound file", "wav***Sepa***", E::PlayerMode);
    soundFile.filter = kActionSoundFilter;
    ActionType movieFile = type("Play movie file", "", E::PlayerMode);
    movieFile.filter = kActionMovieFilter;
    ActionType playerControls = type("Player controls ", "", E::PlayerControls);
    playerControls.pathPrompt = QStringLiteral("Select Player Control");
    ActionType activeX = fileType("Register ActiveX (Ocx,Dll....", "", kSelectPath, kPlainFilter);

    // Order matters: counting from 0, "Show about screen" must stay at 13 and "Set Button
    // Properties" at 29 to match actiontype::About and actiontype::ButtonProperties. A row
    // inserted before the first would move them to 14 and 30, so add new rows at the end or change
    // the constants too.
    return {
        type("None", ""),
        fileType("Open/Run File", "EXE***Sepa***", kSelectPath, kPlainFilter),
        withDialog(type("Browse CD/Folder", "EXE***Sepa***", E::ParameterBox,
                        QStringLiteral("To Explorer CD do not write any thing.")),
                   ActionDialog::FolderChooser),
        type("Open Web Site", "URL***Sepa***", E::ParameterBox,
             QStringLiteral("Enter URL for ex www.example.com")),
        type("Send  EMail", "EML***Sepa***", E::ParameterBox,
             QStringLiteral("Enter E-mail address for ex: (name@example.com)")),
        type("Pop Message", "MessageBox***Sepa***", E::ParameterBox,
             QStringLiteral("Write your message text here ")),
        soundFile,
        movieFile,
        type("Jump to another Page ", "", E::Jump),
        unlit(type("Exit", "", E::Exit)),
        unlit(type("Minimize", "min***Sepa***")),
        unlit(type("Turn off computer", "shut***Sepa***")),
        unlit(type("Restart Computer", "rest***Sepa***")),
        type("Show about screen", "about***Sepa***", E::About,
             QStringLiteral("Please enter about notes here")),
        type("Eject CD/ Eject & Exit", "", E::Eject),
        playerControls,
        withDialog(type("Slide Show", "sld***Sepa***", E::ParameterBox,
                        QStringLiteral("Select photos folder from Project Folder")),
                   ActionDialog::FolderChooser),
        fileType("Show picture", "pic***Sepa***", kSelectPicture, kActionPictureFilter),
        type("Print page", "PNT***Sepa***"),
        asking(type("Stop/Play background sound", ""),
               {QStringLiteral(
                    "To Select Play BackGround Sound Action Click Yes OR Select Stop BackGround Sound "
                    "Action Click No "),
                {},
                MsgIcon::None,
                QStringLiteral("sunPlay***Sepa***"),
                QStringLiteral("sunstop***Sepa***")}),
        fileType("Run batch (.bat Files)", "EXE***Sepa***", QStringLiteral("Select Batch File"),
                 kBatchFilter),
        withDialog(type("Copy CD, File, Folder to H.D.D", "copy***Sepa***", E::ParameterBox,
                        QStringLiteral("Select Folder which you want to copy to hard drive ")),
                   ActionDialog::FolderChooser),
        type("Resize Page", "size***Sepa***", E::WindowSize,
             QStringLiteral("Write (Width*Height) for EX  800*600 ")),
        type("Hide to system tray", "try***Sepa***", E::None,
             QStringLiteral("Hide To System try (to restore it click in icon in system try)")),
        type("Windows run command", "doscmd***Sepa***", E::ParameterBox,
             QStringLiteral("Write your command text here you can paste multi lines here")),
        fileType("Open Picture in Picture viewer", "picviw***Sepa***", kSelectPicture, kActionPictureFilter),
        type("Open Media File in Media tool", "opmedf***Sepa***"),
        asking(activeX, {QStringLiteral(
                             "To Register ActiveX (Ocx,Dll....) and show succeeded message Press Yes \r\n"
                             " Or o Register ActiveX (Ocx,Dll....) Without show succeeded message Press No"),
                         QStringLiteral("Register ActiveX "), MsgIcon::Question,
                         QStringLiteral("Activex***Sepa***"), QStringLiteral("Activexno***Sepa***")}),
        asking(type("Always On Top", ""),
               {QStringLiteral(
                    "To Set Project Always On Top Press Yes \r\n Or to Disable Always On Top Press No"),
                QStringLiteral("Always On Top "), MsgIcon::Question, QStringLiteral("ontop***Sepa***"),
                QStringLiteral("notop***Sepa***")}),
        type("Set Button Properties", "", E::ButtonProperties),
        withDialog(type("Copy Text to Clipboard", "clip***Sepa***"), ActionDialog::TextEditor),
    };
}

} // namespace

const std::vector<ActionType> &actionTypes()
{
    // Initialised once, even when threads race for the first call, and kept until the program
    // exits, so references to rows stay valid. Don't call this from another file's static
    // initialiser: the filter constants above may not be constructed yet.
    static const std::vector<ActionType> types = makeTypes();
    return types;
}

} // namespace plendra
