/*
 * Keeps, for each named result control found on the form, the text it last held, and on
 * announceChanges() gathers every result whose text now differs into one message, each part
 * prefixed by the control's accessible name and joined with '、'. The message is stored as the
 * "message" property of a hidden, zero-sized widget. An accessibility factory, installed once,
 * gives that widget the Notification role and reports the property as its name and description.
 * Hiding and showing the widget again presents each message anew, and lastMessage() reads the same
 * property.
 */
#include "window/change_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace earth {

namespace {

constexpr char kNotice[] = "ResultsChanged";

QString textOf(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return {};
}

// The notification as assistive tools see it: its message is its name and its
// description.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return widget()->property("message").toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Only the widget named kNotice gets the notification interface; every other object gets null
    // here.
    if (widget && widget->objectName() == QLatin1String(kNotice))
        return new NoticeAccessible(widget);
    return nullptr;
}

}  // namespace

ChangeAnnouncer::ChangeAnnouncer(QWidget* form, const QStringList& results)
    : QObject(form), m_notice(new QWidget(form)) {
    // The static's initialiser runs on the first construction only, so later announcers do not
    // install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(noticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Nothing to see: the notice is for assistive tools only.
    m_notice->setObjectName(QLatin1String(kNotice));
    m_notice->setGeometry(0, 0, 0, 0);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_notice->hide();
    for (const QString& name : results) {
        // A name with no matching child is skipped and never announced.
        if (auto* widget = form->findChild<QWidget*>(name))
            m_results.push_back({widget, textOf(widget)});
    }
}

void ChangeAnnouncer::announceChanges() {
    QStringList changes;
    for (Result& result : m_results) {
        const QString text = textOf(result.widget);
        if (text == result.shown) continue;
        result.shown = text;
        changes << result.widget->accessibleName() + u' ' + text.trimmed();
    }
    if (changes.isEmpty()) return;
    m_notice->hide();
    m_notice->setProperty("message", changes.join(u'、'));
    m_notice->show();  // shown anew: one notification
}

QString ChangeAnnouncer::lastMessage() const {
    return m_notice->property("message").toString();
}

}  // namespace earth
