// The panel's "Font" button through the desktop's own font chooser: what the user leaves alone comes back
// as it went in, also for a family not installed here, which the chooser shows as a stand-in without the
// object's style; what the user changes is applied. The page file shows the result.
#include "buttontexttest.h"

#include "panel/dialogs/form18.h"
#include "shell/form7.h"
#include "system/desktopdialogs.h"
#include "system/fieldreader.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <optional>

namespace plendra::test {
namespace {

enum class ChooserAnswer { OkUnchanged, SizeChanged, UnderlineTicked, Cancel };

const char *answerName(ChooserAnswer a)
{
    switch (a) {
    case ChooserAnswer::OkUnchanged:
        return "OK unchanged";
    case ChooserAnswer::SizeChanged:
        return "size 20";
    case ChooserAnswer::UnderlineTicked:
        return "underline ticked";
    case ChooserAnswer::Cancel:
        return "Cancel";
    }
    return "";
}

// The fields of one object's record in a saved page: the record whose tag and index are given.
QStringList savedRecordOf(const QString &pageFile, const QString &tag, int index)
{
    FieldReader reader(readFile(pageFile));
    while (const std::optional<QStringList> record = reader.readRecord()) {
        if (record->size() == 14 && record->at(0) == tag && record->at(1) == QString::number(index))
            return *record;
    }
    return {};
}

class FontChooserTest : public ButtonTextTest
{
protected:
    FontChooserTest() { fakes.dialogs->realFontChooser = &m_desktop; }

    // Answers the next font chooser as the user would, once it is open: through its size box, its
    // Underline box and its OK and Cancel buttons.
    void answerNextChooser(ChooserAnswer answer)
    {
        m_answered = false;
        auto *timer = new QTimer(&form);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, answer] {
            auto *chooser = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            if (answer == ChooserAnswer::SizeChanged) {
                for (QLineEdit *box : chooser->findChildren<QLineEdit *>()) {
                    if (!qobject_cast<const QIntValidator *>(box->validator()))
                        continue;
                    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(box, QStringLiteral("20"));
                }
            } else if (answer == ChooserAnswer::UnderlineTicked) {
                for (QCheckBox *box : chooser->findChildren<QCheckBox *>())
                    if (box->text().remove(QLatin1Char('&')) == QStringLiteral("Underline"))
                        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
            auto *buttons = chooser->findChild<QDialogButtonBox *>();
            QPushButton *button = buttons->button(answer == ChooserAnswer::Cancel ? QDialogButtonBox::Cancel
                                                                                  : QDialogButtonBox::Ok);
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            m_answered = true;
        });
        timer->start();
    }

    // The dialog applies 5 ms after the chooser closed, then goes.
    void waitForTheApply()
    {
        QElapsedTimer waited;
        waited.start();
        while (Form18::loaded(app()) && waited.elapsed() < 10000)
            settle(5);
    }

    QString pageFile() const { return dataFolder() + QStringLiteral("/sys1 .esr"); }

    DesktopDialogs m_desktop;
    bool m_answered = false;
};

struct SavedLook
{
    QString family;
    int styleCode; // 1 regular, 2 italic, 3 bold, 4 bold italic
    int points;
    bool underline;
};

// Field 12 holds a label's style code (a link label's too), field 14 its size, family and underline.
SavedLook savedLookOf(const QStringList &record)
{
    const QString fonts = record.value(13);
    return {subField(fonts, 2).value_or(QString()), record.value(11).toInt(),
            subField(fonts, 1).value_or(QString()).toInt(),
            subField(fonts, 3).value_or(QString()) == QStringLiteral("True")};
}

TEST_F(FontChooserTest, WhatTheUserLeftAloneComesBackAsItWentIn)
{
    const QStringList installed = QFontDatabase::families();
    // Two families installed here by the build's dependencies, two that pages made elsewhere name.
    const QString families[] = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Times New Roman"), QStringLiteral("Verdana")};
    ASSERT_TRUE(installed.contains(families[0]) && installed.contains(families[1]));
    const struct
    {
        int code;
        bool bold, italic;
    } styles[] = {{1, false, false}, {2, false, true}, {3, true, false}, {4, true, true}};
    const ChooserAnswer answers[] = {ChooserAnswer::OkUnchanged, ChooserAnswer::SizeChanged,
                                     ChooserAnswer::UnderlineTicked, ChooserAnswer::Cancel};

    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 1500);
    LinkLabel &link = add(form.lnk, QStringLiteral("17"), 1500, 3000);
    for (const QString &family : families) {
        for (const auto &style : styles) {
            for (const ChooserAnswer answer : answers) {
                for (const bool isLink : {false, true}) {
                    SCOPED_TRACE(
                        QStringLiteral("%1 %2, code %3, %4%5")
                            .arg(isLink ? QStringLiteral("link label") : QStringLiteral("label"), family)
                            .arg(style.code)
                            .arg(QString::fromLatin1(answerName(answer)),
                                 installed.contains(family) ? QString() : QStringLiteral(" (not installed)"))
                            .toStdString());
                    // The object as a page made elsewhere gives it.
                    if (isLink) {
                        const FontRef font = link.Font();
                        font->setName(family);
                        font->setSize(12);
                        font->setBold(style.bold);
                        font->setItalic(style.italic);
                        font->setUnderline(false);
                        link.setFont(font);
                        link.setToolTipText(QString::number(style.code));
                        selectLink(link);
                    } else {
                        label.setFontName(family);
                        label.setFontSize(12);
                        label.setFontBold(style.bold);
                        label.setFontItalic(style.italic);
                        label.setFontUnderline(false);
                        select(label);
                    }
                    answerNextChooser(answer);
                    clickOn(*panel.StyleButton21);
                    ASSERT_TRUE(m_answered);
                    waitForTheApply();
                    command(QStringLiteral("3"));
                    ASSERT_TRUE(form.lastSaveStatus().ok());

                    const SavedLook saved =
                        savedLookOf(savedRecordOf(pageFile(), isLink ? "lnk" : "obj2", 1));
                    EXPECT_EQ(saved.family, family);
                    EXPECT_EQ(saved.styleCode, style.code);
                    EXPECT_EQ(saved.points, answer == ChooserAnswer::SizeChanged ? 20 : 12);
                    EXPECT_EQ(saved.underline, answer == ChooserAnswer::UnderlineTicked);
                }
            }
        }
    }
}

// The text editor keeps itself above every window. The chooser the panel's "Font" opens while it is up
// stands above it too (a later window of the same layer lies over it), not beneath the editor it blocks;
// with no such window up, the chooser is an ordinary dialog as before.
TEST_F(FontChooserTest, TheChooserOpensAboveTheTextEditor)
{
    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 1500);
    select(label);
    clickOn(*panel.TolvekButton2);
    ASSERT_TRUE(app().hasForm7());
    Form7 &editor = app().form7();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    ASSERT_TRUE(editor.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (const bool editorUp : {true, false}) {
        SCOPED_TRACE(editorUp ? "editor up" : "editor closed");
        std::optional<bool> chooserOnTop;
        auto *timer = new QTimer(&form);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
            auto *chooser = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            if (!chooser || !chooser->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            chooserOnTop = chooser->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            EXPECT_EQ(app().hasForm7() && app().form7().isVisible(), editorUp);
            QPushButton *cancel = chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel);
            QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
        });
        timer->start();
        clickOn(*panel.StyleButton21);
        ASSERT_TRUE(chooserOnTop.has_value());
        EXPECT_EQ(*chooserOnTop, editorUp);
        waitForTheApply();
        if (app().hasForm7())
            app().form7().close();
    }
}

// A family the user picks in the chooser replaces the page's, also when the page's is not installed.
TEST_F(FontChooserTest, AFamilyPickedInTheChooserIsApplied)
{
    Label &label = add(form.Label1, QStringLiteral("7"), 1500, 1500);
    label.setFontName(QStringLiteral("Times New Roman"));
    label.setFontBold(true);
    select(label);
    auto *timer = new QTimer(&form);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto *chooser = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // A click on the family in the chooser's list of families.
        for (QListView *list : chooser->findChildren<QListView *>()) {
            const QModelIndexList found =
                list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                     QStringLiteral("Liberation Mono"), 1, Qt::MatchExactly);
            if (found.isEmpty())
                continue;
            list->scrollTo(found.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
        }
        QPushButton *ok = chooser->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    timer->start();
    clickOn(*panel.StyleButton21);
    waitForTheApply();
    EXPECT_EQ(label.FontName(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(label.FontBold()) << "the style was left alone";
}

} // namespace
} // namespace plendra::test
