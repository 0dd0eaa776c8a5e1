#include "MessageReport.h"

#include "Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

namespace {

QString& titleStorage()
{
    static QString title;
    return title;
}

MessageObserver& observerStorage()
{
    static MessageObserver observer;
    return observer;
}

QString withFullStop(const QString& text)
{
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return text + u'.';
    return text;
}

void showBox(const Message& message, QMessageBox::Icon icon, QWidget* owner)
{
    if (const MessageObserver& observer = observerStorage()) {
        observer(message);
        return;
    }
    QMessageBox box(icon, message.caption, message.text, QMessageBox::NoButton, owner);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setObjectName(QStringLiteral("MessageBox"));
    if (!owner) {
        box.adjustSize();
        box.move(centredOnDesktop(box.frameGeometry().size()));
    }
    box.exec();
}

} // namespace

void setApplicationTitle(const QString& title) { titleStorage() = title; }
QString applicationTitle() { return titleStorage(); }

void showAdvisory(const QString& text)
{
    showBox({Message::Kind::Advisory, applicationTitle(), text}, QMessageBox::NoIcon, nullptr);
}

void reportFailure(const QString& failureText)
{
    showBox({Message::Kind::Error, applicationTitle(), withFullStop(failureText)}, QMessageBox::Critical,
            QApplication::activeWindow());
}

void setMessageObserver(MessageObserver observer) { observerStorage() = std::move(observer); }

} // namespace toolkit
