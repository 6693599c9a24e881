// Clicks, double-clicks, hover hints and the click sound of page objects.
#include "selectiontest.h"

#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"

#include <QCheckBox>
#include <QTest>

namespace plendra::test {
namespace {

using EventSelection = SelectionTest;

TEST_F(EventSelection, PictureClickPlaysTheClickSoundOutsideEditModeOnly)
{
    Image *picture = placeAt(form.pic, 1, 300, 300);
    click(*picture);
    EXPECT_TRUE(fakes.sound->played.isEmpty()); // edit mode
    form.Check1->setChecked(false);
    click(*picture);
    EXPECT_TRUE(fakes.sound->played.isEmpty()); // no sound file: nothing at all
    writeFile(dataFolder() + "/enter.wav", QByteArray("RIFF"));
    click(*picture);
    ASSERT_EQ(fakes.sound->played.size(), 1);
    EXPECT_TRUE(fakes.sound->played.first().endsWith("Data/enter.wav"));
}

TEST_F(EventSelection, EditModeOffKeepsThePanel)
{
    StyleButton *b = placeAt(form.Command1, 1, 300, 300);
    b->setCaption(QStringLiteral("Go"));
    Label *label = placeAt(form.Label1, 1, 3000, 300);
    form.Check1->setChecked(false);
    panel.Text43->setText(QStringLiteral("9999"));
    press(*b);
    EXPECT_EQ(form.copy_id.text(), "1");
    EXPECT_EQ(panel.Text1->Text(), "Go");
    EXPECT_EQ(panel.Text43->Text(), "9999");
    press(*label);
    EXPECT_EQ(form.copy_id.text(), "3");
    EXPECT_EQ(form.dragState(), 0);
    EXPECT_EQ(panel.Text43->Text(), "9999");
}

} // namespace
} // namespace plendra::test
