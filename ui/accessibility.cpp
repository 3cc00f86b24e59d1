// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

namespace {

// A group box that speaks: named by its title, as Qt names a group box.
class AccessibleNotification : public QAccessibleWidget
{
public:
    explicit AccessibleNotification(QGroupBox *box)
        : QAccessibleWidget(box, QAccessible::Notification)
    { }

    QString text(QAccessible::Text kind) const override
    {
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty())
            result = static_cast<QGroupBox *>(widget())->title();
        return result;
    }
};

QAccessibleInterface *programInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == u"TForm1")
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == u"TSolutionBox")
        return new AccessibleNotification(static_cast<QGroupBox *>(widget));
    if (className == u"TImage")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibilityFactory()
{
    static const bool installed = (QAccessible::installFactory(programInterface), true);
    (void)installed;
}

// Screen readers pass over a changed description of a control that does
// not have the focus; a notification shown anew is spoken, description
// included.
void Announce(QWidget *notification, const QString &text)
{
    notification->setAccessibleDescription(text);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
