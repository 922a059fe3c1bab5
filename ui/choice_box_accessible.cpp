/*
 * Installs a factory with Qt that answers for choice boxes with an interface of their own: its
 * value is the box's current text, and its menu action drops the list down. The factory returns
 * null for other objects, which leaves them to Qt's usual interfaces.
 */
#include "ui/choice_box_accessible.h"

#include "ui/choice_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace setwright::ui {
namespace {

class ChoiceBoxAccessible final : public QAccessibleWidget {
public:
    explicit ChoiceBoxAccessible(ChoiceBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast is unchecked because the constructor takes nothing but a ChoiceBox.
    ChoiceBox* box() const { return static_cast<ChoiceBox*>(widget()); }
};

QAccessibleInterface* choiceBoxInterface(const QString& className, QObject* object) {
    // A choice box declares no class of its own, so Qt asks by its base class's name.
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    // Plain combo boxes, such as the engine list, arrive under the same class name, so the
    // object's real type decides.
    if (auto* box = dynamic_cast<ChoiceBox*>(object))
        return new ChoiceBoxAccessible(box); // owned by Qt's accessibility cache
    return nullptr;
}

} // namespace

void useChoiceBoxAccessibility() {
    // The initialiser runs at the first call only, so later calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(choiceBoxInterface);
        return true;
    }();
    (void)installed;
}

} // namespace setwright::ui
