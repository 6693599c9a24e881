/*
 * Turns a stored action entry into words for the panel and for the action list. Both renderers
 * split the entry into code and parameter, find the code's row in one shared table, and join the
 * row's phrase to the parameter as its layout says. An unknown code is no error: the entry is
 * shown as stored. The table and its index are built at the first lookup from the string constants
 * below, so a lookup has to come after those are initialised, not from another file's static
 * initialiser.
 */
#include "actions/actiondescriptions.h"

#include "actions/actionlist.h"

#include <QHash>

namespace plendra {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kHeading = QStringLiteral("Current Action Type :- ");
const QString kPath = QStringLiteral(" Path = %CDRoot%\\");
const QString kRatio = QStringLiteral("Ratio :-  ");
const QString kFile = QStringLiteral("File :-  ");

std::vector<ActionDescriptionRow> makeRows()
{
    using L = ParameterLayout;
    // A null `list` repeats the panel phrase in the list, while an empty `panel` leaves the phrase
    // empty, which panelActionCaption takes as a sign to use the list phrase.
    auto row = [](const char *code, const char *panel, const char *list, QString label = {},
                  L layout = L::None) {
        const QString panelPhrase = QString::fromLatin1(panel);
        return ActionDescriptionRow{QString::fromLatin1(code), panelPhrase,
                                    list ? QString::fromLatin1(list) : panelPhrase, std::move(label), layout};
    };
    // Takes the label before the list phrase, the reverse of `row`, so that the list phrase can be
    // left out.
    auto labelled = [&](const char *code, const char *panel, const QString &label,
                        const char *list = nullptr) { return row(code, panel, list, label, L::Labelled); };
    // Phrase, label and parameter are joined without a separator, so the spaces at their ends are
    // part of the layout. Codes must stay unique: the index keeps only the last row inserted for a
    // code.
    return {
        labelled("MessageBox", " Display Meassage Box", QStringLiteral(" Meassage Text :-  ")),
        labelled("URL", " Open Web Site", QStringLiteral(" URL :-  ")),
        labelled("doscmd", " Run Command", QStringLiteral(" Command lines :-  ")),
        labelled("copy", " Copy CD, File, Folder to hard drive ", kPath),
        row("opcd", " Open CD Door", nullptr),
        row("opmedf", " Open Media file in player tool", nullptr),
        row("clcd", " Close CD Door", nullptr),
        row("try", " Hide Menu to System tray", nullptr),
        row("size", " Resize Page", nullptr, QStringLiteral(" Simensions :-  "), L::Size),
        labelled("EML", " Send E-Mail", QStringLiteral(" E-mail address :-  ")),
        row("PNT", " Print Page ", nullptr),
        row("sunstop", " Play \\ Stop Background Sound ", " Stop Background Sound "),
        row("sunPlay", "", " Play  Background Sound "),
        labelled("pic", " Show Picture ", kPath),
        labelled("picviw", " Open Picture In Picture Viwer ", kPath),
        row("max", " Player Tool Controle / Full Screen ", nullptr),
        labelled("sld", " Slide Show ", kPath),
        labelled("EXE", " Open File (Exe, Zip, Txt, .... ", kPath),
        row("end", " Exit From Program ", nullptr),
        row("shut", " Turn Of Computer ", nullptr),
        row("rest", " Restart Computer ", nullptr),
        row("min", " Minimize Program ", nullptr),
        row("button", " Eject ", nullptr),
        row("label", " Eject & Exit ", nullptr),
        row("about", " Show About Screen ", nullptr),
        labelled("jump", " Jumpe to another Page ", QStringLiteral(" Page no  :-  ")),
        labelled("mov", " Play Movie file in new window ", kPath),
        labelled("movon", " Play Movie file in player tool ", kPath),
        row("play", " Player Tool Controle / Play ", nullptr),
        row("stop", " Player Tool Controle / Stop ", nullptr),
        row("puse", " Player Tool Controle / Pause ", nullptr),
        row("full", " Player Tool Controle / Full Screen ", nullptr),
        labelled("inc", " Player Tool Controle / Volume increase  ", kRatio),
        labelled("dec", " Player Tool Controle / Volume decrease  ", kRatio),
        labelled("bac", " Player Tool Controle / Back  ", kRatio),
        row("endco", " Exit with user confirm message From Program ", nullptr, {}, L::Question),
        labelled("forw", " Player Tool Controle / FORWARD  ", kRatio),
        labelled("Activex", " Register ActiveX (Ocx,Dll....) and show succeeded message. ", kFile,
                 " Register ActiveX (Ocx,Dll....) and show succeeded message "),
        labelled("Activexno", " Register ActiveX (Ocx,Dll....) Without show succeeded message. ", kFile,
                 " Register ActiveX (Ocx,Dll....) Without show succeeded message "),
        row("ontop", " Always On Top True ", " Always On Top True"),
        row("b_page", "", " Jump to previous Page"),
        row("n_page", "", " Jump to Next Page"),
        row("f_page", "", " Jump to first Page"),
        row("l_page", "", " Jump to Last Page"),
        row("notop", " Always On False  ", " Always On Top False"),
        row("clip", " Copy Text to Clipboard  ", " Copy Text to Clipboard ", {}, L::Appended),
        row("ButtonHide", " Hide Button NO. ", nullptr, {}, L::Appended),
        row("ButtonShow", " Show Button NO. ", nullptr, {}, L::Appended),
        row("ButtonDisabled", " Disabled Button NO. ", nullptr, {}, L::Appended),
        row("ButtonEnabled", " Enabled Button NO. ", nullptr, {}, L::Appended),
    };
}

// Four ASCII digits as a number; nothing otherwise.
std::optional<int> fourDigits(QStringView text)
{
    // Exactly four characters, so the value stays within 0 to 9999; a sign, a space or a digit of
    // another script is refused too.
    if (text.size() != 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The parameter part after the phrase, the same in both renderers but for the question's line break.
QString parameterPart(const ActionDescriptionRow &row, const QString &parameter, const QString &questionBreak)
{
    // A size that can't be read falls back to the raw parameter after the label, so "abc" is shown
    // as "abc" and not dropped.
    switch (row.layout) {
    case ParameterLayout::None:
        return {};
    case ParameterLayout::Labelled:
        return row.label + parameter;
    case ParameterLayout::Size:
        return row.label + actionSizeText(parameter).value_or(parameter);
    case ParameterLayout::Question:
        return questionBreak + parameter;
    case ParameterLayout::Appended:
        return parameter;
    }
    return {};
}

} // namespace

const std::vector<ActionDescriptionRow> &actionDescriptionRows()
{
    // Never changed once built: the index in actionDescriptionRow points at these elements, and a
    // vector that grew could move them.
    static const std::vector<ActionDescriptionRow> rows = makeRows();
    return rows;
}

const ActionDescriptionRow *actionDescriptionRow(const QString &code)
{
    static const QHash<QString, const ActionDescriptionRow *> byCode = [] {
        QHash<QString, const ActionDescriptionRow *> h;
        for (const ActionDescriptionRow &r : actionDescriptionRows())
            h.insert(r.code, &r);
        return h;
    }();
    return byCode.value(code, nullptr);
}

std::optional<QString> actionSizeText(const QString &parameter)
{
    // With four to seven characters the two halves overlap, and "0640" is both width and height.
    // With more than eight, whatever lies between them is ignored.
    if (parameter.size() < 4)
        return std::nullopt;
    const std::optional<int> width = fourDigits(QStringView(parameter).left(4));
    const std::optional<int> height = fourDigits(QStringView(parameter).right(4));
    if (!width || !height)
        return std::nullopt;
    // Width is stored first but shown second: "06400480" reads as 640 and 480 and gives "Height =
    // 7200 Width = 9600".
    return QStringLiteral("Height = %1 Width = %2").arg(*height * 15).arg(*width * 15);
}

std::optional<QString> panelActionCaption(const QString &actionList)
{
    const QString entry = firstActionEntry(actionList);
    const ActionEntryParts parts = splitActionEntry(entry);
    if (parts.code.isEmpty())
        return std::nullopt;
    const QString top = kHeading + kCrLf + kCrLf;
    const ActionDescriptionRow *row = actionDescriptionRow(parts.code);
    if (!row)
        return top + entry; // a code no renderer knows shows as stored
    // Rows such as "sunPlay" have no panel phrase, and their list phrase stands in.
    const QString &phrase = row->panelPhrase.isEmpty() ? row->listPhrase : row->panelPhrase;
    QString caption = top + phrase;
    // A labelled parameter or a size is set off by a blank line. A question gets its single line
    // break from parameterPart instead, and an appended parameter stays on the phrase's line.
    switch (row->layout) {
    case ParameterLayout::Labelled:
    case ParameterLayout::Size:
        caption += kCrLf + kCrLf;
        break;
    default:
        break;
    }
    return caption + parameterPart(*row, parts.parameter, kCrLf);
}

// Unlike the panel, an empty code is not left out: it matches no row, so the entry follows the
// number unchanged and the numbering has no gaps.
QString actionListLine(int number, const QString &entry)
{
    QString line = QStringLiteral("Action NO: ") + QString::number(number) + QStringLiteral(" :- ");
    const ActionEntryParts parts = splitActionEntry(entry);
    const ActionDescriptionRow *row = actionDescriptionRow(parts.code);
    if (!row)
        return line + entry;
    // The empty question break keeps the entry on one line. Entry 2 with code "opcd" gives "Action
    // NO: 2 :-  Open CD Door".
    return line + row->listPhrase + parameterPart(*row, parts.parameter, QString());
}

} // namespace plendra
