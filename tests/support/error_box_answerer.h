#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace earth::testing {

// Answers every error box that opens while it lives: records what the box
// showed and presses its OK button, as a user would.
class ErrorBoxAnswerer : public QObject {
public:
    struct Box {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QList<QAbstractButton*>::size_type buttons;
        bool modal;
        Qt::TextFormat format;
    };

    ErrorBoxAnswerer() {
        connect(&m_poll, &QTimer::timeout, this, [this] { answer(); });
        m_poll.start(5);
    }

    QList<Box> boxes;
    QStringList texts() const {
        QStringList out;
        for (const Box& b : boxes) out << b.text;
        return out;
    }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        boxes.append({box->text(), box->windowTitle(), box->icon(), box->buttons().size(),
                      box->isModal(), box->textFormat()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer m_poll;
};

}  // namespace earth::testing
