/*
 * Carries a selected object's state out to the editor's forms: its actions to the "All Actions"
 * form and the Action tab, its place and size to the panel's fields. Between calls it keeps just
 * the object those fields were last written for, so that followGeometry can pass over others.
 */
#include "designer/selectionsteps.h"

#include "actions/form24.h"
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "toolkit/objectstack.h"

#include <cmath>

#include <QPushButton>

namespace plendra {

void SelectionSteps::fillAllActions(const QString &owner, const QString &index, const QString &actionList)
{
    Form24 &all = m_app.form24();
    all.tool.setText(owner);
    all.id.setText(index);
    all.bindOwner();
    all.setRows(actionList);
}

void SelectionSteps::showActionList(const QString &actionList, bool showTypesFirst)
{
    Form2 &panel = m_app.form2();
    // Matters for a filled list alone: the type list is then visible while actioc runs and hidden
    // after it.
    if (showTypesFirst)
        panel.Combo2->setVisible(true);
    if (!actionList.isEmpty()) {
        m_app.form1().actioc(actionList);
        panel.chang->setVisible(true);
        panel.Combo2->setVisible(false);
        panel.action_show->setVisible(true);
    } else {
        panel.chang->setVisible(false);
        panel.Combo2->setVisible(true);
        panel.action_show->setVisible(false);
    }
}

QString SelectionSteps::panelPixels(float twips)
{
    // Adding 0 turns a negative zero into zero, which prints without a sign.
    const double pixels = std::floor(double(twips) / 15.0) + 0.0;
    // 20 twips give 1 and -20 give -2, since floor goes down from -1.33.
    return QString::number(pixels, 'f', 0);
}

void SelectionSteps::writeGeometry(const Control &object)
{
    Form2 &panel = m_app.form2();
    // Noted before the writes, so a followGeometry for this object during them already matches.
    m_geometryShown = object.widget();
    // Read each property just before its field: the write before it may have moved the object.
    panel.Text43->setText(panelPixels(object.Left()));
    panel.Text44->setText(panelPixels(object.Top()));
    panel.Text46->setText(panelPixels(object.Height()));
    panel.Text45->setText(panelPixels(object.Width()));
}

void SelectionSteps::followGeometry(const Control &object)
{
    // The pointer clears itself when the object's widget is destroyed; the first test keeps that
    // null from matching.
    if (m_geometryShown && m_geometryShown == object.widget())
        writeGeometry(object);
}

void SelectionSteps::bringHandlesToFront()
{
    Form1 &page = m_app.form1();
    for (int i = 0; i < 8; ++i)
        if (PictureBox *h = page.picHandle.find(i))
            page.objectStack().furnitureToFront(*h);
}

} // namespace plendra
