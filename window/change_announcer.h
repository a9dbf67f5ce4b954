#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class QWidget;

namespace earth {

// Tells screen readers what an event changed among the results: once the
// event has been handled, one notification with every result field and result
// label whose text changed, each with its caption ("衝突時のエネルギー
// 52948391568000.0078 [J]、爆発の規模 …"). Nothing while nothing changed, and
// one notification however many results an event writes, so a reader is not
// flooded. The notification is an object of the role a desktop's notifications
// have, shown anew for each message: Orca speaks such an object when it shows.
class ChangeAnnouncer : public QObject {
public:
    // The results are the window's controls of these names; their captions
    // are their accessible names. The texts they hold now are the starting
    // point: no announcement for them.
    ChangeAnnouncer(QWidget* form, const QStringList& results);

    // After an event: announces what it changed.
    void announceChanges();

    // The last message, empty before the first.
    QString lastMessage() const;

private:
    struct Result {
        QWidget* widget;
        QString shown;  // the text last announced, or seen at the start
    };

    QWidget* m_notice;
    QVector<Result> m_results;
};

}  // namespace earth
