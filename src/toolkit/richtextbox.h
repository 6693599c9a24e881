// A rich-text view: shows plain text or the rich text that RtfReader understands. Change is raised
// whenever its text changes, typed, set by code or loaded from a file.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace plendra {

class RichTextBox : public QTextEdit, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit RichTextBox(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QTextEdit::setFont;

    // The text without formatting; line breaks are carriage return and line feed.
    QString Text() const;
    void setText(const QString &text);
    // The text as rich text; setting text that is not rich text shows it as plain text.
    QString TextRTF() const;
    void setTextRTF(const QString &rtf);
    void setTextRTF(const QByteArray &rtf);

    // Far more than any rich text a page shows: the most of a file that is read.
    static constexpr qint64 kLargestFile = qint64(64) << 20;
    // Loads a file: rich text when it starts as rich text, plain Windows-1252 text otherwise. The path
    // may be written with "\" or "/" and in any letter case. A missing or unreadable file is error 75
    // and leaves the text as it was.
    Status LoadFile(const QString &path);
    // Shows the bytes of a file its caller has read, as LoadFile shows a file's (a file of the open
    // project, read through the folder held open). FileName stays as it was.
    void showFileBytes(const QByteArray &bytes);
    const QString &FileName() const { return m_fileName; }
    // Assigning a path loads that file (as LoadFile).
    Status setFileName(const QString &path);

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }
    // Settings the view keeps for its owner and does not use itself.
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int margin) { m_rightMargin = margin; }
    int BulletIndent() const { return m_bulletIndent; }
    void setBulletIndent(int indent) { m_bulletIndent = indent; }

    void copySettingsFrom(const Control &other) override;
    void layOutParts() override;

signals:
    void Change();

protected:
    PLENDRA_LOOK_EVENTS(QTextEdit)
    // Paints the viewport's background before the contents, in place of Qt's fill.
    bool viewportEvent(QEvent *e) override;

private:
    void showBytes(const QByteArray &data);
    // The whole content, as copied into the elements made from this one.
    const QTextDocumentFragment &contentAsFragment() const;
    void checkChange();

    QString m_fileName;
    QString m_lastText;
    int m_rightMargin = 0;
    int m_bulletIndent = 0;
    mutable QTextDocumentFragment m_fragment;
    mutable QPointer<const QTextDocument> m_fragmentOf;
    mutable int m_fragmentRevision = -1;
};

} // namespace plendra
