// The separators a value the user types must not hold, by the field of a file it is written in. The
// files join values with separators they never escape, so a value holding its field's separator
// would be cut at the next load. Every box the user types into names its field here.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace plendra {

// The separators of the page file and of action lists, as the files spell them.
namespace separator {
inline const QString kSubField = QStringLiteral("**wa**");     // the values of one page-file field
inline const QString kFormSubField = QStringLiteral("##wa##"); // the page record's movie-end field
inline const QString kAction = QStringLiteral("***code***");   // the entries of an action list
inline const QString kEntry = QStringLiteral("***Sepa***");    // an entry's code and parameter
} // namespace separator

class FieldSeparators
{
public:
    // A text field read whole, of the page file or the menu bar file: only its quotes bound it, which
    // the boxes double as they are typed.
    static const FieldSeparators &wholeText();
    // A value joined with others by "**wa**" in one field of a page record (the project name, a font
    // name); the reader finds each part from where the one before it ended.
    static const FieldSeparators &pageSubField();
    // A value written alone into a page-file field its reader splits at "**wa**" (the wizard's page
    // title): nothing follows it, so only a separator it holds whole would cut it.
    static const FieldSeparators &lonePageSubField();
    // The movie-end action list, joined with the password by "##wa##".
    static const FieldSeparators &movieEndActions();
    // An action's parameter: after its code and "***Sepa***", and before the "***code***" of a next
    // entry.
    static const FieldSeparators &actionParameter();

    enum class Reach {
        Stored, // the value as the file holds it, the field's next separator after it
        Typed   // a box being typed in: a separator's beginning at the end may still be typed on
    };

    // Whether the value holds a separator where the field's reader would find it.
    bool heldIn(const QString &value, Reach reach = Reach::Stored) const;
    // The value with each such separator removed, again until none is left (a removal may join the
    // pieces around it into a new one). `caret`, when given, is a place in the value, moved with it.
    QString kept(const QString &value, int *caret = nullptr, Reach reach = Reach::Stored) const;
    bool isEmpty() const { return m_separators.empty(); }

private:
    // A separator and what the field writes right before and after the value: the reader's search
    // passes over the text before, and may find one that starts in the value and ends after it.
    struct Separator
    {
        QString text;
        QString before;
        QString after;
    };
    explicit FieldSeparators(std::vector<Separator> separators) : m_separators(std::move(separators)) {}
    // Where the first separator the reader would find in the value lies in it, as start and end; an
    // empty span when there is none.
    std::pair<qsizetype, qsizetype> found(const QString &value, Reach reach) const;

    std::vector<Separator> m_separators;
};

} // namespace plendra
