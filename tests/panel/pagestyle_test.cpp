// The page style: the panel's four boxes, the project settings window's four and the page loads keep the
// window mode (Form1.Text1), the title-bar mode (Form1.Text2), the mask-colour button and the cover row
// in step.
#include "dialogtest.h"

#include "panel/form2.h"
#include "shell/form8.h"

#include <QTest>

namespace plendra::test {
namespace {

struct StyleRow
{
    const char *steps; // P2 P3 P4 P6: the panel's boxes; S1 S2 S3 S6: the settings window's; L<mode><title>
    const char
        *expected; // "Text1 Text2 panel:Check2,3,4,6 settings:Check1,2,3,6 ActiveButton1 Frame14-height"
};

void PrintTo(const StyleRow &row, std::ostream *os)
{
    *os << '"' << row.steps << '"';
}

class PageStyleTest : public DialogTest, public ::testing::WithParamInterface<StyleRow>
{
protected:
    PageStyleTest() : panel(app().form2()), settings(app().form8())
    {
        panel.show();
        settings.show();
    }

    // A click on the box itself, where the user would click.
    static void click(CheckBox *box)
    {
        ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    // A page of the given window mode and title-bar mode (read along with a start-up movie) loaded.
    void loadPage(QChar mode, QChar title)
    {
        const QString record =
            QStringLiteral("\"Form\",\"Styled\",16777215,300,450,7200,9600,2700,1500,\"%1\","
                           "\"\",\"intro.avi\",\"%21\",,\r\n")
                .arg(mode)
                .arg(title);
        writeFile(dataFolder() + QStringLiteral("/sys1 .esr"), record.toLatin1());
        form.page.setText(QStringLiteral("1"));
        form.LoadOpen();
    }

    void run(const QString &step)
    {
        const QChar kind = step.at(0);
        if (kind == QLatin1Char('L')) {
            loadPage(step.at(1), step.at(2));
            return;
        }
        const int n = step.mid(1).toInt();
        if (kind == QLatin1Char('P'))
            click(n == 2 ? panel.Check2 : n == 3 ? panel.Check3 : n == 4 ? panel.Check4 : panel.Check6);
        else
            click(n == 1   ? settings.Check1
                  : n == 2 ? settings.Check2
                  : n == 3 ? settings.Check3
                           : settings.Check6);
    }

    QString state() const
    {
        const auto v = [](const CheckBox *b) { return QString::number(b->Value()); };
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(form.Text1.text(), form.Text2.text(),
                 v(panel.Check2) + v(panel.Check3) + v(panel.Check4) + v(panel.Check6),
                 v(settings.Check1) + v(settings.Check2) + v(settings.Check3) + v(settings.Check6),
                 QString::number(panel.ActiveButton1->isEnabled() ? 1 : 0),
                 QString::number(panel.Frame14->Height()));
    }

    Form2 &panel;
    Form8 &settings;
};

TEST_P(PageStyleTest, BoxesModesAndMirrorsAgree)
{
    ASSERT_EQ(state(), "0 1 1000 0100 0 1320");
    const QString steps = QString::fromLatin1(GetParam().steps);
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        run(step);
    EXPECT_EQ(state(), QString::fromLatin1(GetParam().expected));
    // The rules that hold in every state.
    EXPECT_EQ(panel.ActiveButton1->isEnabled(), panel.Check3->Value() == 1);
    EXPECT_EQ(panel.Frame14->Height(), panel.Check6->Value() == 1 ? 1560 : 1320);
    EXPECT_EQ(panel.Label28->Top() < panel.Frame14->Height(), panel.Check6->Value() == 1); // the cover row
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, PageStyleTest,
    ::testing::Values(
        // The panel's window-mode boxes.
        StyleRow{"P6", "5 1 1001 0100 0 1560"},       // cover alone shows the cover row
        StyleRow{"P6 P4", "6 1 1011 1100 0 1560"},    // then full screen: the settings window follows
        StyleRow{"P6 P4 P4", "0 1 1000 0100 0 1320"}, // unticking full screen unticks cover too
        StyleRow{"P4", "2 1 1010 1100 0 1320"},       // full screen alone
        StyleRow{"P4 P6 P6", "2 1 1010 1100 0 1320"}, // cover off while full screen stays
        StyleRow{"P4 P4", "0 1 1000 0100 0 1320"},    // full screen off again
        // The panel's title-bar boxes.
        StyleRow{"P3", "0 3 1100 0100 1 1320"},       // from "1": transparent, title box stays
        StyleRow{"P3 P3", "0 1 1000 0100 0 1320"},    // untick: back to the title bar
        StyleRow{"P3 P2", "0 0 0000 0000 0 1320"},    // from "3" untick the title bar: "0"
        StyleRow{"P2 P3 P2", "0 1 1000 0100 0 1320"}, // from "3" without title, tick it: "1"
        StyleRow{"P2", "0 0 0000 0000 0 1320"},       // no title bar
        StyleRow{"P2 P2", "0 1 1000 0100 0 1320"},    // and back
        StyleRow{"P6 P3", "5 3 1101 0100 1 1560"},    // the two modes are independent
        // The settings window's boxes.
        StyleRow{"S1", "2 1 1010 1100 0 1320"}, StyleRow{"S1 S1", "0 1 1000 0100 0 1320"},
        StyleRow{"S6", "5 1 1001 0101 0 1560"}, StyleRow{"S6 S1", "6 1 1011 1101 0 1560"},
        StyleRow{"S6 S1 S1", "0 1 1000 0101 0 1320"}, // the panel never writes the window's cover box
        StyleRow{"S3", "0 3 1100 0110 1 1320"}, StyleRow{"S3 S3", "0 1 1000 0100 0 1320"},
        StyleRow{"S2", "0 0 0000 0000 0 1320"},
        StyleRow{"P3 S2", "0 0 0000 0000 0 1320"}, // the window's title box from "3"
        StyleRow{"P2 S2", "0 1 1000 0100 0 1320"},
        // Page loads one after another.
        StyleRow{"L61", "6 1 1011 1100 0 1560"}, StyleRow{"L61 L50", "5 0 0001 0000 0 1560"},
        StyleRow{"L53 L01", "0 1 1000 0100 0 1320"},
        StyleRow{"L03 L00", "0 0 0000 0000 0 1320"}, // a mode "0" page after a transparent one keeps "0"
        StyleRow{"L21 L61 L01 L51", "5 1 1001 0100 0 1560"}, StyleRow{"L63 L21", "2 1 1010 1100 0 1320"},
        StyleRow{"L00 L03", "0 3 0100 0000 1 1320"}, StyleRow{"P3 L20", "2 0 0010 1000 0 1320"},
        StyleRow{"L53 P3", "5 1 1001 0100 0 1560"}));

using PageModeSaveTest = DialogTest;

TEST_F(PageModeSaveTest, ALoadedTransparentPageFollowedByAPlainOneSavesThePlainMode)
{
    const QString transparent = QStringLiteral("\"Form\",\"A\",16777215,300,450,7200,9600,2700,1500,\"0\","
                                               "\"\",\"intro.avi\",\"31\",,\r\n");
    writeFile(dataFolder() + QStringLiteral("/sys1 .esr"), transparent.toLatin1());
    form.page.setText(QStringLiteral("1"));
    form.LoadOpen();
    ASSERT_EQ(form.Text2.text(), "3");
    QString plain = transparent;
    plain.replace(QStringLiteral("\"31\""), QStringLiteral("\"01\""));
    writeFile(dataFolder() + QStringLiteral("/sys1 .esr"), plain.toLatin1());
    form.LoadOpen();
    ASSERT_TRUE(form.Save().ok());
    EXPECT_TRUE(readFile(dataFolder() + QStringLiteral("/sys1 .esr")).contains("\"intro.avi\",\"01\""));
}

// Ticking "Cover Desktop" grows the style frame over the top of the background preview and the colour
// swatch below it: the cover row it uncovers must take the user's press, not the preview.
TEST_F(PageModeSaveTest, TheUncoveredCoverRowLiesAboveThePreviewAndTheSwatch)
{
    Form2 &panel = app().form2();
    panel.show();
    QTest::mouseClick(panel.Check6, Qt::LeftButton, {}, QPoint(8, panel.Check6->height() / 2));
    ASSERT_EQ(panel.Frame14->Height(), 1560);
    for (QWidget *control :
         {static_cast<QWidget *>(panel.Label28), static_cast<QWidget *>(panel.StyleButton29),
          static_cast<QWidget *>(panel.StyleButton28)}) {
        const QPoint centre = control->mapTo(panel.Frame6, control->rect().center());
        QWidget *hit = panel.Frame6->childAt(centre);
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << control->objectName().toStdString() << " is under "
            << (hit ? hit->objectName().toStdString() : std::string("nothing"));
    }
}

} // namespace
} // namespace plendra::test
