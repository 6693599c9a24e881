// The accessible face of a ComboBox: Qt's own face on this platform reads a list's current entry as its
// name, so a screen reader would announce "8" or "True" for a list captioned "Font Size". This face reads
// the name the list was given (its row caption), else what Qt reads; the entry stays its value.
#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace plendra {

class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The drop-down list, then the edit field where there is one, as Qt's face has them.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QComboBox *combo() const;
    QString entry() const;
};

} // namespace plendra
