// A text box, single-line or multi-line. Text and the selection count a line break as two characters
// (carriage return and line feed), as the program's texts carry them; Change is raised on every change of
// the text, typed or set by code, and never when a write leaves the text as it was.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QStyle;

namespace plendra {

class FieldSeparators;

class TextBox : public QWidget, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    using ControlLook::setFont;
    using QWidget::setFont;

    QString Text() const;
    void setText(const QString &text);

    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both; a multi-line box without a horizontal bar wraps its lines.
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);

    // The selection: its start (the caret when nothing is selected), its length and its text. A
    // negative start or length is error 380; a value past the end stops at the end.
    int SelStart() const;
    Status setSelStart(int start);
    int SelLength() const;
    Status setSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret) and leaves the caret after the new text.
    void setSelText(const QString &text);
    // How many double quotes the text holds: kept in step with each change, so a check at every
    // keystroke does not read the whole text.
    int quoteCount() const;

    bool Locked() const { return m_locked; }
    void setLocked(bool on);
    // 0 means no limit; it limits typing, not what code sets.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    // A single-line box with a password character shows that character for each one typed.
    const QString &PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString &character);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    // 0 none, 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int Appearance() const { return m_appearance; }
    void setAppearance(int appearance);

    // The text the end user must type to run the box's actions; kept and stored with the box.
    const QString &ExpectedInputText() const { return m_expectedInput; }
    void setExpectedInputText(const QString &text) { m_expectedInput = text; }

    // The field of a file the text is written in (set by QuoteDoubling, which cleans the text as it is
    // typed). Typing may leave a separator's beginning at the end for the keys that follow; once the
    // typing ends (the focus leaves the box, Enter, or endTyping) the box shows the text as its field
    // keeps it, and Change passes that on.
    void setStoredIn(const FieldSeparators &field) { m_storedIn = &field; }
    void endTyping();
    // Ends the typing in the box that holds the keyboard focus, if any: for a command that stores
    // what the boxes hold without taking the focus from them (Save by its shortcut).
    static void endTypingAtFocus();

    // The editing widget inside the box (a line edit or a plain-text edit).
    QWidget *editor() const;

    void copySettingsFrom(const Control &other) override;
    // The editor, which takes the focus, and its scroll bars are named too, also when a new editor
    // replaces it.
    void setReaderName(const QString &name) override;

signals:
    void Change();

protected:
    PLENDRA_LOOK_EVENTS(QWidget)
    void twipsGeometryChanged() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nameEditor();
    void buildEditor(const QString &text);
    void applyEditorSettings();
    void applyPasswordChar();
    void setEditorText(const QString &text);
    void editorTextChanged();
    void checkChange();
    int toEditor(int position) const;
    int fromEditor(int position) const;
    // A multi-line box keeps its text converted and follows each edit of the editor's document, so a
    // keystroke costs what it changed rather than the whole text.
    void documentChanged(int position, int removed, int added);
    void resyncText();
    bool followsByBlocks() const;
    void forgetChange();

    // An edit (or several, like a typed key and its removal past MaxLength) not yet announced: the
    // text from `start` was `before` and is now `after`; `start` -1 means a change for certain.
    struct PendingChange
    {
        bool any = false;
        int start = 0;
        QString before;
        QString after;
    };

    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_plain = nullptr;
    // A text longer than any box shows (a caption of megabytes) is kept whole here while the editor
    // shows its beginning, read-only: an editor lays out its whole text, which would take minutes.
    QString m_longText;
    bool m_long = false;
    QString m_lastText;
    QString m_text;
    PendingChange m_pending;
    int m_quotes = 0;
    // The editor holds line separators (typed with Shift+Return), which are no blocks of their own.
    bool m_lineSeparators = false;
    bool m_replacingAll = false;
    QString m_expectedInput;
    const FieldSeparators *m_storedIn = nullptr;
    QString m_passwordChar;
    // The style that gives the line edit the password character. A widget does not own its style; the
    // line edit, deleted after it, falls back to the application's.
    std::unique_ptr<QStyle> m_passwordStyle;
    bool m_multiLine = false;
    int m_scrollBars = 0;
    bool m_locked = false;
    int m_maxLength = 0;
    int m_alignment = 0;
    int m_borderStyle = 1;
    int m_appearance = 1;
    bool m_settingText = false;
};

} // namespace plendra
